#include "activities/simulator/Global.h"

#include "app/App.h"
#include "app/TempFolder.h"

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace slime {
namespace {

// One run of the program on the data folder: a real App with its SQLite store.
struct GameRun {
    explicit GameRun(const std::string& dataDir) {
        platform::Log::setEcho(nullptr);
        app::ProgramOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        std::string error;
        configured = app.configure(options, {}, error);
        EXPECT_TRUE(configured) << error;
        EXPECT_TRUE(app.prefs().isPersistent());
    }
    app::App app;
    bool configured = false;
};

SlimeInfo made() {
    SlimeInfo s;
    s.m_fRestDistanceScalar = 0.55f;
    s.m_fVelocityDamping = 0.1f;
    s.m_fDelay = 0.0f;
    s.m_strColor = "#5E5AA6FF";
    s.m_nEffect = 2;
    s.m_strSound = "fire";
    return s;
}

TEST(SlimePersistence, ACreatedSlimeIsThereAfterARestart) {
    app_tests::TempFolder folder;
    {
        GameRun first(folder / "data");
        Global::loadData();
        Global::addSlime(made());
    }
    GameRun second(folder / "data");
    EXPECT_TRUE(Global::m_slimeData.m_slimeList.empty()); // a fresh run starts from nothing
    Global::loadData();
    ASSERT_EQ(Global::m_slimeData.m_slimeList.size(), 24u);
    EXPECT_EQ(Global::m_slimeData.m_slimeList[0], made());
    EXPECT_EQ(Global::m_slimeData.m_slimeList[1].m_strThumb, "food0");
}

// The process dies the moment the slime is made: no destructor, no close of the store.
TEST(SlimePersistence, ACreatedSlimeSurvivesAKillRightAfterItIsMade) {
    app_tests::TempFolder folder;
    const std::string data = folder / "data";
    EXPECT_EXIT(
        {
            GameRun doomed(data);
            Global::loadData();
            Global::addSlime(made());
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    GameRun after(data);
    Global::loadData();
    ASSERT_FALSE(Global::m_slimeData.m_slimeList.empty());
    EXPECT_EQ(Global::m_slimeData.m_slimeList[0], made());
    EXPECT_EQ(platform::Prefs::getInt("rateCount"), 2);
}

} // namespace
} // namespace slime
