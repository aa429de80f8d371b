/*
 * Keeps the ids of enabled lights in enabling order and works out the main light or a sorted list
 * afresh on each call, so changes of colour, intensity or activity need no notification. The
 * ambient colour is a separate global that a static reset restores.
 */
#include "platform/render/Light.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr Color kDefaultAmbient{0.42f, 0.42f, 0.46f, 1.0f};

Color& ambient() {
    static Color colour = kDefaultAmbient;
    return colour;
}

// Ids, as for cameras: an entry never outlives its light as a pointer would.
std::vector<ObjectId>& enabledLights() {
    static std::vector<ObjectId> list;
    return list;
}

// White at intensity 0.5 scores 1.5 and beats pure red at 1, which scores 1. Negative intensity
// scores 0.
float brightness(const Light& light) {
    const Color c = light.color();
    return std::max(light.intensity(), 0.0f) * (c.r + c.g + c.b);
}

} // namespace

PLATFORM_STATIC_RESET(RenderSettings_ambient) {
    ambient() = kDefaultAmbient;
}

Light* Light::main() {
    Light* best = nullptr;
    for (const ObjectId& id : enabledLights()) {
        auto* light = static_cast<Light*>(Object::resolve(id));
        // An id may no longer resolve, and an enabled light may sit under an inactive object; both
        // are passed over.
        if (light == nullptr || !light->gameObject().activeInHierarchy()) {
            continue;
        }
        // Strictly brighter, so the earlier enabled light wins a tie.
        if (best == nullptr || brightness(*light) > brightness(*best)) {
            best = light;
        }
    }
    return best;
}

std::vector<Light*> Light::lights(std::size_t limit) {
    std::vector<Light*> out;
    for (const ObjectId& id : enabledLights()) {
        auto* light = static_cast<Light*>(Object::resolve(id));
        if (light != nullptr && light->gameObject().activeInHierarchy()) {
            out.push_back(light);
        }
    }
    // Stable, so equals keep their enabling order and the first is the one main() picks.
    std::stable_sort(out.begin(), out.end(),
                     [](const Light* a, const Light* b) { return brightness(*a) > brightness(*b); });
    // Cut only after sorting, so the dimmest lights are the ones dropped.
    if (out.size() > limit) {
        out.resize(limit);
    }
    return out;
}

Vector3 Light::direction() const {
    return transform().forward();
}

void Light::onEnable() {
    enabledLights().push_back(id());
}

void Light::onDisable() {
    std::erase(enabledLights(), id());
}

Color RenderSettings::ambientLight() {
    return ambient();
}

void RenderSettings::setAmbientLight(Color color) {
    ambient() = color;
}

} // namespace platform
