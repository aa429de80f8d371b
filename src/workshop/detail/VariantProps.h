#pragma once

// The small made-up props of the rainbow and butterfly workshops: a mermaid tail, a butterfly, a shell,
// a pearl and a flower, each a few smooth primitives under one object. Used only by their layouts.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"

namespace slime::layout_detail {

/// A curled teal mermaid tail with its fin, about 0.8 tall.
platform::GameObject* makeMermaidTail(platform::Scene& scene, platform::Transform& parent);
/// A butterfly with yellow and pink wings spread, about 0.7 across.
platform::GameObject* makeButterfly(platform::Scene& scene, platform::Transform& parent);
/// A scallop shell lying at `at`, turned by `yaw`.
platform::GameObject* makeShell(platform::Scene& scene, platform::Transform& parent, platform::Vector3 at, float yaw,
                                float size);
/// A pearl resting at `at`.
platform::GameObject* makePearl(platform::Scene& scene, platform::Transform& parent, platform::Vector3 at, float size);
/// A five-petal flower lying at `at`.
platform::GameObject* makeFlower(platform::Scene& scene, platform::Transform& parent, platform::Vector3 at, float size,
                                 bool pink);

} // namespace slime::layout_detail
