/*
 * Builds the interface that surrounds an activity: a back bar, a dimming cover, the activity panel
 * and, on request, a loading screen on a second canvas. The parts meet in activitymanager, which
 * is handed pointers to them and to the activity, and whose backbutton answers the back button.
 * Siblings draw in the order they are made, so the calls run from bar to cover to panel.
 */
#include "scenes/ActivityChrome.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MainMenuActivityPanel.h"
#include "scenes/MainMenuLoading.h"
#include "scenes/MainMenuStyle.h"

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

platform::Canvas& makeActivityCanvas(platform::Scene& scene) {
    return ui::makeCanvas(scene, "ActivityCanvas", style::canvas());
}

ActivityChrome buildActivityChrome(platform::Scene& scene, platform::Canvas& canvas, platform::GameObject& activity,
                                   bool withLoadingScreen) {
    platform::Transform& c = canvas.transform();
    // A bar along the top edge, as an activity's own back control sits, in the part the banner leaves free.
    platform::Transform& free = style::safeArea(c, "backsafearea");
    // The anchors span the whole top edge, so the size's 0 adds no width to the parent's and 260
    // is the bar's height, hanging down from the top pivot.
    platform::RectTransform& backpanel =
        ui::makeRect(free, "backpanel", RectDef{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 260}, {0, 0}});
    platform::Button& back =
        ui::makeButton(backpanel.transform(), "backbutton", RectDef::at({0.0f, 0.5f}, {220, 200}, {40, 0}),
                       style::button(style::kSun, "Back", 56));

    // Made after the bar and before the panel, so once active it dims the bar yet stays beneath
    // the panel.
    platform::Image& cover = ui::makeImage(c, "colliderplane", RectDef::stretch(), {.color = style::kDim});
    cover.gameObject().setActive(false);

    activitymanager& activities = buildActivityPanel(c);
    activities.activity = &activity;
    activities.activitypanel = &activities.gameObject();
    activities.backpanel = &backpanel.gameObject();
    activities.colliderplane = &cover.gameObject();
    back.onClick.bind(&activities, &activitymanager::backbutton);
    if (!withLoadingScreen) {
        return {&activities, nullptr};
    }

    platform::Canvas& loadingCanvas = ui::makeCanvas(scene, "loadingcanvas", style::canvas(style::kLoadingOrder));
    auto* loader = loadingCanvas.gameObject().addComponent<loading>();
    LoadingScreenParts parts = buildLoadingScreen(loadingCanvas.transform());
    loader->loadingpanel = parts.loadingpanel;
    loader->fillbar = parts.fillbar;
    loader->loadingtext = parts.loadingtext;
    // parts is a local about to end, so the list can be moved out of it.
    loader->loadingtexts = std::move(parts.loadingtexts);
    return {&activities, loader};
}

} // namespace slime
