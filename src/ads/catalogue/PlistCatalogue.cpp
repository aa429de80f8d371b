/*
 * Collects keys and values from a tagged text into two separate lists, then joins them by
 * position. The text is first cut into views at each opening tag, and each piece is judged by the
 * closing tags it contains. Nothing ties a key to its value except the order, so a skipped or
 * extra value moves every later pair.
 */
#include "ads/catalogue/PlistCatalogue.h"

#include <array>
#include <vector>

namespace slime::catalogue {
namespace {

// Matched literally, so a tag with attributes or a self-closing one such as <string/> does not cut
// the text.
constexpr std::array<std::string_view, 3> kOpenings = {"<key>", "<string>", "<integer>"};

/// The pieces between the openings, in order, empty ones included.
std::vector<std::string_view> split(std::string_view text) {
    // The pieces are views into `text`, which must outlive them. With n openings there are n + 1
    // pieces, the first being whatever precedes the first opening.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t matched = 0;
        if (text[at] == '<') {
            for (std::string_view opening : kOpenings) {
                if (text.compare(at, opening.size(), opening) == 0) {
                    matched = opening.size();
                    break;
                }
            }
        }
        if (matched > 0) {
            pieces.push_back(text.substr(start, at - start));
            at += matched;
            start = at;
        } else {
            at += 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string removeAll(std::string_view text, std::string_view marker) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, start)) {
        out.append(text.substr(start, at - start));
        start = at + marker.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // The last search must succeed, because a character that is not a space was found above.
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

bool contains(std::string_view text, std::string_view marker) {
    return text.find(marker) != std::string_view::npos;
}

} // namespace

PlistRead readPlistCatalogue(std::string_view text) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (std::string_view piece : split(text)) {
        if (contains(piece, "</key>")) {
            keys.push_back(trim(removeAll(piece, "</key>")));
        }
        // An empty `closing` marks a piece that ends no value, such as one that closes a key.
        const std::string_view closing = contains(piece, "</string>")    ? "</string>"
                                         : contains(piece, "</integer>") ? "</integer>"
                                                                         : "";
        if (closing.empty()) {
            continue;
        }
        // Removing just the closing tag would leave "</dict>" in the value, so the piece is cut at
        // its first "</": "7</integer></dict></plist>" gives "7".
        if (contains(piece, "</dict>")) {
            const size_t end = piece.find("</");
            if (end > 0) {
                values.push_back(trim(piece.substr(0, end)));
            }
        } else {
            values.push_back(trim(removeAll(piece, closing)));
        }
    }

    PlistRead read;
    // Keeps values[i] in range in the loop below. Surplus values at the end are ignored.
    if (values.size() < keys.size()) {
        read.error = std::to_string(keys.size()) + " keys but " + std::to_string(values.size()) + " values";
        return read;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        // emplace leaves an existing key alone and reports false, which is how a repeat is
        // noticed.
        if (!read.values.emplace(keys[i], values[i]).second) {
            // Keys come from the server: quote a bounded part of one.
            read.error = "the key '" + keys[i].substr(0, 80) + "' occurs twice";
            // A failed read hands out no partly filled map.
            read.values.clear();
            return read;
        }
    }
    read.ok = true;
    return read;
}

} // namespace slime::catalogue
