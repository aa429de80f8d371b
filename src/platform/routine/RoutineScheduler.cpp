/*
 * Runs coroutines from one wait to the next. After each resume the routine is either finished or
 * filed in the bucket for its kind of wait, and the resume functions for the frame's phases
 * collect what is due from those buckets. Bucket items hold an id and a serial rather than a
 * pointer, so stopping a routine leaves its items behind to be dropped when they are next looked
 * at. Ended entries stay in the list, marked done, until compact erases them while no routine is
 * running.
 */
#include "platform/routine/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace detail {
extern RoutineScheduler* gActiveScheduler;
}


// Held by unique_ptr, so its address stays the same when entries_ grows; running_ and the
// references kept across a resume depend on that.
struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    Ref<Component> owner;
    std::string name;
    std::coroutine_handle<Routine::promise_type> handle;
    std::uint64_t parent = 0; ///< the routine awaiting this one, if any
    std::uint64_t serial = 0; ///< bumped at every resume; bucket items of older waits are stale
    bool running = false;
    bool done = false;
};

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

// A coroutine handle does not free its frame by itself, so the frames still alive have to be
// destroyed explicitly.
RoutineScheduler::~RoutineScheduler() {
    stopEverything();
}

RoutineScheduler::Entry* RoutineScheduler::findEntry(std::uint64_t id) const {
    // Entries are appended with rising ids and removed in place, so the list stays sorted.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<Entry>& e, std::uint64_t v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

RoutineHandle RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->handle = routine.release();
    Entry& e = *entry;
    // Listed before its first run, so that the routine can already be found by id if it stops
    // itself or awaits a child.
    entries_.push_back(std::move(entry));
    resume(e);
    return {e.id};
}

std::uint64_t RoutineScheduler::startChild(Routine routine) {
    assert(!running_.empty());
    Entry& parent = *running_.back();
    Component* owner = parent.owner.get();
    if (owner == nullptr || !routine.valid()) {
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->name = parent.name; // stopping the parent by name stops what it awaits too
    entry->handle = routine.release();
    entry->parent = parent.id;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    resume(e);
    // A child that ended in its first run gives 0, which tells the awaiting parent to go on
    // without suspending. In that case finish has not resumed the parent, because it is still
    // marked running.
    return e.done ? 0 : e.id;
}

void RoutineScheduler::resume(Entry& e) {
    if (e.done || e.running) {
        return;
    }
    e.running = true;
    // Makes older bucket items stale: an item filed with serial 3 no longer matches once this
    // resume raises the serial to 4.
    ++e.serial;
    running_.push_back(&e);
    // Resumes nest when a running routine starts another, so the previous scheduler is put back
    // afterwards instead of null.
    RoutineScheduler* saved = detail::gActiveScheduler;
    detail::gActiveScheduler = this;
    e.handle.promise().wait = {};
    e.handle.resume();
    detail::gActiveScheduler = saved;
    running_.pop_back();
    e.running = false;
    if (e.done) {
        // Stopped while it ran: its frame can go now that it is suspended.
        e.handle.destroy();
        e.handle = {};
        anyDone_ = true;
    } else if (e.handle.done()) {
        finish(e);
    } else {
        file(e);
    }
}

void RoutineScheduler::file(Entry& e) {
    const WaitState& w = e.handle.promise().wait;
    const Waiting item{e.id, e.serial};
    // The standard heap functions keep the greatest element in front, so the comparison is
    // reversed to bring up the earliest time: of 5, 3 and 8, the front is 3. popTimers has to use
    // the same order.
    auto byEarliest = [](const Timer& a, const Timer& b) { return a.until > b.until; };
    switch (w.kind) {
    case WaitKind::GameSeconds:
        gameTimers_.push_back({w.until, e.id, e.serial});
        std::push_heap(gameTimers_.begin(), gameTimers_.end(), byEarliest);
        break;
    case WaitKind::RealSeconds:
        realTimers_.push_back({w.until, e.id, e.serial});
        std::push_heap(realTimers_.begin(), realTimers_.end(), byEarliest);
        break;
    case WaitKind::NextFrame:
        nextFrame_.push_back(item);
        break;
    case WaitKind::Until:
        conditions_.push_back(item);
        break;
    case WaitKind::EndOfFrame:
        endOfFrame_.push_back(item);
        break;
    case WaitKind::FixedStep:
        fixedStep_.push_back(item);
        break;
    case WaitKind::None:
    case WaitKind::Routine:
        break; // a child's end resumes it
    }
}

// Gives the entry only if it is still suspended in the very wait the bucket item was filed for;
// otherwise null, and callers drop the item.
RoutineScheduler::Entry* RoutineScheduler::current(std::uint64_t id, std::uint64_t serial) const {
    Entry* e = findEntry(id);
    return e != nullptr && !e->done && !e->running && e->serial == serial && e->handle ? e : nullptr;
}

// Ends a routine that ran to completion and, if a parent is suspended on exactly this child,
// resumes it right away in the same phase. The child's frame is destroyed before the parent goes
// on.
void RoutineScheduler::finish(Entry& e) {
    e.done = true;
    anyDone_ = true;
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    if (e.parent != 0) {
        Entry* parent = findEntry(e.parent);
        if (parent != nullptr && !parent->done && !parent->running && parent->handle &&
            parent->handle.promise().wait.kind == WaitKind::Routine && parent->handle.promise().wait.child == e.id) {
            resume(*parent);
        }
    }
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (Entry* e = findEntry(handle.id)) {
        if (e->done) {
            return;
        }
        e->done = true;
        anyDone_ = true;
        // A frame may only be destroyed while suspended. For a running routine the done mark is
        // enough here, and resume destroys the frame once control comes back.
        if (!e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
        // What it was awaiting goes with it.
        for (size_t i = 0; i < entries_.size(); ++i) {
            // Each nested stop does the same for its own children: if A awaits B and B awaits C,
            // stopping A ends all three.
            if (entries_[i]->parent == handle.id && !entries_[i]->done) {
                stop({entries_[i]->id});
            }
        }
    }
}

void RoutineScheduler::stopNamed(const Component& owner, std::string_view name) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // Children carry their parent's owner and name, so they match too; those already ended
        // along with their parent are skipped by the done check.
        if (!e.done && e.owner.id() == owner.id() && e.name == name) {
            stop({e.id});
        }
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.done && e.owner.id() == owner.id()) {
            stop({e.id});
        }
    }
}

