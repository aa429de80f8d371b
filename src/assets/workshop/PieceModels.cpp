#include "assets/workshop/PieceModels.h"

#include "assets/workshop/ModelKit.h"
#include "assets/workshop/ShapeMeshes.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <string>
#include <vector>

namespace slime::assets::workshop {

namespace {

using detail::part;
using detail::sharedMesh;
using platform::Mathf;
using platform::MeshPtr;
using platform::Vector2;
using platform::Vector3;

// A gem from its girdle outline: a table (the outline shrunk to `table`) on top, crown facets between
// table and girdle, and pavilion facets down to the culet. Heights in units of the piece size.
MeshPtr facetedGem(std::string name, const std::vector<Vector2>& girdle, float table) {
    constexpr float kCulet = 0.0f;
    constexpr float kGirdle = 0.45f;
    constexpr float kCrown = 0.72f;
    const float s = kPieceSize;
    Vector2 centre{};
    for (const Vector2& p : girdle) {
        centre = centre + p;
    }
    centre = Vector2{centre.x / girdle.size(), centre.y / girdle.size()};
    const Vector3 inside{centre.x * s, kGirdle * s, centre.y * s};
    const auto at = [&](Vector2 p, float scale, float y) {
        return Vector3{(centre.x + (p.x - centre.x) * scale) * s, y * s, (centre.y + (p.y - centre.y) * scale) * s};
    };
    MeshBuilder b;
    const std::size_t n = girdle.size();
    const Vector3 top{centre.x * s, kCrown * s, centre.y * s};
    const Vector3 culet{centre.x * s, kCulet * s, centre.y * s};
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = girdle[i];
        const Vector2 q = girdle[(i + 1) % n];
        // Table: a fan of flat triangles all facing straight up.
        b.flatTriangle(top, at(p, table, kCrown), at(q, table, kCrown), inside);
        // Crown: the quad from the table edge out to the girdle, split into two facets that tilt apart.
        b.flatTriangle(at(p, table, kCrown), at(p, 1.0f, kGirdle), at(q, 1.0f, kGirdle), inside);
        b.flatTriangle(at(p, table, kCrown), at(q, 1.0f, kGirdle), at(q, table, kCrown), inside);
        // Pavilion: long facets down to the point.
        b.flatTriangle(at(p, 1.0f, kGirdle), culet, at(q, 1.0f, kGirdle), inside);
    }
    return b.finish(std::move(name));
}

} // namespace

MeshPtr gemMesh(GemCut cut) {
    if (cut == GemCut::Heart) {
        return sharedMesh("gem heart", [] {
            // The heart outline's notch and point need more points than a round gem.
            return facetedGem("GemHeart", heartOutline(20), 0.55f);
        });
    }
    return sharedMesh("gem brilliant", [] {
        std::vector<Vector2> girdle;
        for (int i = 0; i < 10; ++i) {
            const float a = 2.0f * Mathf::kPi * static_cast<float>(i) / 10.0f;
            girdle.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
        }
        return facetedGem("GemBrilliant", girdle, 0.55f);
    });
}

MeshPtr starMesh() {
    return sharedMesh("star piece", [] {
        std::vector<Vector2> outline;
        for (const Vector2& p : starOutline(0.5f, 0.08f, 3)) {
            outline.push_back({p.x * kPieceSize, p.y * kPieceSize});
        }
        return makeExtrusion("StarPiece", outline,
                             {.height = 0.35f * kPieceSize, .bevel = 0.06f * kPieceSize, .bevelSegments = 1});
    });
}

MeshPtr cubeMesh() {
    return sharedMesh("cube piece", [] {
        MeshBuilder b;
        addRoundedBox(b, Vector3::one() * kPieceSize, 0.22f * kPieceSize, 1);
        MeshPtr mesh = b.finish("CubePiece");
        // Bottom at y 0 like every piece: shift up by half a side.
        for (Vector3& v : mesh->editVertices()) {
            v.y += 0.5f * kPieceSize;
        }
        mesh->recalculateBounds();
        return mesh;
    });
}

Prefab gem(GemCut cut, std::string_view material) {
    Prefab p{cut == GemCut::Heart ? "heart gem" : "gem", {}};
    p.add(part("body", gemMesh(cut), {material}));
    return p;
}

Prefab star(std::string_view material) {
    Prefab p{"star", {}};
    p.add(part("body", starMesh(), {material}));
    return p;
}

Prefab cube(std::string_view material) {
    Prefab p{"cube", {}};
    p.add(part("body", cubeMesh(), {material}));
    return p;
}

} // namespace slime::assets::workshop
