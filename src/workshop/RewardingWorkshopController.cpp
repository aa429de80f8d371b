#include "workshop/RewardingWorkshopController.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/ClickFeedback.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"

#include <string>

namespace slime {

namespace {

constexpr int kAdEvery = 3;

} // namespace

void RewardingWorkshopController::AdChecker() {
    // At or past the third item: a lipstick ends without this check, so the count can step over 3; the
    // next item end then shows the panel instead of never showing it again.
    if (AdCounter >= kAdEvery) {
        setActive(adPanel(), field(adPanelField()), true);
        AdCounter = 0;
        return;
    }
    if (CakeParticles.empty()) {
        platform::Log::error(field("CakeParticles") + " is empty: no reward particle to play");
        return;
    }
    activeparticle = platform::Random::range(0, static_cast<int>(CakeParticles.size()));
    platform::ParticleSystem* particle = CakeParticles[static_cast<std::size_t>(activeparticle)].get();
    if (particle == nullptr) {
        platform::Log::error("Missing reference: " + field("CakeParticles"));
        return;
    }
    particle->gameObject().setActive(true);
    if (SoundManager* sound = soundManager()) {
        sound->RandomizeSfx(sound->slimeparticle);
    }
    particle->play();
    startRoutine("ParticleDelayer");
}

platform::Routine RewardingWorkshopController::ParticleDelayer() {
    co_await platform::WaitForSeconds{2.0f};
    const auto index = static_cast<std::size_t>(activeparticle);
    if (index < CakeParticles.size() && CakeParticles[index]) {
        CakeParticles[index]->gameObject().setActive(false);
    } else {
        platform::Log::error("Missing reference: " + field("CakeParticles") + "[" + std::to_string(index) + "]");
    }
}

} // namespace slime
