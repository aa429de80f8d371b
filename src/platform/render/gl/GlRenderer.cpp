#include "platform/render/gl/GlRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/SlimeSurface.h"
#include "platform/render/gl/GlEdgeFilter.h"
#include "platform/render/gl/GlInstanceBuffer.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/ViewFrustum.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace platform::gl {
namespace {

// Without a light in the scene: a soft white light from above, the left and behind the viewer.
constexpr Vector3 kDefaultLightDirection{0.35f, -0.75f, 0.55f};
constexpr Color kDefaultLightColor{0.9f, 0.9f, 0.9f, 1.0f};

// The lit shader's highlight when a material does not set its own: wide and gentle.
constexpr float kDefaultSpecular = 0.35f;
constexpr float kDefaultShininess = 18.0f;
constexpr float kDefaultRim = 0.25f;

// Meshes not drawn for this many frames give back their buffers; checked every kEvictEvery frames.
constexpr std::uint64_t kMeshMaxAge = 120;
constexpr std::uint64_t kTextureMaxAge = 600;
constexpr std::uint64_t kEvictEvery = 60;

float floatOr(const Material& material, std::string_view property, float fallback) {
    return material.hasFloat(property) ? material.getFloat(property) : fallback;
}

ProgramKind programKindOf(const Material& material) {
    switch (material.shader()) {
    case ShaderKind::Lit:
        return ProgramKind::Lit;
    case ShaderKind::Slime:
        return ProgramKind::Slime;
    case ShaderKind::Unlit:
    case ShaderKind::Transparent:
    case ShaderKind::Particle:
    case ShaderKind::UI:
        break;
    }
    return ProgramKind::Unlit;
}

// Opaque draw order by program: lit first, then slime, then the rest, as lit-then-others was before.
int programRank(const Material& material) {
    switch (programKindOf(material)) {
    case ProgramKind::Lit:
        return 0;
    case ProgramKind::Slime:
        return 1;
    default:
        return 2;
    }
}

void setSlimeUniforms(const ProgramUniforms& u, const Material& material) {
    const SlimeSurfaceDef s = readSlimeSurface(material);
    glUniform4f(u.highlights, std::max(s.specular, 0.0f), std::max(s.shininess, 1.0f), std::max(s.sharpSpecular, 0.0f),
                std::max(s.sharpShininess, 1.0f));
    glUniform3f(u.rim, std::max(s.rim, 0.0f), std::max(s.rimPower, 0.5f), std::max(s.reflection, 0.0f));
    glUniform4f(u.edge, s.edgeColor.r, s.edgeColor.g, s.edgeColor.b, std::clamp(s.translucency, 0.0f, 1.0f));
    glUniform2f(u.glitter, std::max(s.glitter, 0.0f), std::max(s.glitterDensity, 0.01f));
    glUniform3f(u.glitterColor, s.glitterColor.r, s.glitterColor.g, s.glitterColor.b);
    glUniform2f(u.bands, std::clamp(s.bands, 0.0f, 1.0f), s.bandScale);
}

const GlProgram& programFor(const GlShaders& shaders, const Material& material) {
    return shaders.program(programKindOf(material));
}

// Items that can go to GL as one instanced draw: the same run of the same mesh in the same material,
// wound the same way.
bool sameBatch(const MeshItem& a, const MeshItem& b) {
    return a.mesh == b.mesh && a.material == b.material && a.indexStart == b.indexStart &&
           a.indexCount == b.indexCount && a.mirrored == b.mirrored;
}

} // namespace

GlRenderer::GlRenderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {}

GlRenderer::~GlRenderer() {
    // GL objects go while the context is still current; the context itself goes last.
    ui_.reset();
    edges_.reset();
    instances_.reset();
    particles_.reset();
    textures_.reset();
    meshes_.reset();
}

