#include "app/App.h"
#include "app/TempFolder.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsTestDir.h"

#include <gtest/gtest.h>

namespace slime::app {
namespace {

using platform::prefs_test::SqlConnection;

// The run hands its store to the engine, so a write another program's lock kept out lands with a frame
// even when the game writes nothing more.
TEST(AppPrefs, TheRunsFramesSaveAWriteALockKeptOut) {
    app_tests::TempFolder folder;
    ProgramOptions options;
    options.headless = true;
    options.dataDir = folder / "data";
    App app;
    std::string error;
    ASSERT_TRUE(app.configure(options, {}, error)) << error;
    ASSERT_TRUE(app.prefs().isPersistent());
    const std::filesystem::path file = folder.path() / "data" / "prefs.sqlite";
    {
        SqlConnection other(file);
        other.run("BEGIN IMMEDIATE");
        platform::Prefs::setInt("scene4", 1);
        EXPECT_TRUE(app.prefs().isWaitingForLock());
        app.engine().frame(App::kFrameTime);
        EXPECT_TRUE(app.prefs().isWaitingForLock());
        other.run("ROLLBACK");
    }
    app.engine().frame(App::kFrameTime);
    EXPECT_FALSE(app.prefs().isWaitingForLock());
    EXPECT_EQ(SqlConnection(file).text("SELECT value FROM prefs WHERE key = 'scene4'"), "1");
}

} // namespace
} // namespace slime::app
