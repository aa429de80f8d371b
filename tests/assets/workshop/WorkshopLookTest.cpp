// Lineups of the workshop models on the table, rendered headless at the phone's 540 x 960 and saved
// as workshop-look/<shot>.png (in the test's working folder) to be looked at by eye. The checks catch
// a blank frame, pure black, and a model that does not draw where it stands.

#include "assets/workshop/WorkshopMaterials.h"
#include "assets/workshop/WorkshopModels.h"
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace slime::assets::workshop;
using platform::Vector3;

// One picture: the models in it and how they are laid out. The models come from a function because
// the table of shots is read when the tests are registered, before a fixture exists; they are
// built inside the test body instead.
struct Shot {
    const char* file;
    std::function<std::vector<Prefab>()> models;
    int columns;
    float spacing;     // between models, in table units
    float scale;       // models drawn this much larger, so small ones can be judged
    bool openClosures; // caps and lids lifted and tipped back, to show they come apart
};

// Built on the first call and kept, so registration does not depend on the order in which globals
// are initialised.
const std::vector<Shot>& shots() {
    static const std::vector<Shot> table = {
        {"bottles",
         [] {
             return std::vector<Prefab>{nailPolish(0), nailPolish(1), nailPolish(2), mascara(),   sprayBottle(),
                                        faceWash(0),   faceWash(1),   faceWash(2),   lipstick(0), lipstick(1)};
         },
         3, 0.45f, 1.0f, false},
        {"bottles-open",
         [] {
             return std::vector<Prefab>{nailPolish(0), mascara(), faceWash(1), lipstick(0)};
         },
         2, 1.0f, 1.0f, true},
        {"boxes",
         [] {
             return std::vector<Prefab>{heartBox(),   starBox(),     unicornBox(),  makeupKit(0), makeupKit(1),
                                        makeupKit(2), foundation(0), foundation(1), squareBox()};
         },
         3, 0.9f, 1.0f, true},
        {"pieces",
         [] {
             return std::vector<Prefab>{gem(GemCut::Brilliant, mat::kGemPink),
                                        gem(GemCut::Heart, mat::kGemLilac),
                                        star(mat::kGold),
                                        cube(mat::kSky),
                                        gem(GemCut::Brilliant, mat::kGemSky),
                                        gem(GemCut::Heart, mat::kGemPink),
                                        star(mat::kButter),
                                        cube(mat::kPink)};
         },
         4, 0.5f, 3.0f, false},
        {"figures",
         [] { return std::vector<Prefab>{needle(), knife(), butterfly(), hand(), unicorn(), mermaidTail()}; }, 2, 1.1f,
         1.0f, false},
        {"shelves",
         [] {
             return std::vector<Prefab>{shelf(0), shelf(1)};
         },
         1, 1.2f, 1.0f, false},
    };
    return table;
}

class WorkshopLook : public testing_support::EngineTest, public ::testing::WithParamInterface<Shot> {
protected:
    // Ambient light is a global setting that the test changes. Restoring it here covers skipped
    // tests and failed assertions as well, since TearDown still runs after an early return from
    // the test body.
    void TearDown() override {
        platform::RenderSettings::setAmbientLight(ambientBefore_);
        EngineTest::TearDown();
    }

private:
    // Read while the fixture is constructed, which is before the test body can change it.
    platform::Color ambientBefore_ = platform::RenderSettings::ambientLight();
};

