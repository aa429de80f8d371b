/*
 * Runs web requests over one curl multi handle, without threads of its own. submit puts a Transfer
 * in the waiting queue, startWaiting moves it to running when a slot is free, advance lets curl
 * work and hands finished hops to finishHop, and the request's state then lands in ended. Only
 * poll takes states out of ended, marks them done, logs them and calls the callbacks. The state is
 * shared with the WebRequest handles, so a handle can cancel or read it while the Transfer, which
 * owns the curl handle and the body, comes and goes.
 */
#include "platform/web/WebClient.h"

#include "platform/core/Log.h"
#include "platform/web/PictureHeader.h"
#include "platform/web/WebAddress.h"
#include "platform/web/detail/WebRequestState.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <deque>
#include <utility>

namespace platform {
namespace {

using State = detail::WebRequestState;
using SteadyClock = std::chrono::steady_clock;

// Rounds up and keeps the result between 1 ms and one day. The lower bound matters because curl
// reads a timeout of 0 as "use the default" or "no limit": 0.0004 s becomes 1, not 0.
long milliseconds(double seconds) {
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, 24.0 * 3600 * 1000));
}

std::string seconds(double s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text + " s";
}

void ensureCurlInitialised() {
    // Once per process, before the first handle; curl keeps it until the process ends.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) {
        Log::error("web: libcurl did not initialise; requests will fail");
    }
}

/// True when nobody can hear of the request any more: no handle but the client's, no live owner.
bool isAbandoned(const std::shared_ptr<State>& state) {
    // The Transfer itself holds one reference, so a count above 1 means a handle or a
    // readyCondition still waits. Copying the shared_ptr before this call would make an abandoned
    // request look wanted.
    if (state.use_count() > 1) {
        return false;
    }
    return std::none_of(state->callbacks.begin(), state->callbacks.end(),
                        [](const detail::WebCallback& c) { return static_cast<bool>(c.owner); });
}

// Only records the failure; the caller still has to move the request to ended so that poll reports
// it.
void fail(State& state, WebError error, std::string message) {
    state.response.error = error;
    state.response.message = std::move(message);
}

/// One request on its way: its easy handle, the hop now running, the bytes so far.
struct Transfer {
    std::shared_ptr<State> state;
    CURL* easy = nullptr;
    std::string url; ///< the hop now running
    std::vector<std::uint8_t> body;
    std::size_t cap = 0;
    // Set by writeBody so that finishHop can tell a body over the cap from other write errors.
    bool tooLarge = false;
    int redirects = 0;
    SteadyClock::time_point deadline;
    char errorText[CURL_ERROR_SIZE] = {};

    // The handle must already be out of the multi handle when this runs; advance, Impl::end and
    // the client's destructor see to that.
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Compares with the room left instead of adding, so nothing can overflow: with a cap of 100
    // and 90 bytes held, 10 more fit and 11 are refused. The min keeps the subtraction from going
    // below zero.
    if (n > t->cap - std::min(t->cap, t->body.size())) {
        t->tooLarge = true;
        return 0; // curl ends the transfer with a write error
    }
    t->body.insert(t->body.end(), reinterpret_cast<const std::uint8_t*>(data),
                   reinterpret_cast<const std::uint8_t*>(data) + n);
    return n;
}

/// Points the easy handle at t.url with the time left; false when no time is left.
bool aim(Transfer& t) {
    // The deadline is fixed once per request, so hops share it: if the first takes 12 of 30
    // seconds, the next gets 18.
    const double left = std::chrono::duration<double>(t.deadline - SteadyClock::now()).count();
    if (left <= 0) {
        return false;
    }
    // Bytes of a redirect answer must not end up in the final body or use up its cap.
    t.body.clear();
    t.errorText[0] = '\0';
    // Curl copies the string, so t.url may change later without disturbing the handle.
    curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, milliseconds(left));
    return true;
}

