#pragma once

// The project's readme as a data asset: an icon, a title and sections of text with an optional link.
// It documents the project for its developers and has no part in a run; nothing in the game reads it.

#include <string>
#include <vector>

namespace slime {

struct Readme {
    struct Section {
        std::string heading;
        std::string text;
        std::string linkText;
        std::string url;
    };

    /// The texture's name.
    std::string icon;
    std::string title;
    std::vector<Section> sections;
    /// Whether a viewer has laid the sections out.
    bool loadedLayout = false;
};

} // namespace slime