// Lays the shot's models out in a grid centred on the origin, renders one frame, saves it, then
// checks it twice: sampled as a whole for blankness and black, and closely at the spot where each
// model's centre projects.
TEST_P(WorkshopLook, EachModelDrawsOnTheTableWhereItStands) {
    const Shot& shot = GetParam();
    platform::Screen::setSize(540, 960);
    platform::RenderSystem renderer(engine);
    if (!renderer.openOffscreen()) {
        GTEST_SKIP() << "no GL context: " << renderer.unavailableReason();
    }
    const std::vector<Prefab> models = shot.models();
    // Rounds up so that a partly filled last row counts: ten bottles in three columns give (10 +
    // 2) / 3 = 4 rows.
    const int rows = (static_cast<int>(models.size()) + shot.columns - 1) / shot.columns;
    const float width = shot.spacing * static_cast<float>(shot.columns);
    const float depth = shot.spacing * static_cast<float>(rows);

    // A camera above and in front, framing the grid's width in the portrait frame, as the workshop's
    // work pose frames the item in use.
    platform::GameObject* eye = platform::GameObject::create("Camera");
    eye->setTag("MainCamera");
    // The larger of the two needs wins. The bottles take 1.35 across and 1.8 deep, so 3.105 beats
    // 3.06 and the camera stands 3.705 away; the single column of shelves is governed by its depth
    // instead.
    const float distance = std::max(width * 2.3f, depth * 1.7f) + 0.6f;
    const float pitch = 42.0f;
    const float rad = pitch * 3.14159265f / 180.0f;
    // Height and setback come from the same angle as the pitch below, so the line of sight passes
    // through the origin, the middle of the grid. Changing one without the other moves the lineup
    // off centre.
    eye->transform().setPosition({0.0f, distance * std::sin(rad), -distance * std::cos(rad)});
    eye->transform().setEulerAngles({pitch, 0.0f, 0.0f});
    auto* camera = eye->addComponent<platform::Camera>();
    camera->setFieldOfView(40.0f);
    camera->setBackgroundColor({1.0f, 0.88f, 0.93f, 1.0f});
    platform::GameObject* sun = platform::GameObject::create("Sun");
    // The workshop's own light: a warm key from above-front and a soft lilac ambient as fill.
    sun->addComponent<platform::Light>()->setIntensity(0.8f);
    platform::RenderSettings::setAmbientLight({0.42f, 0.38f, 0.46f, 1.0f});
    sun->transform().setEulerAngles({50.0f, -25.0f, 0.0f});
    instantiate(table());

    std::vector<std::pair<std::string, Vector3>> centres;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const int column = static_cast<int>(i) % shot.columns;
        const int row = static_cast<int>(i) / shot.columns;
        // The half step puts a model in the middle of its cell. With three columns 0.45 apart, x
        // is -0.45, 0 and 0.45. Row 0 has the lowest z and so stands nearest the camera.
        const Vector3 at{(static_cast<float>(column) + 0.5f) * shot.spacing - 0.5f * width, 0.0f,
                         (static_cast<float>(row) + 0.5f) * shot.spacing - 0.5f * depth};
        platform::GameObject* root = instantiate(models[i]);
        root->transform().setPosition(at);
        root->transform().setLocalScale(Vector3::one() * shot.scale);
        if (models[i].name == "butterfly" || models[i].name == "hand") {
            root->transform().setPosition(at + Vector3{0.0f, 0.4f, 0.0f}); // they hover
        }
        // A model without a child of that name is left as it is, so open shots can mix models with
        // caps, lids or neither.
        for (const char* closure : {"cap", "lid"}) {
            platform::Transform* t = root->transform().find(closure);
            if (t == nullptr || !shot.openClosures) {
                continue;
            }
            if (std::string(closure) == "cap") {
                // Laid on the table beside its bottle, the brush or wand pointing away from it.
                t->setLocalPosition({0.42f, 0.05f, 0.0f});
                t->setLocalEulerAngles({0.0f, 0.0f, 90.0f});
            } else {
                // Unlike the cap, which gets a fixed pose, the lid is shifted and tilted from
                // wherever its model placed it.
                t->setLocalPosition(t->localPosition() + Vector3{0.0f, 0.1f, 0.22f});
                t->setLocalEulerAngles(t->localEulerAngles() + Vector3{-30.0f, 0.0f, 0.0f});
            }
        }
        // The bounds come from the prefab, not the opened instance, so a cap laid aside does not
        // pull the checked point off the body. The root must already have its final position and
        // scale here, because the centre is converted to world space at once.
        const platform::Bounds box = models[i].bounds();
        centres.emplace_back(models[i].name, root->transform().transformPoint(box.center));
    }
    ASSERT_TRUE(renderer.renderNow());
    const std::filesystem::path file =
        std::filesystem::current_path() / "workshop-look" / (std::string(shot.file) + ".png");
    // Saved before the picture is judged, so a lineup that fails the checks below can still be
    // looked at.
    ASSERT_TRUE(renderer.saveScreenshot(file));

    const platform::TexturePtr frame = renderer.readFrame();
    std::set<std::uint32_t> colours;
    int black = 0;
    // Every third pixel both ways is enough: 180 x 320 samples of the 540 x 960 frame.
    for (int y = 0; y < frame->height(); y += 3) {
        for (int x = 0; x < frame->width(); x += 3) {
            const platform::Color c = frame->getPixel(x, y);
            // Packs the three channels into one number, eight bits each, so the set counts
            // distinct colours.
            colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                           static_cast<std::uint32_t>(c.b * 255));
            black += c.r < 0.06f && c.g < 0.06f && c.b < 0.06f ? 1 : 0;
        }
    }
    EXPECT_GE(colours.size(), 150U) << "the lineup looks blank";
    EXPECT_EQ(black, 0) << "no pure black";
    const platform::Color wood = workshopMaterial(mat::kWood)->color();
    const platform::Color cloth = workshopMaterial(mat::kCloth)->color();
    // A pixel is bare when its channel differences from the wood or cloth colour add up to less
    // than 0.1: 0.03 off in each channel is still bare, 0.04 in each is not.
    const auto bare = [&](platform::Color c) {
        const auto near = [&](platform::Color t) {
            return std::abs(c.r - t.r) + std::abs(c.g - t.g) + std::abs(c.b - t.b) < 0.1f;
        };
        return near(wood) || near(cloth);
    };
    for (const auto& [name, centre] : centres) {
        const Vector3 screen = camera->worldToScreenPoint(centre);
        const int sx = static_cast<int>(screen.x);
        const int sy = static_cast<int>(screen.y);
        // The margin of 4 keeps the patch read below, which reaches 3 pixels each way, inside the
        // frame. The limits 536 and 956 belong to the screen size set at the top and must change
        // with it. A positive z means the centre is in front of the camera.
        ASSERT_TRUE(screen.z > 0.0f && sx >= 4 && sy >= 4 && sx < 536 && sy < 956) << name << " is out of the picture";
        int drawn = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                drawn += bare(frame->getPixel(sx + dx, sy + dy)) ? 0 : 1;
            }
        }
        // The patch holds 7 x 7 = 49 pixels, so more than 24 means a majority differ from the bare
        // table.
        EXPECT_GT(drawn, 24) << name << " did not draw at " << sx << "," << sy;
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, WorkshopLook, ::testing::ValuesIn(shots()),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "bottles-open" becomes "bottles_open"; the saved picture
                             // keeps its hyphen.
                             std::string name = info.param.file;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
