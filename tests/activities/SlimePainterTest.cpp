// The slime painter: a dab colours only the vertices near it, softly toward its rim; clear-all puts the
// base colour back; paint stays on the vertices while the deformer moves them; the finger paints
// strokes, not spots; the palette picks the colour and switches between painting and squishing.

#include "SoftBodyTestScene.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "activities/SlimePaintInput.h"
#include "activities/SlimePaintPalette.h"
#include "activities/SlimePainter.h"
#include "platform/ui/Ui.h"

#include "platform/audio/AudioTestClips.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using platform::Color;
using platform::Vector3;
using softbody_test::kCentre;

constexpr Color kBase{0.9f, 0.6f, 0.85f, 1.0f};
constexpr Color kBlue{0.25f, 0.58f, 1.0f, 1.0f};
// The dome's top, where a ray straight down through the screen's centre meets the slime's box.
constexpr Vector3 kTop{0.0f, 0.28f, 0.0f};

bool same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// How far a vertex's colour has moved from the base toward the brush, 0..1 (along the blue channel,
// where the two differ most).
float painted(Color c) {
    return (c.b - kBase.b) / (kBlue.b - kBase.b);
}

class SlimePainterTest : public softbody_test::SoftBodyTest {
protected:
    SlimePainterTest() {
        sound->spray = audio_test::tone("spray", 0.3);
        deformer = addSlime<slime::MeshDeformer>();
        platform::GameObject& object = deformer->gameObject();
        // Set up as a scene builder does: base colour first, then clear-all to lay it on the mesh.
        painter = object.addComponent<slime::SlimePainter>();
        painter->setBaseColor(kBase);
        painter->brushColor = kBlue;
        painter->brushRadius = 0.2f;
        painter->clearAll();
        mesh = object.getComponent<platform::MeshFilter>()->mesh();
        frames(1); // the deformer takes its rest positions on its first frame
    }

    std::vector<Color> meshColours() const { return mesh->colors(); }

    slime::MeshDeformer* deformer = nullptr;
    slime::SlimePainter* painter = nullptr;
    platform::MeshPtr mesh;
};

TEST_F(SlimePainterTest, FalloffIsFullInTheCoreAndFadesToNothingAtTheRim) {
    const float r = painter->brushRadius;
    const float core = painter->coreRatio * r;
    const std::pair<float, float> cases[] = {
        {0.0f, 1.0f}, {core, 1.0f}, {(core + r) / 2, 0.5f}, {r, 0.0f}, {2 * r, 0.0f},
    };
    for (const auto& [distance, weight] : cases) {
        EXPECT_NEAR(painter->falloff(distance), weight, 1e-5f) << distance;
    }
    float previous = 1.0f;
    for (float d = core; d <= r; d += r / 100) {
        EXPECT_LE(painter->falloff(d), previous + 1e-6f);
        previous = painter->falloff(d);
    }
}

TEST_F(SlimePainterTest, ADabColoursOnlyNearItsCentreAndLessTowardItsRim) {
    ASSERT_GT(painter->vertexCount(), 0);
    mesh->clearDirty();
    const int changed = painter->paintLocal(kTop, 0.8f);
    ASSERT_GT(changed, 4);
    EXPECT_LT(changed, painter->vertexCount() / 4);

    const float r = painter->brushRadius;
    std::vector<std::pair<float, float>> byDistance; // (distance, how far painted) of the painted ones
    int first = painter->vertexCount(), last = -1;
    for (int i = 0; i < painter->vertexCount(); ++i) {
        const float d = Vector3::distance(deformer->originalVertex(i), kTop);
        const Color c = painter->colorOf(i);
        EXPECT_TRUE(same(mesh->colors()[static_cast<std::size_t>(i)], c)) << i;
        if (d >= r) {
            EXPECT_TRUE(same(c, kBase)) << "vertex " << i << " at " << d << " was painted";
        } else if (d <= painter->coreRatio * r) {
            EXPECT_NEAR(painted(c), 0.8f, 1e-4f) << i;
        }
        if (!same(c, kBase)) {
            byDistance.emplace_back(d, painted(c));
            first = std::min(first, i);
            last = i;
        }
    }
    std::sort(byDistance.begin(), byDistance.end());
    for (std::size_t k = 1; k < byDistance.size(); ++k) {
        EXPECT_LE(byDistance[k].second, byDistance[k - 1].second + 1e-5f);
    }
    // Only the run of painted vertices goes to the renderer.
    const platform::MeshDirtyRange dirty = mesh->dirtyRange(platform::MeshChannel::Colors);
    EXPECT_EQ(dirty.begin, first);
    EXPECT_EQ(dirty.end, last + 1);
    EXPECT_TRUE(mesh->dirtyRange(platform::MeshChannel::Vertices).empty());
}

TEST_F(SlimePainterTest, ClearAllPutsTheBaseColourBackEverywhere) {
    painter->paintLocal(kTop, 1.0f);
    painter->paintLocal({0.3f, 0.1f, 0.0f}, 1.0f);
    ASSERT_TRUE(painter->isPainted());
    painter->clearAll();
    EXPECT_FALSE(painter->isPainted());
    const std::vector<Color> colours = meshColours();
    ASSERT_EQ(static_cast<int>(colours.size()), painter->vertexCount());
    EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](Color c) { return same(c, kBase); }));
}

