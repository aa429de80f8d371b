#pragma once

// A real HTTP server on 127.0.0.1 and an ephemeral port, in the test process (cpp-httplib), with the
// routes the web tests need: good answers, slow ones, broken ones, redirects; and an https one whose
// certificate nobody vouches for.

#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

#include "app/TempFolder.h"
#include "platform/web/SilentServer.h"
#include "support/PictureBytes.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace web_tests {

/// A 2 x 3 PNG, bottom-left red, encoded by the runtime's own writer.
inline std::string smallPng() {
    platform::Texture image("png", 2, 3, platform::Color::white());
    image.setPixel(0, 0, platform::Color::red());
    app_tests::TempFolder folder;
    platform::writePng(image, folder.path() / "p.png");
    std::ifstream in(folder.path() / "p.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Runs `server` on 127.0.0.1 at an ephemeral port, on a thread of its own, until destroyed; routes are
/// added before it starts. Loopback requests never go to a proxy the machine's environment names, and
/// each connection takes one request, so stopping never waits out a connection the client keeps alive.
template <class Server>
class ServerThread {
public:
    explicit ServerThread(Server& server) : server_(server) {
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only ends a server that is already listening.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~ServerThread() {
        server_.stop();
        thread_.join();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    int port() const { return port_; }

private:
    Server& server_;
    std::thread thread_;
    int port_ = 0;
};

class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello slime", "text/plain");
        });
        server_.Get("/picture.png",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(smallPng(), "image/png"); });
        server_.Get("/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>sorry</html>", "image/png");
        });
        server_.Get("/huge-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(pngHeaderClaiming(100000, 100000), "image/png");
        });
        server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // No length up front: the cap has to be kept while the bytes arrive.
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 5000) {
                    sink.done();
                    return true;
                }
                const std::string part(500, 'y');
                return sink.write(part.data(), part.size());
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
                if (offset >= 200 || stopping_) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return sink.write("s", 1);
            });
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/hop1", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hop2"); });
        server_.Get("/hop2", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        server_.Get("/to-file",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        server_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/catalogue.plist");
        });
        running_.emplace(server_);
    }

    ~LoopbackServer() {
        stopping_ = true;
        running_.reset();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(running_->port()) + path;
    }

private:
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    std::optional<ServerThread<httplib::Server>> running_; // last: stops the server before it goes
};

/// An https server on 127.0.0.1 with a certificate nobody vouches for (made by the openssl tool at
/// start); valid() is false where the tool is missing.
class SelfSignedServer {
public:
    SelfSignedServer() {
        const std::string cert = folder_ / "cert.pem";
        const std::string key = folder_ / "key.pem";
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                                 key + "' -out '" + cert + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            return;
        }
        server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        server_->Get("/text",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
        running_.emplace(*server_);
    }
    bool valid() const { return server_ != nullptr && server_->is_valid(); }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(running_->port()) + path;
    }

private:
    app_tests::TempFolder folder_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::optional<ServerThread<httplib::SSLServer>> running_; // last: stops the server before it goes
};

} // namespace web_tests
