/*
 * Adds squeezing and strand making to the pouring drag through PourTool's two hooks: a pour frame
 * puts both meshes at full weight and enables the strand maker, and a release undoes this in
 * reverse order.
 */
#include "workshop/tools/FaceWashTool.h"

#include "platform/render/SkinnedMeshRenderer.h"
#include "workshop/WorkshopSteps.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/detail/ToolSteps.h"

#include <string>

namespace slime {

namespace {

void setSqueeze(const platform::Ref<platform::GameObject>& object, std::string_view field, float weight) {
    if (auto* renderer = tools_detail::componentOn<platform::SkinnedMeshRenderer>(object, field)) {
        renderer->setBlendShapeWeight(0, weight);
    }
}

} // namespace

void FaceWashTool::onPourFrame() {
    squeeze(100);
    setStrandMaking(true);
}

void FaceWashTool::onReleased() {
    setStrandMaking(false);
    squeeze(0);
}

void FaceWashTool::squeeze(float weight) {
    const std::string_view tool = values().toolField;
    // Keeps the class name before the dot so that error lines name the right field:
    // "Mermaidfacewash2mover1.facewash2" gives "Mermaidfacewash2mover1.innerblend" and
    // "Mermaidfacewash2mover1.tubeblend".
    const std::string owner(tool.substr(0, tool.find('.')));
    setSqueeze(innerblend, owner + ".innerblend", weight);
    setSqueeze(tubeblend, owner + ".tubeblend", weight);
}

void FaceWashTool::setStrandMaking(bool on) {
    workshop_steps::enableComponent<SplineGenerator>(strandObject(), strandField(), on);
}

} // namespace slime