// Sets what stays the same for all hops; aim adds the address and the remaining time before each
// one. Returns nullptr when curl gives no handle.
CURL* makeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        return nullptr;
    }
    const WebLimits& limits = t.state->limits;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop, so each target is checked before it is asked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTimeout));
    // Lets curl refuse early when the server declares a length over the cap; writeBody counts what
    // really arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""); // decoded bytes count against the cap
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "slime-workshop/1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    return easy;
}

std::string curlMessage(const Transfer& t, CURLcode code) {
    // Curl fills the buffer only for some errors, and aim empties it before each hop, so an empty
    // buffer falls back to the general text for the code.
    return t.errorText[0] != '\0' ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
}

void finishPicture(Transfer& t) {
    State& s = *t.state;
    // The header is read first because a small file can declare a huge picture: 30000 x 30000 at 4
    // bytes a pixel would take 3.6 GB once decoded.
    const PictureHeader header = readPictureHeader(t.body);
    if (header.format == PictureFormat::Unknown) {
        fail(s, WebError::DecodeFailed, "not a PNG or JPEG picture");
        return;
    }
    if (header.width > kMaxPictureSide || header.height > kMaxPictureSide) {
        fail(s, WebError::DecodeFailed,
             "picture of " + std::to_string(header.width) + " x " + std::to_string(header.height) + " is larger than " +
                 std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide));
        return;
    }
    std::string error;
    s.response.texture = Texture::tryDecode(s.textureName, t.body, error);
    if (s.response.texture == nullptr) {
        fail(s, WebError::DecodeFailed, error);
    }
}

enum class Outcome { Finished, Redirected };

/// Reads what a finished hop brought: a redirect to follow, or the request's end.
Outcome finishHop(Transfer& t, CURLcode code) {
    State& s = *t.state;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // Written on every hop, so the response ends up with the status of the last answer.
    s.response.status = static_cast<int>(status);
    if (code != CURLE_OK) {
        // Checked first because a body stopped by writeBody arrives as a plain write error, which
        // would otherwise be reported as Network.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            fail(s, WebError::TooLarge, "body larger than " + std::to_string(t.cap) + " bytes");
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            fail(s, WebError::Timeout, curlMessage(t, code));
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
            fail(s, WebError::BadScheme, curlMessage(t, code));
        } else {
            fail(s, WebError::Network, curlMessage(t, code));
        }
        return Outcome::Finished;
    }
    if (status >= 300 && status < 400) {
        char* location = nullptr;
        // Curl gives the target as an absolute address, with a relative Location already resolved
        // against the current one. The string belongs to the handle, so it is copied below before
        // the handle is used again.
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        if (location == nullptr) {
            fail(s, WebError::HttpStatus, "HTTP " + std::to_string(status) + " without a location");
            return Outcome::Finished;
        }
        const std::string target = location;
        // t.url is the hop that just answered, not the first address, so a chain that has reached
        // https cannot drop to http at a later step.
        if (std::string refusal = redirectRefusal(t.url, target, t.redirects, s.limits.maxRedirects);
            !refusal.empty()) {
            fail(s, WebError::RedirectRefused, std::move(refusal));
            return Outcome::Finished;
        }
        t.redirects += 1;
        t.url = target;
        if (!aim(t)) {
            fail(s, WebError::Timeout, "timed out after " + seconds(s.limits.totalTimeout));
            return Outcome::Finished;
        }
        return Outcome::Redirected;
    }
    if (status < 200 || status >= 300) {
        fail(s, WebError::HttpStatus, "HTTP " + std::to_string(status));
        return Outcome::Finished;
    }
    if (s.kind == WebRequestKind::Picture) {
        finishPicture(t);
    } else {
        s.response.text.assign(t.body.begin(), t.body.end());
    }
    return Outcome::Finished;
}

