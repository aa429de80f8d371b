/*
 * Drives three unicorns through timed visits with one routine, unicornchanger(), that waits in
 * real time between steps. Each visit is show, caller, recaller, hide; the caller also plays a
 * greeting and starts a separate sound routine, so the second greeting runs beside the main loop
 * without delaying it. The indices 0, 1 and 2 are fixed in the code, so the order of the list
 * decides which unicorn makes which move.
 */
#include "workshop/props/unicornmanager.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "shell/SoundManager.h"

#include <string>

namespace slime {

namespace {

// Takes a pointer to the member rather than a clip, so the clip is read only once an instance is
// known to exist; without one the greeting is skipped.
void greet(platform::AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance) {
        sound->PlayIndependentSound(sound->*clip);
    }
}

} // namespace

void unicornmanager::start() {
    unicorncaller();
}

void unicornmanager::unicorncaller() {
    startRoutine("unicornchanger");
}

platform::GameObject* unicornmanager::unicornAt(int index) const {
    // A negative index becomes a huge unsigned value here, so the single size test below rejects
    // it too.
    const auto i = static_cast<std::size_t>(index);
    platform::GameObject* object = i < unicorns.size() ? unicorns[i].get() : nullptr;
    if (object == nullptr) {
        platform::Log::error("Missing reference: unicornmanager.unicorns[" + std::to_string(index) + "]");
    }
    return object;
}

// A missing unicorn does not stop the loop: in each round its two show() calls, its caller and its
// recaller each write an error line, four in all.
void unicornmanager::show(int index, bool visible) const {
    if (platform::GameObject* u = unicornAt(index)) {
        u->setActive(visible);
    }
}

platform::Routine unicornmanager::unicornchanger() {
    co_await platform::WaitForSecondsRealtime{13.0f};
    // Activated before the move starts. Counted from the start of the round, unicorn 0 appears at
    // 13 s, gives its second greeting at 17 s, turns back at 21 s and is hidden at 36 s.
    show(0, true);
    unicorn1caller();
    co_await platform::WaitForSecondsRealtime{8.0f};
    unicorn1recaller();
    co_await platform::WaitForSecondsRealtime{15.0f};
    show(0, false);
    show(1, true);
    unicorn2caller();
    co_await platform::WaitForSecondsRealtime{8.0f};
    unicorn2recaller();
    co_await platform::WaitForSecondsRealtime{15.0f};
    show(1, false);
    show(2, true);
    unicorn3caller();
    co_await platform::WaitForSecondsRealtime{8.0f};
    unicorn3recaller();
    // Matches the 2 s slide back, so hiding any earlier would cut the move short; the other two
    // unicorns get 15 s here.
    co_await platform::WaitForSecondsRealtime{2.0f};
    show(2, false);
    // Begins the next round as a new routine, and this one then ends.
    startRoutine("unicornchanger");
}

void unicornmanager::unicorn1caller() {
    if (platform::GameObject* u = unicornAt(0)) {
        platform::Tween::moveLocalX(u->transform(), 6.0f, 2.0f);
    }
    // Outside the check above, so the greeting and its follow-up play even when the unicorn is
    // missing.
    greet(&SoundManager::unicorn1);
    startRoutine("unicornsound1");
}

void unicornmanager::unicorn2caller() {
    if (platform::GameObject* u = unicornAt(1)) {
        platform::Tween::moveLocalY(u->transform(), 2.0f, 2.0f);
    }
    greet(&SoundManager::unicorn2);
    startRoutine("unicornsound2");
}

void unicornmanager::unicorn3caller() {
    if (platform::GameObject* u = unicornAt(2)) {
        platform::Tween::moveLocalX(u->transform(), -0.68f, 2.0f);
    }
    greet(&SoundManager::unicorn3);
    startRoutine("unicornsound3");
}

void unicornmanager::unicorn1recaller() {
    if (platform::GameObject* u = unicornAt(0)) {
        platform::Tween::moveLocalX(u->transform(), 9.21f, 2.0f);
    }
}

void unicornmanager::unicorn2recaller() {
    if (platform::GameObject* u = unicornAt(1)) {
        platform::Tween::moveLocalY(u->transform(), 3.5f, 2.0f);
    }
}

void unicornmanager::unicorn3recaller() {
    if (platform::GameObject* u = unicornAt(2)) {
        platform::Tween::moveLocalX(u->transform(), -3.33f, 2.0f);
    }
}

platform::Routine unicornmanager::unicornsound1() {
    // Falls between the end of the 2 s slide in and the slide back at 8 s.
    co_await platform::WaitForSecondsRealtime{4.0f};
    greet(&SoundManager::unicorn4);
}

platform::Routine unicornmanager::unicornsound2() {
    co_await platform::WaitForSecondsRealtime{4.0f};
    greet(&SoundManager::unicorn5);
}

platform::Routine unicornmanager::unicornsound3() {
    co_await platform::WaitForSecondsRealtime{4.0f};
    greet(&SoundManager::unicorn6);
}

} // namespace slime
