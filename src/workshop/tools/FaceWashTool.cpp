#include "workshop/tools/FaceWashTool.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "workshop/props/SplineGenerator.h"

#include <string>

namespace slime {

namespace {

void setSqueeze(const platform::Ref<platform::GameObject>& object, std::string_view field, float weight) {
    platform::GameObject* mesh = platform::required(object, field);
    if (mesh == nullptr) {
        return;
    }
    if (auto* renderer = mesh->getComponent<platform::SkinnedMeshRenderer>()) {
        renderer->setBlendShapeWeight(0, weight);
    } else {
        platform::Log::error("Missing component: " + std::string(field) + " has no SkinnedMeshRenderer");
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
    const std::string owner(tool.substr(0, tool.find('.')));
    setSqueeze(innerblend, owner + ".innerblend", weight);
    setSqueeze(tubeblend, owner + ".tubeblend", weight);
}

void FaceWashTool::setStrandMaking(bool on) {
    platform::GameObject* strand = platform::required(strandObject(), strandField());
    if (strand == nullptr) {
        return;
    }
    if (auto* maker = strand->getComponent<SplineGenerator>()) {
        maker->setEnabled(on);
    } else {
        platform::Log::error("Missing component: " + std::string(strandField()) + " has no SplineGenerator");
    }
}

} // namespace slime