// Cancelled requests fall through both branches and leave no line.
void logEnd(const State& s) {
    const std::string where = "web: GET " + webAddressForLog(s.response.url);
    if (s.response.ok()) {
        const std::string what = s.response.texture != nullptr
                                     ? "picture " + std::to_string(s.response.texture->width()) + "x" +
                                           std::to_string(s.response.texture->height())
                                     : std::to_string(s.response.text.size()) + " bytes";
        Log::event(where + " " + std::to_string(s.response.status) + " " + what);
    } else if (s.response.error != WebError::Cancelled) {
        Log::error(where + " failed: " + std::string(webErrorName(s.response.error)) + ": " + s.response.message);
    }
}

} // namespace

std::string_view webErrorName(WebError error) {
    switch (error) {
    case WebError::None:
        return "none";
    case WebError::Timeout:
        return "timeout";
    case WebError::TooLarge:
        return "too large";
    case WebError::BadScheme:
        return "bad scheme";
    case WebError::RedirectRefused:
        return "redirect refused";
    case WebError::HttpStatus:
        return "http status";
    case WebError::DecodeFailed:
        return "decode failed";
    case WebError::Network:
        return "network";
    case WebError::Cancelled:
        return "cancelled";
    }
    return "unknown";
}

struct WebClient::Impl {
    CURLM* multi = nullptr;
    std::deque<std::unique_ptr<Transfer>> waiting; ///< in request order, for a free slot
    std::vector<std::unique_ptr<Transfer>> running;
    // Holds states, not Transfers: curl handle and body are freed as soon as a request ends, while
    // its answer waits for delivery.
    std::vector<std::shared_ptr<State>> ended; ///< finished, to deliver at the end of this poll or the next
    std::uint64_t nextId = 1;

    void stop(Transfer& t) {
        if (t.easy != nullptr) {
            curl_multi_remove_handle(multi, t.easy);
        }
    }
    // For a Transfer that is in no list any more or whose slot there is about to be erased. The
    // Transfer dies on return, after its handle has left the multi handle.
    void end(std::unique_ptr<Transfer> t) {
        stop(*t);
        ended.push_back(std::move(t->state));
    }
};

WebClient::WebClient() : impl_(std::make_unique<Impl>()) {
    ensureCurlInitialised();
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) {
        Log::error("web: libcurl gave no multi handle; requests will fail");
    }
}

WebClient::~WebClient() {
    // Order matters to curl: easy handles leave the multi handle, then they are freed with their
    // Transfers, and the multi handle goes last.
    for (auto& t : impl_->running) {
        impl_->stop(*t);
    }
    impl_->running.clear();
    impl_->waiting.clear();
    if (impl_->multi != nullptr) {
        curl_multi_cleanup(impl_->multi);
    }
}

WebRequest WebClient::getText(std::string_view url, WebLimits limits) {
    return submit(url, WebRequestKind::Text, limits, {});
}

WebRequest WebClient::getPicture(std::string_view url, WebLimits limits, std::string textureName) {
    return submit(url, WebRequestKind::Picture, limits, std::move(textureName));
}

WebRequest WebClient::submit(std::string_view url, WebRequestKind kind, WebLimits limits, std::string textureName) {
    auto state = std::make_shared<State>();
    state->id = impl_->nextId++;
    state->kind = kind;
    state->textureName = textureName.empty() ? "web/picture/" + std::to_string(state->id) : std::move(textureName);
    // 0 stands for the default of the kind. The result is stored in the state and copied to the
    // Transfer's cap, so later code never sees the 0.
    if (limits.maxBytes == 0) {
        limits.maxBytes = kind == WebRequestKind::Picture ? kMaxPictureBytes : kMaxTextBytes;
    }
    limits.maxRedirects = std::max(0, limits.maxRedirects);
    state->limits = limits;
    state->response.url = std::string(url);

    if (!isWebAddress(url)) {
        const std::string scheme = webScheme(url);
        fail(*state, WebError::BadScheme,
             scheme.empty() || scheme == "http" || scheme == "https" ? std::string("not an http or https address")
                                                                     : "scheme " + scheme + " is not allowed");
        // A refused address takes the normal way out through ended. It is not done yet, so the
        // caller can still attach a callback with then() and hears of the failure at the next
        // poll.
        impl_->ended.push_back(state);
        return WebRequest(state);
    }
    auto t = std::make_unique<Transfer>();
    t->state = state;
    t->url = std::string(url);
    t->cap = limits.maxBytes;
    impl_->waiting.push_back(std::move(t));
    // With a free slot the transfer is handed to curl here, but its network work starts with the
    // next advance.
    startWaiting();
    return WebRequest(state);
}

