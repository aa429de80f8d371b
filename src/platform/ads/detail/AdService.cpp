/*
 * Holds the simulated network's shared state and the queue through which its outcomes reach the
 * game. deliverLater() stamps a callback with a due time, the current frame and a serial number,
 * and makes sure a pump component exists. The pump's update() calls runDue(), which runs what has
 * fallen due in a fixed order. The remaining functions record requests, write events and pass
 * focus changes to the engine's input.
 */
#include "platform/ads/detail/AdService.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"

#include <algorithm>

namespace platform::ads::detail {
namespace {

// Same tolerance as the engine's own waits, so a 0.5 s delay is over after 30 frames of 1/60 s.
constexpr double kClockTolerance = 1e-6;

// Runs only when both conditions hold: the real-time clock has reached `due`, and the frame count
// has passed `afterFrame`. `serial` only breaks ties.
struct Delivery {
    double due = 0;
    std::uint64_t afterFrame = 0;
    std::uint64_t serial = 0;
    std::function<void()> deliver;
};

struct Queue {
    std::vector<Delivery> pending;
    std::uint64_t nextSerial = 1;
    Ref<GameObject> pump;
};

Queue& queue() {
    static Queue q;
    return q;
}

// Works in two passes: due entries are first moved out of the queue, then run. A handler may call
// deliverLater(), which appends to `pending` and could invalidate the iterators if handlers ran
// inside the first loop.
void runDue() {
    const Engine* engine = Engine::currentOrNull();
    if (engine == nullptr) {
        return;
    }
    const double now = engine->clock().realTime;
    const std::uint64_t frame = engine->clock().frameCount;
    std::vector<Delivery>& pending = queue().pending;
    std::vector<Delivery> due;
    for (auto it = pending.begin(); it != pending.end();) {
        // The strict frame test keeps an outcome from arriving in the frame that queued it: with
        // no delay in frame 10 the time test passes at once, but 10 < 10 fails, so it runs in
        // frame 11.
        if (it->due <= now + kClockTolerance && it->afterFrame < frame) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // After one long frame several entries can be due together: delays of 0.25 and 0.1 queued in
    // the same frame run as 0.1, then 0.25. std::sort is not stable, so equal times need the
    // serial to keep their queued order.
    std::sort(due.begin(), due.end(), [](const Delivery& a, const Delivery& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    // Outcomes queued by these handlers are for later frames, so this pass ends.
    for (Delivery& d : due) {
        d.deliver();
    }
}

// The network's answers arrive through the frame like any other main-thread work: a component on an
// object that survives scene loads, made on first use in whichever engine runs now.
class AdServicePump final : public Component {
protected:
    void update() override { runDue(); }
    // The engine is going away with everything queued for its ads.
    void onDestroy() override { queue().pending.clear(); }
};

// Without an engine no pump is made; the queued entry then waits until a later deliverLater() call
// finds an engine.
void ensurePump() {
    Queue& q = queue();
    if (q.pump) {
        return;
    }
    Engine* engine = Engine::currentOrNull();
    if (engine == nullptr) {
        return;
    }
    GameObject* object = engine->createObject("SimulatedAdsService", engine->persistentScene(), nullptr);
    object->addComponent<AdServicePump>();
    q.pump = object;
}

std::string describe(const RequestConfiguration& c) {
    return std::string("child-directed=") + tagName(c.tagForChildDirectedTreatment) +
           " rating=" + ratingName(c.maxAdContentRating);
}

} // namespace

// Built on first use. reset() assigns new contents to the same object, so a reference to the state
// stays good across resets, while pointers into its lists do not.
ServiceState& service() {
    static ServiceState state;
    return state;
}

std::shared_ptr<AdCore> makeCore(AdKind kind, std::string adUnitId) {
    auto core = std::make_shared<AdCore>();
    core->id = service().nextId++;
    core->kind = kind;
    core->adUnitId = std::move(adUnitId);
    return core;
}

void deliverLater(double delaySeconds, std::function<void()> deliver) {
    ensurePump();
    const Engine* engine = Engine::currentOrNull();
    Delivery d;
    // Without an engine the time base is 0, so a delay of 0.1 falls due when the clock of the
    // engine that later pumps the queue reads 0.1. Negative delays count as zero.
    d.due = (engine != nullptr ? engine->clock().realTime : 0.0) + std::max(0.0, delaySeconds);
    d.afterFrame = engine != nullptr ? engine->clock().frameCount : 0;
    d.serial = queue().nextSerial++;
    d.deliver = std::move(deliver);
    queue().pending.push_back(std::move(d));
}

void writeEvent(AdKind kind, std::string_view what, std::string_view detail) {
    std::string text = std::string("ad ") + kindName(kind) + " " + std::string(what);
    if (!detail.empty()) {
        text += " ";
        text += detail;
    }
    Log::event(text);
}

void recordRequest(AdKind kind, const std::string& adUnitId, const AdRequest& request,
                   std::optional<ScreenOrientation> orientation) {
    ServiceState& s = service();
    const Engine* engine = Engine::currentOrNull();
    // Stores a copy of the configuration, so a later setRequestConfiguration() does not alter
    // requests already recorded.
    s.requests.push_back(
        {kind, adUnitId, s.configuration, request, orientation, engine != nullptr ? engine->clock().frameCount : 0});
    writeEvent(kind, "request",
               (adUnitId.empty() ? std::string("(no id)") : adUnitId) + " " + describe(s.configuration));
}

void passFocus(bool focused) {
    Engine* engine = Engine::currentOrNull();
    // The setting is read on each call; when it is off, the game's focus stays untouched.
    if (engine == nullptr || !BuildSettings::getBool("ads.simulated.focusWithFullScreen", true)) {
        return;
    }
    InputEvent event{InputEventKind::Focus, {}, 0, focused};
    engine->input().push(event);
}

} // namespace platform::ads::detail

namespace platform::ads {

int SimulatedAds::pendingDeliveries() {
    return static_cast<int>(detail::queue().pending.size());
}

// Drops queued callbacks without running them, so a load still waiting gets no answer. The pump
// and the serial counter stay in use, while ad ids start again from 1.
void SimulatedAds::reset() {
    detail::queue().pending.clear();
    detail::service() = detail::ServiceState{};
}

} // namespace platform::ads

PLATFORM_STATIC_RESET(platform_ads_SimulatedAds) {
    platform::ads::SimulatedAds::reset();
}
