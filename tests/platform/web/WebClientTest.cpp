/*
 * Drives the web client against real loopback servers and checks that each request ends in the
 * right response, error kind and log line while the engine keeps running frames. A request is
 * asked for, frames are run until it is done, and only then is its response read; results arrive
 * in a frame, not inside the call. The later cases cover the other ways to receive an answer, a
 * routine or a callback tied to an owner, and what happens when the owner dies or the request is
 * cancelled.
 */
#include "platform/web/WebClient.h"

#include "platform/web/LoopbackServer.h"
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/routine/Operations.h"

#include <chrono>
#include <thread>

using platform::WebError;
using platform::WebLimits;
using platform::WebRequest;
using platform::WebResponse;

namespace {

/// Short limits so that every hostile case ends in well under a second.
constexpr WebLimits kQuick{.connectTimeout = 0.5, .totalTimeout = 0.6};

// The server is a member of this class, so it starts after the base's engine exists and stops
// before the engine goes.
class WebRequests : public testing_support::EngineTest {
protected:
    platform::WebClient& web() { return engine.web(); }

    /// Runs frames (a millisecond apart in wall time) until the request is done; returns the frames run.
    int runUntilDone(const WebRequest& request, double wallSeconds = 5) {
        // The servers answer in real time, whatever the engine's clock says, so the limit is taken
        // from the steady clock. When it runs out the request is still not done, and a broken
        // client fails the test instead of hanging it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        int n = 0;
        while (!request.isDone() && std::chrono::steady_clock::now() < until) {
            frames(1);
            ++n;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return n;
    }

    // Counts just the error lines that begin with the client's prefix; the whole `&&` condition is
    // tested before the `?`. Event lines of successful requests don't count.
    static int webErrorLines() {
        int n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Error && line.text.starts_with("web: GET") ? 1 : 0;
        }
        return n;
    }

    web_tests::LoopbackServer server;
};

TEST_F(WebRequests, TextArrivesInALaterFrameWithAnEventLine) {
    const WebRequest request = web().getText(server.url("/text"));
    const std::uint64_t asked = engine.clock().frameCount;
    // No frame has run since the call, so even a very fast answer must not show yet.
    EXPECT_FALSE(request.isDone());
    runUntilDone(request);
    ASSERT_TRUE(request.isDone());
    const WebResponse& r = request.response();
    EXPECT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text, "hello slime");
    EXPECT_GT(engine.clock().frameCount, asked);
    // The size in the line is that of the body: "hello slime" has 11 characters.
    EXPECT_TRUE(platform::Log::hasEvent("web: GET " + server.url("/text") + " 200 11 bytes"));
    EXPECT_EQ(webErrorLines(), 0);
    EXPECT_EQ(web().pendingCount(), 0);
}

TEST_F(WebRequests, APictureBecomesATextureTheRightWayUp) {
    const WebRequest request = web().getPicture(server.url("/picture.png"));
    runUntilDone(request);
    const WebResponse& r = request.response();
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_NE(r.texture, nullptr);
    EXPECT_EQ(r.texture->width(), 2);
    EXPECT_EQ(r.texture->height(), 3);
    // PNG stores its rows from the top, while pixel (0, 0) is the bottom-left one. A decoder that
    // forgot to flip the rows would put the red pixel at (0, 2).
    EXPECT_EQ(r.texture->getPixel(0, 0), platform::Color::red());
    // Without a name of its own a texture is called after the request's id; the second request
    // below passes a name instead.
    EXPECT_EQ(r.texture->name(), "web/picture/" + std::to_string(request.id()));
    EXPECT_TRUE(r.text.empty());

    const WebRequest named = web().getPicture(server.url("/picture.png"), {}, "cp/splash");
    runUntilDone(named);
    ASSERT_NE(named.response().texture, nullptr);
    EXPECT_EQ(named.response().texture->name(), "cp/splash");
}

TEST_F(WebRequests, RedirectsWithinTheLimitAreFollowed) {
    // Two hops, /hop1 to /hop2 to /text, within the default limit of 3.
    const WebRequest request = web().getText(server.url("/hop1"));
    runUntilDone(request);
    EXPECT_TRUE(request.response().ok()) << request.response().message;
    EXPECT_EQ(request.response().text, "hello slime");
}

