#pragma once

// A handle to one web request made with WebClient. Copies share the request. The request lives while
// a handle or a callback with a live owner waits for it: when the last handle is dropped and every
// owner given to then() is gone (its object destroyed), the client cancels the transfer at its next
// poll, silently. So a component that dies mid-request never hears of it, and a routine that dies
// while awaiting (its object destroyed) takes its request with it.
//
//     platform::WebRequest req = platform::Engine::current().web().getText(url);
//     req.then(*this, [this](const platform::WebResponse& r) { ... });   // Ref-checked owner
//
//     Routine Loader::fetch() {                  // or from a routine
//         platform::WebResponse r = co_await platform::Engine::current().web().getPicture(url);
//         if (r.ok()) ...
//     }
//
// Results arrive on the main thread in WebClient::poll (frame phase 1), never in the frame the request
// was made in; a routine awaiting one resumes in phase 5 of the frame that delivered it.

#include "platform/core/Ref.h"
#include "platform/web/WebResponse.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Component;
class WebClient;

enum class WebRequestKind { Text, Picture };

namespace detail {
struct WebRequestState;
}

class WebRequest {
public:
    WebRequest() = default;

    /// False for a default-made handle.
    bool valid() const { return state_ != nullptr; }
    /// True once the response is in (success, failure or cancellation).
    bool isDone() const;
    /// The response; meaningful once isDone().
    const WebResponse& response() const;
    /// Calls fn with the response on the main thread when it arrives, if `owner` still lives then; at
    /// once (synchronously) when the response is already in and the owner lives.
    void then(Component& owner, std::function<void(const WebResponse&)> fn) const;
    /// Ends the request now as Cancelled without a log line; callbacks are not called.
    void cancel() const;
    /// Identifies the request in log lines and picture names.
    std::uint64_t id() const;

    // The routine awaitable protocol (Routine.h): ready, the condition to wait on, the value.
    bool isReady() const { return isDone(); }
    std::function<bool()> readyCondition() const;
    WebResponse result() const { return response(); }

private:
    friend class WebClient;
    explicit WebRequest(std::shared_ptr<detail::WebRequestState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::WebRequestState> state_;
};

} // namespace platform
