/*
 * Turns a particle system into one indexed draw of camera-facing quads. draw() computes world
 * positions, settles the drawing order, expands each particle into four vertices in that order,
 * and streams them to the vertex buffer. Since the order is already in the vertices,
 * ensureIndices() can keep one fixed index pattern that only grows. The working vectors are
 * members, so their capacity carries over from draw to draw.
 */
#include "platform/render/gl/GlParticlePass.h"

#include "platform/math/Mathf.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace platform::gl {

GlParticlePass::GlParticlePass() = default;

GlParticlePass::~GlParticlePass() = default;

bool GlParticlePass::isAdditive(const Material& material) {
    // Either test suffices: an "_Additive" of 0 does not overrule the name.
    return (material.hasFloat("_Additive") && material.getFloat("_Additive") != 0.0f) ||
           material.name().find("Additive") != std::string::npos;
}

void GlParticlePass::ensureIndices(int quads) {
    if (quads <= indexQuads_) {
        return;
    }
    // At least doubling keeps rebuilds rare: from 100 quads, a request for 101 makes room for 200,
    // and one for 500 makes room for 500.
    indexQuads_ = std::max(quads, indexQuads_ * 2);
    std::vector<GLuint> indices;
    indices.reserve(static_cast<std::size_t>(indexQuads_) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(indexQuads_); ++q) {
        const GLuint base = q * 4;
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4,
        // 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The index buffer binding lives in the vertex array, so binding that array directs the write
    // below to this pass's indices.
    glBindVertexArray(buffers_.vao());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

int GlParticlePass::draw(const ParticleItem& item, const BillboardFrame& camera, const GlProgram& program,
                         GlTextureCache& textures, std::uint64_t frame) {
    const ParticleSystem& system = *item.system;
    const std::vector<Particle>& particles = system.particles();
    if (particles.empty()) {
        return 0;
    }
    const Material& material = *item.material;
    const bool additive = isAdditive(material);
    const int count = static_cast<int>(particles.size());

    order_.resize(particles.size());
    std::iota(order_.begin(), order_.end(), 0);
    positions_.resize(particles.size());
    for (int i = 0; i < count; ++i) {
        positions_[i] = system.worldPositionOf(particles[i]);
    }
    // Sums of light come out the same in any order, so additive particles skip the sort.
    if (!additive) {
        depth_.resize(particles.size());
        for (int i = 0; i < count; ++i) {
            // Depth along the view direction, not straight-line distance; larger is farther.
            depth_[i] = Vector3::dot(positions_[i] - camera.position, camera.forward);
        }
        // Indices are sorted rather than particles, and the stable sort keeps equal depths in
        // particle order.
        std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) { return depth_[a] > depth_[b]; });
    }

    scratch_.clear();
    scratch_.reserve(particles.size() * 4);
    constexpr float kCorners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    constexpr float kUv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const int i : order_) {
        const Particle& p = particles[i];
        const float half = p.size * 0.5f;
        const float turn = p.rotation * Mathf::kDeg2Rad;
        // The half size is folded into cosine and sine. With size 2 and rotation 90, c is 0 and s
        // is 1, so the upper left corner (-1, 1) lands at the upper right (1, 1).
        const float c = std::cos(turn) * half;
        const float s = std::sin(turn) * half;
        for (int k = 0; k < 4; ++k) {
            const float cx = kCorners[k][0];
            const float cy = kCorners[k][1];
            // A positive rotation turns the sprite clockwise on screen.
            const Vector3 at = positions_[i] + camera.right * (cx * c + cy * s) + camera.up * (cy * c - cx * s);
            scratch_.push_back(
                Vertex{at.x, at.y, at.z, p.color.r, p.color.g, p.color.b, p.color.a, kUv[k][0], kUv[k][1]});
        }
    }

    ensureIndices(count);
    glBindVertexArray(buffers_.vao());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertices());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(Vertex)), scratch_.data(),
                 GL_STREAM_DRAW);

    // The fallback is halved to cancel the particle program's doubling of the tint.
    const Color tint = material.hasColor("_TintColor") ? material.getColor("_TintColor") : material.color() * 0.5f;
    glUniform4f(program.uniforms.tint, tint.r, tint.g, tint.b, tint.a);
    const TexturePtr texture = textures.resolve(material.mainTexture());
    if (texture != nullptr) {
        textures.bind(*texture, frame);
    } else {
        textures.bindParticleDot(frame);
    }
    // The index buffer may cover more quads than this, so the count comes from the particles.
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return 1;
}

} // namespace platform::gl
