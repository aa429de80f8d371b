#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace platform::detail {

/// Two colliders touching: `first` is the trigger (the lower id when both are triggers).
struct TriggerPair {
    ObjectId first;
    ObjectId second;
};

/// A trigger call to deliver: enter or exit of the pair, to one or both of its sides.
struct TriggerEvent {
    bool enter = true;
    ObjectId first;
    ObjectId second;
    bool toFirst = true;
    bool toSecond = true;
};

/// The set of trigger contacts, by collider ids: which pairs touch and which of their two sides have
/// been told of the enter. It never calls the game; the world turns its events into calls. An exit goes
/// only to the sides that heard the enter.
class TriggerContacts {
public:
    /// Replaces the touching pairs with this step's (duplicates allowed) and returns the changes: an exit
    /// for every told pair that no longer touches, then an enter for every new pair, each in id order.
    std::vector<TriggerEvent> update(std::vector<TriggerPair> touching);
    /// Ends every contact of this collider at once; returns an exit for each that any side was told of.
    std::vector<TriggerEvent> endContactsOf(ObjectId collider);
    /// Notes that one side is being told of the enter; false when the pair no longer touches or that
    /// side was told already.
    bool enterSide(ObjectId first, ObjectId second, bool firstSide);
    /// True while the pair touches.
    bool touching(ObjectId first, ObjectId second) const { return find(first, second) != nullptr; }
    /// Forgets, without events, every contact for which pred(first, second) is true.
    template <class Pred>
    void forgetIf(Pred pred) {
        std::erase_if(contacts_, [&](const Contact& c) { return pred(c.first, c.second); });
    }
    /// Number of touching pairs.
    int size() const { return static_cast<int>(contacts_.size()); }

private:
    struct Contact {
        std::uint64_t lo;
        std::uint64_t hi;
        ObjectId first;
        ObjectId second;
        bool toldFirst;
        bool toldSecond;
    };
    static std::uint64_t key(ObjectId id) { return (std::uint64_t(id.index) << 32) | id.generation; }
    const Contact* find(ObjectId first, ObjectId second) const;

    std::vector<Contact> contacts_; ///< sorted by (lo, hi)
};

} // namespace platform::detail
