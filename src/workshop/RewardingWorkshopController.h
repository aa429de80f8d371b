#pragma once

// The reward of the workshops that give one (the unicorn's `test` and the butterfly's controller): every
// item selection counts toward the ad panel, and each item end shows the ad countdown panel once three or
// more items were selected since the last one, or else a random reward particle for 2 s. The rainbow
// workshop has none of this. The panel field's name is the workshop's own (`adPanel()`).

#include "platform/render/ParticleSystem.h"
#include "workshop/WorkshopController.h"

#include <vector>

namespace slime {

class RewardingWorkshopController : public WorkshopController {
    WORKSHOP_OPERATIONS(RewardingWorkshopController, WorkshopController,
                        PLATFORM_OP(RewardingWorkshopController, AdChecker),
                        PLATFORM_OP(RewardingWorkshopController, ParticleDelayer))

public:
    /// Reward particles; one plays at an item end. The scene must give at least one.
    std::vector<platform::Ref<platform::ParticleSystem>> CakeParticles;
    /// Items selected since the last ad panel.
    int AdCounter = 0;
    /// Index into CakeParticles of the reward particle now playing.
    int activeparticle = 0;

    /// The reward of an item end: the ad panel at three or more items since the last, else a random
    /// reward particle.
    void AdChecker();

protected:
    using WorkshopController::WorkshopController;

    /// The ad countdown panel (carries AdLoad), and its field's name.
    virtual Object& adPanel() = 0;
    virtual std::string_view adPanelField() const = 0;

    void reward() override { AdChecker(); }
    void countTowardReward() override { ++AdCounter; }

private:
    /// 2 s game: hides the reward particle at activeparticle.
    platform::Routine ParticleDelayer();
};

} // namespace slime
