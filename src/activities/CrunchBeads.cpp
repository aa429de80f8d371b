/*
 * Scatters beads over the upward-facing vertices of the slime's mesh, then keeps them riding on
 * those vertices and crackles the ones pressed deep enough. Layout and mesh building run once, in
 * start; after that update reads the deformer, moves each bead, decides on crackles and finally
 * rewrites the changed part of the mesh. Everything passes through beads_, whose order also fixes
 * which block of mesh vertices belongs to which bead, so beads must not be added, removed or
 * reordered after buildMesh.
 */
#include "activities/CrunchBeads.h"

#include "activities/detail/DeformerParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Mesh.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>

namespace slime {

using platform::Color;
using platform::Vector3;

namespace {

// A squashed bead recovers its round shape over this many real seconds.
constexpr float kSquashSeconds = 0.25f;
// Fully squashed, a bead is flattened to half its height along the surface normal and widened by a
// quarter across it.
constexpr float kFlatten = 0.5f;
constexpr float kWiden = 0.25f;
// Beads keep this many radii between their centres, so they touch at most.
constexpr float kSpacing = 2.2f;
// Random picks tried per bead before the layout gives up on a full count.
constexpr int kTriesPerBead = 40;

} // namespace

// The bead accessors use at(), so an index outside 0..beadCount()-1 throws std::out_of_range; a
// negative one turns into a huge unsigned value and is caught the same way.
Vector3 CrunchBeads::restPosition(int i) const {
    return beads_.at(static_cast<std::size_t>(i)).rest;
}

Vector3 CrunchBeads::position(int i) const {
    return beads_.at(static_cast<std::size_t>(i)).centre;
}

float CrunchBeads::depth(int i) const {
    return beads_.at(static_cast<std::size_t>(i)).depth;
}

bool CrunchBeads::crackled(int i) const {
    return !beads_.at(static_cast<std::size_t>(i)).armed;
}

SpringMeshDeformer* CrunchBeads::body() const {
    return deformer.get();
}

void CrunchBeads::awake() {
    if (!deformer) {
        deformer = gameObject().getComponent<SpringMeshDeformer>();
    }
}

void CrunchBeads::start() {
    // When this fails, placed_ stays false and update does nothing.
    placed_ = placeBeads();
    if (placed_) {
        buildMesh();
    }
}

// Returns false only when there is no usable mesh. A layout that ends with no beads still counts
// as placed.
bool CrunchBeads::placeBeads() {
    auto* filter = gameObject().getComponent<platform::MeshFilter>();
    const platform::MeshPtr mesh = filter != nullptr ? filter->mesh() : nullptr;
    if (mesh == nullptr || mesh->normals().size() != mesh->vertices().size()) {
        if (!placeWarned_) {
            platform::Log::error("CrunchBeads on '" + gameObject().name() + "': no mesh with normals to lay beads on");
            placeWarned_ = true;
        }
        return false;
    }
    const std::vector<Vector3>& vertices = mesh->vertices();
    const std::vector<Vector3>& normals = mesh->normals();
    std::vector<int> candidates;
    for (int v = 0; v < static_cast<int>(vertices.size()); ++v) {
        // Vertex numbers are kept as they are in this mesh and later used to ask the deformer, so
        // both must number their vertices alike.
        if (normals[static_cast<std::size_t>(v)].y >= minNormalY) {
            candidates.push_back(v);
        }
    }
    beads_.clear();
    // The empty check must come before the distribution below, where size() - 1 would wrap round.
    // The negated comparison also turns away a NaN radius.
    if (candidates.empty() || count <= 0 || !(beadRadius > 0.0f)) {
        return true;
    }
    std::minstd_rand random(seed);
    // The generator's sequence is fixed by the standard but the distribution's mapping is not, so
    // one seed can lay beads differently under another standard library.
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    // Squared, to compare without a square root: a radius of 0.017 gives a gap of 0.0374, so about
    // 0.0014 here.
    const float minDistance2 = kSpacing * beadRadius * kSpacing * beadRadius;
    // The try limit ends the loop on a crowded surface: 240 beads allow 9600 picks. A vertex
    // picked twice is refused by the distance test, being at distance zero from its own bead.
    for (int tries = count * kTriesPerBead; tries > 0 && static_cast<int>(beads_.size()) < count; --tries) {
        const int v = candidates[pick(random)];
        const Vector3 normal = normals[static_cast<std::size_t>(v)].normalized();
        // With sink 0.3 and radius 0.017 the centre lies 0.0051 below the vertex.
        const Vector3 centre = vertices[static_cast<std::size_t>(v)] - normal * (sink * beadRadius);
        const bool free = std::none_of(beads_.begin(), beads_.end(),
                                       [&](const Bead& b) { return (b.rest - centre).sqrMagnitude() < minDistance2; });
        if (free) {
            beads_.push_back({.vertex = v, .rest = centre, .normal = normal, .centre = centre});
        }
    }
    return true;
}

void CrunchBeads::buildMesh() {
    platform::MeshFilter* filter = beads.get();
    // Without a filter or shape the beads still move and crackle in update; only the drawing is
    // dropped, as writeMesh checks for both cases.
    if (filter == nullptr || beadShape == nullptr) {
        return;
    }
    shape_ = beadShape->vertices();
    for (Vector3& v : shape_) {
        // The shape is about 1 across, so it is scaled by the diameter: 0.034 for a radius of
        // 0.017.
        v = v * (2.0f * beadRadius);
    }
    const std::size_t perBead = shape_.size();
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<int> triangles;
    positions.reserve(perBead * beads_.size());
    normals.reserve(perBead * beads_.size());
    colors.reserve(perBead * beads_.size());
    triangles.reserve(beadShape->triangles().size() * beads_.size());
    for (std::size_t b = 0; b < beads_.size(); ++b) {
        const Color color = palette.empty() ? Color::white() : palette[b % palette.size()];
        const int first = static_cast<int>(positions.size());
        for (std::size_t k = 0; k < perBead; ++k) {
            positions.push_back(beads_[b].rest + shape_[k]);
            normals.push_back(k < beadShape->normals().size() ? beadShape->normals()[k] : Vector3::up());
            colors.push_back(color);
        }
        for (int index : beadShape->triangles()) {
            // Shape indices count from 0, so each bead's are shifted to its own block: with 50
            // vertices per bead, bead 2 starts at 100.
            triangles.push_back(first + index);
        }
        // Recording the rest pose as drawn lets writeMesh skip beads that have not moved yet.
        beads_[b].drawnCentre = beads_[b].rest;
        beads_[b].drawnSquash = 0.0f;
    }
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->setName("crunch beads");
    mesh->setVertices(std::move(positions));
    mesh->setNormals(std::move(normals));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::move(triangles));
    filter->setMesh(std::move(mesh));
}

