#pragma once

// A button that opens a web page (the studio's site, more games): Click shows the parental gate, and
// only a grown-up who passes it sends the player to the browser. The address is a setting of the scene;
// one that is not an http or https address shows no gate and writes platform::openUrl's error line.

#include "platform/core/Component.h"

#include <string>

namespace slime {

class URLButton : public platform::Component {
public:
    /// The page to open.
    std::string url;

    /// Bound to the button: the gate, then the page.
    void Click();
};

} // namespace slime
