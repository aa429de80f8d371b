#pragma once

// The shared state behind WebRequest handles; the client and the handles hold it. Game code never
// includes this.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/web/WebRequest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::detail {

struct WebCallback {
    Ref<Component> owner;
    std::function<void(const WebResponse&)> fn;
};

struct WebRequestState {
    std::uint64_t id = 0;
    WebRequestKind kind = WebRequestKind::Text;
    WebLimits limits;
    /// The name a picture's texture gets.
    std::string textureName;
    bool done = false;
    WebResponse response;
    std::vector<WebCallback> callbacks;
    /// Set by cancel(); the client finishes the request at its next poll.
    bool cancelRequested = false;
};

} // namespace platform::detail
