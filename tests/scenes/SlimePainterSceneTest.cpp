// Scene 5 shows the slime the static pair names, painted through a copy of its material whose colour
// moved into the vertex colours (so the slime looks the same and paint shows as itself), and lays its
// controls out for a child's finger: every control at least 96 pixels across on 540 x 960, clear of the
// banner's strip, and bound to its handler.

#include "ChosenSlimeCases.h"
#include "shell/ShellTestSupport.h"

#include "activities/SlimePainter.h"
#include "assets/SlimeMaterials.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SlimeSurface.h"
#include "platform/ui/Ui.h"
#include "scenes/SlimePainterScene.h"
#include "shell/test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;

bool same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class SlimePainterScene : public shell_testing::ShellTest {
protected:
    void open() {
        platform::Screen::setSize(540, 960);
        startGame({{"menu", {}}, {"painter", slime::buildSlimePainter}});
        load(2);
        slime = GameObject::find("slime");
        ASSERT_NE(slime, nullptr);
        painter = slime->getComponent<slime::SlimePainter>();
        ASSERT_NE(painter, nullptr);
    }
    GameObject* slime = nullptr;
    slime::SlimePainter* painter = nullptr;
};

TEST_F(SlimePainterScene, ShowsTheChosenSlimeWithItsColourInTheVertices) {
    const MaterialPtr handed = platform::makeMaterial("slime from the workshop", platform::ShaderKind::Slime);
    platform::applySlimeSurface(*handed, {.color = {0.7f, 0.9f, 0.4f, 1.0f}, .glitter = 0.6f});
    for (const scenes_test::ChosenSlimeCase& c : scenes_test::chosenSlimeCases(handed)) {
        SCOPED_TRACE(c.number);
        scenes_test::handOver(c);
        open();
        const MaterialPtr shown = slime->getComponent<platform::MeshRenderer>()->sharedMaterial();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, c.expected) << "the shared material itself would be repainted for every scene";
        EXPECT_EQ(shown->shader(), c.expected->shader());
        EXPECT_FLOAT_EQ(platform::readSlimeSurface(*shown).glitter, platform::readSlimeSurface(*c.expected).glitter);
        EXPECT_TRUE(same(shown->color(), Color::white()));
        EXPECT_TRUE(same(painter->baseColor(), c.expected->color()));
        const auto& colours = slime->getComponent<platform::MeshFilter>()->mesh()->colors();
        ASSERT_EQ(static_cast<int>(colours.size()), painter->vertexCount());
        EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [&](Color k) { return same(k, c.expected->color()); }));
        engine.clearAll();
    }
}

TEST_F(SlimePainterScene, EveryControlIsBigBoundAndClearOfTheBanner) {
    open();
    runFor(3.5); // the loading screen is gone
    int checked = 0;
    for (auto* button : engine.findObjectsOfType<platform::Button>(false)) {
        const std::string& name = button->gameObject().name();
        const platform::UiRect r = button->gameObject().getComponent<platform::RectTransform>()->screenRect();
        EXPECT_GE(std::min(r.width, r.height), 96.0f) << name;
        EXPECT_GE(r.min().x, 0) << name;
        EXPECT_LE(r.max().x, 540) << name;
        EXPECT_GE(r.min().y, 75.0f) << name << " lies in the banner's strip";
        EXPECT_LE(r.max().y, 960) << name;
        EXPECT_GT(button->onClick.listenerCount(), 0) << name;
        ++checked;
    }
    EXPECT_GE(checked, 8); // five swatches, the hand, clear-all, back
}

} // namespace
