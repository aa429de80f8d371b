/*
 * Checks parseScript, which turns script text into a Script that holds either a list of commands
 * or one error. The first test runs a table of single lines through it and looks at acceptance,
 * message and position. The others feed whole scripts and look at the fields a command keeps, the
 * order rules for config and serve lines, and the line numbers. The tests share no state and work
 * on text alone, so a change to the grammar or to the wording of a message shows up here as a
 * failing row.
 */
#include "app/ScenarioScript.h"

#include <gtest/gtest.h>

namespace slime::app {
namespace {

// One script line with the outcome expected of it. The rows fill it by position, so a new field
// belongs at the end with a default value.
struct ParseCase {
    const char* line;
    bool parses;
    // A fragment is enough, so the rest of a message can be reworded without touching the rows.
    const char* messagePart = ""; ///< for lines that do not parse
};

// The rows sit on both sides of the limits: 216000 frames parse and 216001 do not. That cap is
// 3600 seconds at 60 frames a second, in step with the 3600 second cap on wait.
TEST(ScenarioScript, ParsesEachCommandsWordsAndRejectsBadOnes) {
    // Spelling decides a value's kind. A bare word is not taken as text, so pref Name word fails
    // where the quoted form parses. A pref float needs its point, so 1.5e2 parses and 1e5 does
    // not. A whole number too big for an int, such as 99999999999, is refused rather than wrapped.
    const ParseCase cases[] = {
        {"wait 0.5", true},
        {"wait 2", true},
        {"wait -1", false, "negative"},
        {"wait 1e9", false, "at most 3600"},
        {"wait soon", false, "SECONDS must be a number"},
        {"wait", false, "too few words"},
        {"frames 3", true},
        {"frames 1.5", false, "whole number"},
        {"wait 3600", true},
        {"frames 216000", true},
        {"frames 216001", false, "N must be at most 216000 (3600 seconds of frames)"},
        {"frames 99999999999", false, "whole number"},
        {"click Play", true},
        {"click 10 20", true},
        {"click \"Play Button\"", true},
        {"click Canvas/Menu/Play", true},
        {"click a//b", false, "not an object name"},
        {"click /a", false, "not an object name"},
        {"click 10 up", false, "Y must be a number"},
        {"click a b c", false, "too many words"},
        {"click", false, "usage: click NAME | click X Y"},
        {"press Play", true},
        {"move 1.5 2.5", true},
        {"drag Bin 0.25", true},
        {"drag 10 20 0.25", true},
        {"sweep Box/pieces", true},
        {"sweep Box 26", true},
        {"sweep Box 0", false, "N must be a whole number from 1 up"},
        {"sweep a 2 b", false, "too many words"},
        {"drag Bin", false, "too few words"},
        {"release", true},
        {"release now", false, "too many words"},
        {"touch 1 down 10 20", true},
        {"touch 1 sideways 10 20", false, "not one of the choices"},
        {"touch -1 down 10 20", false, "ID must be a whole number"},
        {"touch 1 down 10", false, "too few words"},
        {"back", true},
        {"focus off", true},
        {"focus maybe", false, "not one of the choices"},
        {"ad close", true},
        {"ad finish", true},
        {"ad dismiss", false, "not one of the choices"},
        {"ad", false, "too few words"},
        {"gallery pick shots/cat.png", true},
        {"gallery pick none", true},
        {"gallery pick", false, "too few words"},
        {"gallery open cat.png", false, "not one of the choices"},
        {"gallery pick \"\"", false, "FILE must not be empty"},
        {"pref Level 3", true},
        {"pref Volume 0.5", true},
        {"pref Volume 1.5e2", true},
        {"pref Name \"a b\"", true},
        {"pref Name word", false, "VALUE must be an int"},
        {"pref Level 1e5", false, "VALUE must be an int"},
        {"pref Level 99999999999", false, "VALUE must be an int"},
        {"pref \"\" 1", false, "KEY must not be empty"},
        {"pref Level", false, "too few words"},
        {"expect scene 1", true},
        {"expect scene -1", false, "whole number"},
        {"expect active A/B", true},
        {"expect inactive A", true},
        {"expect interactable A", true},
        {"expect not-interactable A", true},
        {"expect active", false, "too few words"},
        {"expect text Title \"Hello there\"", true},
        {"expect text Title", false, "too few words"},
        {"expect state slime \"hand1\"", true},
        {"expect state slime", false, "too few words"},
        {"expect tag slime \"slyme\"", true},
        {"expect events \"haptic medium\" 3", true},
        {"expect events \"haptic medium\" -1", false, "whole number"},
        {"expect events \"haptic medium\"", false, "too few words"},
        {"expect volume Music 0.5", true},
        {"expect volume Music 1", true},
        {"expect volume Music 1.5", false, "VOLUME must be from 0 to 1"},
        {"expect volume Music loud", false, "VOLUME must be a number"},
        {"expect playing Music", true},
        {"expect not-playing Music", true},
        {"expect playing", false, "too few words"},
        {"expect not-playing Music now", false, "too many words"},
        {"expect pref Level 3", true},
        {"expect pref Level missing", true},
        {"expect pref Level \"missing\"", true},
        {"expect log \"saved\"", true},
        {"expect no-log saved", true},
        {"expect event \"scene 1\"", true},
        {"expect no-event \"pref X\"", true},
        {"expect log \"\"", false, "TEXT must not be empty"},
        {"expect visible A", false, "unknown expectation"},
        {"expect", false, "expect needs what to check"},
        {"screenshot menu.png", true},
        {"screenshot", false, "too few words"},
        {"config ads.minSecondsBetweenInterstitials 0", true},
        {"config ads.simulated.loadDelay 1.5", true},
        {"config ads.childDirected false", true},
        {"config ads.account \"None\"", true},
        {"config ads.account None", false, "VALUE must be a number"},
        {"config \"\" 1", false, "KEY must not be empty"},
        {"config ads.account", false, "too few words"},
        {"serve catalogue", true},
        {"serve", false, "too few words"},
        {"serve \"\"", false, "FOLDER must not be empty"},
        {"jump 3", false, "unknown command \"jump\""},
        {"click Play # a comment", true},
        {"click Play#2", true},
        {"click \"Play", false, "no closing"},
        {"click \"Play\"Button", false, "a space must follow"},
        {"click Pl\"ay", false, "inside a word"},
        {"\"click\" Play", false, "starts with a command"},
    };
    for (const ParseCase& c : cases) {
        // Names the script line in a failure, since the rows share the same checks.
        SCOPED_TRACE(c.line);
        const Script script = parseScript(c.line);
        // An EXPECT, not an ASSERT, so one bad row does not hide the results of the rows after it.
        EXPECT_EQ(!script.error.has_value(), c.parses);
        if (script.error) {
            EXPECT_EQ(script.error->line, 1);
            // Holds because the rejected rows have no outer spaces and no trailing comment. The
            // parser leaves those out of the source it reports, so a rejected row written with a
            // comment would fail here.
            EXPECT_EQ(script.error->source, c.line);
            // An empty messagePart is found in any string, so a row that should parse but does not
            // is caught by the checks around this one.
            EXPECT_NE(script.error->message.find(c.messagePart), std::string::npos) << script.error->message;
            EXPECT_TRUE(script.commands.empty());
        } else {
            EXPECT_EQ(script.commands.size(), 1u);
        }
    }
}

TEST(ScenarioScript, KeepsTheWordsEachCommandNeeds) {
    // After the C++ escapes are undone, the second script line reads click "Play \"Now\"" followed
    // by a comment, so it tries quotes, escapes and comment removal together.
    const Script script = parseScript("drag 10 20 0.25\n"
                                      "click \"Play \\\"Now\\\"\"   # quoted, with escapes\n"
                                      "pref Volume 0.5\n"
                                      "pref Level 3\n"
                                      "touch 2 up 3 4\n"
                                      "expect pref Name \"a b\"\n"
                                      "focus on\n");
    ASSERT_FALSE(script.error.has_value());
    // Fatal, because the checks below index c[0] to c[6] and would read past the end of a shorter
    // list.
    ASSERT_EQ(script.commands.size(), 7u);
    const auto& c = script.commands;

    EXPECT_EQ(c[0].kind, CommandKind::Drag);
    // A target is either a name or a point. With three numbers, the first two are the point and
    // the last is the seconds, and the name stays empty.
    EXPECT_TRUE(c[0].target.name.empty());
    EXPECT_FLOAT_EQ(c[0].target.point.x, 10);
    EXPECT_FLOAT_EQ(c[0].target.point.y, 20);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.25);

