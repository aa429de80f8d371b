/*
 * Checks that the haptics switch gates both kinds of impact and that one manager stays in charge
 * across scene loads. Impacts are observed through the event lines they write to the log.
 */
#include "shell/VibrationManager.h"
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"

using slime::VibrationManager;

namespace {

class VibrationManagerTest : public testing_support::EngineTest {
protected:
    static long hapticEvents(const std::string& kind) {
        long n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Event && line.text == "haptic " + kind;
        }
        return n;
    }
};

TEST_F(VibrationManagerTest, ImpactsFollowTheSwitch) {
    // No frame runs before the check below, so instance has to be set as soon as the component is
    // added.
    auto* haptics = platform::GameObject::create("VibrationManager")->addComponent<VibrationManager>();
    ASSERT_EQ(VibrationManager::instance, haptics);
    haptics->Vibrate();
    haptics->Vibratesoft();
    haptics->OnOffVibration(false);
    haptics->Vibrate();
    haptics->Vibratesoft();
    EXPECT_EQ(hapticEvents("medium"), 1);
    EXPECT_EQ(hapticEvents("light"), 1);
}

TEST_F(VibrationManagerTest, ASecondManagerDestroysItselfAndTheFirstSurvivesLoads) {
    engine.setSceneTable(
        {{"first", [](platform::Scene& s) { s.createObject("VibrationManager")->addComponent<VibrationManager>(); }},
         {"menu", {}}});
    engine.requestSceneLoad(0);
    frames(1);
    VibrationManager* first = VibrationManager::instance;
    // Builds a second manager beside the survivor. Scene 1 then builds none, so the one found at
    // the end can only have lived through the loads.
    engine.requestSceneLoad(0);
    frames(1);
    engine.requestSceneLoad(1);
    frames(2);
    EXPECT_EQ(VibrationManager::instance, first);
    EXPECT_EQ(engine.findObjectsOfType<VibrationManager>().size(), 1u);
}

} // namespace
