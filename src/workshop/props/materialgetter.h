#pragma once

// Gives a scene's slime model the material the player's slime was handed over with
// (test::scenematerial), once, when the component is created; with none handed over (no workshop
// finished and no play button pressed yet) the scene's own material stays. textureselection(i) puts
// `selectionmat` on the model and the i-th texture of `slimeTexture` on the model's own copy of it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <string>
#include <vector>

namespace slime {

class materialgetter : public platform::Component {
public:
    /// The slime model (a MeshRenderer).
    platform::Ref<platform::GameObject> slimematerial;
    /// The material used once a texture is chosen.
    platform::MaterialPtr selectionmat;
    /// The textures offered, by their registered names.
    std::vector<std::string> slimeTexture;

    /// The model gets `selectionmat` with texture `index` of `slimeTexture`; a bad index writes one
    /// error line and changes nothing.
    void textureselection(int index);

protected:
    void awake() override;
};

} // namespace slime
