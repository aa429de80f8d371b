#pragma once

// The runtime's web client: text and picture requests over libcurl's multi interface, driven from the
// frame loop. The engine owns one (Engine::web()) and polls it once per frame in phase 1, right after
// input; nothing blocks the game and no thread of ours waits on the network (curl resolves names on
// its own resolver thread). Responses are delivered on the main thread in that poll, so a request made
// in one frame is answered in a later one; callbacks run there, routines awaiting a request resume in
// phase 5 of the same frame.
//
// Every request obeys the same rules (docs/web.md): only http and https; a connect timeout and a total
// timeout; a cap on the body (2 MiB for text, 8 MiB for a picture); at most 3 redirects, each again to
// http or https and never from https down to http; TLS peer and host verification always on. Each
// limit can be set per request (WebLimits). A failure ends with one WebError kind and one error line
// in the log ("web: GET <address> failed: <kind>: <message>"); a success writes one event line.
//
// At most maxInFlight() transfers run at once; later requests wait in order for a free slot. A request
// nobody waits for any more (no handle, no live owner) is cancelled quietly. Pictures are decoded on
// the main thread with SDL2_image after a size check of their header, into a Texture of the name the
// caller gives (else "web/picture/<id>"); TextureLibrary::add(texture) makes it a sprite of that name,
// and code that cycles pictures reuses its names so the library does not grow.

#include "platform/web/WebRequest.h"
#include "platform/web/WebResponse.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class WebClient {
public:
    /// Transfers running at once unless setMaxInFlight says otherwise.
    static constexpr int kDefaultMaxInFlight = 4;

    WebClient();
    /// Aborts what still runs; its callbacks are not called.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Fetches `url` as text (body capped at kMaxTextBytes unless the limits say otherwise).
    WebRequest getText(std::string_view url, WebLimits limits = {});
    /// Fetches `url` and decodes it into a texture (body capped at kMaxPictureBytes by default) named
    /// `textureName`, or "web/picture/<id>" when that is empty.
    WebRequest getPicture(std::string_view url, WebLimits limits = {}, std::string textureName = {});

    /// Advances every transfer without waiting and delivers what has finished. Called by the engine.
    void poll();

    /// Runs the transfers started or waiting now until each has finished (or `wallSeconds` of wall time
    /// have passed), without delivering anything: the next poll delivers them. For a scenario runner,
    /// so that every answer comes in the frame after it was asked for, however fast the machine. True
    /// when nothing is left running.
    bool settle(double wallSeconds);

    /// Requests made and not yet delivered (running and waiting for a slot).
    int pendingCount() const;
    /// Transfers running now, never more than maxInFlight().
    int inFlightCount() const;
    int maxInFlight() const { return maxInFlight_; }
    /// Sets the number of transfers that may run at once (at least 1).
    void setMaxInFlight(int count);

private:
    struct Impl;
    WebRequest submit(std::string_view url, WebRequestKind kind, WebLimits limits, std::string textureName);
    void startWaiting();
    void advance();
    std::unique_ptr<Impl> impl_;
    int maxInFlight_ = kDefaultMaxInFlight;
};

} // namespace platform
