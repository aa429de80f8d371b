/*
 * Assembles the parental gate's widgets in code and hands them to the gate component that runs
 * them. The component is created first, since the close button and each answer need its address.
 * Everything visible is then nested canvas, backdrop, safe area, card, and the gate gets its
 * pointers to the answers, question and hint. Those texts start empty, so the gate must pose a
 * question before the card reads as complete.
 */
#include "scenes/ParentalGateView.h"

#include "platform/ui/Ui.h"
#include "scenes/MainMenuStyle.h"
#include "shell/ParentalGate.h"

namespace slime {
namespace {

using platform::Color;
using platform::RectDef;
namespace style = menu_style;
namespace ui = platform::ui;

const Color kGlow{1.0f, 1.0f, 1.0f, 0.55f};
const Color kAnswerColours[ParentalGate::kChoices] = {style::kSun, style::kRainbow, style::kUnicorn, style::kGo};

constexpr platform::Vector2 kAnswerSize{380.0f, 250.0f};
constexpr float kAnswerColumn = 210.0f;
constexpr float kUpperRow = -80.0f;
constexpr float kLowerRow = -360.0f;

// The index picks the place: even ones go left, the first two go in the upper row. Index 2
// therefore lands at (-210, -360). The layout holds four: an index of 4 would land on that same
// spot, so raising kChoices needs a new row as well as a colour.
ParentalGateAnswer& makeAnswer(platform::Transform& card, ParentalGate& gate, int index) {
    const float x = index % 2 == 0 ? -kAnswerColumn : kAnswerColumn;
    const float y = index < 2 ? kUpperRow : kLowerRow;
    platform::Image& face =
        ui::makeImage(card, "ParentalGateAnswer" + std::to_string(index + 1), RectDef::centered(kAnswerSize, {x, y}),
                      {.sprite = std::string(assets::sprites::kButton),
                       .color = kAnswerColours[index],
                       .type = platform::ImageType::Sliced});
    // The glow grows over the face as the hold runs, kept inside the rounded corners.
    platform::Image& hold =
        ui::makeImage(face.transform(), "Hold", RectDef::stretch(24, 30, 24, 24),
                      {.color = kGlow, .type = platform::ImageType::Filled, .raycastTarget = false});
    // Starts empty, so no glow shows before a hold. The glow is no raycast target, which leaves
    // presses to the face beneath it.
    hold.setFillAmount(0.0f);
    platform::Text& label =
        ui::makeText(face.transform(), "Label", RectDef::stretch(0, 10, 0, 0), style::text("", 140, true));

    auto* answer = face.gameObject().addComponent<ParentalGateAnswer>();
    answer->targetGraphic = &face;
    answer->gate = &gate;
    answer->label = &label;
    answer->progress = &hold;
    return *answer;
}

} // namespace

ParentalGate& buildParentalGate(platform::Scene& scene) {
    platform::Canvas& canvas = ui::makeCanvas(scene, "ParentalGate", style::canvas(kParentalGateSortingOrder));
    auto* gate = canvas.gameObject().addComponent<ParentalGate>();

    // The backdrop takes every press, so the screen below waits untouched until the gate goes.
    platform::Image& backdrop =
        ui::makeImage(canvas.transform(), "ParentalGateBackdrop", RectDef::stretch(), {.color = style::kDim});
    platform::Transform& safe = style::safeArea(backdrop.transform(), "ParentalGateSafeArea");
    platform::Image& card =
        ui::makeImage(safe, "ParentalGateCard", RectDef::centered({1000, 1360}), style::panel(style::kCream));
    platform::Transform& c = card.transform();

    // The shift of 90 to the left makes the title span 70 to 750 of the card's 1000 units, clear
    // of the close button in the right corner.
    ui::makeText(c, "ParentalGateTitle", RectDef::at({0.5f, 1.0f}, {680, 160}, {-90, -50}),
                 style::text("Grown-ups only", 72, true));
    platform::Button& close = ui::makeButton(c, "ParentalGateClose", RectDef::at({1.0f, 1.0f}, {200, 200}, {-30, -30}),
                                             style::button(style::kCoral, "X", 96));
    close.onClick.bind(gate, &ParentalGate::close);

    platform::Text& question =
        ui::makeText(c, "ParentalGateQuestion", RectDef::centered({920, 230}, {0, 330}), style::text("", 76, true));
    question.bestFit = true;
    platform::Text& hint =
        ui::makeText(c, "ParentalGateHint", RectDef::centered({920, 120}, {0, 150}), style::text("", 46));
    hint.bestFit = true;

    for (int i = 0; i < ParentalGate::kChoices; ++i) {
        // Slot i holds the button named with i + 1, so answers[0] is "ParentalGateAnswer1".
        gate->answers[static_cast<size_t>(i)] = &makeAnswer(c, *gate, i);
    }
    ui::makeText(c, "ParentalGateNote", RectDef::at({0.5f, 0.0f}, {900, 110}, {0, 60}),
                 style::text("This opens a page outside the game.", 44));

    gate->question = &question;
    gate->hint = &hint;
    return *gate;
}

} // namespace slime
