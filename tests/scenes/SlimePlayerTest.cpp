// Scene 7 shows the slime the static pair names: the handed material itself, else the finished slime of
// the slime number, else the player's own slime.

#include "support/EngineFixture.h"

#include "assets/SlimeMaterials.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SlimePlayer.h"
#include "shell/test.h"

namespace {

using platform::MaterialPtr;
namespace assets = slime::assets;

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
    struct Case {
        MaterialPtr material;
        int number;
        MaterialPtr expected;
    };
    const Case cases[] = {
        {handed, 4, handed},
        {nullptr, 4, assets::slimeMaterial(assets::kButterflySlime)},
        {nullptr, 1, assets::slimeMaterial(assets::kUnicornSlime)},
        {nullptr, 0, assets::slimeMaterial(assets::kPlayerSlime)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        slime::test::scenematerial = c.material;
        slime::test::scenenumber = c.number;
        EXPECT_EQ(slimeShown(), c.expected);
        engine.clearAll();
    }
}

} // namespace
