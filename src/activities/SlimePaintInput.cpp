/*
 * Turns the held pointer into strokes of dabs on a SlimePainter. Each frame the hit point is taken
 * into the painter's local space, and the distance from the last dab decides between starting a
 * stroke, deepening the last dab or laying a row of new ones. The stroke state carries over
 * between frames, so whatever interrupts the pointer's contact has to clear it.
 */
#include "activities/SlimePaintInput.h"

#include "activities/detail/DeformerParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

#include <algorithm>
#include <cmath>

namespace slime {

namespace {
// A stroke across the whole slime in one frame still ends after this many dabs.
constexpr int kMostDabsPerFrame = 64;
} // namespace

void SlimePaintInput::update() {
    platform::RaycastHit hit;
    if (platform::EventSystem::isPointerOverUI() || !detail::castHeldPointer(hit)) {
        stroking_ = false;
        return;
    }
    auto* painter = hit.gameObject()->getComponent<SlimePainter>();
    if (painter == nullptr) {
        stroking_ = false;
        return;
    }
    strokeTo(*painter, painter->transform().inverseTransformPoint(hit.point));
}

void SlimePaintInput::strokeTo(SlimePainter& painter, platform::Vector3 local) {
    // Another painter starts a new stroke, because lastPoint_ is in the local space of the painter
    // it was taken on.
    const bool continuing = stroking_ && last_.get() == &painter;
    if (!continuing) {
        painter.paintLocal(local, flow);
        last_ = &painter;
        lastPoint_ = local;
        stroking_ = true;
        sinceTick_ = 0.0f;
        feel(-1.0f);
        return;
    }
    const platform::Vector3 way = local - lastPoint_;
    const float length = way.magnitude();
    // Radius 0.08 and spacing 0.3 give a step of 0.024; the floor keeps the division below away
    // from zero.
    const float step = std::max(painter.brushRadius * spacing, 1e-4f);
    if (length < step) {
        // A finger held still keeps filling its dab a little, so pressing longer paints deeper.
        painter.paintLocal(lastPoint_, flow * 0.25f);
        // lastPoint_ stays put, so slow movement adds up over frames until it makes a full step.
        return;
    }
    // A length of 0.1 over a step of 0.024 gives 4 dabs, spread 0.025 apart so the last lands
    // exactly on the new point.
    const int dabs = std::min(static_cast<int>(length / step), kMostDabsPerFrame);
    for (int d = 1; d <= dabs; ++d) {
        painter.paintLocal(lastPoint_ + way * (static_cast<float>(d) / static_cast<float>(dabs)), flow);
    }
    lastPoint_ = local;
    sinceTick_ += length / std::max(painter.brushRadius, 1e-4f);
    feel(length);
}

void SlimePaintInput::feel(float travelled) {
    const bool starting = travelled < 0.0f;
    if (starting || sinceTick_ >= 1.0f) {
        // Keeps the fraction: 1.25 radii of travel give one tick and leave 0.25 towards the next.
        sinceTick_ = starting ? 0.0f : std::fmod(sinceTick_, 1.0f);
        if (auto* haptics = detail::vibrationManager("SlimePaintInput", vibrationWarned_)) {
            haptics->Vibratesoft();
        }
    }
    if (auto* sound = detail::soundManager("SlimePaintInput", soundWarned_)) {
        sound->PlayMusicInDrag(sound->spray);
    }
}

} // namespace slime
