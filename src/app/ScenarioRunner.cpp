#include "app/ScenarioRunner.h"

#include "platform/ads/SimulatedAds.h"

#include "app/App.h"
#include "app/ScenarioChecks.h"
#include "app/ScenarioServer.h"
#include "app/TargetLookup.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/device/Gallery.h"
#include "platform/input/ScreenLocator.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/web/WebClient.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace slime::app {
namespace {

using Problem = std::optional<std::string>;

// Longer than any request's own total timeout (30 s), so a transfer ends by its own rules first.
constexpr double kSettleSeconds = 40.0;

// The build setting of the cross-promotion catalogue's address. A scenario reaches no network beyond
// loopback: unless it names an address, the game fetches no catalogue.
constexpr const char* kCatalogueSetting = "crossPromotion.catalogueUrl";

// As many frames as reach `seconds`; the tolerance keeps 0.1 s at 6 frames, not 7.
int framesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds / App::kFrameTime - 1e-6));
}

class Player {
public:
    explicit Player(App& app) : app_(app) {}

    Problem run(const Command& c) {
        switch (c.kind) {
        case CommandKind::Wait:
            frames(framesFor(c.seconds));
            return std::nullopt;
        case CommandKind::Frames:
            frames(c.number);
            return std::nullopt;
        case CommandKind::Click:
        case CommandKind::Press:
            return pressAt(c);
        case CommandKind::Move:
            return moveTo(c);
        case CommandKind::Drag:
            return drag(c);
        case CommandKind::Sweep:
            return sweep(c);
        case CommandKind::Release:
            return release();
        case CommandKind::Touch:
            return touch(c);
        case CommandKind::Back:
            send({platform::InputEventKind::Back});
            return std::nullopt;
        case CommandKind::Focus:
            send({platform::InputEventKind::Focus, {}, 0, c.on});
            return std::nullopt;
        case CommandKind::Ad:
            return actOnShownAd(c.text);
        case CommandKind::Pref:
            writePref(c);
            return std::nullopt;
        case CommandKind::Screenshot:
            return screenshot(c.text);
        case CommandKind::GalleryPick:
            return galleryPick(c.text);
        case CommandKind::Config:
        case CommandKind::Serve:
            return std::nullopt; // applied before scene 0 was built
        default:
            return checkExpectation(c, app_.engine());
        }
    }

private:
    void frames(int n) {
        // After a quit the window would show no further frame; neither does a scenario.
        for (int i = 0; i < n && !app_.engine().quitRequested(); ++i) {
            // Every transfer ends between two frames, so an answer comes in the frame after it was asked
            // for on any machine, and a scenario's timings do not hang on the network's speed.
            app_.engine().web().settle(kSettleSeconds);
            app_.engine().frame(App::kFrameTime);
        }
    }

    // The simulated ad service's test controls; the ad's answer arrives in the frame that follows.
    Problem actOnShownAd(const std::string& action) {
        std::string whyNot;
        const bool done = action == "close"   ? platform::ads::SimulatedAds::closeShownAd(&whyNot)
                          : action == "click" ? platform::ads::SimulatedAds::clickShownAd(&whyNot)
                                              : platform::ads::SimulatedAds::finishShownAd(&whyNot);
        if (!done) {
            return whyNot;
        }
        frames(1);
        return std::nullopt;
    }

    // The frame as the last one left it. Without GL the line still passes: scenarios check the game, and a
    // machine that cannot draw must still run them; the failed open has said so in the log, once.
    Problem screenshot(const std::string& file) {
        platform::RenderSystem& renderer = app_.renderer();
        if (!renderer.isOpen() && !renderer.openOffscreen()) {
            return std::nullopt;
        }
        if (!renderer.saveScreenshot(file)) {
            return "cannot write " + file;
        }
        return std::nullopt;
    }

