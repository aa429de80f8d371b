/*
 * Turns the argument list into a filled ProgramOptions or into one message saying why it cannot.
 * The parser walks the list once from left to right and stops at the first bad argument; which
 * options may go together is judged after the walk, so their order does not matter. The help text
 * takes its default numbers from a fresh ProgramOptions, the same state the parser starts from, so
 * the two agree.
 */
#include "app/ProgramOptions.h"

#include <charconv>

namespace slime::app {
namespace {

// True only when the whole text is one number that fits T: from_chars stops at the first character
// it cannot use, so for "12x" ptr falls short of the end. By then `out` already holds 12, so
// callers must not use it after false.
template <class T>
bool parseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first x: "540x960" gives 540 and 960, while in "1x2x3" the height part "2x3"
// fails. The caller's numbers change only when both halves are good.
bool parseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    if (!parseWhole(text.substr(0, x), w) || !parseWhole(text.substr(x + 1), h) || w <= 0 || h <= 0) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

ParsedOptions failure(std::string why) {
    return {std::nullopt, std::move(why)};
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ProgramOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--fullscreen") {
            o.fullscreen = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        // A new option with a value needs its name here and its own branch below, since the last
        // branch takes whatever is left to be --size.
        const bool takesValue = arg == "--script" || arg == "--data-dir" || arg == "--seed" || arg == "--size" ||
                                arg == "--config" || arg == "--log";
        if (!takesValue) {
            return failure(arg.starts_with("-") ? "unknown option " + arg : "unexpected argument " + arg);
        }
        // An empty value is refused because an empty string in ProgramOptions means the option was
        // not given.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            return failure(arg + " needs a value");
        }
        // Steps over the value, so the loop does not read it as an option. A repeated option
        // overwrites the earlier value.
        const std::string& value = args[++i];
        if (arg == "--script") {
            o.script = value;
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else if (arg == "--config") {
            o.config = value;
        } else if (arg == "--log") {
            o.log = value;
        } else if (arg == "--seed") {
            if (!parseWhole(value, o.seed)) {
                return failure("--seed needs a whole number from 0 up, not " + value);
            }
        } else if (!parseSize(value, o.width, o.height)) {
            return failure("--size needs WIDTHxHEIGHT in pixels, such as 540x960, not " + value);
        }
    }
    // Comes before the pairing rules, so `--headless --help` prints the help instead of asking for
    // a script.
    if (o.help) {
        return {o, {}};
    }
    if (o.headless && o.script.empty()) {
        return failure("--headless needs --script FILE");
    }
    if (!o.headless && !o.script.empty()) {
        return failure("--script plays a scenario only with --headless");
    }
    return {o, {}};
}

std::string usageText() {
    const ProgramOptions defaults;
    return "usage: slime [options]\n"
           "\n"
           "Without --headless the game opens its window.\n"
           "\n"
           "  --headless          play a scenario without a window (needs --script)\n"
           "  --script FILE       the scenario to play; exit 0 when every expectation held,\n"
           "                      1 when one failed, 2 when the script or an option is bad\n"
           "  --data-dir DIR      keep the game's files (prefs.sqlite ...) in DIR instead of\n"
           "                      $XDG_DATA_HOME/slime-workshop or ~/.local/share/slime-workshop\n"
           "  --seed N            seed the game's random numbers (default " +
           std::to_string(defaults.seed) +
           ")\n"
           "  --size WxH          window size, or the screen a headless run has (default " +
           std::to_string(defaults.width) + "x" + std::to_string(defaults.height) +
           ")\n"
           "  --fullscreen        open the window full screen\n"
           "  --config FILE       build settings, a JSON object (see docs/config.md)\n"
           "  --log FILE          also append every log line to FILE\n"
           "  --help              print this text\n";
}

} // namespace slime::app
