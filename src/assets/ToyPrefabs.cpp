/*
 * Makes workshop models into small toys that can be created by name. registerToyPrefabs() passes
 * each name and model function to addToy(), which stores a factory in the PrefabLibrary. When the
 * factory runs it builds the model, drops its shadow, measures what is left, and hangs it scaled,
 * turned and centred under a root that carries the tag and the collider.
 */
#include "assets/ToyPrefabs.h"

#include "assets/workshop/FigureModels.h"
#include "assets/workshop/PieceModels.h"
#include "assets/workshop/Prefab.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "platform/core/GameObject.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <functional>
#include <string>

namespace slime::assets {

namespace workshop_models = slime::assets::workshop;
using platform::Vector3;

namespace {

// A toy lies in the slime, not on the table: its model's table shadow goes.
workshop_models::Prefab withoutShadow(workshop_models::Prefab prefab) {
    // Parts name their parent by index, so removing the shadow moves later parents down by one:
    // with the shadow at 2, a parent of 4 becomes 3. A negative index means the model has no
    // shadow.
    const int shadow = prefab.find("shadow");
    if (shadow < 0) {
        return prefab;
    }
    prefab.parts.erase(prefab.parts.begin() + shadow);
    for (workshop_models::PrefabPart& part : prefab.parts) {
        if (part.parent > shadow) {
            --part.parent;
        }
    }
    return prefab;
}

// The factory runs after this call has returned, so it captures name, turn and model by value.
void addToy(std::string name, platform::Quaternion turn, const std::function<workshop_models::Prefab()>& model) {
    platform::PrefabLibrary::add(name, [name, turn, model](platform::Transform* parent) {
        const workshop_models::Prefab prefab = withoutShadow(model());
        // Measured after the shadow is gone, so the shadow affects neither the scale nor the
        // centre.
        const platform::Bounds bounds = prefab.bounds();
        const Vector3 size = bounds.size();
        // The floor keeps the division below defined for a model without extent.
        const float largest = std::max({size.x, size.y, size.z, 0.001f});
        const float scale = kToySize / largest;

        platform::GameObject* root = platform::GameObject::create(name, parent);
        root->setTag("Toy");
        root->setLayer(0);
        auto* collider = root->addComponent<platform::SphereCollider>();
        // 0.6 of the size is a radius of 0.36, against 0.3 for half the toy's largest side.
        collider->setRadius(kToySize * 0.6f);
        platform::GameObject* body = workshop_models::instantiate(prefab, &root->transform());
        body->transform().setLocalScale(Vector3::one() * scale);
        body->transform().setLocalRotation(turn);
        // Scale and turn act about the model's origin, so the centre must be scaled and turned the
        // same way before it is cancelled. A centre of (0, 2, 0) at scale 0.1 without a turn gives
        // a position of (0, -0.2, 0).
        body->transform().setLocalPosition(turn * (bounds.center * -scale));
        return root;
    });
}

} // namespace

// The names must match kToyNames, which lists the toys for code that creates them by name.
void registerToyPrefabs(platform::Quaternion modelTurn) {
    using workshop_models::GemCut;
    addToy("ToyUnicorn", modelTurn, [] { return workshop_models::unicorn(); });
    addToy("ToyMermaid", modelTurn, [] { return workshop_models::mermaidTail(); });
    addToy("ToyButterfly", modelTurn, [] { return workshop_models::butterfly(); });
    addToy("ToyHeart", modelTurn, [] { return workshop_models::gem(GemCut::Heart, workshop_models::mat::kGemPink); });
    addToy("ToyGem", modelTurn,
           [] { return workshop_models::gem(GemCut::Brilliant, workshop_models::mat::kGemLilac); });
    addToy("ToyStar", modelTurn, [] { return workshop_models::star(workshop_models::mat::kGold); });
    addToy("ToyCube", modelTurn, [] { return workshop_models::cube(workshop_models::mat::kMint); });
    addToy("ToyHeartSky", modelTurn, [] { return workshop_models::gem(GemCut::Heart, workshop_models::mat::kGemSky); });
    addToy("ToyGemMint", modelTurn,
           [] { return workshop_models::gem(GemCut::Brilliant, workshop_models::mat::kGemMint); });
}

} // namespace slime::assets
