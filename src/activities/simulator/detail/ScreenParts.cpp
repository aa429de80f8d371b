/*
 * Carries out single display steps for the screens and keeps no state between calls. A missing
 * reference or callback skips only its own step, so one gap in a scene does not stop the rest of a
 * screen's work. The two row functions go through the whole row each time, which undoes the old
 * choice while marking the new one.
 */
#include "activities/simulator/detail/ScreenParts.h"

#include "activities/simulator/UIMain.h"
#include "activities/simulator/VectorGrid.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

#include <cstddef>
#include <string>

namespace slime::detail {

void showScreen(platform::GameObject& screen, const platform::Ref<UIMain>& main, UI_STATE state,
                std::string_view field) {
    screen.setActive(true);
    // The screen is already active here, so a missing UIMain costs only the state change.
    if (UIMain* m = platform::required(main, field)) {
        m->setState(state);
    }
}

void hideScreen(platform::GameObject& screen, const std::function<void()>& closed) {
    screen.setActive(false);
    if (closed) {
        closed();
    }
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown, std::string_view field) {
    if (platform::GameObject* o = platform::required(object, field)) {
        o->setActive(shown);
    }
}

void markChosen(std::span<const platform::Ref<platform::Image>> thumbs, int chosen, float chosenScale,
                std::string_view field) {
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
        if (platform::Image* thumb = platform::required(thumbs[i], field)) {
            // The sign is tested before the cast, since -1 as size_t is a huge number. An index
            // past the end chooses none.
            const bool isChosen = chosen >= 0 && static_cast<std::size_t>(chosen) == i;
            // Sets the scale outright and does not multiply the current one, so repeated calls do
            // not add up.
            thumb->transform().setLocalScale(platform::Vector3::one() * (isChosen ? chosenScale : 1.0f));
        }
    }
}

void showChosen(std::span<const platform::Ref<platform::Image>> marks, int chosen, std::string_view field) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (platform::Image* mark = platform::required(marks[i], field)) {
            mark->gameObject().setActive(chosen >= 0 && static_cast<std::size_t>(chosen) == i);
        }
    }
}

VectorGrid* sheetOf(UIMain* main, std::string_view who) {
    if (main == nullptr) {
        return nullptr;
    }
    VectorGrid* sheet = main->m_VectorGrid.get();
    if (sheet == nullptr) {
        platform::Log::error(std::string(who) + ": UIMain has no sheet; the step is skipped");
    }
    return sheet;
}

} // namespace slime::detail