void WebClient::startWaiting() {
    Impl& im = *impl_;
    // A transfer that fails to start takes no slot, so the loop goes on to the next one in the
    // queue.
    while (!im.waiting.empty() && static_cast<int>(im.running.size()) < maxInFlight_) {
        std::unique_ptr<Transfer> t = std::move(im.waiting.front());
        im.waiting.pop_front();
        // The clock starts when the request gets its slot; time spent in the queue does not count
        // against totalTimeout.
        t->deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                               std::chrono::duration<double>(t->state->limits.totalTimeout));
        t->easy = im.multi != nullptr ? makeEasy(*t) : nullptr;
        // Reached when totalTimeout is zero or negative, as the deadline has then already passed.
        if (t->easy != nullptr && !aim(*t)) {
            fail(*t->state, WebError::Timeout, "no time allowed");
            im.end(std::move(t));
            continue;
        }
        if (t->easy == nullptr || curl_multi_add_handle(im.multi, t->easy) != CURLM_OK) {
            fail(*t->state, WebError::Network, "libcurl could not start the transfer");
            im.end(std::move(t));
            continue;
        }
        im.running.push_back(std::move(t));
    }
}

void WebClient::advance() {
    Impl& im = *impl_;
    // Returns without starting what waits, so poll and settle call startWaiting first.
    if (im.running.empty()) {
        return;
    }
    int stillRunning = 0;
    curl_multi_perform(im.multi, &stillRunning);
    // Collect, then act: redirects re-add handles, which must not happen while curl reports.
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(im.multi, &queued)) {
        if (msg->msg == CURLMSG_DONE) {
            // The handle and code are copied out because curl's message is no longer valid once
            // the handle is removed.
            finished.emplace_back(msg->easy_handle, msg->data.result);
        }
    }
    for (auto [easy, code] : finished) {
        auto it = std::find_if(im.running.begin(), im.running.end(),
                               [easy = easy](const auto& t) { return t->easy == easy; });
        assert(it != im.running.end());
        Transfer& t = **it;
        // Curl must let go of the handle before it can be added again for a redirect or freed.
        curl_multi_remove_handle(im.multi, t.easy);
        if (finishHop(t, code) == Outcome::Redirected) {
            if (curl_multi_add_handle(im.multi, t.easy) == CURLM_OK) {
                // A redirected transfer stays in running and keeps its slot for the next hop.
                continue;
            }
            fail(*t.state, WebError::Network, "libcurl could not follow the redirect");
        }
        // The state is moved out before the erase destroys the Transfer. erase shifts the later
        // elements, so the iterator is looked up anew for each finished handle.
        im.ended.push_back(std::move(t.state));
        im.running.erase(it); // its easy handle goes with it
    }
    // Slots freed above are filled at once, so a queue keeps moving within one settle call.
    startWaiting();
}

bool WebClient::settle(double wallSeconds) {
    Impl& im = *impl_;
    const auto until = SteadyClock::now() +
                       std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(wallSeconds));
    startWaiting();
    for (;;) {
        advance();
        // advance refills free slots before it returns, so an empty running list means that
        // nothing is left waiting either.
        if (im.running.empty()) {
            return true;
        }
        if (SteadyClock::now() >= until) {
            return false;
        }
        int ready = 0;
        // Sleeps until a socket is ready or 10 ms have passed, which keeps the loop from spinning
        // and lets the time limit be checked regularly.
        curl_multi_poll(im.multi, nullptr, 0, 10, &ready);
    }
}