    // A picture put in the gallery for the game's next pick: a copy inside the gallery, so what the game
    // reads lies there, as on a phone. An empty name: the next pick gets nothing.
    Problem galleryPick(const std::string& file) {
        if (file.empty()) {
            platform::Gallery::queuePick(std::nullopt);
            return std::nullopt;
        }
        const std::filesystem::path name = std::filesystem::path(file).filename();
        if (name.empty() || name == "." || name == "..") {
            return "\"" + file + "\" names no file";
        }
        const std::filesystem::path copy = platform::Gallery::picturesFolder() / "Scenario" / name;
        std::error_code error;
        std::filesystem::create_directories(copy.parent_path(), error);
        if (!error) {
            std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, error);
        }
        if (error) {
            return "cannot put " + file + " in the gallery: " + error.message();
        }
        platform::Gallery::queuePick(copy);
        return std::nullopt;
    }

    // One frame with this event queued.
    void send(const platform::InputEvent& e) {
        app_.engine().input().push(e);
        frames(1);
    }

    Problem resolve(const Target& target, platform::Vector2& point) {
        if (target.name.empty()) {
            point = target.point;
            return std::nullopt;
        }
        const PointLookup found = locateName(app_.engine(), target.name);
        if (!found.point) {
            return found.problem;
        }
        point = *found.point;
        return std::nullopt;
    }

    Problem pressAt(const Command& c) {
        if (held_) {
            return std::string("the pointer is still held from an earlier press (release it first)");
        }
        platform::Vector2 p;
        if (Problem problem = resolve(c.target, p)) {
            return problem;
        }
        pointer_ = p;
        held_ = true;
        send({platform::InputEventKind::PointerDown, p});
        if (c.kind == CommandKind::Click) {
            return release();
        }
        return std::nullopt;
    }

    Problem moveTo(const Command& c) {
        if (!held_) {
            return std::string("the pointer is not held (press first)");
        }
        platform::Vector2 p;
        if (Problem problem = resolve(c.target, p)) {
            return problem;
        }
        pointer_ = p;
        send({platform::InputEventKind::PointerMove, p});
        return std::nullopt;
    }

    Problem drag(const Command& c) {
        if (!held_) {
            return std::string("the pointer is not held (press first)");
        }
        platform::Vector2 to;
        if (Problem problem = resolve(c.target, to)) {
            return problem;
        }
        const platform::Vector2 from = pointer_;
        const int steps = std::max(1, framesFor(c.seconds));
        for (int i = 1; i <= steps; ++i) {
            // The last step lands exactly on the target, whatever the rounding of the ones before.
            pointer_ = i == steps ? to : platform::Vector2::lerpUnclamped(from, to, static_cast<float>(i) / steps);
            send({platform::InputEventKind::PointerMove, pointer_});
        }
        return std::nullopt;
    }

    // A finger sliding over a box of pieces: the objects under NAME are listed when the line starts (so
    // a piece that moves away or changes parent on the way is still visited once) and the pointer steps
    // onto each, one frame apiece, wherever it is by then.
    Problem sweep(const Command& c) {
        if (!held_) {
            return std::string("the pointer is not held (press first)");
        }
        platform::GameObject* root = findPreferActive(app_.engine(), c.target.name);
        if (root == nullptr || !root->activeInHierarchy()) {
            return "\"" + c.target.name + "\" is " + (root == nullptr ? "not in the loaded scenes" : "inactive");
        }
        std::vector<platform::Ref<platform::GameObject>> under;
        collectDescendants(*root, under);
        int visited = 0;
        for (const platform::Ref<platform::GameObject>& o : under) {
            if (c.number > 0 && visited == c.number) {
                break;
            }
            if (!o || !o->activeInHierarchy()) {
                continue;
            }
            const std::optional<platform::LocatedPoint> at = platform::ScreenLocator::locate(*o);
            if (!at || !at->onScreen) {
                continue;
            }
            pointer_ = at->point;
            send({platform::InputEventKind::PointerMove, pointer_});
            ++visited;
        }
        if (visited == 0) {
            // Everything there has gone (a box emptied by an earlier sweep): the finger rests a frame.
            send({platform::InputEventKind::PointerMove, pointer_});
        }
        return std::nullopt;
    }
    static void collectDescendants(platform::GameObject& o, std::vector<platform::Ref<platform::GameObject>>& out) {
        for (platform::Transform* child : o.transform().children()) {
            out.emplace_back(&child->gameObject());
            collectDescendants(child->gameObject(), out);
        }
    }

    Problem release() {
        if (!held_) {
            return std::string("the pointer is not held (press first)");
        }
        held_ = false;
        send({platform::InputEventKind::PointerUp, pointer_});
        return std::nullopt;
    }

    Problem touch(const Command& c) {
        const bool down = touches_.count(c.number) > 0;
        const std::string id = "touch " + std::to_string(c.number);
        platform::InputEventKind kind = platform::InputEventKind::TouchDown;
        switch (c.touch) {
        case TouchAction::Down:
            if (down) {
                return id + " is already down";
            }
            touches_.insert(c.number);
            break;
        case TouchAction::Move:
        case TouchAction::Up:
            if (!down) {
                return id + " is not down";
            }
            kind =
                c.touch == TouchAction::Move ? platform::InputEventKind::TouchMove : platform::InputEventKind::TouchUp;
            if (c.touch == TouchAction::Up) {
                touches_.erase(c.number);
            }
            break;
        }
        send({kind, c.target.point, c.number});
        return std::nullopt;
    }

    static void writePref(const Command& c) {
        if (const auto* i = std::get_if<int>(&c.value)) {
            platform::Prefs::setInt(c.key, *i);
        } else if (const auto* f = std::get_if<float>(&c.value)) {
            platform::Prefs::setFloat(c.key, *f);
        } else {
            platform::Prefs::setString(c.key, std::get<std::string>(c.value));
        }
    }

    App& app_;
    bool held_ = false;
    platform::Vector2 pointer_;
    std::set<int> touches_;
};

