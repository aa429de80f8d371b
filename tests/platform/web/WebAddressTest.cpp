/*
 * Checks the pure rules that guard web requests, without any network: which addresses may be asked
 * for, how they are shortened for the log, which redirects are refused and which picture headers
 * are accepted. Each test runs a table of cases through one function. Malformed input must come
 * back as a plain refusal, so truncated and contradictory data get cases of their own.
 */
#include "platform/web/WebAddress.h"
#include "platform/web/PictureHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The case with a zero byte passes its length, 21, because a string built from the bare literal
// would end at the zero and become a valid address. The backslash case matters because some
// parsers read a backslash as a slash and so find a different host.
TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesWithAHostPass) {
    const struct {
        std::string address;
        bool ok;
    } cases[] = {
        {"http://example.com/a.plist", true},
        {"HTTPS://cdn.example.com:8443/p/1.png?x=1#f", true},
        {"http://user@127.0.0.1:80/", true},
        {"http://[::1]:8080/x", true},
        {"https://example.com", true},
        {"ftp://example.com/a", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.a", false},
        {"//example.com/a", false},
        {"http:example.com", false},
        {"http://", false},
        {"http:///path", false},
        {"http://:80/", false},
        {"http://user@/x", false},
        {"http://exa mple.com/", false},
        {"http://example.com/\n", false},
        {std::string("http://example.com/\0x", 21), false},
        {"http://example.com\\@evil.com/", false},
        {"", false},
        {"http://example.com/" + std::string(2100, 'a'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::isWebAddress(c.address), c.ok) << c.address;
    }
    EXPECT_EQ(platform::webScheme("HTTP://x"), "http");
    EXPECT_EQ(platform::webScheme("no scheme here"), "");
    EXPECT_EQ(platform::webAddressForLog("http://a/b?token=1#c"), "http://a/b");
    EXPECT_EQ(platform::webAddressForLog("http://a/" + std::string(500, 'x')),
              "http://a/" + std::string(191, 'x') + "...");
}

TEST(WebAddress, RedirectsStayOnTheWebAndNeverStepDownFromHttps) {
    const struct {
        const char* from;
        const char* to;
        int followed;
        const char* refusal;
    } cases[] = {
        {"http://a/x", "http://b/y", 0, ""},
        {"http://a/x", "https://a/x", 2, ""},
        {"https://a/x", "https://b/y", 0, ""},
        {"https://a/x", "http://a/x", 0, "redirect from https down to http"},
        {"HTTPS://a/x", "Http://a/x", 0, "redirect from https down to http"},
        {"http://a/x", "file:///etc/passwd", 0, "redirect to a file address"},
        {"https://a/x", "ftp://a/x", 0, "redirect to a ftp address"},
        {"http://a/x", "//no-scheme", 0, "redirect to a malformed address"},
        {"http://a/x", "http://b/y", 3, "more than 3 redirects"},
    };
    // The limit is 3 and `followed` counts the hops already taken, so 3 gives a refusal about the
    // limit while 2 does not. Schemes compare without regard to case, so the mixed-case step down
    // is caught as well.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::redirectRefusal(c.from, c.to, c.followed, 3), c.refusal) << c.from << " -> " << c.to;
    }
}

// Copies by iterator, so zero bytes inside the string are kept.
std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(PictureHeader, ReadsPngAndJpegSizesAndRefusesTheRest) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit 16 keeps the zero bytes of the literal. Signature and header make 24 bytes,
    // with the width in bytes 16 to 19 and the height after it, so a cut at 20 loses just the
    // height.
    png += std::string("\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x80", 16);
    // A JPEG: start, an APP0 segment of 16 bytes, then a baseline frame header 3 x 2.
    std::string jpeg = std::string("\xff\xd8\xff\xe0\x00\x10", 6) + std::string(14, 'j') +
                       std::string("\xff\xc0\x00\x11\x08\x00\x02\x00\x03", 9);
    // The JPEG's segment length counts its own two bytes, hence 14 bytes of filler after it, and a
    // cut at 20 ends right before the frame header. A length of 0 is less than the length field
    // itself, and a reader stepping by it would not get past the segment.
    const struct {
        const char* name;
        std::string data;
        platform::PictureFormat format;
        int width;
        int height;
    } cases[] = {
        {"png", png, platform::PictureFormat::Png, 256, 128},
        {"jpeg", jpeg, platform::PictureFormat::Jpeg, 3, 2},
        {"png cut short", png.substr(0, 20), platform::PictureFormat::Unknown, 0, 0},
        {"png of width 0", png.substr(0, 16) + std::string("\0\0\0\0\0\0\0\x80", 8), platform::PictureFormat::Unknown,
         0, 0},
        {"jpeg without a frame", jpeg.substr(0, 20), platform::PictureFormat::Unknown, 0, 0},
        {"jpeg segment of length 0", std::string("\xff\xd8\xff\xe0\x00\x00", 6), platform::PictureFormat::Unknown, 0,
         0},
        {"jpeg segment past the end", std::string("\xff\xd8\xff\xe0\xff\xff", 6), platform::PictureFormat::Unknown, 0,
         0},
        {"html", "<html></html>", platform::PictureFormat::Unknown, 0, 0},
        {"empty", "", platform::PictureFormat::Unknown, 0, 0},
    };
    for (const auto& c : cases) {
        const platform::PictureHeader h = platform::readPictureHeader(bytes(c.data));
        EXPECT_EQ(h.format, c.format) << c.name;
        EXPECT_EQ(h.width, c.width) << c.name;
        EXPECT_EQ(h.height, c.height) << c.name;
    }
}

} // namespace
