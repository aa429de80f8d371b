/*
 * Turns a spline into tube geometry and replaces just the tail when it can. An update compares the
 * remembered mesh id, change count, matrix and spline revision with the current ones, then picks a
 * full or partial build. A build trims the mesh, gathers new rings, strips and caps in scratch
 * lists, and appends them in one go. The per-ring distances live as long as the kept rings,
 * because later rings and the end cap's indices continue from them.
 */
#include "platform/kits/TubeMeshBuilder.h"

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {

// The comparison is exact, so the smallest difference in one element counts as a new matrix and
// leads to a full rebuild.
bool sameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m));
}

} // namespace

TubeMeshBuilder::TubeMeshBuilder(TubeDef def) {
    setDef(def);
}

void TubeMeshBuilder::setDef(TubeDef def) {
    assert(def.sides >= 3 && def.samplesPerSegment >= 1);
    def_ = def;
    cos_.resize(static_cast<std::size_t>(def_.sides) + 1);
    sin_.resize(cos_.size());
    // Entry j is the angle j / sides of a full turn: 8 sides give 9 entries, with j = 2 at a
    // quarter turn.
    for (int j = 0; j <= def_.sides; ++j) {
        // The seam vertex repeats the first one exactly, so the tube closes without a crack.
        const float angle = j == def_.sides ? 0.0f : 2.0f * Mathf::kPi * static_cast<float>(j) / def_.sides;
        cos_[static_cast<std::size_t>(j)] = std::cos(angle);
        sin_[static_cast<std::size_t>(j)] = std::sin(angle);
    }
    // Rings already in the mesh may have another side count or spacing, so none of them can be
    // kept.
    built_ = false;
}

int TubeMeshBuilder::ringCountFor(int pointCount) const {
    // The extra ring closes the last segment: 3 points at 4 samples give 2 x 4 + 1 = 9 rings.
    return pointCount < 2 ? 0 : (pointCount - 1) * def_.samplesPerSegment + 1;
}

int TubeMeshBuilder::vertexCountFor(int pointCount) const {
    const int rings = ringCountFor(pointCount);
    if (rings == 0) {
        return 0;
    }
    // Each cap has a centre and one vertex per side, as many as a ring. With 9 rings, 8 sides and
    // caps that is 11 x 9 = 99.
    return (rings + (def_.caps ? 2 : 0)) * (def_.sides + 1);
}

int TubeMeshBuilder::triangleCountFor(int pointCount) const {
    const int rings = ringCountFor(pointCount);
    if (rings == 0) {
        return 0;
    }
    return (rings - 1) * def_.sides * 2 + (def_.caps ? 2 * def_.sides : 0);
}

Vector3 TubeMeshBuilder::toMeshPoint(Vector3 p) const {
    return toMeshIdentity_ ? p : toMesh_.multiplyPoint3x4(p);
}

Vector3 TubeMeshBuilder::toMeshDirection(Vector3 d) const {
    // The matrix may carry scale, so the result is brought back to unit length.
    return toMeshIdentity_ ? d : toMesh_.multiplyVector(d).normalized();
}

int TubeMeshBuilder::firstAffectedSegment(const Spline& spline, int changedPoint) const {
    // A Catmull-Rom segment s is shaped by points s - 1 .. s + 2, a linear one by s and s + 1.
    const int reach = spline.type() == SplineType::CatmullRom ? 2 : 1;
    // Appending point 10 to a Catmull-Rom spline gives segment 8: it used to end on a phantom
    // point, which the new point replaces. The clamp covers changes at the first points.
    return std::max(0, changedPoint - reach);
}

