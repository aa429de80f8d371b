#pragma once

// The rainbow workshop's slime chooser: the fields of `materialselector`, but when created it looks only
// at Mermaidscenecontroller1::scenenumber, and at 3 gives the slime `mat` entry 2; any other number (or
// an entry the list lacks) leaves the slime's own material.

#include "workshop/props/materialselector.h"

namespace slime {

class Mermaidmaterialselector : public materialselector {
protected:
    void awake() override;
};

} // namespace slime
