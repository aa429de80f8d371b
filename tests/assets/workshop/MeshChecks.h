#pragma once

// Geometry checks for closed procedural meshes: after welding vertices that share a position, every
// directed edge must occur once and its reverse once (closed, consistently wound), the enclosed volume
// must be positive with the front-face convention (faces outward), and every vertex normal must lie on
// the front side of the triangles it belongs to.

#include "platform/render/Mesh.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

namespace workshop_test {

struct MeshReport {
    int openEdges = 0;       ///< directed edges without their reverse
    int repeatedEdges = 0;   ///< directed edges used twice (a fold or a flipped triangle)
    double volume = 0.0;     ///< signed, positive when the faces point outward
    int backwardNormals = 0; ///< vertex normals facing away from their triangle
    std::string summary() const {
        std::ostringstream out;
        out << "open " << openEdges << ", repeated " << repeatedEdges << ", volume " << volume << ", backward normals "
            << backwardNormals;
        return out.str();
    }
};

inline MeshReport inspect(const platform::Mesh& mesh) {
    using Key = std::tuple<long, long, long>;
    const auto key = [](platform::Vector3 p) {
        constexpr double kGrid = 2e-5;
        return Key{std::lround(p.x / kGrid), std::lround(p.y / kGrid), std::lround(p.z / kGrid)};
    };
    std::map<Key, int> welded;
    std::vector<int> id;
    for (const platform::Vector3& v : mesh.vertices()) {
        id.push_back(welded.emplace(key(v), static_cast<int>(welded.size())).first->second);
    }
    MeshReport report;
    std::map<std::pair<int, int>, int> edges;
    const auto& t = mesh.triangles();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const int corner[3] = {t[i], t[i + 1], t[i + 2]};
        for (int k = 0; k < 3; ++k) {
            ++edges[{id[corner[k]], id[corner[(k + 1) % 3]]}];
        }
        const platform::Vector3 a = v[corner[0]], b = v[corner[1]], c = v[corner[2]];
        report.volume += platform::Vector3::dot(a, platform::Vector3::cross(b, c)) / 6.0;
        const platform::Vector3 face = platform::Vector3::cross(b - a, c - a);
        for (const int k : corner) {
            if (!n.empty() && platform::Vector3::dot(face, n[k]) <= 0.0f) {
                ++report.backwardNormals;
            }
        }
    }
    for (const auto& [edge, count] : edges) {
        if (count > 1) {
            ++report.repeatedEdges;
        }
        if (edges.find({edge.second, edge.first}) == edges.end()) {
            ++report.openEdges;
        }
    }
    return report;
}

/// True when the mesh is closed, consistently wound, outward and its normals agree.
inline bool isSoundSolid(const MeshReport& r) {
    return r.openEdges == 0 && r.repeatedEdges == 0 && r.volume > 0.0 && r.backwardNormals == 0;
}

} // namespace workshop_test
