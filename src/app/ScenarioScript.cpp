/*
 * Turns scenario text into a list of typed commands, or into one error for the first bad line.
 * parseScript cuts the text into lines, splitWords cuts a line into words that remember whether
 * they were quoted, and parseLine picks the command by its first word, handing expect lines to
 * parseExpect. Both read arguments through a LineReader, which checks a word against what it must
 * be and throws a LineError that ends with the usage. parseScript catches the error, and it also
 * enforces the rules that span lines: where set-up lines may stand and how many serve lines there
 * are.
 */
#include "app/ScenarioScript.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace slime::app {
namespace {

struct Word {
    std::string text;
    // Quoting decides meaning, not just spacing: a quoted word is not accepted as a number,
    // keyword or command, so "3" in quotes is a string and 3 is an int.
    bool quoted = false;
};

// Thrown inside one line's parse and caught by parseScript, which adds the line number.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The carriage return counts as a space so that lines ending in CR LF parse like those ending in
// LF. The trimming sets in splitWords and parseScript list the same three characters and must
// change together with this.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into words; a `#` that starts a word ends the line, so names may contain one.
std::vector<Word> splitWords(std::string_view line, std::string& source) {
    // Source is assigned only at the end, so it stays as the caller passed it when a quote error
    // throws. parseScript relies on that to tell the two cases apart.
    std::vector<Word> words;
    size_t i = 0;
    size_t end = 0; // where the last word ended, so `source` keeps no comment or trailing space
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // Reached only between words, so a # inside a bare word or inside quotes is kept as text.
        if (line[i] == '#') {
            break;
        }
        Word w;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    w.text += line[i++];
                    continue;
                }
                w.text += c;
            }
            if (!closed) {
                throw LineError("the quoted text has no closing \"");
            }
            // Without this, "a"b would silently become two words.
            if (i < line.size() && !isSpace(line[i])) {
                throw LineError("a space must follow the closing \" of quoted text");
            }
        } else {
            while (i < line.size() && !isSpace(line[i])) {
                if (line[i] == '"') {
                    throw LineError("a \" inside a word; quote the whole word");
                }
                w.text += line[i++];
            }
        }
        end = i;
        // An empty pair of quotes still adds a word, with empty text. It counts as an argument, so
        // commands that cannot take an empty one must reject it themselves.
        words.push_back(std::move(w));
    }
    // For "  wait 1 # x" begin is 2 and end is 8, which gives "wait 1". On a line with only a
    // comment end is still 0, so the test end <= begin yields an empty source.
    const size_t begin = line.find_first_not_of(" \t\r");
    source =
        begin == std::string_view::npos || end <= begin ? std::string() : std::string(line.substr(begin, end - begin));
    return words;
}

