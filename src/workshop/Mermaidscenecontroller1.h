#pragma once

// The rainbow workshop's controller. For now only its two statics, the rainbow slime handed on by the
// workshop's end: the loose slime pieces of Mermaid_MeshDeformerInput1 take its material. Both start
// empty (no material, 0), survive scene loads and are put back by the static-reset registry.

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace slime {

class Mermaidscenecontroller1 : public platform::Component {
public:
    /// The rainbow workshop's finished material; null until its end sets it.
    static platform::MaterialPtr scenematerial;
    /// The slime number the rainbow workshop's end wrote; 0 at start.
    static int scenenumber;
};

} // namespace slime