void TubeMeshBuilder::update(const Spline& spline, Mesh& mesh, const Matrix4x4& toMesh) {
    // A partial build cuts the mesh at computed offsets, so it needs the mesh exactly as the last
    // build left it, with the kept vertices made by the same matrix.
    const bool fresh =
        !built_ || mesh.id() != meshId_ || mesh.changeCount() != meshChange_ || !sameMatrix(toMesh, toMesh_);
    if (fresh) {
        rebuild(spline, mesh, toMesh);
        return;
    }
    const int changed = spline.firstPointChangedSince(builtRevision_);
    if (changed >= spline.pointCount()) {
        builtRevision_ = spline.revision();
        lastRebuiltSegment_ = -1;
        return;
    }
    buildFrom(spline, mesh, firstAffectedSegment(spline, changed));
}

void TubeMeshBuilder::rebuild(const Spline& spline, Mesh& mesh, const Matrix4x4& toMesh) {
    toMesh_ = toMesh;
    toMeshIdentity_ = sameMatrix(toMesh, Matrix4x4::identity());
    buildFrom(spline, mesh, 0);
}

void TubeMeshBuilder::buildFrom(const Spline& spline, Mesh& mesh, int segment) {
    const int ringVertices = def_.sides + 1;
    const int capVertices = def_.caps ? ringVertices : 0;
    const int capIndices = def_.caps ? def_.sides * 3 : 0;
    const int rings = ringCountFor(spline.pointCount());
    int firstRing = segment * def_.samplesPerSegment;
    // Besides a first build or a start at ring 0, a full build is needed when either the old or
    // new tube has no rings, or when the start lies beyond the rings already built.
    const bool full =
        !built_ || firstRing == 0 || builtRings_ < 2 || rings < 2 || firstRing >= builtRings_ || mesh.id() != meshId_;

    positions_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    indices_.clear();

    if (full) {
        firstRing = 0;
        mesh.clear();
        ringDistance_.clear();
        if (rings >= 2 && def_.caps) {
            appendCap(spline, false);
        }
    } else {
        // Keep the strips whose two rings both stay, then drop the rest and the end cap.
        mesh.truncateTriangles(capIndices + (firstRing - 1) * def_.sides * 6);
        mesh.truncateVertices(capVertices + firstRing * ringVertices);
        ringDistance_.resize(static_cast<std::size_t>(firstRing));
    }

    if (rings >= 2) {
        // The 2 added rings leave room for both caps.
        const auto newVertices = static_cast<std::size_t>((rings - firstRing + 2) * ringVertices);
        positions_.reserve(newVertices);
        normals_.reserve(newVertices);
        colors_.reserve(newVertices);
        uv_.reserve(newVertices);
        indices_.reserve(static_cast<std::size_t>((rings - firstRing + 2) * def_.sides * 6));
        appendRings(spline, firstRing, rings - firstRing);
        // Starts one ring early, because the strip joining the last kept ring to the first new one
        // was dropped too.
        for (int r = std::max(firstRing - 1, 0); r < rings - 1; ++r) {
            const int a = capVertices + r * ringVertices;
            const int b = a + ringVertices;
            for (int j = 0; j < def_.sides; ++j) {
                indices_.push_back(a + j);
                indices_.push_back(a + j + 1);
                indices_.push_back(b + j);
                indices_.push_back(a + j + 1);
                indices_.push_back(b + j + 1);
                indices_.push_back(b + j);
            }
        }
        if (def_.caps) {
            appendCap(spline, true);
        }
        mesh.appendVertices(positions_, normals_, colors_, uv_);
        mesh.appendTriangles(indices_);
    }

    builtRings_ = rings;
    builtRevision_ = spline.revision();
    meshId_ = mesh.id();
    // Must be read after the appends: the count has to include this build's own edits, or the next
    // update would take them for someone else's and rebuild everything.
    meshChange_ = mesh.changeCount();
    built_ = true;
    lastRebuiltSegment_ = full ? 0 : segment;
}

