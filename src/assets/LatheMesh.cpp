/*
 * Sweeps a profile in the (radius, height) plane around the y axis to make a mesh. Both lathes
 * take the walking direction on either side of a point, turn it into an outward normal and hand
 * the vertices to a mesh builder. makeLathe keeps those normals, while makeSmoothLathe shares
 * vertices across the seam and recomputes normals once every vertex has its final place. appendArc
 * supplies points for makeLathe's kind of profile.
 */
#include "assets/LatheMesh.h"

#include "assets/detail/MeshBuilder.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace slime::assets {

using platform::Color;
using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {

Vector2 direction(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = d.magnitude();
    // Coincident points give a zero vector instead of a division by almost nothing, and the lathes
    // then take the direction from the point's other side. Two points on one spot therefore split
    // the normals in makeLathe much as a crease does.
    return length > 1e-7f ? d / length : Vector2{0.0f, 0.0f};
}

// The outside lies to the right of the walking direction.
Vector2 rightOf(Vector2 tangent) {
    // Walking straight up, (0, 1), gives (1, 0), which points away from the axis.
    return {tangent.y, -tangent.x};
}

} // namespace

platform::MeshPtr makeLathe(std::string name, std::span<const ProfilePoint> profile, int segments) {
    assert(profile.size() >= 2 && segments >= 3);
    detail::MeshBuilder b;
    const std::size_t count = profile.size();
    // Distance walked to each point, so v follows length rather than point count: (0, 0), (0.5,
    // 0), (0.5, 1) give 0, 0.5, 1.5 and thus v = 0, 1/3, 1.
    std::vector<float> along(count, 0.0f);
    for (std::size_t i = 1; i < count; ++i) {
        along[i] = along[i - 1] + (profile[i].position - profile[i - 1].position).magnitude();
    }
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    // Each point gives one ring, a crease two: the ring that ends the segment before it and the one
    // that starts the segment after it. Rings are joined only along a segment.
    int previousRing = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 p = profile[i].position;
        const Vector2 in = i > 0 ? direction(profile[i - 1].position, p) : Vector2{0.0f, 0.0f};
        const Vector2 out = i + 1 < count ? direction(p, profile[i + 1].position) : Vector2{0.0f, 0.0f};
        const float v = along[i] / total;
        const auto makeRing = [&](Vector2 tangent) {
            const Vector2 n = rightOf(tangent);
            return detail::ring(b, segments, p.y, std::max(p.x, 0.0f), Vector3{n.x, 0.0f, n.x}, n.y, v,
                                profile[i].color);
        };
        // An end point has a segment on one side only, so its crease flag has no effect. With i >
        // 0 an earlier pass has already set previousRing.
        if (profile[i].crease && i > 0 && i + 1 < count) {
            const int closing = makeRing(in);
            detail::joinRings(b, previousRing, closing, segments);
            previousRing = makeRing(out);
            continue;
        }
        Vector2 tangent = in + out;
        // The two directions cancel where the profile doubles straight back, leaving nothing to
        // normalise; the outgoing direction is used then, or the incoming one if that is zero too.
        if (tangent.sqrMagnitude() < 1e-10f) {
            tangent = out.sqrMagnitude() > 0.0f ? out : in;
        }
        const int current = makeRing(tangent.normalized());
        if (previousRing >= 0) {
            detail::joinRings(b, previousRing, current, segments);
        }
        previousRing = current;
    }
    return b.finish(std::move(name));
}

platform::MeshPtr makeSmoothLathe(std::string name, std::span<const Vector2> profile, int segments,
                                  const std::function<Vector3(Vector3)>& shape) {
    assert(profile.size() >= 2 && segments >= 3);
    float widest = 0.0f;
    for (const Vector2 p : profile) {
        widest = std::max(widest, p.x);
    }
    widest = widest > 0.0f ? widest : 1.0f;
    detail::MeshBuilder b;
    std::vector<int> firsts;
    std::vector<bool> onAxis;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vector2 p = profile[i];
        const Vector2 in = i > 0 ? direction(profile[i - 1], p) : Vector2{0.0f, 0.0f};
        const Vector2 out = i + 1 < profile.size() ? direction(p, profile[i + 1]) : Vector2{0.0f, 0.0f};
        // Only a first guess, for winding the triangles; the real normals come from the faces.
        const Vector2 n = rightOf((in + out).sqrMagnitude() > 1e-10f ? (in + out).normalized() : out + in);
        const bool axis = p.x <= 1e-6f;
        // Points own either one vertex or `segments`, so the index of each point's first vertex
        // has to be remembered for the joining loop.
        firsts.push_back(b.vertexCount());
        onAxis.push_back(axis);
        for (int j = 0; j < (axis ? 1 : segments); ++j) {
            const float phi = 2.0f * Mathf::kPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 at{std::cos(phi) * p.x, p.y, std::sin(phi) * p.x};
            const Vector3 normal = Vector3{std::cos(phi) * n.x, n.y, std::sin(phi) * n.x};
            b.vertex(at, normal, {0.5f + 0.5f * at.x / widest, 0.5f + 0.5f * at.z / widest});
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const int a = firsts[i];
        const int c = firsts[i + 1];
        for (int j = 0; j < segments; ++j) {
            // The last column joins back to vertex 0. This works without a repeated seam because
            // the top-view uv has no jump there.
            const int k = (j + 1) % segments;
            // A stretch along the axis has no surface. With one end on the axis the strip becomes
            // a fan around that single vertex.
            if (onAxis[i] && onAxis[i + 1]) {
                continue;
            }
            if (onAxis[i]) {
                b.triangle(a, c + j, c + k);
            } else if (onAxis[i + 1]) {
                b.triangle(a + j, a + k, c);
            } else {
                b.quad(a + j, a + k, c + k, c + j);
            }
        }
    }
    platform::MeshPtr mesh = b.finish(std::move(name));
    // Shaping comes after the uv and triangles are set, so neither changes with it.
    if (shape) {
        for (Vector3& v : mesh->editVertices()) {
            v = shape(v);
        }
    }
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    return mesh;
}

void appendArc(std::vector<ProfilePoint>& out, Vector2 centre, float radius, float a0, float a1, int steps,
               Color color) {
    assert(steps >= 1);
    for (int i = 0; i <= steps; ++i) {
        // Both ends are included: 0 to 90 in 2 steps gives 0, 45 and 90. Rising angles make a
        // surface that faces away from the centre, falling ones a surface that faces toward it.
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::kDeg2Rad;
        out.push_back({centre + Vector2{std::cos(a), std::sin(a)} * radius, false, color});
    }
}

} // namespace slime::assets
