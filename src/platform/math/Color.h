#pragma once

// A linear RGBA colour with float channels, nominally 0..1 (values outside are kept, only toHex()
// clamps). Colours in content are written as hex: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// (1, 1, 1, 1).
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// (0, 0, 0, 1).
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// (1, 0, 0, 1).
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    /// (0, 1, 0, 1).
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    /// (0, 0, 1, 1).
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// (1, 1, 0, 1).
    static constexpr Color yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    /// (0, 1, 1, 1).
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    /// (1, 0, 1, 1).
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    /// (0.5, 0.5, 0.5, 1).
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// (0, 0, 0, 0): fully transparent black.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// All four channels straight from `from` (t <= 0) to `to` (t >= 1).
    static Color lerp(Color from, Color to, float t);

    /// The colour written as "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha 1
    /// when absent); nullopt for anything else, including a missing '#', a bad digit or another length.
    static std::optional<Color> parse(std::string_view text);
    /// "#RRGGBBAA", upper case, each channel clamped to [0, 1] and scaled to 0..255 rounding halves to even.
    std::string toHex() const;

    /// Exact channel equality.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Channel sum (alpha included, not clamped).
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
/// Channelwise product (tinting), alpha included.
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
/// Every channel, alpha included, times s.
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
/// Every channel, alpha included, times s.
constexpr Color operator*(float s, Color c) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}

/// True when every channel differs by at most eps.
inline bool approxEqual(Color x, Color y, float eps = 1e-5f) {
    return std::fabs(x.r - y.r) <= eps && std::fabs(x.g - y.g) <= eps && std::fabs(x.b - y.b) <= eps &&
           std::fabs(x.a - y.a) <= eps;
}

} // namespace platform
