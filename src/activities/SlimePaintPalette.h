#pragma once

// The slime painter's controls: a row of colour swatches, the squishing hand and the clear-all button.
// Each is a UI button bound to the handler of its own name. A swatch gives the painter its colour and
// switches the finger to painting (the paint input on, the deformer input off); the hand switches it
// to squishing (the other way round), so a press either paints or dents and the paint stays on the
// dented slime; clear-all puts the slime back to its base colour and keeps the tool. The chosen
// control grows a little and its ring turns dark, so the child sees what the finger does now. Every
// handler begins with the click feedback.
//
// Fields are scene references: `painter` (on the slime), `paintInput` and `squishInput` (on the main
// camera), the swatches' buttons and rings and colours in the same order (pink, blue, yellow, green,
// purple), the hand's button and ring. At start the swatch whose colour stands out most from the
// slime's base colour is chosen, so the first touch paints something that shows.

#include "activities/MeshDeformerInput.h"
#include "activities/SlimePaintInput.h"
#include "activities/SlimePainter.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

#include <vector>

namespace slime {

class SlimePaintPalette final : public platform::Component {
public:
    platform::Ref<SlimePainter> painter;
    platform::Ref<SlimePaintInput> paintInput;
    platform::Ref<MeshDeformerInput> squishInput;
    /// The swatches' buttons, rings and colours, one each, in the handlers' order.
    std::vector<platform::Ref<platform::GameObject>> swatches;
    std::vector<platform::Ref<platform::Image>> swatchRings;
    std::vector<platform::Color> swatchColors;
    platform::Ref<platform::GameObject> handbutton;
    platform::Ref<platform::Image> handRing;

    void swatchpink() { pickSwatch(0); }
    void swatchblue() { pickSwatch(1); }
    void swatchyellow() { pickSwatch(2); }
    void swatchgreen() { pickSwatch(3); }
    void swatchpurple() { pickSwatch(4); }
    /// Feedback; the finger squishes.
    void handtool();
    /// Feedback; the slime is unpainted.
    void clearall();

    /// Feedback; swatch i's colour on the brush and the finger paints. An index without a colour logs one line.
    void pickSwatch(int i);
    /// The chosen swatch, or -1 while the hand is chosen.
    int chosenSwatch() const { return chosen_; }

protected:
    void start() override;

private:
    void choose(int swatch);
    void highlight(platform::GameObject* button, platform::Image* ring, bool on);

    int chosen_ = -1;
};

} // namespace slime
