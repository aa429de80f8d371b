#pragma once

// Delayed calls by name: a component's named operation called after some seconds of game time,
// once or repeating. A call is never made in the frame that asked for it. Calls end with their
// component (destroyed) or when cancelled; they go on while the component is disabled or inactive.

#include "platform/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
struct Clock;

class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}

    void add(Component& owner, std::string name, double delay, double rate);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view name) const;
    bool isInvoking(const Component& owner) const;
    void clear() { calls_.clear(); }
    int count() const { return static_cast<int>(calls_.size()); }

    /// Phase 5: makes every call that is due, in the order they fall due (ties: the order asked).
    void runDue();

private:
    struct Call {
        std::uint64_t serial;
        Ref<Component> owner;
        std::string name;
        double at;
        double rate; ///< 0 for a single call
        std::uint64_t askedInFrame;
        bool cancelled = false;
    };
    const Clock& clock_;
    std::vector<Call> calls_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace platform