void WebClient::poll() {
    Impl& im = *impl_;
    // Requests nobody waits for any more, or cancelled by their owner, end first and free their slots.
    auto dropUnwanted = [&](auto& list) {
        // Moving an entry to end leaves a null in its place, and the erase below removes the nulls
        // together, so the list does not change size during the loop. The same code serves the
        // running vector and the waiting deque.
        for (auto& t : list) {
            if (t->state->cancelRequested || isAbandoned(t->state)) {
                fail(*t->state, WebError::Cancelled, "cancelled");
                im.end(std::move(t));
            }
        }
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    };
    // Must come before startWaiting, so that slots freed here can go to waiting requests in the
    // same poll.
    dropUnwanted(im.running);
    dropUnwanted(im.waiting);
    startWaiting();

    advance();

    // Deliver last: callbacks may make new requests, which wait for the next poll's transfers.
    std::vector<std::shared_ptr<State>> ended;
    // Callbacks may submit a bad address, which appends to im.ended; looping over a separate list
    // keeps the iteration valid and leaves the new entry for the next poll.
    ended.swap(im.ended);
    for (const std::shared_ptr<State>& s : ended) {
        if (s->done) { // cancelled by its handle; nothing to say
            continue;
        }
        // Set before the callbacks run, so a then() made inside one is answered at once instead of
        // joining a list that has already been taken.
        s->done = true;
        logEnd(*s);
        std::vector<detail::WebCallback> callbacks;
        callbacks.swap(s->callbacks);
        for (detail::WebCallback& c : callbacks) {
            // Checked just before each call, since an earlier callback may have destroyed this
            // owner.
            if (c.owner) {
                c.fn(s->response);
            }
        }
    }
}

int WebClient::pendingCount() const {
    // Includes ended requests that await delivery: 2 waiting, 4 running and 1 ended give 7. A
    // cancelled request counts until the next poll removes it.
    return static_cast<int>(impl_->waiting.size() + impl_->running.size() + impl_->ended.size());
}

int WebClient::inFlightCount() const {
    return static_cast<int>(impl_->running.size());
}

void WebClient::setMaxInFlight(int count) {
    // Lowering the number stops nothing: going from 4 to 2 with 4 running lets them finish, and
    // new ones start only when fewer than 2 remain.
    maxInFlight_ = std::max(1, count);
}

// Handles.

bool WebRequest::isDone() const {
    return state_ != nullptr && state_->done;
}

const WebResponse& WebRequest::response() const {
    // Static, so the reference returned for an empty handle stays valid after the call.
    static const WebResponse none{.error = WebError::Cancelled, .message = "no request"};
    return state_ != nullptr ? state_->response : none;
}

void WebRequest::then(Component& owner, std::function<void(const WebResponse&)> fn) const {
    if (state_ == nullptr) {
        return;
    }
    if (state_->done) {
        fn(state_->response);
        return;
    }
    state_->callbacks.push_back({Ref<Component>(&owner), std::move(fn)});
}

// Changes only the shared state, so every copy of the handle sees the end at once. The transfer
// keeps its slot until the next poll sees cancelRequested; done makes that poll skip delivery.
void WebRequest::cancel() const {
    if (state_ == nullptr || state_->done) {
        return;
    }
    state_->cancelRequested = true;
    state_->done = true;
    state_->callbacks.clear();
    state_->response.error = WebError::Cancelled;
    state_->response.message = "cancelled";
}

std::uint64_t WebRequest::id() const {
    // Real ids start at 1, so 0 can only come from an empty handle.
    return state_ != nullptr ? state_->id : 0;
}

std::function<bool()> WebRequest::readyCondition() const {
    // The lambda holds its own reference, so the request counts as wanted while the condition
    // exists, even if the handle is gone. An empty handle is ready at once, since a routine
    // awaiting it would otherwise never resume.
    return [state = state_] { return state == nullptr || state->done; };
}

} // namespace platform
