#pragma once

// The handler list of a control: a Button's onClick, a Slider's onValueChanged. Handlers run in the
// order they were added, each time the event fires; the same handler added twice runs twice. A
// handler may add or remove handlers while the event fires: the change counts from the next firing.
//
// Builders bind a component's method, the way the scene editor binds a button, optionally with fixed
// leading arguments; the binding keeps a weak reference, so once the target is destroyed the binding
// is skipped silently:
//
//     play->onClick.bind(menu, &scenemanage::playbutton);
//     tab->onClick.bind(create, &UICreate::onClickTab, 2);
//     slider->onValueChanged.bind(consent, &ConsentManager::OnSliderValueChange);   // gets the value

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// The ordered handlers of one control event taking Args.
template <class... Args>
class UiEvent {
public:
    /// What a handler is.
    using Handler = std::function<void(Args...)>;

    /// Appends a handler; returns an id for removeListener.
    int addListener(Handler handler) {
        listeners_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    /// Appends a call of target->method(bound..., args...); the method may be one of a base class. A
    /// null target is a scene error: one error line, nothing added, and -1 returned.
    template <class T, class C, class... MethodArgs, class... Bound>
    int bind(T* target, void (C::*method)(MethodArgs...), Bound&&... bound) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the target's class");
        if (target == nullptr) {
            Log::error("Missing reference: the target of a UI handler binding");
            return -1;
        }
        return addListener(
            [ref = Ref<T>(target), method, fixed = std::make_tuple(std::forward<Bound>(bound)...)](Args... args) {
                if (T* t = ref.get()) {
                    std::apply([&](const auto&... f) { (t->*method)(f..., args...); }, fixed);
                }
            });
    }
    /// Removes the handler with this id; unknown ids are ignored.
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every handler.
    void removeAllListeners() { listeners_.clear(); }
    /// How many handlers would run.
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    /// Runs the handlers present when it is called, in the order added.
    void invoke(Args... args) const {
        const std::vector<Entry> now = listeners_;
        for (const Entry& e : now) {
            e.handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

} // namespace platform
