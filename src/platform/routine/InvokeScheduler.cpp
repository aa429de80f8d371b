/*
 * Keeps a list of operations to call later by name and calls those that are due. Cancelling only
 * marks entries, and runDue erases the marked ones. That pass first notes the serials of the due
 * calls, then looks each one up again, because the operations it calls may change the list.
 * Operations are found through the owner's table and called without arguments.
 */
#include "platform/routine/InvokeScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/routine/Operations.h"

#include <algorithm>

namespace platform {

void InvokeScheduler::add(Component& owner, std::string name, double delay, double rate) {
    calls_.push_back(
        {nextSerial_++, &owner, std::move(name), clock_.gameTime + std::max(0.0, delay), rate, clock_.frameCount});
}

void InvokeScheduler::cancel(const Component& owner, std::string_view name) {
    for (Call& c : calls_) {
        if (c.owner.id() == owner.id() && c.name == name) {
            c.cancelled = true;
        }
    }
}

void InvokeScheduler::cancelAll(const Component& owner) {
    for (Call& c : calls_) {
        if (c.owner.id() == owner.id()) {
            c.cancelled = true;
        }
    }
}

bool InvokeScheduler::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner.id() == owner.id() && c.name == name; });
}

bool InvokeScheduler::isInvoking(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner.id() == owner.id(); });
}

void InvokeScheduler::runDue() {
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
    struct Due {
        std::uint64_t serial;
        double at;
    };
    std::vector<Due> due;
    for (const Call& c : calls_) {
        // A call asked for in frame 40 with no delay is already due by the clock, but the frame
        // check holds it until frame 41.
        if (c.askedInFrame < clock_.frameCount && c.at <= clock_.gameTime + kClockTolerance) {
            due.push_back({c.serial, c.at});
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.serial < b.serial; });

    for (const Due& d : due) {
        // Look the call up again: an earlier call may have cancelled it or added others.
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.serial == d.serial; });
        if (it == calls_.end() || it->cancelled) {
            continue;
        }
        Component* owner = it->owner.get();
        if (owner == nullptr) {
            it->cancelled = true;
            continue;
        }
        const std::string name = it->name;
        // Done before the operation runs, so that a cancel from inside it holds and the iterator
        // is not used after the list may have grown. With a due time of 2.0, a rate of 0.5 and
        // game time 3.2, this pass calls once and moves the due time to 2.5, which the next
        // frame's pass finds due again.
        if (it->rate > 0) {
            it->at += it->rate; // at most one call per frame, keeping to the schedule
        } else {
            it->cancelled = true;
        }
        const OperationTable* table = owner->operations();
        const Operation* op = table != nullptr ? table->find(name) : nullptr;
        // An unknown name is passed over, and a repeating call stays scheduled all the same.
        if (op != nullptr) {
            std::vector<std::any> none;
            OperationResult result = op->call(*owner, none);
            if (result.routine.valid()) {
                owner->startRoutine(std::move(result.routine));
            }
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

} // namespace platform