    EXPECT_EQ(c[1].target.name, "Play \"Now\"");
    // The source keeps the quotes and backslashes as written and loses only the comment and the
    // spaces before it, while the name above is the unescaped text.
    EXPECT_EQ(c[1].source, "click \"Play \\\"Now\\\"\"");

    // std::get throws if the variant holds another type, so these lines check the kind as well as
    // the value: 0.5 must be a float and 3 an int.
    EXPECT_EQ(std::get<float>(c[2].value), 0.5f);
    EXPECT_EQ(std::get<int>(c[3].value), 3);

    EXPECT_EQ(c[4].kind, CommandKind::Touch);
    // The touch's ID goes to number, and the two words after the action go to the target's point.
    EXPECT_EQ(c[4].number, 2);
    EXPECT_EQ(c[4].touch, TouchAction::Up);
    EXPECT_FLOAT_EQ(c[4].target.point.y, 4);

    EXPECT_EQ(c[5].kind, CommandKind::ExpectPref);
    EXPECT_EQ(std::get<std::string>(c[5].value), "a b");

    EXPECT_TRUE(c[6].on);
}

// A setting is kept apart from a pref's value and has its own kinds: int, double, bool and string.
TEST(ScenarioScript, ConfigLinesKeepTheSettingsKindAndComeFirst) {
    const Script script = parseScript("# the build\n"
                                      "config a.whole 3\n"
                                      "config a.number 0.5\n"
                                      "config a.flag true\n"
                                      "config a.text \"3\"\n"
                                      "wait 1\n");
    ASSERT_FALSE(script.error.has_value());
    // Six lines give five commands, as the comment line adds none.
    ASSERT_EQ(script.commands.size(), 5u);
    EXPECT_EQ(script.commands[0].key, "a.whole");
    EXPECT_EQ(std::get<int>(script.commands[0].setting), 3);
    EXPECT_DOUBLE_EQ(std::get<double>(script.commands[1].setting), 0.5);
    EXPECT_TRUE(std::get<bool>(script.commands[2].setting));
    // The quotes make this text, although the same character unquoted was an int in the first
    // config line.
    EXPECT_EQ(std::get<std::string>(script.commands[3].setting), "3");

    const Script late = parseScript("config a.whole 3\nwait 1\nconfig a.flag true\n");
    ASSERT_TRUE(late.error.has_value());
    EXPECT_EQ(late.error->line, 3);
    EXPECT_NE(late.error->message.find("config lines come before every other command"), std::string::npos);

    // A serve line may stand before a config line, and the config text may then mention {server}.
    // Neither counts as an ordinary command that would close the opening block.
    EXPECT_FALSE(parseScript("serve a\nconfig a.text \"{server}/x\"\nwait 1\n").error.has_value());
    const Script lateServe = parseScript("config a.whole 3\nwait 1\nserve a\n");
    ASSERT_TRUE(lateServe.error.has_value());
    EXPECT_NE(lateServe.error->message.find("serve lines come before every other command"), std::string::npos);
    // The error belongs to the second serve line, not to the first.
    const Script twice = parseScript("serve a\nserve b\n");
    ASSERT_TRUE(twice.error.has_value());
    EXPECT_EQ(twice.error->line, 2);
    EXPECT_NE(twice.error->message.find("one serve line at most"), std::string::npos);
}

// Lines are counted as an editor shows them: blank, space-only and comment lines yield no command
// but still move the number on.
TEST(ScenarioScript, CountsLinesThroughCommentsBlanksAndCrLf) {
    const Script good = parseScript("# title\r\n\r\n   \r\nwait 1\r\n  # indented comment\nback\n");
    ASSERT_FALSE(good.error.has_value());
    ASSERT_EQ(good.commands.size(), 2u);
    EXPECT_EQ(good.commands[0].line, 4);
    // The carriage return of a CRLF ending must not stay in the source.
    EXPECT_EQ(good.commands[0].source, "wait 1");
    EXPECT_EQ(good.commands[1].line, 6);

    // The frames line is the fourth, after a blank and a comment. The valid wait before it is
    // dropped too, so a script with an error never leaves a partial command list to run.
    const Script bad = parseScript("wait 1\n\n# fine so far\n  frames many  # oops\nwait 2\n");
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_EQ(bad.error->line, 4);
    EXPECT_EQ(bad.error->source, "frames many");
    EXPECT_TRUE(bad.commands.empty());
}

} // namespace
} // namespace slime::app
