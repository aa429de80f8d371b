// Scene 7 shows the slime the static pair names: the handed material itself, else the finished slime of
// the slime number, else the player's own slime.

#include "support/EngineFixture.h"

#include "ChosenSlimeCases.h"

#include "assets/SlimeMaterials.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SlimePlayer.h"
#include "shell/test.h"

namespace {

using platform::MaterialPtr;

class SlimePlayerScene : public testing_support::EngineTest {
protected:
    MaterialPtr slimeShown() {
        engine.setSceneTable({{"slime player", slime::buildSlimePlayer}});
        engine.requestSceneLoad(0);
        frames(1);
        platform::GameObject* slime = platform::GameObject::find("slime");
        return slime != nullptr ? slime->getComponent<platform::MeshRenderer>()->sharedMaterial() : nullptr;
    }
};

TEST_F(SlimePlayerScene, ShowsTheHandedMaterialElseTheSlimeNumbersElseItsOwn) {
    const MaterialPtr handed = platform::makeMaterial("slime from the workshop", platform::ShaderKind::Slime);
    for (const scenes_test::ChosenSlimeCase& c : scenes_test::chosenSlimeCases(handed)) {
        SCOPED_TRACE(c.number);
        scenes_test::handOver(c);
        EXPECT_EQ(slimeShown(), c.expected);
        engine.clearAll();
    }
}

} // namespace