std::unique_ptr<GlRenderer> GlRenderer::create(std::unique_ptr<GlContext> context, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(std::move(context)));
    if (!renderer->shaders_.build(error)) {
        return nullptr;
    }
    renderer->meshes_ = std::make_unique<GlMeshCache>();
    renderer->textures_ = std::make_unique<GlTextureCache>();
    renderer->particles_ = std::make_unique<GlParticlePass>();
    renderer->ui_ = std::make_unique<GlUiPass>();
    renderer->instances_ = std::make_unique<GlInstanceBuffer>();
    renderer->edges_ = std::make_unique<GlEdgeFilter>();
    return renderer;
}

GlFrameStats GlRenderer::stats() const {
    return {frame_, drawCalls_, meshes_->stats(), textures_->uploads(), meshes_->size()};
}

bool GlRenderer::drawFrame(const Engine& engine, int width, int height) {
    if (context_->drawsToWindow()) {
        context_->drawableSize(width, height);
    }
    if (width <= 0 || height <= 0) {
        return false; // a minimised window: nothing to draw into
    }
    // Asked for nothing in particular: four samples on a GPU, the edge filter on a software rasteriser.
    const bool automatic = samples_ < 0;
    const int samples = automatic ? (context_->isSoftware() ? 0 : kAutomaticSamples) : samples_;
    const bool filterEdges = automatic && context_->isSoftware();
    std::string error;
    if (!framebuffer_.ensure(width, height, samples, filterEdges, context_->drawsToWindow(), error)) {
        Log::error("the frame cannot be drawn: " + error);
        return false;
    }
    width_ = width;
    height_ = height;
    ++frame_;
    drawCalls_ = 0;
    bound_ = nullptr;

    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);

    gatherSceneItems(engine, items_);
    // Only scene geometry has edges to smooth: the UI's come anti-aliased in its sprites and glyphs, so
    // it draws after the resolve (or the edge filter), and a frame of UI alone never touches the scene's
    // buffer. That also spares a software rasteriser the resolve blit, whose shader it compiles on first use.
    const bool ownTarget = framebuffer_.hasSceneTarget() && (!items_.meshes.empty() || !items_.particles.empty());
    framebuffer_.bindForDrawing(ownTarget);
    const std::vector<Light*> lights = Light::lights(kMaxSlimeLights);
    view_.lightCount = 0;
    const auto addLight = [this](Vector3 d, Color c) {
        float* direction = view_.lightDirections + 3 * view_.lightCount;
        float* colour = view_.lightColors + 3 * view_.lightCount;
        direction[0] = d.x;
        direction[1] = d.y;
        direction[2] = d.z;
        colour[0] = c.r;
        colour[1] = c.g;
        colour[2] = c.b;
        ++view_.lightCount;
    };
    for (const Light* light : lights) {
        addLight(light->direction(), light->color() * std::max(light->intensity(), 0.0f));
    }
    if (lights.empty()) {
        addLight(kDefaultLightDirection.normalized(), kDefaultLightColor);
    }
    // The lit program takes the main light alone: the brightest, first in the list.
    view_.lightDirection = Vector3{view_.lightDirections[0], view_.lightDirections[1], view_.lightDirections[2]};
    view_.lightColor = Color{view_.lightColors[0], view_.lightColors[1], view_.lightColors[2], 1.0f};
    view_.ambient = RenderSettings::ambientLight();
    view_.time = Time::time();

    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        drawCamera(*camera);
    }
    if (ownTarget) {
        framebuffer_.resolve();
        if (framebuffer_.filtersEdges()) {
            edges_->draw(framebuffer_.sceneTexture(), width, height, shaders_.program(ProgramKind::EdgeFilter));
            bound_ = nullptr;
            ++drawCalls_;
        }
    }
    drawCalls_ += ui_->draw(width, height, shaders_.program(ProgramKind::Ui), *textures_, frame_);

    glBindVertexArray(0);
    if (frame_ % kEvictEvery == 0) {
        meshes_->evictUnused(frame_, kMeshMaxAge);
        textures_->evictUnused(frame_, kTextureMaxAge);
    }
    return true;
}

