#include "assets/SlimeDome.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace slime::assets {

namespace {

using platform::Color;
using platform::Mathf;
using platform::Mesh;
using platform::MeshPtr;
using platform::Vector2;
using platform::Vector3;

// The profile is the superellipse t^p + (y / height)^p = 1 over t = distance from the centre as a
// fraction of the outline's radius. To space the rings evenly along the surface, the profile is
// sampled once and its arc length inverted: a grid step of 1 / resolution is a step of arc length.
class Profile {
public:
    Profile(float radius, float height, float flatness) : height_(height), flatness_(flatness) {
        float length = 0.0f;
        Vector2 previous{0.0f, height};
        arc_[0] = 0.0f;
        for (int k = 1; k < kSamples; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(kSamples - 1);
            const Vector2 point{t * radius, heightAt(t)};
            length += (point - previous).magnitude();
            arc_[static_cast<std::size_t>(k)] = length;
            previous = point;
        }
        for (float& s : arc_) {
            s /= length;
        }
    }

    // The profile parameter t at this fraction of the arc length from the centre to the rim.
    float tAtArc(float fraction) const {
        const auto it = std::lower_bound(arc_.begin(), arc_.end(), fraction);
        if (it == arc_.begin()) {
            return 0.0f;
        }
        if (it == arc_.end()) {
            return 1.0f;
        }
        const auto k = static_cast<int>(it - arc_.begin());
        const float s0 = *(it - 1);
        const float s1 = *it;
        const float blend = s1 > s0 ? (fraction - s0) / (s1 - s0) : 0.0f;
        return (static_cast<float>(k - 1) + blend) / static_cast<float>(kSamples - 1);
    }

    float heightAt(float t) const {
        const float rest = 1.0f - std::pow(Mathf::clamp01(t), flatness_);
        return height_ * std::pow(std::max(rest, 0.0f), 1.0f / flatness_);
    }

private:
    static constexpr int kSamples = 1024;
    float height_;
    float flatness_;
    std::array<float, kSamples> arc_{};
};

// The outline's radius in this direction: two slow waves, so the blob is irregular but never lumpy.
float outlineRadius(const SlimeDomeDef& def, float angle) {
    const float wave = 0.6f * std::sin(3.0f * angle + 1.3f) + 0.4f * std::sin(5.0f * angle + 0.4f);
    return def.radius * (1.0f + def.wobble * wave);
}

} // namespace

int slimeDomeVertexCount(int resolution) {
    return (resolution + 1) * (resolution + 1) + 4 * resolution + 1;
}

MeshPtr makeSlimeDome(const SlimeDomeDef& def) {
    assert(def.resolution >= 2 && def.radius > 0.0f && def.height > 0.0f && def.flatness >= 1.0f);
    const int n = def.resolution;
    const int side = n + 1;
    const Profile profile(def.radius, def.height, def.flatness);

    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    positions.reserve(static_cast<std::size_t>(slimeDomeVertexCount(n)));
    uv.reserve(positions.capacity());
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const float a = 2.0f * static_cast<float>(i) / static_cast<float>(n) - 1.0f;
            const float b = 2.0f * static_cast<float>(j) / static_cast<float>(n) - 1.0f;
            // Concentric square-to-disc map: each square ring becomes a circle with its vertices evenly
            // spread around it, so cells keep about one size everywhere (no pole, no pinched corner).
            float rho = 0.0f;
            float phi = 0.0f;
            if (std::fabs(a) >= std::fabs(b) && a != 0.0f) {
                rho = a;
                phi = 0.25f * Mathf::kPi * (b / a);
            } else if (b != 0.0f) {
                rho = b;
                phi = 0.5f * Mathf::kPi - 0.25f * Mathf::kPi * (a / b);
            }
            const float u = rho * std::cos(phi);
            const float v = rho * std::sin(phi);
            rho = std::fabs(rho);
            const bool onRim = i == 0 || j == 0 || i == n || j == n;
            const float angle = std::atan2(v, u);
            const float t = onRim ? 1.0f : profile.tAtArc(std::min(rho, 1.0f));
            const float r = outlineRadius(def, angle) * t;
            const float y = onRim ? 0.0f : profile.heightAt(t);
            positions.push_back({std::cos(angle) * r, y, std::sin(angle) * r});
            uv.push_back({0.5f * (a + 1.0f), 0.5f * (b + 1.0f)});
        }
    }
    const auto top = [side](int i, int j) { return j * side + i; };

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(n * n * 6 + 4 * n * 3));
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int p00 = top(i, j), p10 = top(i + 1, j), p01 = top(i, j + 1), p11 = top(i + 1, j + 1);
            // Each cell is split along the diagonal that points at the centre, so the cells squeezed
            // near the square's corners are cut along their long side and the pattern is symmetric.
            const bool mainDiagonal = (2 * i + 1 - n) * (2 * j + 1 - n) > 0;
            if (mainDiagonal) {
                triangles.insert(triangles.end(), {p00, p01, p11, p00, p11, p10});
            } else {
                triangles.insert(triangles.end(), {p10, p00, p01, p10, p01, p11});
            }
        }
    }

    // The rim walked once around the grid's edge, then copied as the bottom fan's ring.
    std::vector<int> rim;
    rim.reserve(static_cast<std::size_t>(4 * n));
    for (int i = 0; i < n; ++i) {
        rim.push_back(top(i, 0));
    }
    for (int j = 0; j < n; ++j) {
        rim.push_back(top(n, j));
    }
    for (int i = n; i > 0; --i) {
        rim.push_back(top(i, n));
    }
    for (int j = n; j > 0; --j) {
        rim.push_back(top(0, j));
    }
    const int centre = static_cast<int>(positions.size());
    positions.push_back(Vector3::zero());
    uv.push_back({0.5f, 0.5f});
    for (const int index : rim) {
        positions.push_back(positions[static_cast<std::size_t>(index)]);
        uv.push_back(uv[static_cast<std::size_t>(index)]);
    }
    const int ring = static_cast<int>(rim.size());
    for (int k = 0; k < ring; ++k) {
        int b = centre + 1 + k;
        int c = centre + 1 + (k + 1) % ring;
        const Vector3 face = Vector3::cross(positions[static_cast<std::size_t>(b)],
                                            positions[static_cast<std::size_t>(c)]); // centre is the origin
        if (face.y > 0.0f) {
            std::swap(b, c);
        }
        triangles.insert(triangles.end(), {centre, b, c});
    }

    auto mesh = std::make_shared<Mesh>("SlimeDome");
    const auto count = positions.size();
    mesh->setVertices(std::move(positions));
    mesh->setUv(std::move(uv));
    mesh->setColors(std::vector<Color>(count, Color::white()));
    mesh->setTriangles(std::move(triangles));
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    return mesh;
}

} // namespace slime::assets
