#pragma once

#include "platform/core/Time.h"

namespace platform {

// Placeholder until the tween module lands.
class TweenManager {
public:
    explicit TweenManager(const Clock& clock) : clock_(clock) {}
    void advance() {}
    void clear() {}

private:
    const Clock& clock_;
};

} // namespace platform
