#pragma once

// A frame's signature: one 64-bit hash of everything the GL renderer reads to draw the loaded scenes at
// a given size, so that two frames with the same signature put the same pixels on the screen. The game
// window compares it with the signature of the frame it drew last and skips drawing a still frame.
//
// What it covers is what the renderer reads, not a list of game classes: the frame's size; every
// enabled camera (view and projection, background colour, culling mask, depth order); the main light
// and the ambient colour; every mesh item (mesh identity and Mesh::changeCount(), so a soft body that
// edits vertices counts as a change, the sub-mesh range, object-to-world matrix, layer and every
// property of its material, with the textures each names resolved to their identity and version);
// every live particle (position, colour, size, turn) with its system's matrix and material; and the
// UI draw list item by item (corners, colours, sprites with their textures, texts, fills, clips).
// A tween, an animator, a routine moving a transform, a UI change, a scene load, a texture repaint:
// each reaches one of these, so no game code has to report a change.
//
// Building a signature walks the scenes as the renderer's own gathering does (no GL, no context), a
// small cost beside drawing; a FrameSignature keeps its storage from one frame to the next.

#include "platform/render/gl/SceneItems.h"
#include "platform/ui/UiDrawList.h"

#include <cstdint>
#include <vector>

namespace platform {

class Engine;

class FrameSignature {
public:
    /// The signature of the frame the engine's loaded scenes would draw now at width x height pixels.
    std::uint64_t compute(const Engine& engine, int width, int height);

private:
    gl::SceneItems items_;
    std::vector<UiDrawItem> ui_;
};

} // namespace platform
