/*
 * Checks how canvas graphics land on the drawn frame: stacking over the scene, filling, slicing,
 * text placement and mask clipping. The tests build on the fixture's blue camera and canvas, add
 * graphics through add(), call draw() and compare pixels of the texture read back. Pixel y counts
 * from the bottom of the screen, so kHeight - 5 is near the top. Tests that loop over cases change
 * the same graphic between draws, so they also rely on each draw using its current settings.
 */
#include "platform/render/RenderTestScene.h"

#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using platform::Color;
using platform::GameObject;
using platform::RectDef;
using render_test::kHeight;
using render_test::kWidth;

namespace {

class RenderUi : public render_test::RenderTest {
protected:
    void SetUp() override {
        // GTEST_SKIP in the base returns from the base SetUp alone, so without a GL context the
        // lines below still run. They only create objects, and googletest then leaves out the test
        // body.
        RenderTest::SetUp();
        addCamera(Color::blue());
        canvas = GameObject::create("Canvas");
        canvas->addComponent<platform::RectTransform>();
        canvas->addComponent<platform::Canvas>();
    }

    // Hangs the new object under `parent`, or directly under the canvas when none is given. The
    // rect is applied before the graphic is added, and the graphic is returned so that a test can
    // set its fields in the same statement.
    template <class Graphic>
    Graphic* add(const char* name, const RectDef& rect, GameObject* parent = nullptr) {
        GameObject* object = GameObject::create(name, &(parent != nullptr ? parent : canvas)->transform());
        object->addComponent<platform::RectTransform>()->apply(rect);
        return object->addComponent<Graphic>();
    }

    // Set anew by SetUp: googletest builds a fresh fixture for each test, so the pointer does not
    // carry over.
    GameObject* canvas = nullptr;
};

TEST_F(RenderUi, ImagesCoverTheSceneInListOrder) {
    addMesh("Wall", render_test::quad(20, 20),
            platform::makeMaterial("Red", platform::ShaderKind::Unlit, Color::red()));
    // stretch() takes insets from the left, bottom, right and top edges: a right inset of 24
    // leaves columns 0 to 23 of the 48, at full height.
    add<platform::Image>("Left", RectDef::stretch(0, 0, kWidth / 2, 0))->color = Color::green();
    // A further top inset of 40 leaves the lower left quarter, which overlaps Left. Pixel (5, 5)
    // lies in both images and (5, 75) in Left alone, so the two probes tell the drawing order.
    add<platform::Image>("Corner", RectDef::stretch(0, 0, kWidth / 2, kHeight / 2))->color = Color::white();
    const platform::TexturePtr frame = draw();
    EXPECT_EQ(frame->getPixel(5, kHeight - 5), Color::green());
    EXPECT_EQ(frame->getPixel(5, 5), Color::white()) << "the later image lies on top";
    EXPECT_EQ(frame->getPixel(kWidth - 5, kHeight / 2), Color::red()) << "the scene shows where no UI is";
}

TEST_F(RenderUi, UiLiesOnTopOfAMultisampledSceneAndAFrameOfUiAlone) {
    // Replaces the 0 samples of the base SetUp. Edges may now blend, so the exact comparisons use
    // columns 5 and 43, well away from the image's edge at column 24.
    renderer->setSamples(4);
    add<platform::Image>("Left", RectDef::stretch(0, 0, kWidth / 2, 0))->color = Color::green();
    platform::TexturePtr frame = draw();
    EXPECT_EQ(frame->getPixel(5, kHeight / 2), Color::green());
    EXPECT_EQ(frame->getPixel(kWidth - 5, kHeight / 2), Color::blue()) << "the camera's clear shows beside the UI";

    // With geometry the scene goes through the multisampled buffer: the UI must still end on top of it.
    addMesh("Wall", render_test::quad(20, 20),
            platform::makeMaterial("Red", platform::ShaderKind::Unlit, Color::red()));
    frame = draw();
    EXPECT_EQ(frame->getPixel(5, kHeight / 2), Color::green());
    EXPECT_EQ(frame->getPixel(kWidth - 5, kHeight / 2), Color::red());
}

TEST_F(RenderUi, FilledImageShowsItsFillFromItsOrigin) {
    struct Case {
        platform::FillOrigin origin;
        Color left;
        Color right;
    };
    const Case cases[] = {{platform::FillOrigin::Start, Color::white(), Color::blue()},
                          {platform::FillOrigin::End, Color::blue(), Color::white()}};
    auto* bar = add<platform::Image>("Bar", RectDef::stretch());
    bar->type = platform::ImageType::Filled;
    // A quarter of 48 columns is 12: Start fills columns 0 to 11 and End columns 36 to 47. The
    // probes at 4 and 44 fall in one each, while column 24 stays unfilled in both cases and shows
    // the camera's blue.
    bar->setFillAmount(0.25f);
    for (const Case& c : cases) {
        bar->fillOrigin = c.origin;
        const platform::TexturePtr frame = draw();
        EXPECT_EQ(frame->getPixel(4, kHeight / 2), c.left);
        EXPECT_EQ(frame->getPixel(kWidth - 4, kHeight / 2), c.right);
        EXPECT_EQ(frame->getPixel(kWidth / 2, kHeight / 2), Color::blue());
    }
}

TEST_F(RenderUi, SlicedSpriteKeepsItsBorderAtPixelSize) {
    // 16 x 16: a 4 pixel red frame around green.
    auto sprite = std::make_shared<platform::Texture>("test/framed", 16, 16, Color::green());
    // i runs along a side and k counts inward from it, so each step paints one pixel on all four
    // sides. The corners are painted twice, with the same red.
    for (int i = 0; i < 16; ++i) {
        for (int k = 0; k < 4; ++k) {
            sprite->setPixel(i, k, Color::red());
            sprite->setPixel(i, 15 - k, Color::red());
            sprite->setPixel(k, i, Color::red());
            sprite->setPixel(15 - k, i, Color::red());
        }
    }
    // Nearest sampling keeps red and green unmixed when the sprite is stretched, which the exact
    // comparisons below need.
    sprite->setFilter(platform::TextureFilter::Nearest);
    sprite->setBorder({4, 4, 4, 4});
    // The image refers to its sprite by name, so the texture has to be in the library before the
    // draw.
    platform::TextureLibrary::add(sprite);
    auto* image = add<platform::Image>("Framed", RectDef::stretch());
    image->sprite = "test/framed";

    struct Case {
        platform::ImageType type;
        Color eightPixelsIn;
    };
    // Stretched three times over, the frame would be 12 pixels wide; sliced it stays 4.
    for (const Case& c :
         {Case{platform::ImageType::Simple, Color::red()}, Case{platform::ImageType::Sliced, Color::green()}}) {
        image->type = c.type;
        const platform::TexturePtr frame = draw();
        EXPECT_EQ(frame->getPixel(2, kHeight / 2), Color::red());
        // Stretched from 16 to 48 columns, pixel 8 samples texel 8 / 3 = 2, inside the red frame.
        // Sliced, the left border ends at pixel 3 and pixel 8 already belongs to the green middle.
        // Pixels 2 and 24 look the same either way.
        EXPECT_EQ(frame->getPixel(8, kHeight / 2), c.eightPixelsIn);
        EXPECT_EQ(frame->getPixel(kWidth / 2, kHeight / 2), Color::green());
    }
}

TEST_F(RenderUi, SlicedMiddleSqueezedToAPixelStaysAsSharpAsItsBorders) {
    // A filtered 64 x 64 sprite: red in its four leftmost columns, green elsewhere; its 8-texel middle
    // row is drawn one pixel tall. Minified eightfold, that row would come from a blurred mip level in
    // which the red bleeds inward: a pale seam where the straight edge should be.
    auto sprite = std::make_shared<platform::Texture>("test/seam", 64, 64, Color::green());
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 4; ++x) {
            sprite->setPixel(x, y, Color::red());
        }
    }
    sprite->setBorder({12, 28, 12, 28});
    platform::TextureLibrary::add(sprite);
    // The borders take 28 + 28 of the 57 rows, which leaves one row for the 8 texels between them.
    // Across, the left border keeps its 12 columns at pixel size, so pixels 1 and 6 show texels 1
    // (red) and 6 (green).
    auto* image = add<platform::Image>("Squeezed", RectDef::at({0, 0}, {kWidth, 57}));
    image->sprite = "test/seam";
    image->type = platform::ImageType::Sliced;
    const platform::TexturePtr frame = draw();
    // Row 28 is the squeezed middle; 20 lies in the border below it and 36 in the one above, so
    // all three must look alike.
    for (const int y : {20, 28, 36}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(frame->getPixel(1, y), Color::red());
        const Color inside = frame->getPixel(6, y);
        EXPECT_LT(inside.r, 0.02f) << "the middle row matches the rows of the borders beside it";
        EXPECT_GT(inside.g, 0.98f);
    }
}

