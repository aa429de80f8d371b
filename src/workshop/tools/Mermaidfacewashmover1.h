#pragma once

// The rainbow workshop's first face-wash bottle (item "facewash1"): over the slime it squeezes, lays its strand and
// follows the finger; it lets go and jumps back when the finger lifts; its pour takes 5 s. Unlike the unicorn
// workshop's it reacts to the pointer over the UI too; at the end of its pour it calls
// `Mermaidscenecontroller1.facewashrecaller`. The shared behaviour is FaceWashTool's; this class is its values (in the
// .cpp).

#include "workshop/tools/FaceWashTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class Mermaidfacewashmover1 final : public FaceWashTool {
    PLATFORM_OPERATIONS(Mermaidfacewashmover1, PLATFORM_OP(Mermaidfacewashmover1, facewashactivator))

public:
    Mermaidfacewashmover1();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> facewash;
    /// The object whose SplineGenerator lays this bottle's strand.
    platform::Ref<platform::GameObject> scenemangerspline;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return facewash; }
    platform::Ref<platform::GameObject>& strandObject() override { return scenemangerspline; }
    std::string_view strandField() const override { return "Mermaidfacewashmover1.scenemangerspline"; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine facewashactivator();
};

} // namespace slime
