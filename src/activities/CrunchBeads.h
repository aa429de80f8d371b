#pragma once

// Crunchy foam beads in a soft slime. The beads sit half sunk in the slime's surface, each riding on
// one vertex of the slime's vertex-spring deformer: the dent under the finger carries the beads in it
// inward, and as the slime springs back they ride back out with it. A bead crackles once when the dent
// at its vertex gets deeper than crackleDepth while the slime is pressed: a crunch clip on an object of
// its own at a random pitch and a light haptic, each at most once per soundInterval / hapticInterval
// however many beads crack together, and the bead squashes for a moment. A crackled bead crackles again
// only after the finger lifted (a new press) or after it settled back above settleDepth, so a still
// finger crackles each bead under it once and a drag crackles the beads along its path.
//
// Put it on the slime next to its deformer; `beads` is a MeshFilter (with a MeshRenderer) on a child of
// the slime, so the bead mesh lies in the slime's own space. The beads are one mesh of count small
// spheres (vertex colours from the foam palette), rewritten only in frames in which a bead moved.
//
// Numbers and reasons are in docs/crunch.md.

#include "activities/SpringMeshDeformer.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/MeshFilter.h"

#include <cstdint>
#include <vector>

namespace slime {

class CrunchBeads final : public platform::Component {
public:
    /// The deformer the beads ride on; the one on this object when left empty.
    platform::Ref<SpringMeshDeformer> deformer;
    /// Where the beads' mesh is drawn: a filter on a child of the slime (no beads drawn when empty).
    platform::Ref<platform::MeshFilter> beads;
    /// The shape every bead is drawn with, about 1 across around its origin (a small sphere).
    platform::MeshPtr beadShape;
    /// The foam beads' colours, given to the beads in turn (white when empty).
    std::vector<platform::Color> palette;
    /// How many beads to place (fewer when the slime's upper surface has no room for them).
    int count = 240;
    /// Bead radius, in the slime mesh's units.
    float beadRadius = 0.017f;
    /// How deep a bead's centre lies under the surface, in bead radii.
    float sink = 0.3f;
    /// Only vertices whose rest normal points up at least this much carry beads (the top and upper
    /// flank, where the finger reaches).
    float minNormalY = 0.25f;
    /// The dent at a bead (deformer units: local times scale) that crackles it.
    float crackleDepth = 0.05f;
    /// A crackled bead back above this dent is settled and can crackle again.
    float settleDepth = 0.015f;
    /// Shortest gaps between two crackle sounds and two crackle haptics, in real seconds.
    float soundInterval = 0.05f;
    float hapticInterval = 0.06f;
    /// The crackle clip's pitch range.
    float minPitch = 0.8f;
    float maxPitch = 1.3f;
    /// Seed of the bead layout and colours: the same seed lays the same beads.
    std::uint32_t seed = 8;

    /// Beads placed (0 before the first frame).
    int beadCount() const { return static_cast<int>(beads_.size()); }
    /// Where bead i's centre rests and where it is now, in the slime's local space.
    platform::Vector3 restPosition(int i) const;
    platform::Vector3 position(int i) const;
    /// How deep the dent at bead i is, in deformer units (0 at rest).
    float depth(int i) const;
    /// True while bead i has crackled in this press and not settled since.
    bool crackled(int i) const;
    /// Crackles since the start (every bead's, counted even when the sound or haptic was skipped).
    int crackleCount() const { return crackles_; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    struct Bead {
        int vertex;
        platform::Vector3 rest;   // centre at rest
        platform::Vector3 normal; // the vertex's rest normal
        platform::Vector3 centre; // centre now
        float depth = 0.0f;
        float squash = 0.0f; // 1 just after the crackle, back to 0 over the squash time
        bool armed = true;
        platform::Vector3 drawnCentre; // what the mesh holds for this bead
        float drawnSquash = -1.0f;
    };

    bool placeBeads();
    void buildMesh();
    void writeMesh();
    SpringMeshDeformer* body() const;
    void crackle(Bead& bead, float now);

    std::vector<Bead> beads_;
    std::vector<platform::Vector3> shape_; // the bead shape's vertices, scaled to beadRadius
    bool placed_ = false;
    bool placeWarned_ = false;
    bool soundWarned_ = false;
    bool vibrationWarned_ = false;
    int crackles_ = 0;
    float lastSound_ = -1e9f;
    float lastHaptic_ = -1e9f;
};

} // namespace slime
