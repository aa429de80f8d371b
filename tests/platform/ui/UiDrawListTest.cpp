/*
 * Checks the list of items handed to drawing: which elements appear, in what order, and with which
 * pixel rectangles, colours and quads. The list is built afresh after changes, and items are
 * looked up by the object they came from. Quads are then derived from single items, so the fill
 * and aspect tests cover both the item's data and the geometry cut from it. Colours are compared
 * after button tints, group alphas and the element's own alpha are multiplied in.
 */
#include "UiTestSupport.h"

namespace {

using namespace platform;

class UiDrawListTest : public ui_test::UiTest {
protected:
    static std::vector<std::string> order(const std::vector<UiDrawItem>& items) {
        std::vector<std::string> names;
        for (const UiDrawItem& item : items) {
            names.push_back(item.object->name());
        }
        return names;
    }
    // The result refers into the given list. A caller that passes a temporary list must copy the
    // item or finish with it in the same expression.
    static const UiDrawItem& itemOf(const std::vector<UiDrawItem>& items, const Component& c) {
        for (const UiDrawItem& item : items) {
            if (item.object == &c.gameObject()) {
                return item;
            }
        }
        ADD_FAILURE() << "no item for " << c.gameObject().name();
        // Static, so the reference stays valid after a miss; the failure is recorded and the test
        // can go on.
        static const UiDrawItem none;
        return none;
    }
};

TEST_F(UiDrawListTest, ItemsComeInDrawOrderWithScreenGeometryAndPixelFontSizes) {
    // Created first but with the higher sorting order, so its dialog must come last in the list.
    Canvas& top = makeCanvas("top", 1);
    Canvas& base = makeCanvas("base", 0);
    ui::makeImage(top.transform(), "dialog", RectDef::centered({400, 400}));
    Image& panel = ui::makeImage(base.transform(), "panel", RectDef::stretch(), {.sprite = "bg"});
    Text& title = ui::makeText(panel.transform(), "title", RectDef::at({0.5f, 1}, {600, 100}),
                               {.text = "Slime", .fontSize = 60, .alignment = TextAnchor::UpperCenter});
    // Neither this rect without a graphic nor the inactive image after it may produce an item.
    ui::makeRect(panel.transform(), "emptyGroup", RectDef::stretch());
    ui::makeImage(panel.transform(), "hidden", RectDef::stretch()).gameObject().setActive(false);
    ui::makeImage(base.transform(), "footer", RectDef::stretch());

    const std::vector<UiDrawItem> items = UiDrawList::build();
    // Within a canvas a parent comes before its children, and a whole subtree before the next
    // sibling: title precedes footer.
    EXPECT_EQ(order(items), (std::vector<std::string>{"panel", "title", "footer", "dialog"}));
    const UiDrawItem& text = itemOf(items, title);
    EXPECT_EQ(text.kind, UiDrawKind::Text);
    EXPECT_EQ(text.text, "Slime");
    EXPECT_FLOAT_EQ(text.fontSize, 30) << "60 canvas units at scale 0.5";
    EXPECT_EQ(text.alignment, TextAnchor::UpperCenter);
    EXPECT_TRUE(approxEqual(text.screenRect, {120, 910, 300, 50}));
    EXPECT_EQ(itemOf(items, panel).sprite, "bg");
    EXPECT_EQ(items.back().sortingOrder, 1);
}

TEST_F(UiDrawListTest, AFilledImageCarriesItsFillAndItsQuadIsCut) {
    Canvas& canvas = makeCanvas();
    Image& bar =
        ui::makeImage(canvas.transform(), "fillbar", RectDef::centered({800, 40}), {.type = ImageType::Filled});
    bar.setFillAmount(0.3f);
    UiDrawItem item = itemOf(UiDrawList::build(), bar);
    EXPECT_FLOAT_EQ(item.fillAmount, 0.3f);
    UiQuad quad = imageQuad(item);
    // The bar covers x 70 to 470, and 0.3 of its 400 pixels ends at 190. Corner 0 is the lower
    // left and corner 2 the upper right. The texture coordinates are cut at 0.3 as well, so the
    // sprite is cropped, not squeezed.
    EXPECT_TRUE(approxEqual(quad.corners[0], {70, 470}, 1e-3f));
    EXPECT_TRUE(approxEqual(quad.corners[2], {190, 490}, 1e-3f));
    EXPECT_TRUE(approxEqual(quad.uv[2], {0.3f, 1}));

    bar.fillOrigin = FillOrigin::End;
    quad = imageQuad(itemOf(UiDrawList::build(), bar));
    // Filled from the other end, the quad starts at 470 - 120 = 350 and the texture at 0.7.
    EXPECT_TRUE(approxEqual(quad.corners[0], {350, 470}, 1e-3f));
    EXPECT_TRUE(approxEqual(quad.uv[0], {0.7f, 0}));

    bar.setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1) << "what is read back is what is drawn";
    bar.setFillAmount(-2);
    EXPECT_FLOAT_EQ(itemOf(UiDrawList::build(), bar).fillAmount, 0);
}

