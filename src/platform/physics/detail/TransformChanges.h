#pragma once

#include "platform/core/Transform.h"

#include <cstdint>
#include <vector>

namespace platform::detail {

/// Finds, once per pass, which followed transforms may have moved since the previous pass, without
/// computing a world pose. A transform's world pose is fixed by its own local position, rotation and
/// scale, its parent, and its parent's pose, so each watch keeps its own local values and parent, and
/// the ancestors (shared by many watches: the pieces of one box) are checked once per pass in a small
/// table keyed by their address. Keys are compared, never followed, so a dead ancestor's entry is
/// harmless: a new transform at the same address with the same values and parents has the same pose.
class TransformChanges {
public:
    struct Local {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    /// What one follower last saw of its transform.
    struct Watch {
        const Transform* transform = nullptr; ///< null: nothing to follow
        const Transform* parent = nullptr;
        Local local;
    };

    /// Starts a pass; each ancestor is checked at most once per pass.
    void beginPass();
    /// True when the watched transform may have moved since the previous pass (its own values, its
    /// parent or an ancestor changed); records what it sees. Only during a pass.
    bool moved(Watch& watch);
    /// Records the watched transform as it is now (after building from it or moving it by hand).
    static void settle(Watch& watch);

private:
    struct Entry {
        const Transform* key = nullptr;
        const Transform* parent = nullptr;
        Local local;
        std::uint32_t pass = 0; ///< 0: just inserted, never checked
        bool moved = false;
    };
    bool ancestorMoved(const Transform* transform);
    size_t slotOf(const Transform* key) const;
    size_t findOrInsert(const Transform* key);
    void rebuild(size_t capacity, bool keepOnlyRecent);

    std::vector<Entry> entries_; ///< open addressing, power-of-two size
    size_t used_ = 0;
    size_t touched_ = 0; ///< entries checked in the current pass
    std::uint32_t pass_ = 1;
    const Transform* lastKey_ = nullptr; ///< followers of one parent come in runs
    bool lastMoved_ = false;
};

} // namespace platform::detail
