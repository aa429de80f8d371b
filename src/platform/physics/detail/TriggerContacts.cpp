/*
 * Keeps the touching pairs sorted by their two keys and turns changes between updates into enter
 * and exit events. update merges the new list with the old one; enterSide marks a side as told,
 * and a contact with no told side ends without an exit. find relies on the sort order, which
 * update and endContactsOf both preserve.
 */
#include "platform/physics/detail/TriggerContacts.h"

#include <algorithm>
#include <tuple>

namespace platform::detail {

std::vector<TriggerEvent> TriggerContacts::update(std::vector<TriggerPair> touching) {
    std::vector<Contact> now;
    now.reserve(touching.size());
    for (const TriggerPair& p : touching) {
        const std::uint64_t a = key(p.first);
        const std::uint64_t b = key(p.second);
        // Ordering the keys makes (A, B) and (B, A) one contact: keys 7 and 3 give lo 3 and hi 7
        // either way. Both sides start untold.
        now.push_back({std::min(a, b), std::max(a, b), p.first, p.second, false, false});
    }
    auto order = [](const Contact& x, const Contact& y) { return std::tie(x.lo, x.hi) < std::tie(y.lo, y.hi); };
    auto same = [](const Contact& x, const Contact& y) { return x.lo == y.lo && x.hi == y.hi; };
    std::sort(now.begin(), now.end(), order);
    now.erase(std::unique(now.begin(), now.end(), same), now.end());

    std::vector<TriggerEvent> exits;
    std::vector<TriggerEvent> enters;
    size_t i = 0;
    size_t j = 0;
    // Walks both sorted lists together: old (1,2), (1,5) against new (1,5), (2,3) ends (1,2),
    // carries (1,5) over and enters (2,3).
    while (i < contacts_.size() || j < now.size()) {
        if (j == now.size() || (i < contacts_.size() && order(contacts_[i], now[j]))) {
            const Contact& gone = contacts_[i];
            if (gone.toldFirst || gone.toldSecond) {
                exits.push_back({false, gone.first, gone.second, gone.toldFirst, gone.toldSecond});
            }
            ++i;
        } else if (i == contacts_.size() || order(now[j], contacts_[i])) {
            enters.push_back({true, now[j].first, now[j].second, true, true});
            ++j;
        } else {
            now[j] = contacts_[i]; // still touching: keep its order of sides and what they were told
            ++i;
            ++j;
        }
    }
    contacts_ = std::move(now);
    // Exits come before enters in the result.
    exits.insert(exits.end(), enters.begin(), enters.end());
    return exits;
}

std::vector<TriggerEvent> TriggerContacts::endContactsOf(ObjectId collider) {
    std::vector<TriggerEvent> exits;
    // Removal leaves the other contacts in order, and update will not report these exits again.
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.first != collider && c.second != collider) {
            return false;
        }
        if (c.toldFirst || c.toldSecond) {
            exits.push_back({false, c.first, c.second, c.toldFirst, c.toldSecond});
        }
        return true;
    });
    return exits;
}

// The pointer holds only until update or endContactsOf next changes the list.
const TriggerContacts::Contact* TriggerContacts::find(ObjectId first, ObjectId second) const {
    const std::uint64_t a = key(first);
    const std::uint64_t b = key(second);
    const Contact probe{std::min(a, b), std::max(a, b), {}, {}, false, false};
    const auto it = std::lower_bound(contacts_.begin(), contacts_.end(), probe, [](const Contact& x, const Contact& y) {
        return std::tie(x.lo, x.hi) < std::tie(y.lo, y.hi);
    });
    return it != contacts_.end() && it->lo == probe.lo && it->hi == probe.hi ? &*it : nullptr;
}

bool TriggerContacts::enterSide(ObjectId first, ObjectId second, bool firstSide) {
    auto* c = const_cast<Contact*>(find(first, second));
    if (c == nullptr) {
        return false;
    }
    // firstSide means the first side as stored, which may be the second argument, since find
    // ignores their order.
    bool& told = firstSide ? c->toldFirst : c->toldSecond;
    if (told) {
        return false;
    }
    told = true;
    return true;
}

} // namespace platform::detail
