#pragma once

// Gives a scene's slime model the finished slime the player chose, once, when the component is
// created: by test::scenenumber, 1 to 4 take `mat` entries 0 to 3; any other number (or an entry the
// list lacks) leaves the scene's own material. Later changes of the static do not reach it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <vector>

namespace slime {

class materialselector : public platform::Component {
public:
    /// The slime model (a MeshRenderer).
    platform::Ref<platform::GameObject> slime;
    /// One material per slime number 1 to 4.
    std::vector<platform::MaterialPtr> mat;

protected:
    void awake() override;
};

} // namespace slime