void TubeMeshBuilder::appendRings(const Spline& spline, int firstRing, int ringCount) {
    const int samples = def_.samplesPerSegment;
    const int segments = spline.segmentCount();
    Vector3 previousCenter;
    // Distance carries on from the last kept ring, whose centre is evaluated again. For firstRing
    // 32 at 4 samples, ring 31 is segment 7 at u = 0.75.
    if (firstRing > 0) {
        const int s = (firstRing - 1) / samples;
        previousCenter = toMeshPoint(
            spline.evaluateSegment(s, static_cast<float>((firstRing - 1) - s * samples) / samples).position);
    }
    for (int r = firstRing; r < firstRing + ringCount; ++r) {
        // The last ring has no segment of its own. With 10 segments of 4 samples, ring 40 is held
        // to segment 9, where u becomes 4 / 4 = 1.
        const int s = std::min(r / samples, segments - 1);
        const float u = static_cast<float>(r - s * samples) / static_cast<float>(samples);
        const SplineSample sample = spline.evaluateSegment(s, u);
        // Direction and normal are perpendicular unit vectors, so side and normal span the ring's
        // plane and out below has unit length.
        const Vector3 side = Vector3::cross(sample.direction, sample.normal);
        const float radius = sample.size * def_.sizeScale;
        const Vector3 center = toMeshPoint(sample.position);
        const float distance = r == 0 ? 0.0f : ringDistance_.back() + Vector3::distance(previousCenter, center);
        ringDistance_.push_back(distance);
        previousCenter = center;
        const float v = distance * def_.uvPerUnitLength;
        for (int j = 0; j <= def_.sides; ++j) {
            const Vector3 out =
                sample.normal * cos_[static_cast<std::size_t>(j)] + side * sin_[static_cast<std::size_t>(j)];
            // The offset is applied in spline space before conversion, so scale in the matrix also
            // changes the tube's thickness.
            positions_.push_back(toMeshPoint(sample.position + out * radius));
            normals_.push_back(toMeshDirection(out));
            colors_.push_back(sample.color);
            uv_.push_back({static_cast<float>(j) / def_.sides, v});
        }
    }
}

void TubeMeshBuilder::appendCap(const Spline& spline, bool atEnd) {
    const SplineSample sample =
        atEnd ? spline.evaluateSegment(spline.segmentCount() - 1, 1.0f) : spline.evaluateSegment(0, 0.0f);
    const Vector3 side = Vector3::cross(sample.direction, sample.normal);
    const float radius = sample.size * def_.sizeScale;
    const Vector3 facing = toMeshDirection(atEnd ? sample.direction : -sample.direction);
    // Cap vertices are placed after what is already in the scratch list; its indices are absolute, so
    // the start cap (first in a full build) begins at 0 and the end cap right after the last ring.
    const int ringVertices = def_.sides + 1;
    const int capVertices = ringVertices;
    // The end cap counts the rings from ringDistance_, so it must be added after appendRings.
    const int center = atEnd ? capVertices + static_cast<int>(ringDistance_.size()) * ringVertices : 0;
    positions_.push_back(toMeshPoint(sample.position));
    // Cap vertices are separate from the ring's, since they need one flat normal along the tube
    // instead of outward ones.
    normals_.push_back(facing);
    colors_.push_back(sample.color);
    uv_.push_back({0.5f, 0.5f});
    for (int j = 0; j < def_.sides; ++j) {
        const float c = cos_[static_cast<std::size_t>(j)];
        const float s = sin_[static_cast<std::size_t>(j)];
        positions_.push_back(toMeshPoint(sample.position + (sample.normal * c + side * s) * radius));
        normals_.push_back(facing);
        colors_.push_back(sample.color);
        uv_.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int j = 0; j < def_.sides; ++j) {
        const int a = center + 1 + j;
        // The cap's rim has no repeated seam vertex, so the last side wraps round: with 8 sides, j
        // = 7 pairs with the first rim vertex.
        const int b = center + 1 + (j + 1) % def_.sides;
        if (atEnd) {
            indices_.insert(indices_.end(), {center, a, b});
        } else {
            // The two caps face opposite ways, so the start cap's winding is reversed.
            indices_.insert(indices_.end(), {center, b, a});
        }
    }
}

} // namespace platform
