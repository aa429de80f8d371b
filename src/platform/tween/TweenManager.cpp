#include "platform/tween/TweenManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenValues.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {
namespace {

// Process-wide, so a handle kept from an earlier engine never names a tween of a later one.
std::uint64_t gNextTweenId = 1;

void call(const std::shared_ptr<const std::function<void()>>& callback) {
    // A copy of the pointer keeps the function alive should it replace itself or kill its tween.
    if (const std::shared_ptr<const std::function<void()>> keep = callback) {
        (*keep)();
    }
}

void callUpdate(TweenState& s) {
    s.updating = true;
    call(s.onUpdate);
    s.updating = false;
}

ObjectId ownerId(const Object* o) {
    if (const auto* object = dynamic_cast<const GameObject*>(o)) {
        return object->id();
    }
    if (const auto* component = dynamic_cast<const Component*>(o)) {
        return component->gameObject().id();
    }
    return {};
}

// What killTarget matches: the object itself and, for a GameObject or its Transform, everything tied to
// that object or any of its components.
struct TargetKey {
    ObjectId id;
    ObjectId owner; ///< generation 0 when only the object itself matches
};

TargetKey keyOf(const Object& target) {
    const bool wholeObject =
        dynamic_cast<const GameObject*>(&target) != nullptr || dynamic_cast<const Transform*>(&target) != nullptr;
    return {target.id(), wholeObject ? ownerId(&target) : ObjectId{}};
}

bool matches(const TweenState& s, const TargetKey& key) {
    const Object* o = s.dead ? nullptr : s.target.get();
    return o != nullptr && (o->id() == key.id || (key.owner.generation != 0 && ownerId(o) == key.owner));
}

} // namespace

class TweenManager::PassScope {
public:
    explicit PassScope(TweenManager& manager) : manager_(manager) { ++manager_.passDepth_; }
    ~PassScope() {
        --manager_.passDepth_;
        manager_.removeDeadIfIdle();
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    TweenManager& manager_;
};

TweenManager::TweenManager(const Clock& clock) : clock_(clock) {}

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::add(std::unique_ptr<TweenState> state) {
    assert(state != nullptr);
    state->id = gNextTweenId++;
    state->createdGameTime = clock_.gameTime;
    state->createdRealTime = clock_.realTime;
    const TweenHandle handle(state->id);
    tweens_.push_back(std::move(state));
    return handle;
}

void TweenManager::advance() {
    PassScope scope(*this);
    // By index and to the growing end: callbacks may add tweens, which get their first update in this pass.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& s = *tweens_[i];
        if (!s.dead) {
            step(s);
        }
    }
}

void TweenManager::clear() {
    if (passDepth_ > 0) {
        for (auto& s : tweens_) {
            s->dead = true;
        }
    } else {
        tweens_.clear();
    }
}

void TweenManager::step(TweenState& s) {
    bool alive = true;
    Object* target = resolveTarget(s, alive);
    if (!alive) {
        s.dead = true;
        return;
    }
    const double now = s.realTime ? clock_.realTime : clock_.gameTime;
    const double created = s.realTime ? s.createdRealTime : s.createdGameTime;
    double elapsed = now - created - s.delay;
    if (!s.begun) {
        if (elapsed < -kClockTolerance) {
            return;
        }
        begin(s, target);
    }
    elapsed = std::max(0.0, elapsed);
    if (s.duration <= 0 || (s.loops >= 0 && elapsed + kClockTolerance >= s.duration * s.loops)) {
        finish(s, target);
        return;
    }
    const double round = std::floor((elapsed + kClockTolerance) / s.duration);
    const double intoRound = std::clamp(elapsed - round * s.duration, 0.0, s.duration);
    const auto played = static_cast<float>(intoRound / s.duration);
    const bool backward = s.loopType == LoopType::Yoyo && std::fmod(round, 2.0) == 1.0;
    // A backward round is the forward one played in reverse, so its curve is mirrored in time.
    writeTweenAt(s, target, evaluateEase(s.ease, backward ? 1 - played : played));
    callUpdate(s);
}

void TweenManager::begin(TweenState& s, Object* target) {
    readTweenStart(s, target);
    s.begun = true;
}

void TweenManager::finish(TweenState& s, Object* target) {
    s.finishing = true;
    const bool endsWhereItBegan = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
    writeTweenAt(s, target, endsWhereItBegan ? 0.0f : 1.0f);
    if (!s.updating) {
        callUpdate(s);
    }
    if (!s.dead) { // the update callback may have killed it without completing
        s.dead = true;
        call(s.onComplete);
    }
}

void TweenManager::kill(std::uint64_t id, bool complete) {
    TweenState* s = find(id);
    if (s == nullptr) {
        return;
    }
    if (s->finishing) {
        // Inside its final update callback: completing is under way, and a plain kill cancels the complete.
        s->dead = s->dead || !complete;
        return;
    }
    bool alive = true;
    Object* target = resolveTarget(*s, alive);
    if (!complete || !alive) {
        s->dead = true;
        removeDeadIfIdle();
        return;
    }
    PassScope scope(*this);
    if (!s->begun) {
        begin(*s, target);
    }
    finish(*s, target);
}

void TweenManager::killTarget(const Object& target, bool complete) {
    PassScope scope(*this);
    const TargetKey key = keyOf(target);
    // Only the tweens that exist now: ones created by completion callbacks survive.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        if (matches(*tweens_[i], key)) {
            kill(tweens_[i]->id, complete);
        }
    }
}

bool TweenManager::isTweening(const Object& target) const {
    const TargetKey key = keyOf(target);
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const std::unique_ptr<TweenState>& s) { return matches(*s, key); });
}

TweenState* TweenManager::find(std::uint64_t id) const {
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const std::unique_ptr<TweenState>& s, std::uint64_t key) { return s->id < key; });
    if (it == tweens_.end() || (*it)->id != id || (*it)->dead) {
        return nullptr;
    }
    return it->get();
}

int TweenManager::activeCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<TweenState>& s) { return !s->dead; }));
}

Object* TweenManager::resolveTarget(const TweenState& s, bool& alive) const {
    if (!s.tied) {
        alive = true;
        return nullptr;
    }
    Object* target = s.target.get();
    alive = target != nullptr;
    return target;
}

void TweenManager::removeDeadIfIdle() {
    if (passDepth_ == 0) {
        std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& s) { return s->dead; });
    }
}

} // namespace platform
