/*
 * Takes web addresses apart to decide which may be requested, whether a redirect may be followed
 * and how an address looks in a log line. webScheme is the base: isWebAddress builds on it, and
 * redirectRefusal uses both. The views cut here point into the caller's text, so they are used
 * only within the call and results leave as new strings.
 */
#include "platform/web/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string webScheme(std::string_view address) {
    const size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string scheme;
    // A character that may not stand in a scheme ends the search with an empty result, so "/a:b"
    // has no scheme although it holds a colon.
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        const bool ok = std::isalpha(c) != 0 || (i > 0 && (std::isdigit(c) != 0 || c == '+' || c == '-' || c == '.'));
        if (!ok) {
            return {};
        }
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

bool isWebAddress(std::string_view address) {
    if (address.empty() || address.size() > kMaxWebAddressLength) {
        return false;
    }
    const bool clean = std::all_of(address.begin(), address.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c > 0x20 && c != 0x7f && c != '\\';
    });
    if (!clean) {
        return false;
    }
    const std::string scheme = webScheme(address);
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    // webScheme changes case but not length, so its size plus one skips the scheme and colon in
    // the original text.
    const std::string_view rest = address.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//") {
        return false;
    }
    // The authority runs to the first '/', '?' or '#'; past any user part it must name a host.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    const size_t at = authority.rfind('@');
    const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (hostPort.empty()) {
        return false;
    }
    // Cutting at the last colon drops the port, so ":80" leaves an empty host and is refused. A
    // bracketed IPv6 address has colons of its own and stays whole.
    const std::string_view host = hostPort.front() == '[' ? hostPort : hostPort.substr(0, hostPort.rfind(':'));
    return !host.empty();
}

std::string redirectRefusal(std::string_view from, std::string_view to, int followed, int most) {
    // With most = 3, the check passes for followed = 0, 1 and 2 and refuses the fourth redirect;
    // most = 0 refuses the first.
    if (followed >= most) {
        return "more than " + std::to_string(most) + " redirects";
    }
    if (!isWebAddress(to)) {
        const std::string scheme = webScheme(to);
        return "redirect to " + (scheme.empty() ? std::string("a malformed address") : "a " + scheme + " address");
    }
    if (webScheme(from) == "https" && webScheme(to) == "http") {
        return "redirect from https down to http";
    }
    return {};
}

std::string webAddressForLog(std::string_view address) {
    // A line quotes a bounded part of an address that may have come from a server.
    constexpr size_t kQuoted = 200;
    const std::string_view plain = address.substr(0, address.find_first_of("?#"));
    return plain.size() <= kQuoted ? std::string(plain) : std::string(plain.substr(0, kQuoted)) + "...";
}

} // namespace platform