void CrunchBeads::update() {
    if (!placed_) {
        return;
    }
    SpringMeshDeformer* slime = body();
    if (slime == nullptr) {
        return;
    }
    const bool pressed = slime->isPressed();
    const int vertices = slime->vertexCount();
    const float scale = std::abs(slime->uniformScale);
    const float now = platform::Time::unscaledTime();
    // Share of the squash lost this frame: at 60 frames per second about 0.067, so some 15 frames
    // to recover.
    const float recover = platform::Time::unscaledDeltaTime() / kSquashSeconds;
    for (Bead& bead : beads_) {
        // A bead whose vertex the deformer doesn't have keeps its last centre and depth.
        if (bead.vertex < vertices) {
            const Vector3 moved = slime->displacedVertex(bead.vertex) - slime->originalVertex(bead.vertex);
            bead.centre = bead.rest + moved;
            // Movement against the normal counts as positive depth, a bulge as negative. A dent of
            // 0.03 local units at scale 2 gives 0.06, enough to pass the default crackleDepth.
            bead.depth = -Vector3::dot(moved, bead.normal) * scale;
        }
        // Fades before the crackle test, so a bead that crackles in this frame is drawn fully
        // squashed.
        bead.squash = std::max(0.0f, bead.squash - recover);
        // A lifted finger or a bead back near the surface makes it crunchy again.
        if (!pressed || bead.depth < settleDepth) {
            bead.armed = true;
        } else if (bead.armed && bead.depth >= crackleDepth) {
            // Depths between settleDepth and crackleDepth change nothing, so a dent wavering
            // between 0.02 and 0.06 under a held finger crackles once, not on each swing.
            bead.armed = false;
            crackle(bead, now);
        }
    }
    writeMesh();
}

