#pragma once

// The rainbow workshop's slime chooser: when created it looks only at
// Mermaidscenecontroller1::scenenumber, and at 3 gives the slime `mat` entry 2; any other number (or an
// entry the list lacks) leaves the slime's own material.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <vector>

namespace slime {

class Mermaidmaterialselector : public platform::Component {
public:
    /// The slime model (a MeshRenderer).
    platform::Ref<platform::GameObject> slime;
    /// The materials by slime number less one.
    std::vector<platform::MaterialPtr> mat;

protected:
    void awake() override;
};

} // namespace slime
