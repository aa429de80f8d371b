#pragma once

// A frame's signature: one 64-bit hash of everything the GL renderer reads to draw the loaded scenes at
// a given size, so that two frames with the same signature put the same pixels on the screen. The game
// window compares it with the signature of the frame it drew last and skips drawing a still frame.
//
// What it covers is what the renderer reads, not a list of game classes: the frame's size; every
// enabled camera (view and projection, background colour, culling mask, depth order); the main light
// and the ambient colour; every mesh item (the mesh's content, so a soft body that edits vertices
// counts as a change, the sub-mesh range, object-to-world matrix, layer and every property of its
// material, with the textures each names resolved to their identity, version and border);
// every live particle (position, colour, size, turn) with its system's matrix and material; and the
// UI draw list item by item (corners, colours, sprites with their textures, texts, fills, clips).
// A tween, an animator, a routine moving a transform, a UI change, a scene load, a texture repaint:
// each reaches one of these, so no game code has to report a change.
//
// Values count, not writes: a component that sets the same position every frame, or a deformer at rest
// that writes the same vertices, leaves the frame still. A mesh's content is hashed again only when its
// Mesh::changeCount() moved on since the last signature, so unchanged meshes cost a map look-up.
//
// Building a signature walks the scenes as the renderer's own gathering does (no GL, no context), a
// small cost beside drawing; a FrameSignature keeps its storage from one frame to the next.

#include "platform/render/gl/SceneItems.h"
#include "platform/ui/UiDrawList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;

class FrameSignature {
public:
    /// The signature of the frame the engine's loaded scenes would draw now at width x height pixels.
    std::uint64_t compute(const Engine& engine, int width, int height);

private:
    /// The content hash of a mesh, again only when it changed since the last call.
    std::uint64_t meshContent(const Mesh& mesh);

    struct MeshEntry {
        std::uint64_t changeCount = 0;
        std::uint64_t content = 0;
        std::uint64_t seen = 0; ///< the last signature that drew it
    };
    gl::SceneItems items_;
    std::vector<UiDrawItem> ui_;
    std::unordered_map<std::uint64_t, MeshEntry> meshes_; ///< by Mesh::id()
    std::uint64_t serial_ = 0;
};

} // namespace platform
