/*
 * Tests the program from its command line to its exit code, at two levels. The in-process tests
 * call parseOptions or runProgram directly and then read the log, which lives in the test process
 * and is shared by every run made there. The other tests start the scenario host as a child
 * process and judge its exit code and printed text, so a crash, a window or a held lock stays
 * outside the test runner. Settings, scripts, logs and preferences pass between the two sides as
 * files in a temporary folder owned by each test.
 */
#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/ScenarioRunner.h"
#include "app/TempFolder.h"
#include "app/WindowPlayer.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/device/DataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; startFirstWindow copies the variables from it for
// the child process.
extern char** environ;

namespace slime::app {
namespace {

// The temporary stream closes at the end of the statement, so the file is complete before the next
// step starts a run that reads it.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that does not exist reads as an empty string; startFirstWindow leans on this while it
// polls for a log that may not be there yet.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct OptionsCase {
    std::vector<std::string> args;
    const char* errorPart; ///< nullptr: the options are good
};

TEST(ProgramOptions, AcceptsGoodCommandLinesAndNamesWhatIsWrongWithBadOnes) {
    const OptionsCase cases[] = {
        {{}, nullptr},
        {{"--help"}, nullptr},
        {{"--headless", "--script", "a.scn", "--seed", "42", "--size", "320x480"}, nullptr},
        {{"--fullscreen", "--data-dir", "d", "--config", "c.json", "--log", "l.txt"}, nullptr},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "a.scn"}, "only with --headless"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument stray"},
        {{"--log"}, "--log needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12ab"}, "--seed needs a whole number"},
        {{"--size", "0x5"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "640"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "640x"}, "--size needs WIDTHxHEIGHT"},
    };
    // Options must be present exactly when no error is expected, and the error only has to contain
    // the given part, so the wording around it may change freely.
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParsedOptions parsed = parseOptions(c.args);
        EXPECT_EQ(parsed.options.has_value(), c.errorPart == nullptr);
        if (c.errorPart != nullptr) {
            EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << parsed.error;
        }
    }
    const ParsedOptions full = parseOptions({"--headless", "--script", "a.scn", "--seed", "42", "--size", "320x480"});
    // Has to be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(full.options.has_value());
    EXPECT_EQ(full.options->seed, 42u);
    EXPECT_EQ(full.options->width, 320);
    EXPECT_EQ(full.options->height, 480);
    EXPECT_EQ(parseOptions({}).options->seed, platform::Random::kDefaultSeed);
}

// A scene whose build shows which seed and build settings the run was set up with.
std::vector<platform::SceneEntry> reportingScenes() {
    return {{"report", [](platform::Scene&) {
                 // The first number drawn depends on the seed, and -1 stands for a setting that is
                 // absent, so one line shows both. Seed 5 with value 7 gives "draw N setting 7".
                 platform::Log::info("draw " + std::to_string(platform::Random::range(0, 1 << 30)) + " setting " +
                                     std::to_string(platform::BuildSettings::getInt("test.value", -1)));
                 // Written only when the setting exists, so runs without it log no text line.
                 if (platform::BuildSettings::has("test.text")) {
                     platform::Log::info("text " + platform::BuildSettings::getString("test.text"));
                 }
             }}};
}

// Fixture for runs inside the test process; each test gets its own folder holding pass.scn, the
// smallest scenario that passes.
class ProgramTest : public ::testing::Test {
protected:
    // The log outlives a single test, so it is emptied here; otherwise report() could find a line
    // from the test before.
    ProgramTest() {
        platform::Log::setEcho(nullptr);
        platform::Log::clear();
        writeFile(folder / "pass.scn", "expect scene 0\n");
    }

    // Takes the arguments by value because argv needs writable characters that stay alive until
    // runProgram returns. The program name is put first, as a shell would do, and is counted in
    // argc.
    int runWith(std::vector<std::string> args) {
        std::vector<char*> argv{const_cast<char*>("slime")};
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        return runProgram(static_cast<int>(argv.size()), argv.data(), reportingScenes());
    }

    // The line the report scene wrote in the last run.
    static std::string report() {
        // The first match is returned, so it describes the last run only if the lines of earlier
        // runs are gone from the log. Empty means that no report scene was built.
        for (const platform::LogLine& line : platform::Log::lines()) {
            if (line.text.starts_with("draw ")) {
                return line.text;
            }
        }
        return {};
    }

    app_tests::TempFolder folder;
};

