#include "scenes/ActivityPlaceholder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/MainMenuActivityPanel.h"
#include "scenes/MainMenuLoading.h"
#include "scenes/MainMenuStyle.h"
#include "shell/loading.h"

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

void buildPlaceholder(platform::Scene& scene, const PlaceholderDef& def) {
    platform::Canvas& canvas = ui::makeCanvas(scene, "ActivityCanvas", style::canvas());
    platform::Transform& c = canvas.transform();

    platform::Image& screen = ui::makeImage(c, "activity", RectDef::stretch(), {.color = def.color});
    ui::makeText(screen.transform(), "scenetitle", RectDef::centered({960, 300}, {0, 200}),
                 style::text(def.title, 100, true));
    ui::makeText(screen.transform(), "scenenote", RectDef::centered({960, 160}, {0, -20}),
                 style::text("Coming soon!", 60));

    // A bar along the top edge, as an activity's own back control sits, in the part the banner leaves free.
    platform::Transform& free = style::safeArea(c, "backsafearea");
    platform::RectTransform& backpanel =
        ui::makeRect(free, "backpanel", RectDef{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 260}, {0, 0}});
    platform::Button& back =
        ui::makeButton(backpanel.transform(), "backbutton", RectDef::at({0.0f, 0.5f}, {220, 200}, {40, 0}),
                       style::button(style::kSun, "Back", 56));

    platform::Image& cover = ui::makeImage(c, "colliderplane", RectDef::stretch(), {.color = style::kDim});
    cover.gameObject().setActive(false);

    activitymanager& activities = buildActivityPanel(c);
    activities.activity = &screen.gameObject();
    activities.activitypanel = &activities.gameObject();
    activities.backpanel = &backpanel.gameObject();
    activities.colliderplane = &cover.gameObject();
    back.onClick.bind(&activities, &activitymanager::backbutton);

    platform::Canvas& loadingCanvas = ui::makeCanvas(scene, "loadingcanvas", style::canvas(style::kLoadingOrder));
    auto* loader = loadingCanvas.gameObject().addComponent<loading>();
    LoadingScreenParts parts = buildLoadingScreen(loadingCanvas.transform());
    loader->loadingpanel = parts.loadingpanel;
    loader->fillbar = parts.fillbar;
    loader->loadingtext = parts.loadingtext;
    loader->loadingtexts = std::move(parts.loadingtexts);
}

} // namespace

platform::SceneBuilder activityPlaceholder(PlaceholderDef def) {
    return [def = std::move(def)](platform::Scene& scene) { buildPlaceholder(scene, def); };
}

} // namespace slime