void CrunchBeads::crackle(Bead& bead, float now) {
    ++crackles_;
    bead.squash = 1.0f;
    // All beads share this clock and the same `now` within a frame, so once one has sounded, the
    // others in that frame find a gap of 0 and stay silent.
    if (now - lastSound_ >= soundInterval) {
        if (SoundManager* sound = detail::soundManager("CrunchBeads", soundWarned_)) {
            const platform::AudioSource* effects = sound->efxSource.get();
            // The sound setting mutes the effects source; the crackles keep quiet with it.
            if (effects == nullptr || effects->volume() > 0.0f) {
                const SoundManager::ClipList& clips = sound->crusher;
                SoundManager::Clip clip =
                    clips.empty()
                        ? sound->crusher1
                        : clips[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(clips.size())))];
                if (clip != nullptr) {
                    sound->PlayIndependentSoundRandomPitch(clip, minPitch, maxPitch);
                    // Set only when a clip was really played; a muted source or missing clip
                    // doesn't use up the interval.
                    lastSound_ = now;
                }
            }
        }
    }
    if (now - lastHaptic_ >= hapticInterval) {
        if (VibrationManager* haptics = detail::vibrationManager("CrunchBeads", vibrationWarned_)) {
            haptics->Vibratesoft();
            lastHaptic_ = now;
        }
    }
}

void CrunchBeads::writeMesh() {
    platform::MeshFilter* filter = beads.get();
    const std::size_t perBead = shape_.size();
    // The vertex count must match the bead blocks, or the offsets below would write into a mesh of
    // another layout.
    if (filter == nullptr || perBead == 0 || filter->mesh() == nullptr ||
        filter->mesh()->vertexCount() != static_cast<int>(perBead * beads_.size())) {
        return;
    }
    platform::Mesh& mesh = *filter->mesh();
    constexpr float kStill = 1e-6f;
    for (std::size_t b = 0; b < beads_.size(); ++b) {
        Bead& bead = beads_[b];
        // Compared with what was last drawn rather than with the previous frame, so very slow
        // drift adds up until it is written.
        if ((bead.centre - bead.drawnCentre).sqrMagnitude() < kStill * kStill &&
            std::abs(bead.squash - bead.drawnSquash) < kStill) {
            continue;
        }
        const std::span<Vector3> out = mesh.editVertices(static_cast<int>(b * perBead), static_cast<int>(perBead));
        const float flatten = kFlatten * bead.squash;
        const float widen = kWiden * bead.squash;
        for (std::size_t k = 0; k < perBead; ++k) {
            const Vector3 v = shape_[k];
            // Splits the shape vertex into a part along the normal, which shrinks, and the rest,
            // which widens. At squash 0.5 the factors are 0.75 and 1.125.
            const Vector3 along = bead.normal * Vector3::dot(v, bead.normal);
            out[k] = bead.centre + v - along * flatten + (v - along) * widen;
        }
        bead.drawnCentre = bead.centre;
        bead.drawnSquash = bead.squash;
    }
}

} // namespace slime