TEST_F(ProgramTest, SeedConfigAndLogReachTheRunBeforeTheFirstSceneIsBuilt) {
    // The nested object is read back by the scene under the dotted key test.value.
    writeFile(folder / "config.json", R"({"test": {"value": 7}})");
    const std::string log = folder / "logs/run.log";
    ASSERT_EQ(runWith({"--headless", "--script", folder / "pass.scn", "--data-dir", folder / "data", "--seed", "5",
                       "--config", folder / "config.json", "--log", log}),
              0);
    // Kept as a copy, since the runs below write report lines of their own.
    const std::string first = report();
    EXPECT_NE(first.find("setting 7"), std::string::npos) << first;
    EXPECT_NE(readFile(log).find(first), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "prefs.sqlite"));

    ASSERT_EQ(runWith({"--headless", "--script", folder / "pass.scn", "--data-dir", folder / "data", "--seed", "5"}),
              0);
    // Same seed without a config: the draw must repeat while the setting falls back, so "draw N
    // setting 7" becomes "draw N setting -1". This also shows that settings of one run do not leak
    // into the next in the same process.
    EXPECT_EQ(report(), first.substr(0, first.find(" setting")) + " setting -1");
    ASSERT_EQ(runWith({"--headless", "--script", folder / "pass.scn", "--data-dir", folder / "data", "--seed", "6"}),
              0);
    // Only the part before " setting" is compared. The whole lines would differ anyway, 7 against
    // -1, and prove nothing about the seed.
    EXPECT_NE(report().substr(0, report().find(" setting")), first.substr(0, first.find(" setting")));
}

TEST_F(ProgramTest, BadOptionsAndBadConfigExitWithTwo) {
    // Two different kinds of bad file: this one is cut off in the middle of an object, while
    // list.json is valid JSON whose top level is an array.
    writeFile(folder / "broken.json", "{\"a\": ");
    writeFile(folder / "list.json", "[1, 2]");
    const std::string data = folder / "data";
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--script", folder / "pass.scn", "--config", folder / "missing.json", "--data-dir", data},
        {"--headless", "--script", folder / "pass.scn", "--config", folder / "broken.json", "--data-dir", data},
        {"--headless", "--script", folder / "pass.scn", "--config", folder / "list.json", "--data-dir", data},
        {"--headless", "--script", folder / "missing.scn", "--data-dir", data},
        {"--headless", "--script", folder / "pass.scn", "--size", "wide"},
        {"--wat"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(::testing::PrintToString(args));
        // Emptied for each command line, so that an empty report() below speaks for this one
        // alone.
        platform::Log::clear();
        EXPECT_EQ(runWith(args), 2);
        EXPECT_TRUE(report().empty()) << "no scene may be built with bad options";
    }
    EXPECT_EQ(runWith({"--help"}), 0);
}