ScenarioResult badOptions(std::string message) {
    return {2, 0, std::move(message)};
}

ScenarioResult parseFailure(const ParseError& e) {
    return {2, e.line, (e.source.empty() ? std::string() : e.source + ": ") + "cannot parse: " + e.message};
}

} // namespace

ScenarioResult runCommands(App& app, const std::vector<Command>& commands) {
    Player player(app);
    for (const Command& c : commands) {
        if (Problem problem = player.run(c)) {
            ScenarioResult failed{1, c.line, c.source + ": " + *problem};
            platform::Log::info("scenario failed at line " + std::to_string(c.line) + ": " + failed.message);
            return failed;
        }
        // The game is gone, as a window would close: no later line can run against it.
        if (app.engine().quitRequested()) {
            ScenarioResult quit{kExitGameQuit, c.line,
                                "scenario ended: the game quit at line " + std::to_string(c.line)};
            platform::Log::info(quit.message);
            return quit;
        }
    }
    return {};
}

ScenarioResult runScenarioText(std::string_view text, const ProgramOptions& options,
                               std::vector<platform::SceneEntry> scenes) {
    const Script script = parseScript(text);
    if (script.error) {
        return parseFailure(*script.error);
    }
    // Made before the App, so the game's requests find it until the engine has gone.
    std::unique_ptr<ScenarioServer> server;
    for (const Command& c : script.commands) {
        if (c.kind == CommandKind::Serve) {
            // Beside the script, so a scenario and its files move together.
            std::filesystem::path folder = c.text;
            if (folder.is_relative() && !options.script.empty()) {
                folder = std::filesystem::path(options.script).parent_path() / folder;
            }
            server = std::make_unique<ScenarioServer>(folder);
            if (!server->ok()) {
                return {2, c.line, c.source + ": " + server->error()};
            }
        }
    }
    App app;
    std::string error;
    if (!app.configure(options, std::move(scenes), error)) {
        return badOptions(error);
    }
    // Over the --config file's settings, before scene 0 reads them.
    for (const Command& c : script.commands) {
        if (c.kind == CommandKind::Config) {
            std::visit(
                [&c, &server](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                        platform::BuildSettings::set(c.key, server ? server->expand(value) : value);
                    } else {
                        platform::BuildSettings::set(c.key, value);
                    }
                },
                c.setting);
        }
    }
    if (!platform::BuildSettings::has(kCatalogueSetting)) {
        platform::BuildSettings::set(kCatalogueSetting, std::string());
    }
    app.loadFirstScene();
    return runCommands(app, script.commands);
}

ScenarioResult runScenarioFile(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes) {
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
        return badOptions("cannot read the script " + options.script);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runScenarioText(text.str(), options, std::move(scenes));
}

std::string describeResult(const ScenarioResult& result, std::string_view file) {
    std::string out(file);
    if (result.failedLine > 0) {
        out += ':';
        out += std::to_string(result.failedLine);
    }
    return out + ": " + (result.exitCode == 0 ? std::string("passed") : result.message);
}

} // namespace slime::app
