#pragma once

// What the three face-wash bottles add to a pouring tool: on every drag frame over the slime the tube and
// its visible contents are squeezed (blend shape 0 of both skinned meshes at 100) and the bottle's strand
// maker (the SplineGenerator on the class's strand object) is switched on, so a strand grows under the
// bottle; when the finger lifts the strand maker is switched off and both meshes let go (weight 0). The
// strand already laid stays on the slime.

#include "workshop/tools/PourTool.h"

#include <string_view>

namespace slime {

class FaceWashTool : public PourTool {
public:
    /// The squeezable tube: a skinned mesh whose blend shape 0 is the squeeze.
    platform::Ref<platform::GameObject> tubeblend;
    /// The visible contents: a skinned mesh whose blend shape 0 is the squeeze.
    platform::Ref<platform::GameObject> innerblend;

protected:
    using PourTool::PourTool;

    /// The class's strand-object field.
    virtual platform::Ref<platform::GameObject>& strandObject() = 0;
    /// That field's name, "class.field", for error lines.
    virtual std::string_view strandField() const = 0;

    void onPourFrame() override;
    void onReleased() override;

private:
    void squeeze(float weight);
    void setStrandMaking(bool on);
};

} // namespace slime
