/*
 * Throws an object off along one axis and brings it back. The start hook records the home
 * position, starts the outward tween from the kDarts row for dir and leaves the return to that
 * axis's routine, which reads the recorded position later.
 */
#include "shell/ItemMoveSplash.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

#include <cstddef>
#include <iterator>

namespace slime {

using platform::Tween;

namespace {

struct Dart {
    bool alongX;
    float offset;
    float seconds;
};

// Indexed by Dir: XR, XL, YU, YD.
constexpr Dart kDarts[] = {
    {true, 2000.0f, 0.2f}, {true, -2000.0f, 0.5f}, {false, 500.0f, 0.2f}, {false, -500.0f, 0.2f}};

} // namespace

void ItemMoveSplash::start() {
    currPos = transform().position();
    const auto d = static_cast<std::size_t>(dir);
    // A negative dir wraps to a huge unsigned number, so this one test refuses it too.
    if (d >= std::size(kDarts)) {
        return;
    }
    const Dart& dart = kDarts[d];
    if (dart.alongX) {
        Tween::moveX(transform(), currPos.x + dart.offset, dart.seconds);
        startRoutine("co_StartX");
    } else {
        Tween::moveY(transform(), currPos.y + dart.offset, dart.seconds);
        startRoutine("co_StartY");
    }
}

platform::Routine ItemMoveSplash::co_StartX() {
    co_await platform::WaitForSeconds{0.3f};
    // The earliest return is at 0.3 + 0.4 = 0.7 s, after even the 0.5 s dart of XL has ended.
    Tween::moveX(transform(), currPos.x, 0.2f).setDelay(platform::Random::lookRange(0.4f, 0.8f));
}

platform::Routine ItemMoveSplash::co_StartY() {
    co_await platform::WaitForSeconds{0.3f};
    Tween::moveY(transform(), currPos.y, 0.2f).setDelay(platform::Random::lookRange(0.2f, 0.4f));
}

} // namespace slime
