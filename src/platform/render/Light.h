#pragma once

// Lights and the scene's ambient light. A Light is a directional light: it shines along its object's
// forward (+z) with a colour times an intensity, from infinitely far away, so only its object's rotation
// matters. The lit shader uses one of them, the main light (the brightest enabled light on an active
// object; the first enabled of equals), plus RenderSettings' ambient colour on every lit surface.
//
//     auto* sun = GameObject::create("Sun")->addComponent<platform::Light>();
//     sun->transform().setEulerAngles({50, -30, 0}); // tipped down, from the upper left
//     platform::RenderSettings::setAmbientLight({0.45f, 0.45f, 0.5f, 1});
//
// A scene without any enabled light is lit by a soft default light from above and in front of the
// camera, so a forgotten light never leaves lit surfaces in the dark.
//
// The slime shader (ShaderKind::Slime) uses up to four lights, brightest first (lights()), so a
// scene can light its slime with a key, a fill and a rim light while other lit surfaces see the key.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace platform {

class Light final : public Component {
public:
    /// The brightest enabled light on an active object (the first enabled of equals); nullptr with none.
    static Light* main();
    /// Every enabled light on an active object, brightest first (ties in the order they were enabled),
    /// at most `limit` of them; the first is main().
    static std::vector<Light*> lights(std::size_t limit);

    /// The light's colour, white by default; alpha is ignored.
    Color color() const { return color_; }
    /// Sets the colour.
    void setColor(Color color) { color_ = color; }
    /// Multiplies the colour; 1 by default, values below 0 count as 0.
    float intensity() const { return intensity_; }
    /// Sets the intensity.
    void setIntensity(float intensity) { intensity_ = intensity; }
    /// The world direction the light travels in: its object's forward.
    Vector3 direction() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

/// Scene-wide render settings; back to their defaults after StaticReset::resetAll().
class RenderSettings {
public:
    /// Light added to every lit surface, a soft grey (0.42, 0.42, 0.46) by default.
    static Color ambientLight();
    /// Sets the ambient light (alpha ignored).
    static void setAmbientLight(Color color);
};

} // namespace platform
