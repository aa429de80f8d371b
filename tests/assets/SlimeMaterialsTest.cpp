/*
 * Looks slime materials up by name, by slime number and as a set of loose pieces, and checks which
 * shared object comes back and how it looks. The materials live in a library shared by the whole
 * process, so the fixture empties it around every test. A test therefore starts with nothing
 * registered, and its first lookup has to bring the material into being.
 */
#include "assets/SlimeMaterials.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/SlimeSurface.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using platform::MaterialLibrary;
using platform::MaterialPtr;
namespace assets = slime::assets;

class SlimeMaterials : public ::testing::Test {
protected:
    // The log is cleared along with the library, so a line found later can only come from the
    // running test.
    SlimeMaterials() {
        platform::Log::setEcho(nullptr);
        platform::Log::clear();
        MaterialLibrary::clear();
    }
    ~SlimeMaterials() override { MaterialLibrary::clear(); }
};

TEST_F(SlimeMaterials, RegisteringAgainKeepsTheMaterialsAlreadyHeld) {
    const MaterialPtr unicorn = assets::slimeMaterial(assets::kUnicornSlime);
    ASSERT_NE(unicorn, nullptr);
    unicorn->setFloat("_Glitter", 0.5f); // a scene's change to the shared asset stays with it
    assets::registerSlimeMaterials();
    // Comparing pointers, not values, shows that the second registration did not swap in a fresh
    // copy; scenes holding the old pointer would otherwise drift apart from the library.
    EXPECT_EQ(assets::slimeMaterial(assets::kUnicornSlime), unicorn);
    EXPECT_EQ(MaterialLibrary::find("Materials/slime unicorn"), unicorn);
    EXPECT_EQ(unicorn->getFloat("_Glitter"), 0.5f);
}

TEST_F(SlimeMaterials, FinishedSlimeBySlimeNumber) {
    // Numbers 3, 0 and -7 have no finished slime of their own and fall back to the player's slime
    // instead of null.
    const std::pair<int, std::string_view> cases[] = {{1, assets::kUnicornSlime},   {2, assets::kRainbowSlime},
                                                      {4, assets::kButterflySlime}, {3, assets::kPlayerSlime},
                                                      {0, assets::kPlayerSlime},    {-7, assets::kPlayerSlime}};
    for (const auto& [number, name] : cases) {
        SCOPED_TRACE(number);
        const MaterialPtr material = assets::finishedSlime(number);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->name(), name);
        EXPECT_EQ(material->shader(), platform::ShaderKind::Slime);
    }
    // Distinct at a glance: glitter on the unicorn, bands on the rainbow, neither on the butterfly.
    const auto surface = [](std::string_view name) { return readSlimeSurface(*assets::slimeMaterial(name)); };
    EXPECT_GT(surface(assets::kUnicornSlime).glitter, 0.0f);
    EXPECT_GT(surface(assets::kRainbowSlime).bands, 0.0f);
    EXPECT_EQ(surface(assets::kButterflySlime).glitter + surface(assets::kButterflySlime).bands, 0.0f);
}

TEST_F(SlimeMaterials, OneLoosePieceMaterialPerSlimeNumberEachItsOwnColour) {
    const std::vector<MaterialPtr> pieces = assets::fractureMaterials();
    ASSERT_EQ(pieces.size(), 4U);
    std::set<std::string> names;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_NE(pieces[i], nullptr);
        EXPECT_EQ(pieces[i]->name(), "slime fracture " + std::to_string(i + 1));
        EXPECT_EQ(pieces[i]->shader(), platform::ShaderKind::Slime);
        // Starting j below i compares every pair once: four pieces give six comparisons.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(pieces[i]->sameLook(*pieces[j])) << i + 1 << " looks like " << j + 1;
        }
    }
}

TEST_F(SlimeMaterials, AnUnknownNameLogsOneLineAndRegistersNothing) {
    EXPECT_EQ(assets::slimeMaterial("slime plaid"), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("slime plaid"));
    EXPECT_FALSE(MaterialLibrary::contains("slime plaid"));
}

} // namespace
