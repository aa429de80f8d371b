#pragma once

// What a web request ends with: the kind of failure (or none), the HTTP status, the body as text for
// text requests and the decoded texture for picture requests, and a short message for log lines.

#include "platform/render/Texture.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// Why a request failed; None when it succeeded.
enum class WebError {
    None,
    Timeout,         ///< no connection within the connect timeout, or no whole answer within the total timeout
    TooLarge,        ///< the body passed the request's byte cap
    BadScheme,       ///< the address is not an http or https address
    RedirectRefused, ///< more redirects than allowed, or one to another scheme or from https down to http
    HttpStatus,      ///< the server answered with a status other than 2xx
    DecodeFailed,    ///< a picture that is not a PNG or JPEG, is broken, or is larger than allowed
    Network,         ///< anything else on the way: name lookup, refused connection, TLS, a broken transfer
    Cancelled,       ///< cancelled by its owner, or the client went away first
};

/// The lower-case name used in log lines ("timeout", "too large" ...).
std::string_view webErrorName(WebError error);

/// Limits of one request; the defaults are the client's rules, tests shorten the timeouts.
struct WebLimits {
    /// Seconds to establish the connection.
    double connectTimeout = 10;
    /// Seconds for the whole request, redirects included.
    double totalTimeout = 30;
    /// Bytes of body accepted; 0 takes the default of the request's kind.
    std::size_t maxBytes = 0;
    /// Redirects followed at most.
    int maxRedirects = 3;
};

/// Body caps by kind: a catalogue or other text, and a picture.
inline constexpr std::size_t kMaxTextBytes = 2u << 20;
inline constexpr std::size_t kMaxPictureBytes = 8u << 20;
/// A picture wider or taller than this is refused before it is decoded (its pixels would not fit a phone).
inline constexpr int kMaxPictureSide = 4096;

struct WebResponse {
    WebError error = WebError::None;
    /// HTTP status of the last answer; 0 when none arrived.
    int status = 0;
    /// The body of a text request (empty for pictures and failures).
    std::string text;
    /// The picture of a picture request; nullptr otherwise and on failure.
    TexturePtr texture;
    /// Why it failed, in a few words ("HTTP 500", "timed out after 2 s"); empty on success.
    std::string message;
    /// The address that was asked for.
    std::string url;

    bool ok() const { return error == WebError::None; }
};

} // namespace platform