// The whole word must be consumed, so 1.5s fails, while 1e3 passes. from_chars ignores the locale,
// and since it also reads inf and nan, the finite check is needed to turn those away.
bool parseDouble(const Word& w, double& out) {
    if (w.quoted || w.text.empty()) {
        return false;
    }
    const char* end = w.text.data() + w.text.size();
    const auto [ptr, ec] = std::from_chars(w.text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A word such as 3.0 or 3x stops the reading early and fails, as does a value too large for an
// int. After a false result out may already hold the leading digits, so callers must not use it.
bool parseInt(const Word& w, int& out) {
    if (w.quoted || w.text.empty()) {
        return false;
    }
    const char* end = w.text.data() + w.text.size();
    const auto [ptr, ec] = std::from_chars(w.text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Reads the words of one command, each by what it must be, with a message naming the usage.
class LineReader {
public:
    // Holds the words by reference, so the vector must outlive the reader; the usage is its own
    // copy. The vector needs at least one word, because the first is the command itself and
    // count() subtracts it.
    LineReader(const std::vector<Word>& words, std::string usage) : words_(words), usage_(std::move(usage)) {}

    size_t count() const { return words_.size() - 1; }
    // Index 0 is the first word after the command. There is no bounds check here, so callers check
    // count() before they read.
    const Word& arg(size_t i) const { return words_[i + 1]; }

    void expectCount(size_t n) const {
        if (count() != n) {
            fail(count() < n ? "too few words" : "too many words");
        }
    }
    // Being noreturn lets the value-returning readers end in a call to this without a return
    // statement after it.
    [[noreturn]] void fail(const std::string& why) const { throw LineError(why + "; usage: " + usage_); }

    double number(size_t i, const char* what) const {
        double v = 0;
        if (!parseDouble(arg(i), v)) {
            fail(std::string(what) + " must be a number, not \"" + arg(i).text + "\"");
        }
        return v;
    }
    double seconds(size_t i) const {
        const double v = number(i, "SECONDS");
        if (v < 0) {
            fail("SECONDS must not be negative");
        }
        // Also keeps the frame count well inside an int.
        if (v > kMaxSeconds) {
            fail("SECONDS must be at most " + std::to_string(kMaxSeconds));
        }
        return v;
    }
    // As many frames as the longest wait runs, so neither can keep a run busy for longer than the other.
    int frameCount(size_t i) const {
        // The lower bound is checked in whole() and the upper one here. 216000 frames pass and
        // 216001 fail, matching the 3600 seconds that a wait may last.
        const int v = whole(i, "N", 0);
        if (v > kMaxFrames) {
            fail("N must be at most " + std::to_string(kMaxFrames) + " (" + std::to_string(kMaxSeconds) +
                 " seconds of frames)");
        }
        return v;
    }
    int whole(size_t i, const char* what, int min) const {
        int v = 0;
        // An int overflow makes parseInt fail, so it gets the same message as a word that is not a
        // number.
        if (!parseInt(arg(i), v) || v < min) {
            fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " up, not \"" +
                 arg(i).text + "\"");
        }
        return v;
    }
    std::string name(size_t i) const {
        const std::string& n = arg(i).text;
        // Rejecting a slash at either end and a double slash ensures that each part of a path is
        // non-empty. Rejecting the empty name also matters to Target, where an empty name means a
        // screen point.
        if (n.empty() || n.front() == '/' || n.back() == '/' || n.find("//") != std::string::npos) {
            fail("\"" + n + "\" is not an object name or a path a/b/c");
        }
        return n;
    }
    // NAME, or X Y: two words that read as numbers are a point.
    Target target(size_t first, size_t words) const {
        // The number of words alone decides. "click 5" means an object named 5, and an unquoted
        // name with a space, such as Play Button, is read as X and Y and fails on X.
        if (words == 2) {
            return {{}, {static_cast<float>(number(first, "X")), static_cast<float>(number(first + 1, "Y"))}};
        }
        return {name(first), {}};
    }
    // A keyword among the choices, as written.
    std::string choice(size_t i, std::initializer_list<const char*> choices) const {
        for (const char* c : choices) {
            // Quoted words do not match, so focus "on" is an error.
            if (!arg(i).quoted && arg(i).text == c) {
                return c;
            }
        }
        fail("\"" + arg(i).text + "\" is not one of the choices");
    }

private:
    const std::vector<Word>& words_;
    std::string usage_;
};

platform::PrefValue prefValue(const LineReader& r, size_t i) {
    const Word& w = r.arg(i);
    // The spelling picks the stored type: quotes give a string, a point gives a float, and
    // anything else must be an int. So 1 and 1.0 are different values, and 1e3, which has no
    // point, is refused.
    if (w.quoted) {
        return w.text;
    }
    if (w.text.find('.') != std::string::npos) {
        double v = 0;
        // A double beyond the range of float cannot be converted with a defined result, so such a
        // value falls through to the error below.
        if (parseDouble(w, v) && std::abs(v) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(v);
        }
    } else if (int v = 0; parseInt(w, v)) {
        return v;
    }
    r.fail("VALUE must be an int (3), a float with a point (0.5) or \"a string\", not " + w.text);
}

// A build setting's value as the JSON file writes it: a whole number, a number with a point, true or
// false, or "text".
std::variant<int, double, bool, std::string> settingValue(const LineReader& r, size_t i) {
    const Word& w = r.arg(i);
    if (w.quoted) {
        return w.text;
    }
    // Tested after the quoted case, so only the bare words become bools; "true" in quotes stays
    // text.
    if (w.text == "true" || w.text == "false") {
        return w.text == "true";
    }
    // The int attempt must come before the double one, since parseDouble would accept 3 as well. A
    // whole number that does not fit an int, such as 3000000000, goes on to become a double.
    if (int v = 0; parseInt(w, v)) {
        return v;
    }
    if (double v = 0; parseDouble(w, v)) {
        return v;
    }
    r.fail("VALUE must be a number (3, 0.5), true, false or \"a string\", not " + w.text);
}

void parsePointer(Command& c, const LineReader& r, CommandKind kind) {
    c.kind = kind;
    // Checked before target() runs, which would otherwise index words that are not there.
    if (r.count() != 1 && r.count() != 2) {
        r.fail(r.count() == 0 ? "too few words" : "too many words");
    }
    c.target = r.target(0, r.count());
}

void parseExpect(Command& c, const std::vector<Word>& words) {
    if (words.size() < 2 || words[1].quoted) {
        throw LineError("expect needs what to check: scene, active, inactive, interactable, not-interactable, text, "
                        "volume, playing, not-playing, state, tag, pref, log, no-log, event, no-event or events");
    }
    const std::string& what = words[1].text;
    // Dropping the word expect puts the name of the check in the command's place, so a LineReader
    // over rest counts and indexes arguments as it does for other commands.
    const std::vector<Word> rest(words.begin() + 1, words.end());
    // These tables group the forms that take the same arguments. A new form with the same shape
    // needs only an entry here, plus its kind and its name in the message above.
    static const std::map<std::string, std::pair<CommandKind, const char*>, std::less<>> kNamed = {
        {"active", {CommandKind::ExpectActive, "expect active NAME"}},
        {"inactive", {CommandKind::ExpectInactive, "expect inactive NAME"}},
        {"interactable", {CommandKind::ExpectInteractable, "expect interactable NAME"}},
        {"not-interactable", {CommandKind::ExpectNotInteractable, "expect not-interactable NAME"}},
        {"playing", {CommandKind::ExpectPlaying, "expect playing NAME"}},
        {"not-playing", {CommandKind::ExpectNotPlaying, "expect not-playing NAME"}},
    };
    static const std::map<std::string, std::pair<CommandKind, const char*>, std::less<>> kTexted = {
        {"text", {CommandKind::ExpectText, "expect text NAME \"TEXT\""}},
        {"state", {CommandKind::ExpectState, "expect state NAME \"STATE\""}},
        {"tag", {CommandKind::ExpectTag, "expect tag NAME \"TAG\""}},
    };
    static const std::map<std::string, std::pair<CommandKind, const char*>, std::less<>> kLogged = {
        {"log", {CommandKind::ExpectLog, "expect log \"TEXT\""}},
        {"no-log", {CommandKind::ExpectNoLog, "expect no-log \"TEXT\""}},
        {"event", {CommandKind::ExpectEvent, "expect event \"TEXT\""}},
        {"no-event", {CommandKind::ExpectNoEvent, "expect no-event \"TEXT\""}},
    };
    if (what == "scene") {
        const LineReader r(rest, "expect scene N");
        r.expectCount(1);
        c.kind = CommandKind::ExpectScene;
        c.number = r.whole(0, "N", 0);
    } else if (const auto it = kNamed.find(what); it != kNamed.end()) {
        const LineReader r(rest, it->second.second);
        r.expectCount(1);
        c.kind = it->second.first;
        c.target.name = r.name(0);
    } else if (const auto texted = kTexted.find(what); texted != kTexted.end()) {
        const LineReader r(rest, texted->second.second);
        r.expectCount(2);
        c.kind = texted->second.first;
        c.target.name = r.name(0);
        // Empty text is allowed here, unlike in the log and event forms, so a script can expect a
        // label to be blank.
        c.text = r.arg(1).text;
    } else if (what == "volume") {
        const LineReader r(rest, "expect volume NAME VOLUME");
        r.expectCount(2);
        c.kind = CommandKind::ExpectVolume;
        c.target.name = r.name(0);
        c.volume = r.number(1, "VOLUME");
        if (c.volume < 0 || c.volume > 1) {
            r.fail("VOLUME must be from 0 to 1");
        }
    } else if (what == "pref") {
        const LineReader r(rest, "expect pref KEY VALUE | expect pref KEY missing");
        r.expectCount(2);
        c.key = r.arg(0).text;
        // Only the bare word asks for an absent key. With quotes, "missing" is an ordinary string
        // value to compare with.
        if (!r.arg(1).quoted && r.arg(1).text == "missing") {
            c.kind = CommandKind::ExpectPrefMissing;
        } else {
            c.kind = CommandKind::ExpectPref;
            c.value = prefValue(r, 1);
            c.valueText = r.arg(1).text;
        }
    } else if (what == "events") {
        const LineReader r(rest, "expect events \"TEXT\" N");
        r.expectCount(2);
        c.kind = CommandKind::ExpectEventCount;
        c.text = r.arg(0).text;
        c.number = r.whole(1, "N", 0);
        // An empty string is contained in every line, so the expectation would check nothing about
        // the text.
        if (c.text.empty()) {
            r.fail("TEXT must not be empty");
        }
    } else if (const auto logged = kLogged.find(what); logged != kLogged.end()) {
        const LineReader r(rest, logged->second.second);
        r.expectCount(1);
        c.kind = logged->second.first;
        c.text = r.arg(0).text;
        if (c.text.empty()) {
            r.fail("TEXT must not be empty");
        }
    } else {
        throw LineError("unknown expectation \"" + what + "\"");
    }
}

Command parseLine(const std::vector<Word>& words) {
    Command c;
    // Needs at least one word; parseScript skips blank lines before it calls this.
    const Word& head = words.front();
    const std::string& verb = head.text;
    if (head.quoted) {
        throw LineError("a line starts with a command, not quoted text");
    }
    if (verb == "expect") {
        parseExpect(c, words);
    } else if (verb == "wait") {
        const LineReader r(words, "wait SECONDS");
        r.expectCount(1);
        c.kind = CommandKind::Wait;
        c.seconds = r.seconds(0);
    } else if (verb == "frames") {
        const LineReader r(words, "frames N");
        r.expectCount(1);
        c.kind = CommandKind::Frames;
        c.number = r.frameCount(0);
    } else if (verb == "click") {
        parsePointer(c, LineReader(words, "click NAME | click X Y"), CommandKind::Click);
    } else if (verb == "press") {
        parsePointer(c, LineReader(words, "press NAME | press X Y"), CommandKind::Press);
    } else if (verb == "move") {
        parsePointer(c, LineReader(words, "move NAME | move X Y"), CommandKind::Move);
    } else if (verb == "drag") {
        const LineReader r(words, "drag NAME SECONDS | drag X Y SECONDS");
        if (r.count() != 2 && r.count() != 3) {
            r.fail(r.count() < 2 ? "too few words" : "too many words");
        }
        c.kind = CommandKind::Drag;
        // The last word is the time and the words before it are the target. "drag Ball 2" has two
        // arguments, giving a name and 2 seconds; "drag 100 200 1.5" has three, giving a point and
        // 1.5 seconds.
        c.target = r.target(0, r.count() - 1);
        c.seconds = r.seconds(r.count() - 1);
    } else if (verb == "sweep") {
        const LineReader r(words, "sweep NAME [N]");
        if (r.count() != 1 && r.count() != 2) {
            r.fail(r.count() == 0 ? "too few words" : "too many words");
        }
        c.kind = CommandKind::Sweep;
        // Passing a word count of 1 forces a name, so sweep takes no screen point.
        c.target = r.target(0, 1);
        // A written N starts at 1, which leaves 0 free to mean that no limit was given.
        c.number = r.count() == 2 ? r.whole(1, "N", 1) : 0;
    } else if (verb == "release" || verb == "back") {
        const LineReader r(words, verb);
        r.expectCount(0);
        c.kind = verb == "back" ? CommandKind::Back : CommandKind::Release;
    } else if (verb == "touch") {
        const LineReader r(words, "touch ID down|move|up X Y");
        r.expectCount(4);
        c.kind = CommandKind::Touch;
        c.number = r.whole(0, "ID", 0);
        const std::string action = r.choice(1, {"down", "move", "up"});
        c.touch = action == "down" ? TouchAction::Down : action == "move" ? TouchAction::Move : TouchAction::Up;
        // Two words are passed for the target, so a touch takes a point and not an object name.
        c.target = r.target(2, 2);
    } else if (verb == "focus") {
        const LineReader r(words, "focus on|off");
        r.expectCount(1);
        c.kind = CommandKind::Focus;
        c.on = r.choice(0, {"on", "off"}) == std::string("on");
    } else if (verb == "ad") {
        const LineReader r(words, "ad close|click|finish");
        r.expectCount(1);
        c.kind = CommandKind::Ad;
        c.text = r.choice(0, {"close", "click", "finish"});
    } else if (verb == "gallery") {
        const LineReader r(words, "gallery pick FILE|none");
        r.expectCount(2);
        // Called only for its check; pick is the single accepted word and the result is not
        // needed.
        r.choice(0, {"pick"});
        c.kind = CommandKind::GalleryPick;
        c.text = r.arg(1).text == "none" && !r.arg(1).quoted ? "" : r.arg(1).text;
        // Tests the word as written rather than c.text, which is rightly empty for a bare none. A
        // file that is really called none can be given in quotes.
        if (r.arg(1).text.empty()) {
            throw LineError("FILE must not be empty");
        }
    } else if (verb == "pref") {
        const LineReader r(words, "pref KEY VALUE");
        r.expectCount(2);
        c.kind = CommandKind::Pref;
        c.key = r.arg(0).text;
        c.value = prefValue(r, 1);
        c.valueText = r.arg(1).text;
    } else if (verb == "config") {
        const LineReader r(words, "config KEY VALUE");
        r.expectCount(2);
        c.kind = CommandKind::Config;
        c.key = r.arg(0).text;
        c.setting = settingValue(r, 1);
    } else if (verb == "serve") {
        const LineReader r(words, "serve FOLDER");
        r.expectCount(1);
        c.kind = CommandKind::Serve;
        c.text = r.arg(0).text;
        if (c.text.empty()) {
            throw LineError("FOLDER must not be empty");
        }
    } else if (verb == "screenshot") {
        const LineReader r(words, "screenshot FILE");
        r.expectCount(1);
        c.kind = CommandKind::Screenshot;
        c.text = r.arg(0).text;
    } else {
        throw LineError("unknown command \"" + verb + "\"");
    }
    // One check serves the four kinds that carry a key, including the two set in parseExpect,
    // which does not test the key itself.
    if ((c.kind == CommandKind::Pref || c.kind == CommandKind::Config || c.kind == CommandKind::ExpectPref ||
         c.kind == CommandKind::ExpectPrefMissing) &&
        c.key.empty()) {
        throw LineError("KEY must not be empty");
    }
    return c;
}

} // namespace

Script parseScript(std::string_view text) {
    Script script;
    int number = 0;
    size_t start = 0;
    // The test is <= so that the text after the last newline is read as a line too, even when
    // empty. With "a\nb" start goes 0, 2, 4, and 4 is past the size of 3, which ends the loop.
    while (start <= text.size()) {
        const size_t newline = text.find('\n', start);
        const std::string_view line =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        // Counted before blank and comment lines are skipped, so the number matches what a text
        // editor shows.
        ++number;

        std::string source;
        try {
            const std::vector<Word> words = splitWords(line, source);
            if (words.empty()) {
                continue;
            }
            Command c = parseLine(words);
            // Scene 0 reads the build settings as it is built, before the first command runs; a served
            // folder's address goes into them.
            const auto isSetUp = [](const Command& x) {
                return x.kind == CommandKind::Config || x.kind == CommandKind::Serve;
            };
            // Looking at the last command is enough: if it is a set-up line, the ones before it
            // passed this same test and are set-up lines too. Config and serve may therefore be
            // mixed in either order.
            if (isSetUp(c) && !script.commands.empty() && !isSetUp(script.commands.back())) {
                throw LineError(c.kind == CommandKind::Config ? "config lines come before every other command"
                                                              : "serve lines come before every other command");
            }
            if (c.kind == CommandKind::Serve &&
                std::any_of(script.commands.begin(), script.commands.end(),
                            [](const Command& x) { return x.kind == CommandKind::Serve; })) {
                throw LineError("one serve line at most");
            }
            c.line = number;
            // Moved only after the last check that can throw a LineError, so the handler below
            // still finds the text when one fails.
            c.source = std::move(source);
            script.commands.push_back(std::move(c));
        } catch (const LineError& e) {
            // An empty source here means that splitWords threw before setting it, so the raw line,
            // trimmed at both ends, is reported instead.
            if (source.empty()) {
                const size_t begin = line.find_first_not_of(" \t\r");
                const size_t end = line.find_last_not_of(" \t\r");
                source = begin == std::string_view::npos ? "" : std::string(line.substr(begin, end - begin + 1));
            }
            // Commands from the good lines before this one are dropped, so a caller cannot play
            // part of a broken script by mistake.
            script.commands.clear();
            script.error = ParseError{number, std::move(source), e.what()};
            return script;
        }
    }
    return script;
}

} // namespace slime::app