TEST_F(UiDrawListTest, PreserveAspectFitsTheSpriteByThePivot) {
    Canvas& canvas = makeCanvas();
    Image& icon = ui::makeImage(canvas.transform(), "icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {400, 200}, {}},
                                {.sprite = "star", .preserveAspect = true});
    // The second argument is the sprite's width divided by its height. A centred pivot would put
    // the fitted square at x 320 instead of 270.
    const UiQuad quad = imageQuad(itemOf(UiDrawList::build(), icon), 1.0f);
    // A square sprite in a 200 x 100 pixel rect: 100 x 100, at the rect's left where the pivot is.
    EXPECT_TRUE(approxEqual(quad.corners[0], {270, 430}, 1e-3f));
    EXPECT_TRUE(approxEqual(quad.corners[2], {370, 530}, 1e-3f));
    EXPECT_TRUE(approxEqual(imageQuad(itemOf(UiDrawList::build(), icon)).corners[2], {470, 530}, 1e-3f))
        << "an unknown aspect fills the rect";
}

TEST_F(UiDrawListTest, ColoursCarryTintsGroupAlphasAndCanvasAlpha) {
    Canvas& canvas = makeCanvas();
    CanvasGroup* outer = canvas.gameObject().addComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    RectTransform& inner = ui::makeRect(canvas.transform(), "inner", RectDef::stretch());
    inner.gameObject().addComponent<CanvasGroup>()->alpha = 0.5f;
    Button& locked = ui::makeButton(inner.transform(), "locked", RectDef::centered({200, 100}),
                                    {.image = {.color = Color{1, 0.5f, 0, 1}}, .interactable = false});
    Image& faded = ui::makeImage(canvas.transform(), "faded", RectDef::centered({10, 10}, {400, 0}));
    faded.setCanvasAlpha(0.5f);
    CanvasGroup* fresh = faded.gameObject().addComponent<CanvasGroup>();
    // The canvas group's 0.5 must not reach this image, so only its own canvas alpha counts: 0.5,
    // not 0.25.
    fresh->ignoreParentGroups = true;

    std::vector<UiDrawItem> items = UiDrawList::build();
    const ColorBlock c;
    // The disabled tint multiplies the image's colour, then the two nested groups multiply the
    // alpha by 0.5 * 0.5 = 0.25.
    const Color expected = Color{1, 0.5f, 0, 1} * c.disabledColor;
    const Color drawn = itemOf(items, locked).color;
    EXPECT_TRUE(approxEqual(drawn, {expected.r, expected.g, expected.b, expected.a * 0.25f}));
    EXPECT_FLOAT_EQ(itemOf(items, faded).color.a, 0.5f);

    locked.interactable = true;
    moveTo(centreOf(locked));
    items = UiDrawList::build();
    // The image's red is 1, so the drawn red equals the highlight tint's own.
    EXPECT_FLOAT_EQ(itemOf(items, locked).color.r, c.highlightedColor.r);
}

} // namespace