TEST_F(SlimePainterTest, PaintStaysOnItsVerticesWhileTheSlimeIsSquishedAndSpringsBack) {
    camera->gameObject().addComponent<slime::MeshDeformerInput>()->force = 40.0f;
    painter->paintLocal(kTop, 1.0f);
    const std::vector<Color> before = meshColours();
    press();
    frames(30);
    float moved = 0;
    for (int i = 0; i < deformer->vertexCount(); ++i) {
        moved = std::max(moved, Vector3::distance(deformer->displacedVertex(i), deformer->originalVertex(i)));
    }
    EXPECT_GT(moved, 0.01f) << "the press did not move the slime";
    EXPECT_EQ(meshColours(), before);
    release();
    frames(120);
    EXPECT_EQ(meshColours(), before);
}

TEST_F(SlimePainterTest, TheFingerPaintsAStrokeAlongItsWayWithSoundAndHaptics) {
    camera->gameObject().addComponent<slime::SlimePaintInput>();
    // A quick stroke across the slime in two frames: dabs fill the way between the two points.
    press(kCentre + platform::Vector2{-90, 0});
    moveTo(kCentre + platform::Vector2{90, 0});
    release(kCentre + platform::Vector2{90, 0});
    int nearMiddle = -1;
    float best = 1e9f;
    for (int i = 0; i < deformer->vertexCount(); ++i) {
        const float d = Vector3::distance(deformer->originalVertex(i), kTop);
        if (d < best) {
            best = d;
            nearMiddle = i;
        }
    }
    EXPECT_GT(painted(painter->colorOf(nearMiddle)), 0.5f) << "the stroke left a gap between its ends";
    EXPECT_GE(eventCount("sound spray"), 1);
    EXPECT_GE(eventCount("haptic light"), 2);
}

TEST_F(SlimePainterTest, TheFingerPaintsNothingOverTheUiOrWhileSwitchedOff) {
    auto* input = camera->gameObject().addComponent<slime::SlimePaintInput>();
    input->setEnabled(false);
    press();
    frames(5);
    release();
    EXPECT_FALSE(painter->isPainted());

    input->setEnabled(true);
    platform::Canvas& canvas =
        platform::ui::makeCanvas(engine.activeScene(), "Canvas", {.referenceResolution = {1080, 1920}});
    platform::ui::makeImage(canvas.transform(), "Panel", platform::RectDef::stretch());
    press();
    frames(5);
    release();
    EXPECT_FALSE(painter->isPainted());
}

TEST_F(SlimePainterTest, ASlimeWithoutAMeshLogsOnceAndPaintsNothing) {
    auto* bare = platform::GameObject::create("bare")->addComponent<slime::SlimePainter>();
    EXPECT_EQ(bare->paintLocal({}, 1.0f), 0);
    bare->clearAll();
    EXPECT_EQ(lineCount("SlimePainter on 'bare' has no mesh to paint"), 1);
}

class SlimePaintPaletteTest : public SlimePainterTest {
protected:
    SlimePaintPaletteTest() {
        sound->selection = audio_test::tone("selection", 0.2);
        paint = camera->gameObject().addComponent<slime::SlimePaintInput>();
        squish = camera->gameObject().addComponent<slime::MeshDeformerInput>();
        palette = platform::GameObject::create("palette")->addComponent<slime::SlimePaintPalette>();
        palette->painter = painter;
        palette->paintInput = paint;
        palette->squishInput = squish;
        // The first colour is the base's own hue: the palette starts on the one that shows most.
        palette->swatchColors = {kBase, {1.0f, 0.84f, 0.18f, 1.0f}, kBlue};
        frames(1);
    }
    slime::SlimePaintInput* paint = nullptr;
    slime::MeshDeformerInput* squish = nullptr;
    slime::SlimePaintPalette* palette = nullptr;
};

TEST_F(SlimePaintPaletteTest, StartsPaintingWithTheColourThatStandsOutMost) {
    EXPECT_EQ(palette->chosenSwatch(), 1);
    EXPECT_TRUE(same(painter->brushColor, palette->swatchColors[1]));
    EXPECT_TRUE(paint->enabled());
    EXPECT_FALSE(squish->enabled());
}

TEST_F(SlimePaintPaletteTest, TheHandSquishesASwatchPaintsAndClearAllKeepsTheTool) {
    palette->handtool();
    EXPECT_EQ(palette->chosenSwatch(), -1);
    EXPECT_FALSE(paint->enabled());
    EXPECT_TRUE(squish->enabled());
    press();
    frames(10);
    release();
    EXPECT_FALSE(painter->isPainted()) << "the hand painted";

    palette->swatchyellow(); // the third swatch handler: index 2
    EXPECT_EQ(palette->chosenSwatch(), 2);
    EXPECT_TRUE(same(painter->brushColor, kBlue));
    EXPECT_TRUE(paint->enabled());
    EXPECT_FALSE(squish->enabled());
    press();
    frames(3);
    release();
    EXPECT_TRUE(painter->isPainted());

    palette->clearall();
    EXPECT_FALSE(painter->isPainted());
    EXPECT_EQ(palette->chosenSwatch(), 2);
    EXPECT_GE(eventCount("sound selection"), 3) << "every control answers with the click";
}

TEST_F(SlimePaintPaletteTest, ASwatchWithoutAColourLogsAndKeepsTheTool) {
    palette->swatchpurple();
    EXPECT_EQ(palette->chosenSwatch(), 1);
    EXPECT_EQ(lineCount("SlimePaintPalette: no colour for swatch 4"), 1);
}

} // namespace
