#pragma once

// Gives a scene's skinned slime model the finished slime the player chose, once, when the component is
// created, testing in this order: test::scenenumber 2 takes `materials` entry 1; 1 takes entry 0; the
// rainbow workshop's own number (Mermaidscenecontroller1::scenenumber) 3 takes entry 2; test::scenenumber
// 4 or the butterfly workshop's own number 4 takes entry 3; otherwise the scene's material stays. So a
// test::scenenumber of 3 alone changes nothing here.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <vector>

namespace slime {

class materialgetterskinmesh : public platform::Component {
public:
    /// The slime model (a SkinnedMeshRenderer).
    platform::Ref<platform::GameObject> slimematerial;
    /// Four materials.
    std::vector<platform::MaterialPtr> materials;

protected:
    void awake() override;
};

} // namespace slime
