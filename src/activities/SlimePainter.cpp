/*
 * Blends brush colour into a per-vertex colour array and copies the changed stretch to the mesh.
 * Dabs and clearing first go through setUp(), which takes the mesh and its rest positions when
 * needed, so a call made before waking still works. The array is the master copy: blending reads
 * from it, never from the mesh, and it must keep one entry per mesh vertex.
 */
#include "activities/SlimePainter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace slime {

void SlimePainter::awake() {
    setUp();
}

bool SlimePainter::setUp() {
    // vertexCount() is the size of colors_, so a mesh whose vertex count has changed is taken
    // anew, which resets the paint to the base colour.
    if (mesh_ != nullptr && mesh_->vertexCount() == vertexCount()) {
        return true;
    }
    auto* filter = gameObject().getComponent<platform::MeshFilter>();
    if (filter == nullptr || filter->mesh() == nullptr) {
        if (!warned_) {
            platform::Log::error("SlimePainter on '" + gameObject().name() + "' has no mesh to paint");
            warned_ = true;
        }
        return false;
    }
    // The object's own instance, the one its deformer takes too, so both edit the mesh that is drawn.
    mesh_ = filter->mesh();
    const std::vector<platform::Vector3>& vertices = mesh_->vertices();
    const std::size_t n = vertices.size();
    restX_.resize(n);
    restY_.resize(n);
    restZ_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        restX_[i] = vertices[i].x;
        restY_[i] = vertices[i].y;
        restZ_[i] = vertices[i].z;
    }
    colors_.assign(n, base_);
    painted_ = false;
    writeRange(0, static_cast<int>(n) - 1);
    return true;
}

// With radius 0.08 and core ratio 0.45 the core ends at 0.036; at distance 0.058, t is 0.5 and the
// weight 0.5. A core ratio of 1 returns before the division, whose divisor would be zero.
float SlimePainter::falloff(float distance) const {
    if (brushRadius <= 0.0f || distance >= brushRadius) {
        return 0.0f;
    }
    const float core = std::clamp(coreRatio, 0.0f, 1.0f) * brushRadius;
    if (distance <= core) {
        return 1.0f;
    }
    const float t = (distance - core) / (brushRadius - core);
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

int SlimePainter::paintAt(platform::Vector3 worldPoint, float strength) {
    return paintLocal(transform().inverseTransformPoint(worldPoint), strength);
}

int SlimePainter::paintLocal(platform::Vector3 localPoint, float strength) {
    if (!setUp()) {
        return 0;
    }
    strength = std::clamp(strength, 0.0f, 1.0f);
    if (strength == 0.0f || brushRadius <= 0.0f) {
        return 0;
    }
    const float reach2 = brushRadius * brushRadius;
    const int n = vertexCount();
    int first = std::numeric_limits<int>::max();
    int last = -1;
    int changed = 0;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float dx = restX_[k] - localPoint.x;
        const float dy = restY_[k] - localPoint.y;
        const float dz = restZ_[k] - localPoint.z;
        const float d2 = dx * dx + dy * dy + dz * dz;
        // Compared as squares, so the root is taken only for vertices inside the brush.
        if (d2 >= reach2) {
            continue;
        }
        const float weight = strength * falloff(std::sqrt(d2));
        if (weight <= 0.0f) {
            continue;
        }
        // Repeated dabs close in on the brush colour: at weight 0.8 the first leaves 20% of the
        // difference, the second 4%.
        colors_[k] = platform::Color::lerp(colors_[k], brushColor, weight);
        first = std::min(first, i);
        last = i;
        ++changed;
    }
    if (changed > 0) {
        painted_ = true;
        // Untouched vertices between first and last are rewritten too, with the colours they
        // already have.
        writeRange(first, last);
    }
    return changed;
}

void SlimePainter::clearAll() {
    if (!setUp()) {
        return;
    }
    // Reads base_ afresh, which is how a base colour set after set-up reaches the vertices.
    std::fill(colors_.begin(), colors_.end(), base_);
    painted_ = false;
    writeRange(0, vertexCount() - 1);
}

platform::Color SlimePainter::colorOf(int i) const {
    if (i < 0 || i >= vertexCount()) {
        return base_;
    }
    return colors_[static_cast<std::size_t>(i)];
}

void SlimePainter::writeRange(int first, int last) {
    if (mesh_ == nullptr || last < first) {
        return;
    }
    // last is inclusive, hence the + 1: 3 to 7 is five colours. A mesh without vertices arrives as
    // 0 to -1 and has already returned above.
    std::span<platform::Color> out = mesh_->editColors(first, last - first + 1);
    std::copy(colors_.begin() + first, colors_.begin() + last + 1, out.begin());
}

} // namespace slime
