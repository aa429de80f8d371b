// The sheet as the simulator shows it, drawn headless: a pink slime with a marbled texture, a finger
// held and dragged in the middle, decoration pieces riding on it. The picture is written to
// vector_grid_look.png in the temporary folder for a person to look at; the test checks that the
// dent is lit differently from the flat sheet and that the sheet carries its colour and texture.

#include "activities/simulator/SheetFixture.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

using platform::Color;
using platform::GameObject;
using platform::Vector3;
using slime::UIMain;
using slime::VectorGrid;

namespace {

constexpr int kShotWidth = 270;
constexpr int kShotHeight = 480;

platform::TexturePtr marble() {
    auto texture = std::make_shared<platform::Texture>("slime marble", 64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float swirl = 0.5f + 0.5f * std::sin(0.35f * static_cast<float>(x) + 2.0f * std::sin(0.2f * y));
            texture->setPixel(x, y, Color{1.0f, 0.9f + 0.1f * swirl, 0.95f + 0.05f * swirl, 1});
        }
    }
    texture->setWrap(platform::TextureWrap::Repeat);
    return texture;
}

platform::TexturePtr star() {
    auto texture = std::make_shared<platform::Texture>("effect0", 16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float dx = std::abs(static_cast<float>(x) - 7.5f), dy = std::abs(static_cast<float>(y) - 7.5f);
            const bool inside = dx * dy < 6.0f && dx + dy < 9.0f;
            texture->setPixel(x, y, inside ? Color{1, 1, 1, 1} : Color::clear());
        }
    }
    return texture;
}

GameObject* sparkle(platform::Scene& scene) {
    return sheet_test::makeQuadPiece(scene, 0.24f);
}

class VectorGridLook : public sheet_test::SheetTest {
protected:
    void SetUp() override {
        platform::Screen::setSize(kShotWidth, kShotHeight);
        renderer = std::make_unique<platform::RenderSystem>(engine);
        if (!renderer->openOffscreen()) {
            GTEST_SKIP() << "no GL context on this machine: " << renderer->unavailableReason();
        }
    }
    void TearDown() override {
        sheet_test::SheetTest::TearDown();
        renderer.reset();
        platform::TextureLibrary::clear();
    }

    std::unique_ptr<platform::RenderSystem> renderer;
};

TEST_F(VectorGridLook, APressedSheetLooksLikeGlossySlime) {
    GameObject* eye = GameObject::create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0, 0, -5});
    eye->addComponent<platform::Camera>()->setBackgroundColor(Color{0.85f, 0.8f, 1.0f, 1});
    GameObject* sun = GameObject::create("Key Light");
    sun->transform().setEulerAngles({35, -25, 0});
    sun->addComponent<platform::Light>();

    platform::TextureLibrary::add(star());
    const platform::TexturePtr picture = marble();
    VectorGrid& grid = makeSheet([](VectorGrid& g) {
        g.m_GridHeight = 48;
        g.m_CalculateNormals = true;
        g.m_EffectTemplate = sparkle;
    });
    auto* sheetRenderer = grid.gameObject().getComponent<platform::MeshRenderer>();
    platform::MaterialPtr slimeLook = platform::makeMaterial("slime", platform::ShaderKind::Lit);
    sheetRenderer->setSharedMaterial(slimeLook);
    grid.SetTexture(picture);
    grid.m_VelocityDamping = 0.8f;
    grid.Reset(Color{0.86f, 0.42f, 0.68f, 1});
    grid.SetEffect(0, true);

    // A finger pressed a little below the middle and dragged up, painting lilac.
    UIMain::m_bDown = true;
    Vector3 previous{0, -0.6f, 0};
    for (int i = 0; i < 6; ++i) {
        const Vector3 current{0.0f, -0.6f + 0.04f * static_cast<float>(i), 0};
        grid.AddGridForce(current, previous, -1.0f, 0.5f, Color{0.6f, 0.45f, 0.95f, 1}, true);
        previous = current;
        frames(1);
    }
    frames(4); // still held: the springs start to pull the dent back

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vector_grid_look.png";
    ASSERT_TRUE(renderer->saveScreenshot(file));
    std::printf("sheet look: %s\n", file.string().c_str());
    const platform::TexturePtr shot = renderer->readFrame();
    ASSERT_TRUE(shot);
    const Color flat = shot->getPixel(kShotWidth / 2, kShotHeight - 60); // upper sheet, untouched
    EXPECT_GT(flat.r, flat.g + 0.1f) << "pink";
    float strongest = 0; // across the dent, from its rim through its middle
    for (int y = kShotHeight / 2 - 60; y <= kShotHeight / 2 + 60; y += 4) {
        const Color dent = shot->getPixel(kShotWidth / 2, y);
        strongest =
            std::max(strongest, std::abs(flat.r - dent.r) + std::abs(flat.g - dent.g) + std::abs(flat.b - dent.b));
    }
    EXPECT_GT(strongest, 0.3f) << "the dent is lit and tinted differently";
    std::set<std::uint32_t> colours;
    for (int y = 0; y < kShotHeight; y += 3) {
        for (int x = 0; x < kShotWidth; x += 3) {
            const Color c = shot->getPixel(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                           static_cast<std::uint32_t>(c.b * 255));
        }
    }
    EXPECT_GT(colours.size(), 200u) << "shaded and textured, not flat fills";
}

} // namespace