// Each row gives an address, the limits and the outcome. /slow sends a byte every 50 ms, so it is
// never idle for long and only a limit on the total time can end it. /big-chunked announces no
// length and passes the cap of 1000 with its third part of 500 bytes. The enormous picture is
// little more than a header, but at four bytes a pixel its claimed size would need 40 GB.
TEST_F(WebRequests, HostileAnswersEndInTheirErrorKindWithOneLineWhileFramesRunOn) {
    web_tests::SilentServer silent;
    const std::string refused = "http://127.0.0.1:" + std::to_string(web_tests::closedPort()) + "/x";
    struct Case {
        const char* name;
        std::string url;
        bool picture;
        WebLimits limits;
        WebError error;
        const char* message; ///< part of the message
    };
    const Case cases[] = {
        {"never answers", silent.url("/catalogue"), false, kQuick, WebError::Timeout, "timed out"},
        {"slow byte by byte", server.url("/slow"), false, kQuick, WebError::Timeout, "timed out"},
        {"server error", server.url("/error"), false, kQuick, WebError::HttpStatus, "HTTP 500"},
        {"missing page", server.url("/nothing-here"), false, kQuick, WebError::HttpStatus, "HTTP 404"},
        {"body over the cap", server.url("/big"), false, {.maxBytes = 1000}, WebError::TooLarge, "1000 bytes"},
        {"chunked over the cap",
         server.url("/big-chunked"),
         false,
         {.maxBytes = 1000},
         WebError::TooLarge,
         "1000 bytes"},
        {"redirect loop", server.url("/loop"), false, kQuick, WebError::RedirectRefused, "more than 3 redirects"},
        {"too many hops",
         server.url("/hop1"),
         false,
         {.maxRedirects = 1},
         WebError::RedirectRefused,
         "more than 1 redirects"},
        {"redirect to file", server.url("/to-file"), false, kQuick, WebError::RedirectRefused, "a file address"},
        {"redirect to ftp", server.url("/to-ftp"), false, kQuick, WebError::RedirectRefused, "a ftp address"},
        {"not a picture", server.url("/not-a-picture.png"), true, kQuick, WebError::DecodeFailed, "not a PNG"},
        {"enormous picture", server.url("/huge-picture.png"), true, kQuick, WebError::DecodeFailed, "100000 x 100000"},
        {"picture over the cap", server.url("/picture.png"), true, {.maxBytes = 20}, WebError::TooLarge, "20"},
        {"file address", "file:///etc/passwd", false, kQuick, WebError::BadScheme, "scheme file"},
        {"ftp address", "ftp://127.0.0.1/a", true, kQuick, WebError::BadScheme, "scheme ftp"},
        {"no address", "", false, kQuick, WebError::BadScheme, "not an http"},
        {"no host", "http:///x", false, kQuick, WebError::BadScheme, "not an http"},
        {"refused connection", refused, false, kQuick, WebError::Network, ""},
        {"no time at all", server.url("/text"), false, {.totalTimeout = 0}, WebError::Timeout, "no time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of error lines below must cover this case alone.
        platform::Log::clear();
        const WebRequest request = c.picture ? web().getPicture(c.url, c.limits) : web().getText(c.url, c.limits);
        const int frameCount = runUntilDone(request);
        ASSERT_TRUE(request.isDone());
        const WebResponse& r = request.response();
        EXPECT_EQ(r.error, c.error) << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(r.texture, nullptr);
        // runUntilDone() returns 0 for a request that is done at once. Even an address refused for
        // its scheme must therefore wait for a frame, so that callers meet a single order of
        // events.
        EXPECT_GE(frameCount, 1);
        EXPECT_EQ(webErrorLines(), 1);
        // The error's name is looked for as a part of the log line.
        EXPECT_TRUE(platform::Log::hasLine(std::string(platform::webErrorName(c.error))));
    }
    EXPECT_EQ(web().pendingCount(), 0);
}

TEST_F(WebRequests, FramesKeepAdvancingWhileARequestHangs) {
    web_tests::SilentServer silent;
    const WebRequest request = web().getText(silent.url("/x"), {.connectTimeout = 0.3, .totalTimeout = 0.3});
    const int frameCount = runUntilDone(request);
    EXPECT_EQ(request.response().error, WebError::Timeout);
    // 0.3 s of waiting at one frame a millisecond or so: the loop never stood still on the request.
    EXPECT_GT(frameCount, 50);
}

TEST_F(WebRequests, AnUnverifiedCertificateIsRefused) {
    web_tests::SelfSignedServer tls;
    // Must come before url(): without a certificate no server was started, and there is no port to
    // ask for.
    if (!tls.valid()) {
        GTEST_SKIP() << "no openssl tool to make a certificate";
    }
    const WebRequest request = web().getText(tls.url("/text"), kQuick);
    runUntilDone(request);
    EXPECT_EQ(request.response().error, WebError::Network);
    EXPECT_NE(request.response().message.find("certificate"), std::string::npos) << request.response().message;
    // The server would have answered "secret"; none of it may reach the caller.
    EXPECT_TRUE(request.response().text.empty());
    EXPECT_EQ(webErrorLines(), 1);
}

TEST_F(WebRequests, AQueryIsLeftOutOfTheLogLine) {
    const WebRequest request = web().getText(server.url("/error?token=secret"));
    runUntilDone(request);
    EXPECT_TRUE(platform::Log::hasLine("web: GET " + server.url("/error") + " failed: http status: HTTP 500"));
    // hasLine() finds parts of lines, so this would catch the token anywhere in the log.
    EXPECT_FALSE(platform::Log::hasLine("secret"));
}

TEST_F(WebRequests, NoMoreThanTheAllowedTransfersRunAtOnce) {
    // Set before the first request, so that all five fall under the limit.
    web().setMaxInFlight(2);
    std::vector<WebRequest> requests;
    for (int i = 0; i < 5; ++i) {
        // A full answer from /slow takes 200 x 50 ms = 10 s, so each of these runs into its
        // timeout. Two at a time, the five go in three rounds.
        requests.push_back(web().getText(server.url("/slow"), {.totalTimeout = 0.2}));
    }
    int most = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (web().pendingCount() > 0 && std::chrono::steady_clock::now() < until) {
        most = std::max(most, web().inFlightCount());
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Equality checks both sides: the limit is never seen exceeded, and two transfers really do
    // run side by side.
    EXPECT_EQ(most, 2);
    for (const WebRequest& r : requests) {
        EXPECT_EQ(r.response().error, WebError::Timeout);
    }
}

// Serves the tests below both as a routine that awaits a response and as a plain owner for
// callbacks. The operations macro is what lets startRoutine() find `fetch` by its name.
class Fetcher : public platform::Component {
    PLATFORM_OPERATIONS(Fetcher, PLATFORM_OP(Fetcher, fetch))
public:
    std::vector<std::string> heard;
    std::uint64_t resumedInFrame = 0;

    // The address is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference could dangle once the routine is suspended. A failure is recorded by its error
    // name, so `heard` grows either way.
    platform::Routine fetch(std::string url) {
        const WebResponse r = co_await platform::Engine::current().web().getText(url);
        resumedInFrame = platform::Engine::current().clock().frameCount;
        heard.push_back(r.ok() ? r.text : std::string(platform::webErrorName(r.error)));
    }
};

TEST_F(WebRequests, ARoutineAwaitsTheResponse) {
    auto* fetcher = platform::GameObject::create("fetcher")->addComponent<Fetcher>();
    fetcher->startRoutine("fetch", server.url("/text"));
    // The test holds no request here, so it waits on what the routine recorded and compares frame
    // numbers afterwards.
    const std::uint64_t started = engine.clock().frameCount;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (fetcher->heard.empty() && std::chrono::steady_clock::now() < until) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fetcher->heard, (std::vector<std::string>{"hello slime"}));
    EXPECT_GT(fetcher->resumedInFrame, started);
}

TEST_F(WebRequests, AnOwnerThatDiesTakesItsRequestAlongSilently) {
    web_tests::SilentServer silent;
    auto* listener = platform::GameObject::create("listener")->addComponent<Fetcher>();
    auto* awaiting = platform::GameObject::create("awaiting")->addComponent<Fetcher>();
    bool called = false;
    // One request is tied to its owner by a callback, the other by a routine awaiting it. Neither
    // can finish by itself here, since the server never answers.
    web().getText(silent.url("/a")).then(*listener, [&](const WebResponse&) { called = true; });
    awaiting->startRoutine("fetch", silent.url("/b"));
    frames(2);
    // Shows that both transfers had really started, without which the zero below would prove
    // nothing.
    EXPECT_EQ(web().inFlightCount(), 2);

    platform::destroy(&listener->gameObject());
    platform::destroy(&awaiting->gameObject());
    frames(2); // destroyed at the end of the first; the next poll lets both transfers go
    EXPECT_EQ(web().pendingCount(), 0);
    EXPECT_FALSE(called);
    // A request dropped with its owner is not a failure and must not be logged as one.
    EXPECT_EQ(webErrorLines(), 0);
}

TEST_F(WebRequests, CancelEndsARequestWithoutCallbackOrLine) {
    web_tests::SilentServer silent;
    auto* owner = platform::GameObject::create("owner")->addComponent<Fetcher>();
    bool called = false;
    const WebRequest request = web().getText(silent.url("/a"));
    request.then(*owner, [&](const WebResponse&) { called = true; });
    frames(1);
    request.cancel();
    // Cancelling takes effect at once, with no frame in between; the client's own count is checked
    // after the next frame.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.response().error, WebError::Cancelled);
    frames(1);
    EXPECT_EQ(web().pendingCount(), 0);
    EXPECT_FALSE(called);
    EXPECT_EQ(webErrorLines(), 0);
}

// The counterpart of the two tests above: with the owner alive the callback does run. The request
// handle is a temporary that is gone after this statement, so the client itself has to keep the
// transfer going.
TEST_F(WebRequests, ACallbackWithALiveOwnerHearsTheResponse) {
    auto* owner = platform::GameObject::create("owner")->addComponent<Fetcher>();
    std::string heard;
    web().getText(server.url("/text")).then(*owner, [&](const WebResponse& r) { heard = r.text; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Text in `heard` is the sign that the callback ran; the time limit ends the loop if it never
    // does.
    while (heard.empty() && std::chrono::steady_clock::now() < until) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(heard, "hello slime");
}

} // namespace
