#pragma once

// What the workshop scene builders share: the screens over the table (the activity chrome without its
// loading screen, an optional ad countdown panel, the in-scene loading panel with its loader), the
// controller's common fields from a layout, and the tools on their tool objects. Each workshop's builder
// picks its own controller, tool and loader classes.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "shell/LoadingCanvas.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/WorkshopController.h"

#include <string>
#include <vector>

namespace slime::workshop_scene {

/// The UI objects the controller refers to.
struct Screens {
    platform::GameObject* backpanel = nullptr;
    platform::GameObject* Panel = nullptr;
    /// Null unless asked for.
    platform::GameObject* adPanel = nullptr;
    platform::GameObject* loadingpanel = nullptr;
};

/// The loading screen's parts, for the builder to give to its loader class.
struct LoaderParts {
    platform::GameObject* loadingpanel = nullptr;
    platform::GameObject* fillbar = nullptr;
    platform::GameObject* loadingtext = nullptr;
    std::vector<platform::Ref<platform::GameObject>> loadingtexts;
};

/// "WorkshopCanvas" with the back bar, the cover and the activity panel; with `adPanelName`, the ad
/// countdown panel of that name (an AdLoad counting 3, 2, 1 that hides its own panel); and
/// "loadingcanvas" with the hidden loading panel and its thirteen text frames (returned in `loader`).
Screens buildScreens(platform::Scene& scene, const char* adPanelName, LoaderParts& loader);

/// Fills the controller's fields that every workshop has from the layout and the screens.
void fillCommonFields(WorkshopController& c, const UnicornWorkshopLayout& w, const Screens& s);

/// Adds a drag tool to `on`, disabled, reporting through `camera`.
template <class Tool>
Tool& addTool(platform::GameObject* on, platform::GameObject* camera) {
    auto* tool = on->addComponent<Tool>();
    tool->camera = camera;
    tool->setEnabled(false);
    return *tool;
}

/// The object of the knife that carries its trigger (the blade), or the knife itself.
platform::GameObject& knifeBlade(platform::GameObject& knife);

/// Adds the knife class `Cutter` on the knife's blade with its fields.
template <class Cutter>
Cutter& addKnife(const UnicornWorkshopLayout& w) {
    auto* knife = knifeBlade(*w.knife).addComponent<Cutter>();
    knife->knife = w.knife;
    knife->lipstick1 = w.lipstick1;
    knife->lipstick2 = w.lipstick2;
    knife->lipstickback = w.lipstickback;
    knife->lipstickback2 = w.lipstickback2;
    knife->bowl = w.bowl;
    knife->maincamera = w.maincamera;
    return *knife;
}

/// The square box's cubes wait in the item that comes forward, not in the part that is sent away, so
/// the ones left at its end fall out onto the table instead of flying off with it.
void keepSquareBoxCubesInItem(const UnicornWorkshopLayout& w);

/// Adds the camera's disabled MeshDeformerInput for the final stage, if the layout has none.
void addSlimePress(platform::GameObject& camera);

} // namespace slime::workshop_scene
