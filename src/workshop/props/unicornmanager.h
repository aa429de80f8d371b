#pragma once

// Three unicorns take turns peeking into the workshop, in an endless loop that starts on the first
// frame (real time throughout): 13 s after the start unicorn 0 slides in (local x to 6 over 2 s) with
// its greeting, and 4 s later a second call; 8 s after coming in it slides back (local x to 9.21) and
// 15 s later it is hidden and unicorn 1 comes down (local y to 2, back to 3.5), then unicorn 2 comes in
// from the other side (local x to -0.68, back to -3.33). Two seconds after the last one went back it
// is hidden and the loop begins again with its 13 s wait, so one round lasts 69 s. Only the named axis
// moves; the other coordinates stay as the scene placed them.
//
// Hiding the object (the workshop's end) stops the loop and any greeting still to come. The greetings
// are the SoundManager's clips unicorn1 to unicorn6, played as independent sounds.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

class unicornmanager : public platform::Component {
    PLATFORM_OPERATIONS(unicornmanager, PLATFORM_OP(unicornmanager, unicornchanger),
                        PLATFORM_OP(unicornmanager, unicornsound1), PLATFORM_OP(unicornmanager, unicornsound2),
                        PLATFORM_OP(unicornmanager, unicornsound3))

public:
    /// The three peeking unicorns, in order.
    std::vector<platform::Ref<platform::GameObject>> unicorns;

    /// Starts the loop.
    void unicorncaller();
    /// Unicorn 0 slides in with its greeting.
    void unicorn1caller();
    /// Unicorn 1 comes down with its greeting.
    void unicorn2caller();
    /// Unicorn 2 slides in with its greeting.
    void unicorn3caller();
    /// Unicorn 0 slides back out.
    void unicorn1recaller();
    /// Unicorn 1 goes back up.
    void unicorn2recaller();
    /// Unicorn 2 slides back out.
    void unicorn3recaller();

protected:
    void start() override;

private:
    platform::Routine unicornchanger();
    platform::Routine unicornsound1();
    platform::Routine unicornsound2();
    platform::Routine unicornsound3();

    /// Unicorn `index`, or nullptr after one error line when the list is too short or the entry is gone.
    platform::GameObject* unicornAt(int index) const;
    void show(int index, bool visible) const;
};

} // namespace slime
