#include "scenes/MainMenuLoading.h"

#include "platform/ui/Image.h"
#include "scenes/MainMenuStyle.h"

#include <string>

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

LoadingScreenParts buildLoadingScreen(platform::Transform& canvas, int textFrames) {
    LoadingScreenParts parts;
    platform::Image& panel =
        ui::makeImage(canvas, "loadingpanel", RectDef::stretch(), {.color = style::kLoadingBackground});
    parts.loadingpanel = &panel.gameObject();
    platform::Transform& screen = panel.transform();

    ui::makeText(screen, "loadingtitle", RectDef::centered({960, 260}, {0, 360}),
                 style::text(style::kGameName, 130, true));
    ui::makeImage(screen, "loadingslime", RectDef::centered({320, 320}, {0, 0}),
                  style::icon(assets::sprites::kCircle, style::kUnicorn));

    platform::Image& frame =
        ui::makeImage(screen, "fillbarframe", RectDef::centered({820, 90}, {0, -280}), {.color = style::kCard});
    platform::Image& bar = ui::makeImage(frame.transform(), "fillbar", RectDef::stretch(10, 10, 10, 10),
                                         {.color = style::kUnicorn, .type = platform::ImageType::Filled});
    bar.setFillAmount(0.0f);
    parts.fillbar = &bar.gameObject();

    platform::RectTransform& texts = ui::makeRect(screen, "loadingtext", RectDef::centered({700, 120}, {0, -420}));
    parts.loadingtext = &texts.gameObject();
    static const char* const kDots[] = {"", ".", "..", "..."};
    for (int n = 0; n < textFrames; ++n) {
        platform::Text& t = ui::makeText(texts.transform(), "loadingtexts" + std::to_string(n), RectDef::stretch(),
                                         style::text(std::string("Loading") + kDots[n % 4], 64));
        t.gameObject().setActive(n == 0);
        parts.loadingtexts.emplace_back(&t.gameObject());
    }
    return parts;
}

} // namespace slime
