/*
 * Supplies what the model builders share: a mesh cache, common primitives, part assembly, the
 * contact shadow and a layout for loose pieces. The primitives and the shadow disc go through the
 * same cache as the builders' own meshes, so all keys live in one namespace.
 */
#include "assets/workshop/ModelKit.h"

#include "assets/PrimitiveMeshes.h"
#include "assets/workshop/ShapeMeshes.h"
#include "assets/workshop/WorkshopMaterials.h"

#include <cmath>
#include <map>
#include <string>

namespace slime::assets::workshop::detail {

using platform::MeshPtr;
using platform::Vector3;

// C++ keeps the sign of the dividend in %, so `count` is added before the second %: -1 of 2 gives
// -1, then 1. `count` must be positive.
int variantIndex(int variant, int count) {
    return ((variant % count) + count) % count;
}

// The first `make` for a key decides its mesh, and later ones are not run, so different shapes
// need different keys. `make` is not kept after the call, so it may capture locals by reference.
MeshPtr sharedMesh(std::string_view key, const std::function<MeshPtr()>& make) {
    // std::less<> lets find compare a string_view directly, without building a std::string for
    // each lookup.
    static std::map<std::string, MeshPtr, std::less<>> cache;
    if (const auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    MeshPtr mesh = make();
    cache.emplace(std::string(key), mesh);
    return mesh;
}

MeshPtr sphere() {
    return sharedMesh("sphere", [] { return makeSphere(20, 14); });
}

MeshPtr smallSphere() {
    return sharedMesh("small sphere", [] { return makeSphere(12, 8); });
}

MeshPtr capsule() {
    return sharedMesh("capsule", [] { return makeCapsule(14, 4); });
}

// Materials are stored in the order given, which must match the mesh's sub-meshes.
PrefabPart part(std::string name, MeshPtr mesh, std::initializer_list<std::string_view> materials, Vector3 position,
                Vector3 rotation, Vector3 scale, int parent) {
    PrefabPart out{std::move(name), parent, std::move(mesh), {}, position, rotation, scale};
    for (const std::string_view m : materials) {
        out.materials.push_back(workshopMaterial(m));
    }
    return out;
}

// Only x and z of `centre` count; the disc stays at y 0.003, just above the ground, to avoid
// flicker between coplanar faces.
void addShadow(Prefab& prefab, float width, float depth, Vector3 centre) {
    const MeshPtr disc = sharedMesh("shadow", [] { return makeShadowDisc(); });
    prefab.add(part("shadow", disc, {mat::kShadow}, {centre.x, 0.003f, centre.z}, {}, {width, 1.0f, depth}));
}

// Fills a square grid layer by layer, starting at the -z edge, and keeps the points that `inside`
// accepts. The limit of 8 layers ends the search when few or none fit, so fewer than `count`
// places may come back.
std::vector<Vector3> piecePlaces(int count, float spacing, float layerHeight, float y, float extent,
                                 const std::function<bool(float, float)>& inside) {
    std::vector<Vector3> places;
    // Rounded up so the grid covers the extent: 0.3 at spacing 0.08 gives 4 cells each way, 9
    // columns. `spacing` must not be zero.
    const int cells = static_cast<int>(std::ceil(extent / spacing));
    for (int layer = 0; layer < 8 && static_cast<int>(places.size()) < count; ++layer) {
        // Odd layers move half a step in x and z, so their pieces rest over the gaps of the layer
        // below.
        const float shift = (layer % 2) * 0.5f * spacing;
        for (int row = -cells; row <= cells && static_cast<int>(places.size()) < count; ++row) {
            for (int column = -cells; column <= cells && static_cast<int>(places.size()) < count; ++column) {
                const float x = column * spacing + shift;
                const float z = row * spacing + shift;
                if (inside(x, z)) {
                    places.push_back({x, y + layer * layerHeight, z});
                }
            }
        }
    }
    return places;
}

} // namespace slime::assets::workshop::detail
