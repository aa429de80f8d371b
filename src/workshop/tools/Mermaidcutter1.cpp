/*
 * Supplies the shared cutter with this workshop's positions and controller lookup.
 */
#include "workshop/tools/Mermaidcutter1.h"

#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/tools/PourTool.h"

namespace slime {

namespace {

// Both lipsticks use the same pair of places; from the first to the second, x drops by 0.075, y by
// 0.011 and z by 0.004.
const CutterValues kValues{
    .name = "Mermaidcutter1",
    .lipstick1AfterFirst = {0.74f, 1.562f, -4.21f},
    .lipstick1AfterSecond = {0.665f, 1.551f, -4.214f},
    .lipstick2AfterFirst = {0.74f, 1.562f, -4.21f},
    .lipstick2AfterSecond = {0.665f, 1.551f, -4.214f},
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidcutter1::Mermaidcutter1() : cutter(kValues) {}

} // namespace slime
