#include "workshop/Mermaidscenecontroller1.h"

#include "platform/core/StaticReset.h"

namespace slime {

platform::MaterialPtr Mermaidscenecontroller1::scenematerial;
int Mermaidscenecontroller1::scenenumber = 0;

PLATFORM_STATIC_RESET(slime_mermaid_scenepair) {
    Mermaidscenecontroller1::scenematerial.reset();
    Mermaidscenecontroller1::scenenumber = 0;
}

} // namespace slime
