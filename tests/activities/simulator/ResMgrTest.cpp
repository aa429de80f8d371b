/*
 * Checks that resources are found by folder and name, and that prefab templates produce
 * independent copies. Once the fixture has registered the game's clips, sprites and simulator
 * assets, the tests ask ResMgr for names that exist and names that do not. A failed lookup must
 * give null and exactly one error line, so the log is cleared before those counts.
 */
#include "activities/simulator/ResMgr.h"

#include "activities/simulator/Global.h"
#include "assets/SpriteLibrary.h"
#include "assets/simulator/SimulatorAssets.h"
#include "assets/sounds/GameClips.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>

namespace slime {
namespace {

// Registers all assets before each test, since the lookups find only what has been registered.
class ResMgrTest : public testing_support::EngineTest {
protected:
    ResMgrTest() {
        registerGameClips();
        assets::registerGameSprites();
        assets::registerSimulatorAssets();
    }

    static size_t errorLines() {
        size_t n = 0;
        for (const auto& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Error ? 1 : 0;
        }
        return n;
    }
};

// Every folder by name: what the default slimes, decorations, creation screen and sheet ask for is
// there, and a name with nothing behind it (or one that would leave the folder) yields nothing, with a line.
TEST_F(ResMgrTest, LoadsEachFolderByNameAndYieldsNothingForAMissingName) {
    using Loader = std::function<bool(const std::string&)>;
    const Loader sprite = [](const std::string& n) { return ResMgr::loadSprite(n) != nullptr; };
    const Loader texture = [](const std::string& n) { return ResMgr::loadTexture(n) != nullptr; };
    const Loader material = [](const std::string& n) { return ResMgr::loadMaterial(n) != nullptr; };
    const Loader sound = [](const std::string& n) { return ResMgr::loadSound(n) != nullptr; };
    const struct {
        const char* folder;
        // Refers to the named loaders above, which outlive the table.
        const Loader& load;
        std::vector<std::string> present;
        // Names that must fail: one past the last number, a name that exists only in another
        // folder ("food0" is a sprite, not a texture), wrong case, paths with a slash or dots, and
        // the empty name.
        std::vector<std::string> missing;
    } folders[] = {
        {"NSprites", sprite, {"food0", "food22", "img_eff0", "img_eff4"}, {"food23", "img_eff5", "../NSprites/food0"}},
        {"Textures", texture, {"effect0", "effect4", "food"}, {"effect5", "food0", "a/effect0"}},
        {"Materials", material, {"food"}, {"Food", "slime unknown", ".."}},
        {"Sounds", sound, {"slime", "waves", "fire", "forest", "rain"}, {"thunder", "selection", ""}},
    };
    for (const auto& f : folders) {
        for (const std::string& name : f.present) {
            // Clearing per name ties the error count to this one lookup.
            platform::Log::clear();
            EXPECT_TRUE(f.load(name)) << f.folder << "/" << name;
            EXPECT_EQ(errorLines(), 0u) << f.folder << "/" << name;
        }
        for (const std::string& name : f.missing) {
            platform::Log::clear();
            EXPECT_FALSE(f.load(name)) << f.folder << "/" << name;
            EXPECT_EQ(errorLines(), 1u) << f.folder << "/" << name;
        }
    }
    // The names a saved slime gives are the names the folders hold.
    for (const SlimeInfo& s : Global::defaultSlimes().m_slimeList) {
        EXPECT_NE(ResMgr::loadSprite(s.m_strThumb), nullptr) << s.m_strThumb;
        EXPECT_NE(ResMgr::loadMaterial(s.m_strMaterial), nullptr);
        EXPECT_NE(ResMgr::loadSound(s.m_strSound), nullptr);
    }
    // The sprite's own name includes its folder, although the lookup takes the bare name.
    EXPECT_EQ(ResMgr::loadSprite("food3")->name(), "NSprites/food3"); // what an Image names as its sprite
    EXPECT_EQ(ResMgr::loadMaterial("food")->mainTexture(), "Textures/food");
}

TEST_F(ResMgrTest, TemplatesMakeNewCopiesAndAMissingOneMakesNothing) {
    platform::GameObject* strip = platform::GameObject::create("Content");
    platform::GameObject* first = ResMgr::loadPrefab("CellModified", &strip->transform());
    // Asking twice for the same template must give two objects, both children of the strip.
    platform::GameObject* second = ResMgr::loadPrefab("CellModified", &strip->transform());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(strip->transform().childCount(), 2);
    EXPECT_NE(first->getComponent<platform::Button>(), nullptr);
    ASSERT_NE(first->transform().find("Thumb"), nullptr);
    ASSERT_NE(first->transform().find("ThumbEffect"), nullptr);
    // The effect thumbnail starts hidden, so a cell shows it only after something switches it on.
    EXPECT_FALSE(first->transform().find("ThumbEffect")->gameObject().activeSelf());

    platform::GameObject* holder = platform::GameObject::create("Effect");
    platform::GameObject* piece = ResMgr::loadPrefab("Effect", &holder->transform());
    ASSERT_NE(piece, nullptr);
    auto* renderer = piece->getComponent<platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Each piece tints its own copy of the material, as the sheet does.
    renderer->material()->setColor("_TintColor", platform::Color::red());
    renderer->material()->setMainTexture("Textures/effect2");
    // Made after the first piece was changed to effect2, this one must still show effect0; sharing
    // one material would let the change leak into the template.
    platform::GameObject* other = ResMgr::loadPrefab("Effect", &holder->transform());
    EXPECT_EQ(other->getComponent<platform::MeshRenderer>()->material()->mainTexture(), "Textures/effect0");

    platform::Log::clear();
    // Counted before the failing calls, so an object created and then left behind by a failed load
    // would show.
    const int objects = engine.objectCount();
    EXPECT_EQ(ResMgr::loadPrefab("Nothing", &holder->transform()), nullptr);
    EXPECT_EQ(ResMgr::loadPrefab("../Effect"), nullptr);
    EXPECT_EQ(engine.objectCount(), objects);
    // One line for each of the two failed calls, the unknown name and the path that leaves the
    // folder.
    EXPECT_EQ(errorLines(), 2u);
}

} // namespace
} // namespace slime
