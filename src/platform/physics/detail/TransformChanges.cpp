/*
 * Tells followers whether their transforms may have moved by comparing stored local values and
 * parents with the present ones. Each pass opens with beginPass; moved then checks the watch
 * itself and asks ancestorMoved about the chain above it, whose answers stay in a hash table for
 * the rest of the pass.
 */
#include "platform/physics/detail/TransformChanges.h"

#include <cstring>

namespace platform::detail {
namespace {

TransformChanges::Local localOf(const Transform& t) {
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

static_assert(sizeof(TransformChanges::Local) == 40, "ten packed floats");

// Bitwise, so a NaN that stays a NaN counts as unchanged instead of moving the shape every pass;
// branch-free, as it runs for every follower before every query.
inline bool same(const TransformChanges::Local& seen, const Transform& t) {
    const TransformChanges::Local now = localOf(t);
    // The 40 bytes are compared as five 64-bit words, so a change from 0 to -0 counts as a move.
    std::uint64_t a[5];
    std::uint64_t b[5];
    std::memcpy(a, &seen, sizeof(a));
    std::memcpy(b, &now, sizeof(b));
    return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3]) | (a[4] ^ b[4])) == 0;
}

} // namespace

void TransformChanges::beginPass() {
    ++pass_;
    // lastMoved_ is an answer for one pass only and must not carry over.
    lastKey_ = nullptr;
    // Entries of transforms nobody follows any more pile up as objects come and go; drop them now
    // and then, keeping those checked in the pass just ended.
    if (used_ > 64 && used_ > 4 * touched_) {
        // With 100 entries this runs when 24 or fewer were checked in the last pass.
        rebuild(entries_.size(), true);
    }
    touched_ = 0;
}

bool TransformChanges::moved(Watch& watch) {
    const Transform& t = *watch.transform;
    const Transform* parent = t.parent();
    bool moved = false;
    if (parent != watch.parent || !same(watch.local, t)) {
        watch.parent = parent;
        watch.local = localOf(t);
        moved = true;
    }
    // Ancestors are checked even if the watch itself changed; otherwise their entries could keep
    // old values and report the same change again next pass.
    if (parent != nullptr) {
        if (parent != lastKey_) {
            lastMoved_ = ancestorMoved(parent);
            lastKey_ = parent;
        }
        moved = moved || lastMoved_;
    }
    return moved;
}

void TransformChanges::settle(Watch& watch) {
    watch.parent = watch.transform->parent();
    watch.local = localOf(*watch.transform);
}

bool TransformChanges::ancestorMoved(const Transform* transform) {
    size_t i = findOrInsert(transform);
    if (entries_[i].pass == pass_) {
        return entries_[i].moved;
    }
    const Transform* parent = transform->parent();
    const bool above = parent != nullptr && ancestorMoved(parent);
    i = findOrInsert(transform); // the table may have grown meanwhile
    Entry& e = entries_[i];
    // A new entry (pass 0) has nothing to compare with, so it counts as moved.
    const bool moved = above || e.pass == 0 || e.parent != parent || !same(e.local, *transform);
    e.parent = parent;
    e.local = localOf(*transform);
    e.pass = pass_;
    e.moved = moved;
    ++touched_;
    return moved;
}

size_t TransformChanges::slotOf(const Transform* key) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(key);
    // The mask picks a slot evenly only because the capacity is a power of two: 64, then doubled.
    return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (entries_.size() - 1);
}

size_t TransformChanges::findOrInsert(const Transform* key) {
    // Keeping half the slots empty lets the probe below end. A table of 64 grows to 128 when a
    // call finds 32 in use, even if the key is already there.
    if (entries_.empty() || 2 * (used_ + 1) > entries_.size()) {
        rebuild(entries_.empty() ? 64 : entries_.size() * 2, false);
    }
    for (size_t i = slotOf(key);; i = (i + 1) & (entries_.size() - 1)) {
        if (entries_[i].key == key) {
            return i;
        }
        if (entries_[i].key == nullptr) {
            entries_[i] = Entry{key, nullptr, {}, 0, false};
            ++used_;
            return i;
        }
    }
}

void TransformChanges::rebuild(size_t capacity, bool keepOnlyRecent) {
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(capacity, Entry{});
    used_ = 0;
    for (const Entry& e : old) {
        // In pass 10 this keeps entries checked in pass 9 and drops older ones. The rest are
        // placed anew, since emptying single slots would break probe runs.
        if (e.key == nullptr || (keepOnlyRecent && e.pass + 1 < pass_)) {
            continue;
        }
        size_t i = slotOf(e.key);
        while (entries_[i].key != nullptr) {
            i = (i + 1) & (entries_.size() - 1);
        }
        entries_[i] = e;
        ++used_;
    }
}

} // namespace platform::detail
