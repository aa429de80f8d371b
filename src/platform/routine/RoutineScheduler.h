#pragma once

// Runs the timed routines of all components. Each routine belongs to a component (kept as a Ref) and
// carries the name it was started under, so it can be stopped by name. The engine resumes routines at
// the points of the frame their waits belong to; routines started or stopped while others resume are
// handled safely (a stopped routine is destroyed once it is no longer running).

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
struct Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();

    /// Takes the routine and runs it to its first wait; returns 0 if it already ended.
    RoutineHandle start(Component& owner, std::string name, Routine routine);
    void stop(RoutineHandle handle);
    void stopNamed(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    void stopEverything();
    bool isRunning(RoutineHandle handle) const;
    /// Routines alive (waiting or running).
    int count() const;

    /// Phase 3: routines waiting for a fixed step.
    void resumeFixedStep();
    /// Phase 5: timed, next-frame and condition waits that are over.
    void resumeDue();
    /// Phase 8: routines waiting for the end of the frame.
    void resumeEndOfFrame();

    /// Used by the awaitables: the clock, and starting a child of the routine now running.
    const Clock& clock() const { return clock_; }
    std::uint64_t startChild(Routine routine);

private:
    struct Entry;
    /// A routine waiting in one of the buckets; stale once the routine resumed or stopped since.
    struct Waiting {
        std::uint64_t id;
        std::uint64_t serial;
    };
    struct Timer {
        double until;
        std::uint64_t id;
        std::uint64_t serial;
    };

    void resume(Entry& e);
    void finish(Entry& e);
    void file(Entry& e);
    void compact();
    Entry* findEntry(std::uint64_t id) const;
    Entry* current(std::uint64_t id, std::uint64_t serial) const;
    void resumeAll(std::vector<Waiting>& due);
    void popTimers(std::vector<Timer>& heap, double now, std::vector<Waiting>& due);

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_; ///< sorted by id
    std::vector<Entry*> running_;
    // Waiting routines by what they wait for, so a frame touches only the routines that are due.
    std::vector<Timer> gameTimers_; ///< min-heaps on `until`
    std::vector<Timer> realTimers_;
    std::vector<Waiting> nextFrame_, conditions_, endOfFrame_, fixedStep_;
    std::uint64_t nextId_ = 1;
    bool anyDone_ = false;
};

} // namespace platform
