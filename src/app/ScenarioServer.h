#pragma once

// A web server on 127.0.0.1 for a scenario's `serve FOLDER` line: it answers GET /PATH with the file
// FOLDER/PATH, so a scenario can point the game at catalogues and pictures of its own without any
// network beyond loopback. The port is the system's choice; in served text files (.plist, .xml, .json,
// .txt) and in the scenario's `config` texts, "{server}" becomes "http://127.0.0.1:PORT", so files can
// name each other. Only plain files inside FOLDER are served (no "..", no hidden names); anything else
// answers 404. The server runs on a thread of its own from construction to destruction.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace slime::app {

class ScenarioServer {
public:
    /// Starts serving `folder`; ok() is false (and error() says why) when it is not a folder or no port binds.
    explicit ScenarioServer(std::filesystem::path folder);
    ~ScenarioServer();
    ScenarioServer(const ScenarioServer&) = delete;
    ScenarioServer& operator=(const ScenarioServer&) = delete;

    bool ok() const { return port_ > 0; }
    const std::string& error() const { return error_; }
    /// "http://127.0.0.1:PORT".
    std::string base() const;
    /// `text` with every "{server}" replaced by base().
    std::string expand(std::string_view text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::string error_;
};

} // namespace slime::app
