#pragma once

// The program's set-up, shared by the game window and the scenario runner so that a scenario plays
// the game exactly as a player's run starts it. An App owns the engine and the preference store for
// the length of one run:
//
//     App app;
//     if (!app.configure(options, scenes, error)) { print error; return 2; }
//     ... open a window (and set Screen to its size) ...
//     app.loadFirstScene();
//     while (...) app.engine().frame(dt);
//
// configure() starts from fresh statics (StaticReset::resetAll, an empty log), then applies the options
// in this order: random seed, data folder (created; a window run locks it, see DataFolderLock, and stops
// there when another window holds it), preference store at `<data dir>/prefs.sqlite` handed to Prefs
// and to the engine (which lets it retry writes a lock kept out), build settings, log file, screen size,
// scene table, audio (the sound card in a window, offline and silent in a headless run), and the
// renderer, closed: the window opens it on its GL window, a headless run on SDL's offscreen driver when
// a scenario first asks for a screenshot.
// Destroying the App ends the run: the engine goes first (its objects may still write preferences),
// then every build setting that nothing read is named in the log, then the renderer and its GL context
// go, Prefs lets go of the store and the log file is closed. A headless run keeps the newest
// Log::kDefaultKeptLines log lines in memory for the scenario's checks; a window run keeps none.
// One App at a time, like the engine.

#include "app/ProgramOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DataFolder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace slime::app {

class App {
public:
    /// An App with nothing set up; configure() does the work.
    App();
    /// Ends the run: the engine first, then the store and the log file.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Sets up a run from the options; false with the reason in `error` when an option cannot be honoured
    /// (a build settings file that does not load, a log file that cannot be opened) or, for a window run,
    /// when another window holds the data folder (then dataFolderInUse()).
    bool configure(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes, std::string& error);
    /// True when configure() failed because another window holds the data folder.
    bool dataFolderInUse() const { return dataFolderInUse_; }
    /// Requests scene 0 and runs one frame of 1/60 s, so the scene is built and awake.
    void loadFirstScene();

    /// The run's engine; configure() must have succeeded.
    platform::Engine& engine();
    /// The run's renderer (closed until the window or a screenshot opens it); configure() must have succeeded.
    platform::RenderSystem& renderer();
    /// The run's preference store (what Prefs uses).
    platform::PreferenceStore& prefs() { return store_; }

    /// The frame time of headless runs and of the first frame.
    static constexpr double kFrameTime = 1.0 / 60;

private:
    platform::DataFolderLock folderLock_; ///< window runs; let go after the store has closed
    platform::PreferenceStore store_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::AudioSystem> audio_; ///< outlives the engine, whose sources it mixes
    std::unique_ptr<platform::EventSystem> ui_;    ///< delivers pointer events to the UI
    std::unique_ptr<platform::PhysicsWorld> physics_;
    std::unique_ptr<platform::RenderSystem> render_;
    bool logFileOpen_ = false;
    size_t keptLinesBefore_ = platform::Log::kDefaultKeptLines; ///< the log's limit, restored at the end
    bool dataFolderInUse_ = false;
};

} // namespace slime::app
