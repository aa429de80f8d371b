/*
 * Converts colours to and from hex text and blends them. parse() checks the prefix and length
 * before it reads digits through hexDigit(), then maps each byte to a float by dividing by 255.
 * toHex() goes the other way and writes alpha even when it is 1, so "#F80" comes back as
 * "#FF8800FF".
 */
#include "platform/math/Color.h"

#include "platform/math/Mathf.h"

namespace platform {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

Color Color::lerp(Color from, Color to, float t) {
    const float s = Mathf::clamp01(t);
    return {from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s, from.b + (to.b - from.b) * s,
            from.a + (to.a - from.a) * s};
}

std::optional<Color> Color::parse(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const std::size_t length = digits.size();
    // Checking the length here keeps the digit indexing in the loop within range.
    if (length != 3 && length != 4 && length != 6 && length != 8) {
        return std::nullopt;
    }
    const bool shortForm = length <= 4;
    const std::size_t channels = shortForm ? length : length / 2;
    // Alpha starts at 1 and keeps that value when the text has only three channels.
    float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        if (shortForm) {
            const int digit = hexDigit(digits[i]);
            if (digit < 0) {
                return std::nullopt;
            }
            // "#F80" means "#FF8800": each digit stands for itself repeated.
            value = digit * 17;
        } else {
            const int high = hexDigit(digits[2 * i]);
            const int low = hexDigit(digits[2 * i + 1]);
            // hexDigit() reports a bad character as -1, which must be caught before the two halves
            // are combined.
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            value = high * 16 + low;
        }
        values[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{values[0], values[1], values[2], values[3]};
}

std::string Color::toHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (const float channel : {r, g, b, a}) {
        // 0.5 scales to 127.5, which rounds to the even 128 and prints as "80". A NaN channel
        // passes through clamp01() and becomes 0 in roundToInt().
        const int value = Mathf::clamp(Mathf::roundToInt(Mathf::clamp01(channel) * 255.0f), 0, 255);
        hex += kDigits[value / 16];
        hex += kDigits[value % 16];
    }
    return hex;
}

} // namespace platform
