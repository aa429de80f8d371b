#include "shell/ItemMoveSplash.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace slime {

using platform::Tween;

void ItemMoveSplash::start() {
    currPos = transform().position();
    switch (dir) {
    case Dir::XR:
        Tween::moveX(transform(), currPos.x + 2000.0f, 0.2f);
        startRoutine("co_StartX");
        break;
    case Dir::XL:
        Tween::moveX(transform(), currPos.x - 2000.0f, 0.5f);
        startRoutine("co_StartX");
        break;
    case Dir::YU:
        Tween::moveY(transform(), currPos.y + 500.0f, 0.2f);
        startRoutine("co_StartY");
        break;
    case Dir::YD:
        Tween::moveY(transform(), currPos.y - 500.0f, 0.2f);
        startRoutine("co_StartY");
        break;
    }
}

platform::Routine ItemMoveSplash::co_StartX() {
    co_await platform::WaitForSeconds{0.3f};
    Tween::moveX(transform(), currPos.x, 0.2f).setDelay(platform::Random::lookRange(0.4f, 0.8f));
}

platform::Routine ItemMoveSplash::co_StartY() {
    co_await platform::WaitForSeconds{0.3f};
    Tween::moveY(transform(), currPos.y, 0.2f).setDelay(platform::Random::lookRange(0.2f, 0.4f));
}

} // namespace slime
