/*
 * Copies the filter's mesh once, then on a physics step pulls the jellyVertex records toward where
 * the undeformed vertices now lie in the world and writes a blend of the two into the copy. The
 * springs keep their state in jv between steps, while vertexArray is scratch space rebuilt from
 * OriginalMesh. fixedUpdate calls setUp itself, so it does not depend on start having succeeded.
 */
#include "activities/jellymaker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

#include <memory>
#include <string>

namespace slime {

bool jellymaker::setUp() {
    // A non-null Meshclone marks set-up as done; until then each call tries again.
    if (Meshclone != nullptr) {
        return true;
    }
    auto* filter = gameObject().getComponent<platform::MeshFilter>();
    auto* meshRenderer = gameObject().getComponent<platform::MeshRenderer>();
    if (filter == nullptr || filter->sharedMesh() == nullptr || meshRenderer == nullptr) {
        if (!warnedSetUp_) {
            platform::Log::error("jellymaker on '" + gameObject().name() +
                                 "' needs a mesh filter with a mesh and a renderer");
            warnedSetUp_ = true;
        }
        return false;
    }
    OriginalMesh = filter->sharedMesh();
    Meshclone = std::make_shared<platform::Mesh>(*OriginalMesh);
    filter->setMesh(Meshclone);
    renderer = platform::Ref<platform::MeshRenderer>(meshRenderer);
    const platform::Matrix4x4 toWorld = transform().localToWorldMatrix();
    const std::vector<platform::Vector3>& vertices = Meshclone->vertices();
    jv.clear();
    jv.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Starting at the world position puts each spring on its target, so nothing wobbles until
        // the object moves.
        jv.emplace_back(static_cast<int>(i), toWorld.multiplyPoint3x4(vertices[i]));
    }
    vertexArray.reserve(vertices.size());
    return true;
}

void jellymaker::start() {
    setUp();
}

void jellymaker::fixedUpdate() {
    if (!setUp()) {
        return;
    }
    platform::MeshRenderer* shown = renderer.get();
    if (shown == nullptr || OriginalMesh->vertexCount() != Meshclone->vertexCount()) {
        return;
    }
    // The bounds are those of the mesh as last written; nothing below changes them before the write.
    const platform::Bounds bounds = shown->bounds();
    const float top = bounds.max().y;
    const float height = bounds.size().y;
    // Written as a negated test so that a NaN height is turned away too.
    if (!(height > 0.0f)) {
        if (!warnedFlat_) {
            platform::Log::error("jellymaker on '" + gameObject().name() + "' has no height; it does not wobble");
            warnedFlat_ = true;
        }
        return;
    }
    warnedFlat_ = false;

    vertexArray.assign(OriginalMesh->vertices().begin(), OriginalMesh->vertices().end());
    const platform::Matrix4x4 toWorld = transform().localToWorldMatrix();
    const platform::Matrix4x4 toLocal = transform().worldToLocalMatrix();
    for (jellyVertex& v : jv) {
        platform::Vector3& rest = vertexArray[static_cast<std::size_t>(v.ID)];
        const platform::Vector3 target = toWorld.multiplyPoint3x4(rest);
        v.Shake(target, Mass, stiffness, damping);
        const platform::Vector3 local = toLocal.multiplyPoint3x4(v.Position);
        // With top 2, height 2 and Intensity 1, a target at y 1 gives 1 - (2 - 1) / 2 = 0.5,
        // halfway between rest and simulated; at y 0 it gives 0 and the vertex keeps its rest
        // position.
        const float t = platform::Mathf::clamp01(Intensity * (1.0f - (top - target.y) / height));
        rest = rest + (local - rest) * t;
    }
    std::span<platform::Vector3> out = Meshclone->editVertices();
    std::copy(vertexArray.begin(), vertexArray.end(), out.begin());
}

} // namespace slime