void GlRenderer::useProgram(const GlProgram& program) {
    if (bound_ == &program) {
        return;
    }
    bound_ = &program;
    boundMaterial_ = nullptr;
    glUseProgram(program.id);
    const ProgramUniforms& u = program.uniforms;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, view_.viewProjection.m);
    glUniform3f(u.cameraPosition, view_.position.x, view_.position.y, view_.position.z);
    glUniform3f(u.lightDirection, view_.lightDirection.x, view_.lightDirection.y, view_.lightDirection.z);
    glUniform3f(u.lightColor, view_.lightColor.r, view_.lightColor.g, view_.lightColor.b);
    glUniform3f(u.ambient, view_.ambient.r, view_.ambient.g, view_.ambient.b);
    if (u.lightCount >= 0) {
        glUniform1i(u.lightCount, view_.lightCount);
        glUniform3fv(u.lightDirections, kMaxSlimeLights, view_.lightDirections);
        glUniform3fv(u.lightColors, kMaxSlimeLights, view_.lightColors);
        glUniform1f(u.time, view_.time);
    }
}

void GlRenderer::beginBlend(bool additive) {
    glEnable(GL_BLEND);
    // Alpha accumulates as coverage, so the frame's alpha stays meaningful under blending.
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::useMaterial(const Material& material) {
    const GlProgram& program = programFor(shaders_, material);
    useProgram(program);
    if (boundMaterial_ == &material) {
        return;
    }
    boundMaterial_ = &material;
    const ProgramUniforms& u = program.uniforms;
    const Vector2 scale = material.mainTextureScale();
    const Vector2 offset = material.mainTextureOffset();
    glUniform4f(u.uvTransform, scale.x, scale.y, offset.x, offset.y);
    // Particle materials on meshes draw unlit with the particle shader's 2 x tint.
    const Color color = material.shader() == ShaderKind::Particle && material.hasColor("_TintColor")
                            ? material.getColor("_TintColor") * 2.0f
                            : material.color();
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    if (material.shader() == ShaderKind::Lit) {
        glUniform3f(u.gloss, floatOr(material, "_Specular", kDefaultSpecular),
                    std::max(floatOr(material, "_Shininess", kDefaultShininess), 1.0f),
                    floatOr(material, "_Rim", kDefaultRim));
    } else if (material.shader() == ShaderKind::Slime) {
        setSlimeUniforms(u, material);
    }
    textures_->bindNamed(material.mainTexture(), frame_);
}

void GlRenderer::drawMeshes(const MeshItem& item, int firstInstance, int count) {
    useMaterial(*item.material);
    const GpuMesh& gpu = meshes_->prepare(*item.mesh, frame_);
    GlMeshCache::bind(gpu);
    instances_->point(firstInstance);
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(
        GL_TRIANGLES, item.indexCount, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(item.indexStart) * sizeof(GLuint)), count);
    ++drawCalls_;
}

