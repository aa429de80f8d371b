// A lineup of every workshop model on the table, rendered headless at the phone's 540 x 960 and saved
// as workshop-look/lineup.png (next to the test binary's working folder) for a look by eye; the checks
// here catch a blank or black frame and a model that did not draw where it stands.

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

#include <cmath>
#include <filesystem>
#include <set>

namespace {

using namespace slime::assets::workshop;
using platform::Vector3;

class WorkshopLook : public testing_support::EngineTest {};

TEST_F(WorkshopLook, LineupOfEveryModelOnTheTableDrawsEachWhereItStands) {
    platform::Screen::setSize(540, 960);
    platform::RenderSystem renderer(engine);
    if (!renderer.openOffscreen()) {
        GTEST_SKIP() << "no GL context: " << renderer.unavailableReason();
    }
    platform::GameObject* eye = platform::GameObject::create("Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0.0f, 9.0f, -7.6f});
    eye->transform().setEulerAngles({48.0f, 0.0f, 0.0f});
    auto* camera = eye->addComponent<platform::Camera>();
    camera->setFieldOfView(40.0f);
    camera->setBackgroundColor({1.0f, 0.88f, 0.93f, 1.0f});
    platform::GameObject* sun = platform::GameObject::create("Sun");
    sun->addComponent<platform::Light>();
    sun->transform().setEulerAngles({55.0f, -30.0f, 0.0f});

    instantiate(table());
    // Rows from the front: pieces and tools, bottles, boxes, figures; lids and caps lifted beside.
    std::vector<std::pair<platform::GameObject*, Vector3>> placed;
    const auto place = [&](const Prefab& prefab, Vector3 at, float yaw = 0.0f) {
        platform::GameObject* root = instantiate(prefab);
        root->transform().setPosition(at);
        root->transform().setEulerAngles({0.0f, yaw, 0.0f});
        placed.emplace_back(root, at + Vector3{0.0f, 0.5f * prefab.bounds().size().y, 0.0f});
        return root;
    };
    std::vector<CatalogueEntry> all = workshopCatalogue();
    std::vector<const Prefab*> rows[4];
    for (const CatalogueEntry& e : all) {
        if (e.prefab.name == "table") {
            continue;
        }
        const int row = e.family == ModelFamily::Piece || e.family == ModelFamily::Dressing ? 0
                        : e.family == ModelFamily::Bottle                                   ? 1
                        : e.family == ModelFamily::Box                                      ? 2
                                                                                            : 3;
        rows[row].push_back(&e.prefab);
    }
    const float rowZ[4] = {-1.5f, -0.7f, 0.3f, 1.4f};
    const float rowScale[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (int r = 0; r < 4; ++r) {
        const int n = static_cast<int>(rows[r].size());
        const float width = r == 2 ? 5.0f : 4.4f;
        for (int i = 0; i < n; ++i) {
            const float x = -0.5f * width + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            const float z = rowZ[r] + (r == 2 ? 0.4f * static_cast<float>(i % 2) : 0.0f);
            platform::GameObject* root = place(*rows[r][i], {x, 0.0f, z});
            root->transform().setLocalScale(Vector3::one() * rowScale[r]);
            for (const char* closure : {"cap", "lid"}) {
                if (platform::Transform* t = root->transform().find(closure); t != nullptr && r != 2) {
                    t->setLocalPosition(t->localPosition() + Vector3{0.0f, 0.12f, 0.0f});
                } else if (t != nullptr) {
                    t->setLocalPosition(t->localPosition() + Vector3{0.0f, 0.18f, 0.25f});
                    t->setLocalEulerAngles({-35.0f, 0.0f, 0.0f});
                }
            }
        }
    }
    ASSERT_TRUE(renderer.renderNow());
    const std::filesystem::path file = std::filesystem::current_path() / "workshop-look" / "lineup.png";
    ASSERT_TRUE(renderer.saveScreenshot(file));
    const platform::TexturePtr frame = renderer.readFrame();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < frame->height(); y += 3) {
        for (int x = 0; x < frame->width(); x += 3) {
            const platform::Color c = frame->getPixel(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                           static_cast<std::uint32_t>(c.b * 255));
            EXPECT_FALSE(c.r < 0.05f && c.g < 0.05f && c.b < 0.05f) << "no pure black at " << x << "," << y;
        }
    }
    EXPECT_GE(colours.size(), 200U) << "the lineup looks blank";
    // Each model shows something other than the bare table where it stands.
    const platform::Color wood = workshopMaterial(mat::kWood)->color();
    for (const auto& [root, centre] : placed) {
        const Vector3 screen = camera->worldToScreenPoint(centre);
        ASSERT_GT(screen.z, 0.0f) << root->name();
        const int sx = static_cast<int>(screen.x);
        const int sy = static_cast<int>(screen.y);
        if (sx < 0 || sy < 0 || sx >= 540 || sy >= 960) {
            ADD_FAILURE() << root->name() << " is out of the picture";
            continue;
        }
        int differing = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const platform::Color c = frame->getPixel(std::clamp(sx + dx, 0, 539), std::clamp(sy + dy, 0, 959));
                differing += std::abs(c.r - wood.r) + std::abs(c.g - wood.g) + std::abs(c.b - wood.b) > 0.12f ? 1 : 0;
            }
        }
        EXPECT_GT(differing, 10) << root->name() << " did not draw at " << sx << "," << sy;
    }
}

} // namespace
