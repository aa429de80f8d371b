/*
 * Answers GET requests from one folder on a thread that lives as long as the object. The
 * constructor checks the folder, sets the handler, binds a port and starts the thread, in that
 * order; an early return leaves a message in error_ and port_ at 0, which ok() reads as failure.
 * The handler reads a file whole and sends text through expand(), which needs the stored port.
 */
#include "app/ScenarioServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace slime::app {
namespace {

bool isTextFile(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".plist" || ext == ".xml" || ext == ".json" || ext == ".txt";
}

std::string contentType(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".png") {
        return "image/png";
    }
    if (ext == ".jpg" || ext == ".jpeg") {
        return "image/jpeg";
    }
    return isTextFile(file) ? "text/plain" : "application/octet-stream";
}

// A request path names a file of the folder only through plain parts: nothing empty, hidden or "..".
bool isServablePath(std::string_view path) {
    if (path.empty() || path.front() != '/') {
        return false;
    }
    size_t begin = 1;
    // The bound includes path.size() so that an empty last part is still seen: "/" and "/a/" are
    // refused, while "/a" ends with begin at 3 and passes.
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part.front() == '.' || part.find('\\') != std::string_view::npos) {
            return false;
        }
        begin = end + 1;
    }
    return true;
}

} // namespace

struct ScenarioServer::Impl {
    httplib::Server server;
    std::thread thread;
};

ScenarioServer::ScenarioServer(std::filesystem::path folder) : impl_(std::make_unique<Impl>()) {
    std::error_code e;
    if (!std::filesystem::is_directory(folder, e)) {
        error_ = folder.string() + " is not a folder";
        return;
    }
    // The game's requests to loopback must not go to a proxy the machine may name.
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    impl_->server.Get(".*", [this, folder](const httplib::Request& request, httplib::Response& response) {
        const std::filesystem::path file = folder / request.path.substr(1);
        std::error_code error;
        // "//x" would leave "/x" after substr, and joining an absolute path drops the folder, so
        // the path check is needed too. A failing lookup fills `error` and gives 404 instead of
        // throwing.
        if (!isServablePath(request.path) || !std::filesystem::is_regular_file(file, error)) {
            response.status = 404;
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::string body{std::istreambuf_iterator<char>(in), {}};
        response.set_content(isTextFile(file) ? expand(body) : body, contentType(file));
    });
    impl_->server.set_keep_alive_max_count(1);
    const int port = impl_->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        error_ = "no loopback port to serve " + folder.string() + " on";
        return;
    }
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Returning earlier could let the destructor call stop() before the server runs.
    while (!impl_->server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    port_ = port;
}

ScenarioServer::~ScenarioServer() {
    // No thread exists after an early return. stop() comes first because join() waits for
    // listen_after_bind() to return.
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

std::string ScenarioServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string ScenarioServer::expand(std::string_view text) const {
    constexpr std::string_view kToken = "{server}";
    std::string out;
    size_t at = 0;
    // The search runs over `text`, not `out`, so inserted addresses are not scanned again. In
    // "x{server}/y" found is 1, `at` becomes 9 and "/y" is added after the loop.
    for (size_t found = text.find(kToken); found != std::string_view::npos; found = text.find(kToken, at)) {
        out.append(text.substr(at, found - at));
        out += base();
        at = found + kToken.size();
    }
    out.append(text.substr(at));
    return out;
}

} // namespace slime::app
