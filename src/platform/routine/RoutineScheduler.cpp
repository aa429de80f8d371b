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

namespace {
constexpr double kClockTolerance = 1e-6;
}

struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    Ref<Component> owner;
    std::string name;
    std::coroutine_handle<Routine::promise_type> handle;
    std::uint64_t parent = 0; ///< the routine awaiting this one, if any
    bool running = false;
    bool done = false;
};

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() { stopEverything(); }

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
    return e.done ? 0 : e.id;
}

void RoutineScheduler::resume(Entry& e) {
    if (e.done || e.running) {
        return;
    }
    e.running = true;
    running_.push_back(&e);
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
    } else if (e.handle.done()) {
        finish(e);
    }
}

void RoutineScheduler::finish(Entry& e) {
    e.done = true;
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
        if (!e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
        // What it was awaiting goes with it.
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->parent == handle.id && !entries_[i]->done) {
                stop({entries_[i]->id});
            }
        }
    }
}

void RoutineScheduler::stopNamed(const Component& owner, std::string_view name) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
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

template <class Pred>
void RoutineScheduler::resumeWhere(Pred pred) {
    // Collect first, then resume: a routine that waits again in this pass is not resumed twice.
    std::vector<std::uint64_t> due;
    for (const auto& e : entries_) {
        if (!e->done && !e->running && e->handle && pred(e->handle.promise().wait)) {
            due.push_back(e->id);
        }
    }
    for (std::uint64_t id : due) {
        Entry* e = findEntry(id);
        if (e == nullptr || e->done) {
            continue;
        }
        Component* owner = e->owner.get();
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            stop({id});
            continue;
        }
        resume(*e);
    }
}

void RoutineScheduler::resumeFixedStep() {
    const std::uint64_t step = clock_.fixedStepCount;
    resumeWhere([step](const WaitState& w) { return w.kind == WaitKind::FixedStep && step > w.sinceStep; });
}

void RoutineScheduler::resumeDue() {
    const Clock& c = clock_;
    resumeWhere([&c](const WaitState& w) {
        if (c.frameCount <= w.sinceFrame) {
            return false;
        }
        switch (w.kind) {
        case WaitKind::GameSeconds:
            return c.gameTime + kClockTolerance >= w.until;
        case WaitKind::RealSeconds:
            return c.realTime + kClockTolerance >= w.until;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return !w.condition || w.condition();
        default:
            return false;
        }
    });
}

void RoutineScheduler::resumeEndOfFrame() {
    resumeWhere([](const WaitState& w) { return w.kind == WaitKind::EndOfFrame; });
    compact();
}

void RoutineScheduler::compact() {
    if (!running_.empty()) {
        return;
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->done && !e->running; });
}

} // namespace platform
