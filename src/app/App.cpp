#include "app/App.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Screen.h"
#include "platform/prefs/Prefs.h"

#include <cassert>
#include <filesystem>
#include <system_error>

namespace slime::app {

App::App() = default;

App::~App() {
    // The end of the run is the one point where every part that reads a setting has had its chance,
    // however late it reads (a scene loaded last, an ad unit loaded once).
    const bool ran = engine_ != nullptr;
    engine_.reset();
    if (ran) {
        platform::BuildSettings::reportUnread();
    }
    physics_.reset();
    ui_.reset();
    render_.reset();
    audio_.reset();
    platform::Prefs::use(nullptr);
    store_.close();
    if (logFileOpen_) {
        platform::Log::setFile("");
    }
    platform::Log::keepLines(keptLinesBefore_);
}

bool App::configure(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes, std::string& error) {
    assert(engine_ == nullptr && "configure once per App");
    // A run in the same process as an earlier one (tests) must not see the earlier run's statics.
    platform::StaticReset::resetAll();
    platform::Log::clear();
    // Only a scenario asks the log for its lines; a player's window may run for hours and keeps none.
    keptLinesBefore_ = platform::Log::keptLinesLimit();
    platform::Log::keepLines(options.headless ? platform::Log::kDefaultKeptLines : 0);

    if (!options.log.empty()) {
        std::error_code ignored; // setFile reports a folder that cannot be made
        std::filesystem::create_directories(std::filesystem::path(options.log).parent_path(), ignored);
        if (!platform::Log::setFile(options.log)) {
            error = "cannot open the log file " + options.log;
            return false;
        }
        logFileOpen_ = true;
    }
    platform::Random::seed(options.seed);
    platform::setDataFolder(options.dataDir);
    // Without its folder the store falls back to memory on its own, so the run goes on.
    platform::createDataFolder();
    // Two windows on one folder would both write the store and the last one would win. A lock file that
    // cannot be opened (said in one line) does not stop a run, as a folder that cannot be made does not.
    if (!options.headless && folderLock_.lock(platform::dataFolder()) == platform::DataFolderLock::Result::InUse) {
        const long holder = folderLock_.holder();
        error = "the data folder " + platform::dataFolder().string() + " is in use by another window of the game" +
                (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                "; close it first or choose another --data-dir";
        dataFolderInUse_ = true;
        return false;
    }
    store_.open(platform::dataFolder() / "prefs.sqlite");
    platform::Prefs::use(&store_);
    if (!options.config.empty() && !platform::BuildSettings::load(options.config)) {
        error = "cannot load the build settings in " + options.config;
        return false;
    }
    platform::Screen::setSize(options.width, options.height);

    engine_ = std::make_unique<platform::Engine>();
    engine_->setSceneTable(std::move(scenes));
    // Saves, at the start of each frame, writes that another process's lock kept out of the store.
    engine_->addSubsystem(&store_);
    ui_ = std::make_unique<platform::EventSystem>();
    engine_->addSubsystem(ui_.get());
    physics_ = std::make_unique<platform::PhysicsWorld>();
    engine_->addSubsystem(physics_.get());
    // A scenario never plays through the speakers: its sound is checked through the sources' state.
    audio_ = std::make_unique<platform::AudioSystem>(options.headless ? platform::AudioOutput::Offline
                                                                      : platform::AudioOutput::Device);
    engine_->addSubsystem(audio_.get());
    render_ = std::make_unique<platform::RenderSystem>(*engine_);
    engine_->addSubsystem(render_.get());
    return true;
}

void App::loadFirstScene() {
    engine().requestSceneLoad(0);
    engine().frame(kFrameTime);
}

platform::RenderSystem& App::renderer() {
    assert(render_ != nullptr && "configure the App first");
    return *render_;
}

platform::Engine& App::engine() {
    assert(engine_ != nullptr && "configure the App first");
    return *engine_;
}

} // namespace slime::app
