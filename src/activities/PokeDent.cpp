/*
 * Each accepted call starts a routine that pushes the slime's deformer from one fingertip, once a
 * frame, until its time is up.
 */
#include "activities/PokeDent.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <string>

namespace slime {

void PokeDent::dent(int hand) {
    if (hand < 1 || hand > static_cast<int>(hands.size()) || !hands[static_cast<std::size_t>(hand - 1)]) {
        platform::Log::error("PokeDent: no hand " + std::to_string(hand));
        return;
    }
    startRoutine("press", hand);
}

platform::Routine PokeDent::press(int hand) {
    // With seconds at 0.45 and frames of 0.1 s it pushes at 0, 0.1, 0.2, 0.3 and 0.4, then ends.
    for (float pressed = 0.0f; pressed < seconds; pressed += platform::Time::deltaTime()) {
        platform::GameObject* finger = hands[static_cast<std::size_t>(hand - 1)].get();
        MeshDeformer* slime = deformer.get();
        if (finger == nullptr || slime == nullptr) {
            co_return;
        }
        slime->AddDeformingForce(finger->transform().position(), force);
        co_await platform::WaitForNextFrame{};
    }
}

} // namespace slime
