#pragma once

// A cross-promotion server on 127.0.0.1 for the tests: answers set per path (status, body, type), a count
// of the requests each path got, and a 2 x 3 PNG to serve as a game's picture.

#include "platform/web/LoopbackServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ads_tests {

class CrossPromotionServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "application/json";
    };

    CrossPromotionServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++requests_[req.path];
            const auto it = answers_.find(req.path);
            if (it == answers_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.type);
        });
        running_.emplace(server_);
    }

    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(a);
    }
    void picture(const std::string& path) { answer(path, {200, web_tests::smallPng(), "image/png"}); }
    int requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto it = requests_.find(path);
        return it == requests_.end() ? 0 : it->second;
    }
    int allRequests() const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : requests_) {
            n += count;
        }
        return n;
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(running_->port()) + path;
    }

private:
    httplib::Server server_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
    std::optional<web_tests::ServerThread<httplib::Server>> running_; // last: stops the server before it goes
};

} // namespace ads_tests
