#pragma once

// The scenario language: a plain-text script that plays the game headless and checks what it shows.
// One command a line; `#` at the start of a word begins a comment; blank lines are ignored; words are
// separated by spaces and "..." quotes text (\" and \\ inside quotes). NAME is an object name or a path
// `a/b/c` of an object and its direct parents, bare or quoted.
//
//     wait SECONDS | frames N        run frames (wait: as many 1/60 s frames as reach SECONDS); at most
//                                    an hour: SECONDS up to 3600, N up to 216000
//     click NAME | click X Y         press and release over it (two frames: down, then up)
//     press NAME | press X Y         the pointer goes down there and stays held (one frame)
//     move NAME | move X Y           the held pointer moves there in one frame
//     drag NAME SECONDS              the held pointer glides to NAME over SECONDS, one step a frame
//                                    (also drag X Y SECONDS)
//     release                        the pointer goes up where it is (one frame)
//     touch ID down|move|up X Y      further touches (one frame)
//     back                           the device back key (one frame)
//     focus on|off                   the app gains or loses focus (one frame)
//     pref KEY VALUE                 writes the preference store: 3 (int), 0.5 (float), "text"
//     config KEY VALUE               a build setting, as the --config file would give it: 3, 0.5, true,
//                                    "text"; only before every other command (scene 0 reads them)
//     serve FOLDER                   a loopback web server for the files of FOLDER (relative to the
//                                    script's folder); "{server}" in config texts and served text files
//                                    is its address; among the config lines, at most one
//     expect scene N
//     expect active NAME | expect inactive NAME
//     expect interactable NAME | expect not-interactable NAME
//     expect text NAME "TEXT"
//     expect volume NAME VOLUME                      the audio source on NAME is set to VOLUME (0 to 1)
//     expect playing NAME / expect not-playing NAME  the audio source on NAME plays (not paused) or not
//     expect state NAME "STATE"                      the animator on NAME last played STATE
//     expect tag NAME "TAG"                          NAME is tagged TAG
//     expect pref KEY VALUE | expect pref KEY missing
//     expect log "TEXT" | expect no-log "TEXT"       a plain or error line containing TEXT was written
//     expect event "TEXT" | expect no-event "TEXT"   the same for platform events
//     expect events "TEXT" N                         exactly N platform events contain TEXT
//     screenshot FILE
//     ad close|click|finish           the full-screen ad that is up (one frame)
//     gallery pick FILE | gallery pick none   the picture (a file relative to the current folder, copied
//                                    into the gallery) or nothing that the game's next pick gets
//
// The whole script is read before anything runs, so a line that does not parse (exit 2) never leaves
// a half-played run. What each command does at run time is ScenarioRunner's business.

#include "platform/math/Vector2.h"
#include "platform/prefs/PrefValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace slime::app {

/// The longest `wait` (and `drag`) in seconds.
inline constexpr int kMaxSeconds = 3600;
/// The most frames one `frames` line runs: kMaxSeconds of 1/60 s frames.
inline constexpr int kMaxFrames = kMaxSeconds * 60;

/// One kind per command word (and per `expect` form) of the language.
enum class CommandKind {
    Wait,
    Frames,
    Click,
    Press,
    Move,
    Drag,
    Sweep,
    Release,
    Touch,
    Back,
    Focus,
    Ad,
    Pref,
    Config,
    ExpectScene,
    ExpectActive,
    ExpectInactive,
    ExpectInteractable,
    ExpectNotInteractable,
    ExpectText,
    ExpectVolume,
    ExpectPlaying,
    ExpectNotPlaying,
    ExpectState,
    ExpectTag,
    ExpectPref,
    ExpectPrefMissing,
    ExpectLog,
    ExpectNoLog,
    ExpectEvent,
    ExpectNoEvent,
    ExpectEventCount,
    Screenshot,
    GalleryPick,
    Serve,
};

/// The phase a `touch` line gives its finger.
enum class TouchAction { Down, Move, Up };

/// Where a pointer command points: a named object, or a screen point when `name` is empty.
struct Target {
    std::string name;
    platform::Vector2 point;
};

/// One parsed line; only the fields its kind uses are set.
struct Command {
    CommandKind kind = CommandKind::Wait;
    /// 1-based line number in the script.
    int line = 0;
    /// The line as written, without its comment and outer spaces.
    std::string source;
    /// Pointer commands, expect active/inactive/interactable/text/volume (name only), touch (point only).
    Target target;
    /// wait, drag.
    double seconds = 0;
    /// expect volume.
    double volume = 0;
    /// frames N, expect scene N, touch ID, sweep NAME N (0: all).
    int number = 0;
    TouchAction touch = TouchAction::Down;
    /// focus on (true) or off.
    bool on = false;
    /// pref and expect pref.
    std::string key;
    platform::PrefValue value;
    /// The value word as written, for comparing with a stored string.
    std::string valueText;
    /// config: the setting's value (key in `key`).
    std::variant<int, double, bool, std::string> setting;
    /// expect text, log and event; the screenshot file; what `ad` does (close, click, finish); the
    /// picture of `gallery pick` (empty for none); the folder of `serve`.
    std::string text;
};

/// The first line that does not parse: its number, its text without comment, and why.
struct ParseError {
    int line = 0;
    std::string source;
    std::string message;
};

/// A parsed script: every command in line order, or the error that stopped the parse.
struct Script {
    std::vector<Command> commands;
    /// The first line that does not parse; commands is empty then.
    std::optional<ParseError> error;
};

/// Reads a whole script; stops at the first line that does not parse.
Script parseScript(std::string_view text);

} // namespace slime::app