void RoutineScheduler::stopEverything() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->done) {
            stop({entries_[i]->id});
        }
    }
    compact();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    const Entry* e = findEntry(handle.id);
    return e != nullptr && !e->done;
}

int RoutineScheduler::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

void RoutineScheduler::resumeAll(std::vector<Waiting>& due) {
    // Resume in start order, whatever bucket each came from.
    std::sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) { return a.id < b.id; });
    for (const Waiting& w : due) {
        // Checked again for each item, since a routine resumed earlier in this loop may have
        // stopped this one.
        Entry* e = current(w.id, w.serial);
        if (e == nullptr) {
            continue;
        }
        Component* owner = e->owner.get();
        // An inactive object ends the routine rather than pausing it, and this is noticed only
        // when its wait is over.
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            stop({w.id});
            continue;
        }
        resume(*e);
    }
}

void RoutineScheduler::popTimers(std::vector<Timer>& heap, double now, std::vector<Waiting>& due) {
    auto byEarliest = [](const Timer& a, const Timer& b) { return a.until > b.until; };
    std::vector<Timer> notYet; // due by the clock but asked for in this very frame
    while (!heap.empty() && heap.front().until <= now + kClockTolerance) {
        std::pop_heap(heap.begin(), heap.end(), byEarliest);
        const Timer t = heap.back();
        heap.pop_back();
        Entry* e = current(t.id, t.serial);
        if (e == nullptr) {
            continue;
        }
        // A zero-second wait begun in frame 40 is due by the clock at once, but is held back here
        // until frame 41.
        if (e->handle.promise().wait.sinceFrame >= clock_.frameCount) {
            notYet.push_back(t);
        } else {
            due.push_back({t.id, t.serial});
        }
    }
    // Put back only after the loop; pushed back inside it, the same timer would come to the front
    // again and the loop would not end.
    for (const Timer& t : notYet) {
        heap.push_back(t);
        std::push_heap(heap.begin(), heap.end(), byEarliest);
    }
}

void RoutineScheduler::resumeFixedStep() {
    if (fixedStep_.empty()) {
        return;
    }
    std::vector<Waiting> due;
    std::vector<Waiting> keep;
    for (const Waiting& w : fixedStep_) {
        if (Entry* e = current(w.id, w.serial)) {
            (clock_.fixedStepCount > e->handle.promise().wait.sinceStep ? due : keep).push_back(w);
        }
    }
    // Replaced before anything resumes, so that routines which wait for a fixed step again are
    // added to the new list and kept for a later step.
    fixedStep_ = std::move(keep);
    resumeAll(due);
}

// Collects from all four buckets before resuming, so that start order holds across them and waits
// begun during the resumes are left for a later pass.
void RoutineScheduler::resumeDue() {
    std::vector<Waiting> due;
    popTimers(gameTimers_, clock_.gameTime, due);
    popTimers(realTimers_, clock_.realTime, due);
    if (!nextFrame_.empty() || !conditions_.empty()) {
        std::vector<Waiting> keepFrames;
        for (const Waiting& w : nextFrame_) {
            if (Entry* e = current(w.id, w.serial)) {
                (clock_.frameCount > e->handle.promise().wait.sinceFrame ? due : keepFrames).push_back(w);
            }
        }
        nextFrame_ = std::move(keepFrames);
        std::vector<Waiting> keepConditions;
        for (const Waiting& w : conditions_) {
            Entry* e = current(w.id, w.serial);
            if (e == nullptr) {
                continue;
            }
            const WaitState& state = e->handle.promise().wait;
            // The condition is not called in the frame the wait began. An empty one counts as met
            // from the next frame on.
            const bool met = clock_.frameCount > state.sinceFrame && (!state.condition || state.condition());
            (met ? due : keepConditions).push_back(w);
        }
        conditions_ = std::move(keepConditions);
    }
    if (!due.empty()) {
        resumeAll(due);
    }
}

void RoutineScheduler::resumeEndOfFrame() {
    if (!endOfFrame_.empty()) {
        // Routines that wait for the end of the frame again while resuming here wait for the next one.
        std::vector<Waiting> due;
        due.swap(endOfFrame_);
        resumeAll(due);
    }
    compact();
}

// Erasing frees entries that running_ and the resume calls in progress still refer to, so it waits
// until no routine is running. The remaining entries keep their order, which the binary search in
// findEntry needs.
void RoutineScheduler::compact() {
    if (!running_.empty() || !anyDone_) {
        return;
    }
    anyDone_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->done && !e->running; });
}

} // namespace platform
