/*
 * Keeps the brush colour, the two inputs and the look of the buttons in step with one chosen tool.
 * The swatch and hand handlers and the choice made at start all end in choose(), which is the one
 * place that switches tools. Clearing the paint goes straight to the painter and leaves the choice
 * alone.
 */
#include "activities/SlimePaintPalette.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "shell/ClickFeedback.h"

#include <cmath>
#include <string>

namespace slime {

namespace {

constexpr float kChosenScale = 1.12f;
constexpr float kGrowSeconds = 0.18f;
// The ring of the chosen control: the deep purple of the menu's ink; the others stay white.
constexpr platform::Color kChosenRing{0.35f, 0.15f, 0.5f, 1.0f};

// Sum of the channel differences, alpha left out: white against (1, 0.45, 0.7) gives 0 + 0.55 +
// 0.3 = 0.85.
float colourDistance(platform::Color a, platform::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

void SlimePaintPalette::start() {
    const SlimePainter* slime = painter.get();
    const platform::Color base = slime != nullptr ? slime->baseColor() : platform::Color::white();
    // Without colours this stays -1, which choose() takes as the hand. On a tie the earlier swatch
    // wins, since only a greater distance replaces it.
    int best = swatchColors.empty() ? -1 : 0;
    for (int i = 1; i < static_cast<int>(swatchColors.size()); ++i) {
        if (colourDistance(swatchColors[static_cast<std::size_t>(i)], base) >
            colourDistance(swatchColors[static_cast<std::size_t>(best)], base)) {
            best = i;
        }
    }
    choose(best);
}

// The index is checked here because choose() uses it on swatchColors unchecked; a refused one
// leaves the current tool as it was.
void SlimePaintPalette::pickSwatch(int i) {
    clickFeedback();
    if (i < 0 || i >= static_cast<int>(swatchColors.size())) {
        platform::Log::error("SlimePaintPalette: no colour for swatch " + std::to_string(i));
        return;
    }
    choose(i);
}

void SlimePaintPalette::handtool() {
    clickFeedback();
    choose(-1);
}

void SlimePaintPalette::clearall() {
    clickFeedback();
    if (SlimePainter* slime = painter.get()) {
        slime->clearAll();
    } else {
        platform::Log::error("Missing reference: SlimePaintPalette.painter");
    }
}

void SlimePaintPalette::choose(int swatch) {
    chosen_ = swatch;
    const bool painting = swatch >= 0;
    if (painting) {
        if (SlimePainter* slime = painter.get()) {
            slime->brushColor = swatchColors[static_cast<std::size_t>(swatch)];
        }
    }
    // One input at a time: a press either paints or dents.
    if (SlimePaintInput* input = paintInput.get()) {
        // Disabling the paint input also ends its stroke, so painting again later starts with a
        // fresh dab instead of a line from the old point.
        input->setEnabled(painting);
    }
    if (MeshDeformerInput* input = squishInput.get()) {
        input->setEnabled(!painting);
    }
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        // A swatch beyond the end of swatchRings gets a null ring, which highlight() skips while
        // still scaling the button.
        highlight(swatches[i].get(), i < swatchRings.size() ? swatchRings[i].get() : nullptr,
                  static_cast<int>(i) == swatch);
    }
    highlight(handbutton.get(), handRing.get(), !painting);
}

void SlimePaintPalette::highlight(platform::GameObject* button, platform::Image* ring, bool on) {
    if (ring != nullptr) {
        ring->color = on ? kChosenRing : platform::Color::white();
    }
    if (button != nullptr) {
        const float to = on ? kChosenScale : 1.0f;
        // Every choice visits all the controls, so those already at their target size are left
        // without a new tween.
        if (std::abs(button->transform().localScale().x - to) > 1e-4f) {
            platform::Tween::scale(button->transform(), to, kGrowSeconds).setEase(platform::Ease::OutBack);
        }
    }
}

} // namespace slime
