/*
 * Runs one short routine from start() that tweens the unicorn to its first place twice, each pass
 * going through moveToFirstPlace(), which looks both references up afresh.
 */
#include "workshop/props/UniCornHandler.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/tween/Tween.h"

namespace slime {

void UniCornHandler::start() {
    startRoutine("Co_StartUnicornAnim");
}

bool UniCornHandler::moveToFirstPlace() {
    platform::GameObject* moved = platform::required(unicorn, "UniCornHandler.unicorn");
    platform::Transform* place = unicornPositions.empty() ? nullptr : unicornPositions.front().get();
    if (place == nullptr) {
        platform::Log::error("Missing reference: UniCornHandler.unicornPositions[0]");
    }
    // Judged only after both lookups, so one call reports both references when both are missing.
    if (moved == nullptr || place == nullptr) {
        return false;
    }
    platform::Tween::moveLocal(moved->transform(), place->localPosition(), 0.35f);
    return true;
}

platform::Routine UniCornHandler::Co_StartUnicornAnim() {
    if (!moveToFirstPlace()) {
        co_return;
    }
    // Longer than the 0.35 s tween, so the second tween begins about 0.15 s after the first has
    // ended.
    co_await platform::WaitForSeconds{0.5f};
    moveToFirstPlace();
}

} // namespace slime