void GlRenderer::drawCamera(const Camera& camera) {
    const Color background = camera.backgroundColor();
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Transform& eye = camera.transform();
    view_.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    view_.position = eye.position();
    bound_ = nullptr;
    boundMaterial_ = nullptr;
    const ViewFrustum frustum = ViewFrustum::fromViewProjection(view_.viewProjection);
    const Vector3 forward = eye.forward();
    const BillboardFrame billboard{view_.position, forward, eye.right(), eye.up()};
    const auto visible = [&camera](int layer) { return (camera.cullingMask() & (1 << layer)) != 0; };
    const auto depthOf = [&](Vector3 point) { return Vector3::dot(point - view_.position, forward); };

    opaque_.clear();
    blended_.clear();
    for (int i = 0; i < static_cast<int>(items_.meshes.size()); ++i) {
        const MeshItem& item = items_.meshes[i];
        if (!visible(item.layer) || !frustum.mayShow(item.center, item.extents)) {
            continue;
        }
        if (item.queue == DrawQueue::Opaque) {
            opaque_.push_back(i);
        } else {
            blended_.push_back({false, i, depthOf(item.center)});
        }
    }
    for (int i = 0; i < static_cast<int>(items_.particles.size()); ++i) {
        if (visible(items_.particles[i].layer)) {
            blended_.push_back({true, i, depthOf(items_.particles[i].center)});
        }
    }
    // Opaque: fewest program and material changes, and the items of one mesh together so they can go
    // as one draw. Blended: back to front, ties in scene order.
    std::stable_sort(opaque_.begin(), opaque_.end(), [this](int a, int b) {
        const MeshItem& ia = items_.meshes[a];
        const MeshItem& ib = items_.meshes[b];
        const int rankA = programRank(*ia.material);
        const int rankB = programRank(*ib.material);
        if (rankA != rankB) {
            return rankA < rankB;
        }
        if (ia.material != ib.material) {
            return std::less<const Material*>()(ia.material, ib.material);
        }
        if (ia.mesh != ib.mesh) {
            return ia.mesh->id() < ib.mesh->id();
        }
        return std::tie(ia.indexStart, ia.mirrored) < std::tie(ib.indexStart, ib.mirrored);
    });
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Blended& a, const Blended& b) { return a.depth > b.depth; });

    // Every mesh drawn takes its matrices from the instance buffer, in draw order.
    instances_->clear();
    for (const int i : opaque_) {
        instances_->add(items_.meshes[i].model);
    }
    for (const Blended& entry : blended_) {
        if (!entry.particles) {
            instances_->add(items_.meshes[entry.index].model);
        }
    }
    instances_->upload();

    glDisable(GL_BLEND);
    int instance = 0;
    for (std::size_t i = 0; i < opaque_.size();) {
        const MeshItem& item = items_.meshes[opaque_[i]];
        std::size_t end = i + 1;
        while (end < opaque_.size() && sameBatch(item, items_.meshes[opaque_[end]])) {
            ++end;
        }
        drawMeshes(item, instance, static_cast<int>(end - i));
        instance += static_cast<int>(end - i);
        i = end;
    }

    glDepthMask(GL_FALSE);
    for (std::size_t b = 0; b < blended_.size();) {
        const Blended& entry = blended_[b];
        if (entry.particles) {
            const ParticleItem& item = items_.particles[entry.index];
            const GlProgram& program = shaders_.program(ProgramKind::Particle);
            useProgram(program);
            beginBlend(GlParticlePass::isAdditive(*item.material));
            glDisable(GL_CULL_FACE);
            drawCalls_ += particles_->draw(item, billboard, program, *textures_, frame_);
            boundMaterial_ = nullptr; // the pass binds textures of its own
            glEnable(GL_CULL_FACE);
            ++b;
        } else {
            // Neighbours in depth order of the same kind go as one draw, which keeps their order.
            const MeshItem& item = items_.meshes[entry.index];
            std::size_t end = b + 1;
            while (end < blended_.size() && !blended_[end].particles &&
                   sameBatch(item, items_.meshes[blended_[end].index])) {
                ++end;
            }
            beginBlend(item.material->shader() == ShaderKind::Particle && GlParticlePass::isAdditive(*item.material));
            drawMeshes(item, instance, static_cast<int>(end - b));
            instance += static_cast<int>(end - b);
            b = end;
        }
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

std::vector<std::uint8_t> GlRenderer::readFrame(int& width, int& height) {
    width = width_;
    height = height_;
    if (frame_ == 0) {
        width = height = 0;
        return {};
    }
    return readPixels(framebuffer_.readable(), width_, height_);
}

} // namespace platform::gl