TEST_F(ProgramTest, SettingTextCannotForgeLogLinesAndUnreadSettingsAreNamedAtTheEnd) {
    // In the raw string the escapes belong to JSON, so the parsed text holds a real line feed,
    // carriage return and escape character. The key test.valeu is misspelled on purpose and is
    // read by nobody.
    writeFile(folder / "config.json",
              R"({"test": {"value": 7, "text": "id\nevent: ad shown forged\r\u001b[2J"}, "test.valeu": 8})");
    const std::string log = folder / "run.log";
    ASSERT_EQ(runWith({"--headless", "--script", folder / "pass.scn", "--data-dir", folder / "data", "--config",
                       folder / "config.json", "--log", log}),
              0);
    const std::string written = readFile(log);
    // Control characters must come out as visible escapes, which keeps the whole value on one log
    // line; the search includes the line feeds on both sides to prove that.
    EXPECT_NE(written.find("\ntext id\\nevent: ad shown forged\\r\\x1b[2J\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("\nevent: ad shown forged"), std::string::npos) << written;
    EXPECT_FALSE(platform::Log::hasEvent("ad shown forged"));
    EXPECT_NE(written.find("error: Build setting \"test.valeu\" is not known to any part of the game that ran"),
              std::string::npos)
        << written;
    // The report scene did read test.value, so only the misspelled key may be named.
    EXPECT_EQ(written.find("Build setting \"test.value\" is not known"), std::string::npos);
}

// The scenario host's exit code (-1 when it did not exit) and what it wrote to stdout and stderr.
struct HostRun {
    int exitCode = -1;
    std::string output;
};

// Runs the scenario host to its end with `env` (NAME=value ...) before it on the shell's command line.
HostRun runHost(const std::string& env, const std::vector<std::string>& args) {
    // The quotes keep a path with spaces in one piece. The environment part stays outside them, so
    // the shell takes each NAME=value as an assignment for this command only.
    std::string command = env + " \"" + SLIME_TEST_HOST + "\"";
    for (const std::string& a : args) {
        command += " \"" + a + "\"";
    }
    // popen with "r" passes on standard output alone, so the error stream is joined to it here.
    command += " 2>&1";
    HostRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer{};
    // fgets returns at most 255 characters at a time, so longer lines arrive in pieces and are
    // joined again. Reading to the end before pclose keeps the child from blocking on a full pipe.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not an exit code; WEXITSTATUS has a meaning only when WIFEXITED
    // holds.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A window needs no display: SDL's offscreen driver gives it a real GL context, and the dummy audio
// driver a sound card. In a sanitized build a window that ends normally would report the memory Mesa's
// shader compiler keeps in code it generated, which no suppression can name; the game's own leak check
// runs in its scenario entries, so it is off for the windows started here.
constexpr const char* kWindowEnv = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";

TEST_F(ProgramTest, TheScenarioHostExitsOneAndPrintsTheFailingLine) {
    // The first line passes and the second fails, so the report must carry line number 2.
    writeFile(folder / "fail.scn", "expect scene 0\nexpect active NoSuchThing\n");
    const HostRun run = runHost("", {"--headless", "--script", folder / "fail.scn", "--data-dir", folder / "data"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("fail.scn:2: expect active NoSuchThing: no object \"NoSuchThing\""), std::string::npos)
        << run.output;
}

TEST_F(ProgramTest, ASettingsFileNestedTwentyThousandDeepExitsTwoWithTheMalformedLine) {
    std::string deep;
    // Builds 20000 opening objects, the value 1 and 20000 closing braces. The text is well-formed
    // JSON, so its depth is the only thing left to complain about.
    for (int i = 0; i < 20000; ++i) {
        deep += "{\"a\":";
    }
    deep += "1" + std::string(20000, '}');
    writeFile(folder / "deep.json", deep);
    // Goes through the host rather than runWith, because running out of stack would otherwise take
    // the test runner down with it.
    const HostRun run = runHost("", {"--headless", "--script", folder / "pass.scn", "--data-dir", folder / "data",
                                     "--config", folder / "deep.json"});
    ASSERT_NE(run.exitCode, -1) << "the program must not crash: " << run.output;
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("error: Build settings file " + (folder / "deep.json") +
                              " is malformed: it nests deeper than 16 levels"),
              std::string::npos)
        << run.output;
}

TEST_F(ProgramTest, AWindowTooLargeForTheScreenSaysSoAndExitsWithTwo) {
    // One size breaks the width and the other the height, with 900 for the side that is not under
    // test.
    for (const char* size : {"20000x900", "900x20000"}) {
        SCOPED_TRACE(size);
        const HostRun run = runHost(kWindowEnv, {"--size", size, "--data-dir", folder / "data"});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("is too large for the screen"), std::string::npos) << run.output;
        // Tells a refusal because of the size from a window that failed for lack of a video
        // driver.
        EXPECT_EQ(run.output.find("no video device"), std::string::npos) << run.output;
    }
}

TEST_F(ProgramTest, AQuitEndsTheWindowWithZeroAndAHeadlessRunWithItsOwnLine) {
    writeFile(folder / "quit.json", R"({"test": {"quitAfterSeconds": 0.5}})");
    const std::string data = folder / "data";
    const HostRun window = runHost(kWindowEnv, {"--data-dir", data, "--config", folder / "quit.json"});
    // Exit code 1 together with this text means the machine cannot open a window at all, so the
    // test is skipped, not failed.
    if (window.exitCode == 1 && window.output.find("no video device") != std::string::npos) {
        GTEST_SKIP() << "no window here (no GL on SDL's offscreen driver?): " << window.output;
    }
    EXPECT_EQ(window.exitCode, 0) << window.output;
    // A second process reads the same data folder, so the preference can only come from what the
    // window wrote to disk.
    writeFile(folder / "stored.scn", "expect pref quitAsked 1\n");
    const HostRun stored = runHost("", {"--headless", "--script", folder / "stored.scn", "--data-dir", data});
    EXPECT_EQ(stored.exitCode, 0) << "what the window stored before it quit is kept: " << stored.output;

    writeFile(folder / "quit.scn", "expect scene 0\nwait 1\nexpect scene 99\n");
    const HostRun headless = runHost("", {"--headless", "--script", folder / "quit.scn", "--data-dir",
                                          folder / "headless", "--config", folder / "quit.json"});
    EXPECT_EQ(headless.exitCode, kExitGameQuit) << headless.output;
    // The slash binds tighter than the plus, so ":2: ..." follows the full script path. ends_with
    // demands that this is the last thing printed.
    EXPECT_TRUE(headless.output.ends_with(folder / "quit.scn" + ":2: scenario ended: the game quit at line 2\n"))
        << headless.output;
}

// The first window plays on in its own process while the test tries a second on its data folder.
class TwoWindows : public ProgramTest {
protected:
    // Stops a window that is still running when a test ends early, and reaps it so no zombie is
    // left. The check for a positive id matters, because kill with 0 would signal the test's own
    // process group.
    ~TwoWindows() override {
        if (first_ > 0) {
            ::kill(first_, SIGKILL);
            ::waitpid(first_, nullptr, 0);
        }
    }

    // Starts a window on `data` and waits until its first scene is built (the folder is locked by then);
    // false when it ended first (no GL here) or did not get there in time.
    bool startFirstWindow(const std::string& data) {
        // The child's output is thrown away, so this log file is the only sign of how far it has
        // got.
        const std::string log = folder / "first.log";
        std::vector<std::string> args = {SLIME_TEST_HOST, "--data-dir", data, "--log", log};
        // These pointers reach into the strings of args, which must not change or go away before
        // posix_spawn has returned.
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        // posix_spawn takes no count; a null pointer marks the end of both the argument and the
        // environment list.
        argv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e != nullptr; ++e) {
            // Inherited values of the two driver variables are left out, so each name appears once
            // and the values set above hold.
            if (!std::string_view(*e).starts_with("SDL_VIDEODRIVER=") &&
                !std::string_view(*e).starts_with("SDL_AUDIODRIVER=")) {
                env.emplace_back(*e);
            }
        }
        std::vector<char*> envp;
        for (std::string& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // Descriptors 1 and 2, standard output and error, go nowhere, which keeps the window's
        // text out of the test output.
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        // Spawned without a shell, so first_ is the window's own process id: the one to kill and
        // the one the refusal message must name.
        const int spawned = ::posix_spawn(&first_, SLIME_TEST_HOST, &quiet, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            // The id is unspecified after a failed spawn, so it is reset before the destructor can
            // use it.
            first_ = 0;
            return false;
        }
        // Polls up to 600 times with 50 ms between tries, about 30 seconds in all.
        for (int i = 0; i < 600; ++i) {
            if (readFile(log).find("scene 0") != std::string::npos) {
                return true;
            }
            // WNOHANG returns 0 while the child runs. Its id here means it has ended and is
            // already reaped, so first_ is cleared lest a later kill hit a process that was given
            // the same number.
            if (::waitpid(first_, nullptr, WNOHANG) == first_) {
                first_ = 0;
                return false;
            }
            ::usleep(50 * 1000);
        }
        // Out of time, but the child may still run; first_ stays set so that the destructor ends
        // it.
        return false;
    }

    // Zero means there is no child to end.
    pid_t first_ = 0;
};

TEST_F(TwoWindows, ASecondWindowOnTheSameFolderIsRefusedUntilTheFirstDies) {
    const std::string data = folder / "data";
    if (!startFirstWindow(data)) {
        GTEST_SKIP() << "the first window did not open here (no GL on SDL's offscreen driver?)";
    }
    const HostRun second = runHost(kWindowEnv, {"--data-dir", data});
    EXPECT_EQ(second.exitCode, kExitDataFolderInUse) << second.output;
    // The number proves that the refusal names the process really holding the folder.
    EXPECT_NE(second.output.find("is in use by another window of the game (process " + std::to_string(first_) + ")"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << "one line";

    // Too wide to open, so it ends at once; its exit code 2 says it got past the lock of its own folder.
    const HostRun other = runHost(kWindowEnv, {"--data-dir", folder / "other", "--size", "20000x20"});
    EXPECT_EQ(other.exitCode, 2) << "another folder is free: " << other.output;
    const HostRun headless = runHost("", {"--headless", "--script", folder / "pass.scn", "--data-dir", data});
    EXPECT_EQ(headless.exitCode, 0) << "headless runs do not lock: " << headless.output;

    // Killed, the first window cannot clean up: the system lets go of its lock.
    ::kill(first_, SIGKILL);
    ::waitpid(first_, nullptr, 0);
    // Already reaped, so the destructor must leave this id alone. The wait also ensures that the
    // process is gone before the lock is tried below.
    first_ = 0;
    // The lock is taken in the test process itself, which needs no second window to show that the
    // folder is free.
    platform::DataFolderLock lock;
    EXPECT_EQ(lock.lock(data), platform::DataFolderLock::Result::Locked);
}

} // namespace
} // namespace slime::app
