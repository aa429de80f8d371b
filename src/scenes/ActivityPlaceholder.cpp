/*
 * Turns a title and a colour into a scene builder for a plain "Coming soon!" screen. The builder
 * keeps its own definition and, when run, makes the canvas, the screen with its texts, and then
 * the shared chrome.
 */
#include "scenes/ActivityPlaceholder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuStyle.h"

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

void buildPlaceholder(platform::Scene& scene, const PlaceholderDef& def) {
    platform::Canvas& canvas = makeActivityCanvas(scene);
    platform::Image& screen = ui::makeImage(canvas.transform(), "activity", RectDef::stretch(), {.color = def.color});
    ui::makeText(screen.transform(), "scenetitle", RectDef::centered({960, 300}, {0, 200}),
                 style::text(def.title, 100, true));
    ui::makeText(screen.transform(), "scenenote", RectDef::centered({960, 160}, {0, -20}),
                 style::text("Coming soon!", 60));
    // Comes last so the chrome draws over the screen, which is passed as the activity to hide.
    buildActivityChrome(scene, canvas, screen.gameObject());
}

} // namespace

platform::SceneBuilder activityPlaceholder(PlaceholderDef def) {
    // The definition is moved into the closure, so the builder can run after the caller's copy is
    // gone.
    return [def = std::move(def)](platform::Scene& scene) { buildPlaceholder(scene, def); };
}

} // namespace slime