TEST_F(RenderUi, TextSitsInItsRectByItsAlignment) {
    struct Case {
        platform::TextAnchor alignment;
        bool inTopLeft;
    };
    auto* text = add<platform::Text>("Label", RectDef::stretch());
    text->text = "Ww";
    text->fontSize = 20;
    text->color = Color::white();
    for (const Case& c : {Case{platform::TextAnchor::UpperLeft, true}, Case{platform::TextAnchor::LowerRight, false}}) {
        text->alignment = c.alignment;
        const platform::TexturePtr frame = draw();
        int topLeft = 0;
        int bottomRight = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Red alone separates ink from background: the blue clear has none and the white
                // text has it in full.
                const bool lit = frame->getPixel(x, y).r > 0.5f;
                // The condition as a whole picks 1 or 0, since && binds tighter than ?:. The
                // screen splits at column 24 and row 40, and the upper half is y >= 40.
                topLeft += lit && x < kWidth / 2 && y >= kHeight / 2 ? 1 : 0;
                bottomRight += lit && x >= kWidth / 2 && y < kHeight / 2 ? 1 : 0;
            }
        }
        // Ink is required in the expected quarter and forbidden in the opposite one, so both
        // missing text and text spilling across the screen fail.
        EXPECT_GT(c.inTopLeft ? topLeft : bottomRight, 10);
        EXPECT_EQ(c.inTopLeft ? bottomRight : topLeft, 0);
    }
}

TEST_F(RenderUi, MaskedImagesAreCutToTheMask) {
    auto* maskImage = add<platform::Image>("Mask", RectDef::stretch(0, kHeight / 2, 0, 0)); // the upper half
    // A fully transparent image keeps the mask itself invisible, so white can come only from its
    // child.
    maskImage->color = Color::clear();
    GameObject* mask = &maskImage->gameObject();
    mask->addComponent<platform::RectMask2D>();
    // Relative to the 40-row mask, a bottom inset of -40 extends the child 40 rows below it, over
    // the whole screen. Without the cut, row 4 would be white too.
    add<platform::Image>("Inside", RectDef::stretch(0, -kHeight / 2, 0, 0), mask)->color = Color::white();
    const platform::TexturePtr frame = draw();
    EXPECT_EQ(frame->getPixel(kWidth / 2, kHeight - 4), Color::white());
    EXPECT_EQ(frame->getPixel(kWidth / 2, 4), Color::blue());
}

} // namespace
