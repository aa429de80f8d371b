// The finished slimes drawn on the dome under a key, fill and rim light, as the slime player shows
// them: each must read as its workshop at a glance (unicorn pink-lilac with glitter, rainbow bands,
// butterfly yellow-green). Set SLIME_LOOK_DIR to a folder to keep the pictures.

#include "platform/render/RenderTestScene.h"

#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

using platform::Color;
using platform::GameObject;
namespace assets = slime::assets;

constexpr int kSize = 160;
const Color kBackground{0.2f, 0.6f, 0.3f, 1.0f}; // a green no slime here shows, to tell slime from background

struct Look {
    Color mean;     // of the slime's pixels
    int hues = 0;   // of twelve hue sectors, how many hold at least 3% of the slime's saturated pixels
    int specks = 0; // pixels much brighter than the slime around them: glitter
};

float hueOf(Color c) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    if (mx - mn < 1e-4f) {
        return 0.0f;
    }
    float h = mx == c.r   ? (c.g - c.b) / (mx - mn)
              : mx == c.g ? 2.0f + (c.b - c.r) / (mx - mn)
                          : 4.0f + (c.r - c.g) / (mx - mn);
    h /= 6.0f;
    return h < 0.0f ? h + 1.0f : h;
}

class FinishedSlimesLook : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        platform::Screen::setSize(kSize, kSize);
        renderer->setSamples(4);
        GameObject* eye = GameObject::create("Camera");
        eye->setTag("MainCamera");
        eye->transform().setPosition({0.0f, 0.72f, -0.82f});
        eye->transform().setEulerAngles({40.0f, 0.0f, 0.0f});
        eye->addComponent<platform::Camera>()->setBackgroundColor(kBackground);
        light({50, 30, 0}, 0.85f);
        light({20, -60, 0}, 0.3f);
        light({10, -140, 0}, 0.5f);
        dome = GameObject::create("slime");
        dome->addComponent<platform::MeshFilter>()->setSharedMesh(assets::makeSlimeDome({.resolution = 48}));
        dome->addComponent<platform::MeshRenderer>();
    }

    static void light(platform::Vector3 euler, float intensity) {
        GameObject* object = GameObject::create("Light");
        object->transform().setEulerAngles(euler);
        object->addComponent<platform::Light>()->setIntensity(intensity);
    }

    Look look(std::string_view material) {
        dome->getComponent<platform::MeshRenderer>()->setSharedMaterial(assets::slimeMaterial(material));
        const platform::TexturePtr frame = draw();
        if (const char* dir = std::getenv("SLIME_LOOK_DIR")) {
            platform::writePng(*frame, std::filesystem::path(dir) / (std::string(material) + ".png"));
        }
        Look out;
        int count = 0;
        int saturated = 0;
        int sectors[12] = {};
        const auto isBackground = [](Color c) {
            return std::fabs(c.r - kBackground.r) + std::fabs(c.g - kBackground.g) + std::fabs(c.b - kBackground.b) <
                   0.08f;
        };
        const auto brightness = [](Color c) { return c.r + c.g + c.b; };
        for (int y = 2; y + 2 < kSize; ++y) {
            for (int x = 2; x + 2 < kSize; ++x) {
                const Color c = frame->getPixel(x, y);
                if (isBackground(c)) {
                    continue;
                }
                ++count;
                out.mean = out.mean + c;
                if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.12f) {
                    ++saturated;
                    ++sectors[static_cast<int>(hueOf(c) * 12.0f) % 12];
                }
                const float b = brightness(c);
                // Two pixels out: multisampling spreads a flake over its neighbours.
                const Color around[] = {frame->getPixel(x - 2, y), frame->getPixel(x + 2, y), frame->getPixel(x, y - 2),
                                        frame->getPixel(x, y + 2)};
                bool speck = true;
                for (const Color& n : around) {
                    speck = speck && !isBackground(n) && b > brightness(n) + 0.2f;
                }
                out.specks += speck ? 1 : 0;
            }
        }
        out.mean = count > 0 ? out.mean * (1.0f / static_cast<float>(count)) : out.mean;
        for (const int s : sectors) {
            out.hues += s * 33 >= saturated && saturated > 0 ? 1 : 0;
        }
        return out;
    }

    GameObject* dome = nullptr;
};

TEST_F(FinishedSlimesLook, EachReadsAsItsWorkshopAtAGlance) {
    const Look unicorn = look(assets::kUnicornSlime);
    const Look rainbow = look(assets::kRainbowSlime);
    const Look butterfly = look(assets::kButterflySlime);
    EXPECT_GT(unicorn.mean.r, unicorn.mean.g + 0.15f) << "pink";
    EXPECT_GT(unicorn.mean.b, unicorn.mean.g + 0.1f) << "lilac";
    EXPECT_GE(unicorn.specks, 10) << "glitter";
    EXPECT_GE(rainbow.hues, 4) << "bands of several colours";
    EXPECT_GT(butterfly.mean.g, butterfly.mean.b + 0.2f) << "yellow-green";
    EXPECT_GT(butterfly.mean.r, butterfly.mean.b + 0.1f) << "more yellow than blue";
    EXPECT_LE(butterfly.specks, 2) << "no glitter on the butterfly slime";
}

} // namespace
