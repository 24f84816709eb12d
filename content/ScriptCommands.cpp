/*
 * Runs a text script against the game, a few lines per frame, printing each line and its outcome
 * to stdout. Load reads the script into memory, then BeforeFrame, called once a frame, runs lines
 * one after another until one sets a wait or leaves a task that needs later frames. Run tries the
 * runner's own commands first, then the condition and report commands, then the ones other code
 * has registered. Four name-to-callback maps hold the commands, values, states and reports, and
 * conditions and reports look their words up there. A line that fails prints an error and the
 * script goes on with the next one.
 */
#include "content/ScriptCommands.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "game/player/PlayerData.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <limits>
#include <map>
#include <sstream>
#include <unistd.h>

namespace content {

namespace {

// One registry per kind of entry, by name.
template <class Entry> std::map<std::string, Entry>& Registry() {
    // A function-local static is built on first use, so registering works even from another file's
    // static initialiser. Each entry type gets a separate map, which holds only while the four
    // callback types stay distinct.
    static std::map<std::string, Entry> entries;
    return entries;
}
constexpr auto Commands = &Registry<ScriptCommand>;
constexpr auto Values = &Registry<ScriptValue>;
constexpr auto States = &Registry<ScriptState>;
constexpr auto Reports = &Registry<ScriptReport>;

// The runner whose command is running now, for ContinueScriptWith.
ScriptRunner* running = nullptr;

// Flushes after each line so the output is visible at once when stdout is a pipe or a file, and is
// not lost if the process ends abruptly.
void Say(const std::string& text) {
    std::printf("script: %s\n", text.c_str());
    std::fflush(stdout);
}

// Text made only of blanks gives an empty string. Carriage returns count as blanks, so scripts
// saved with Windows line ends read the same.
std::string Trim(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Joins words [from, to) with single spaces, stopping early if `to` is past the end. Runs of
// spaces in the script line therefore become one space in a subject or scene name.
std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < words.size(); ++i)
        out += (out.empty() ? "" : " ") + words[i];
    return out;
}

// Digits with at most one point and a leading minus: no plus, hex, exponent, spaces or words.
bool ParseDecimal(const std::string& text, double& out) {
    std::size_t digits = 0, i = 0;
    if (!text.empty() && text[0] == '-') i = 1;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    // Rejects "", "-", "." and "-.", which pass the character loop without holding a number.
    if (digits == 0) return false;
    // from_chars ignores the locale, so the point is the decimal mark everywhere. The whole text
    // must be consumed, and a number out of range for a double is refused.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

// Digits only: a count of frames or an index.
bool ParseWhole(const std::string& text, long long& out) {
    // The first character is checked because from_chars would accept a minus sign. Trailing
    // characters ("12a") and numbers too large for long long fail below.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Takes exactly one key name. On failure it fills `report` and returns nothing, and a name that
// maps to KeyCode::None counts as unknown.
std::optional<engine::KeyCode> KeyArg(const std::vector<std::string>& args, std::string& report) {
    if (args.size() != 1) {
        report = "needs one key name (W, E, Space, LeftShift, Mouse0...)";
        return std::nullopt;
    }
    auto key = engine::KeyCodeFromName(args[0]);
    if (!key || *key == engine::KeyCode::None) {
        report = "unknown key '" + args[0] + "'";
        return std::nullopt;
    }
    return key;
}

// With no argument the button is 0. ParseWhole refuses negatives, so only the upper bound needs
// checking before the cast.
std::optional<int> ButtonArg(const std::vector<std::string>& args, std::string& report) {
    long long button = 0;
    if (args.size() > 1 || (args.size() == 1 && !ParseWhole(args[0], button)) ||
        button >= engine::kMouseButtonCount) {
        report = "needs a mouse button 0 to " + std::to_string(engine::kMouseButtonCount - 1);
        return std::nullopt;
    }
    return static_cast<int>(button);
}

// ---- Conditions ----

struct Condition {
    // Set by a leading "not"; it flips the result in Holds, but only once the game has given a
    // reading.
    bool negate = false;
    std::string word;    // a value or a state
    std::string subject; // the object it is about, or ""
    std::string op;      // "" for a state
    double number = 0.0;
};

// Splits a condition into its parts and checks that its word is registered. For example "not
// objects >= 100" gives negate true, word "objects", an empty subject, op ">=" and number 100.
// Without an operator the word must be a state, with one it must be a value. On false, `c` may be
// partly filled.
bool ParseCondition(const std::string& source, Condition& c, std::string& error) {
    std::string text = Trim(source);
    if (text.rfind("not ", 0) == 0) {
        c.negate = true;
        text = Trim(text.substr(4));
    }
    std::string left = text;
    // The first of these characters ends the name part, so a subject cannot contain any of them.
    std::size_t at = text.find_first_of("<>=!");
    if (at != std::string::npos) {
        std::size_t length = at + 1 < text.size() && text[at + 1] == '=' ? 2 : 1;
        c.op = text.substr(at, length);
        // "==" is stored as "=", which Compare handles as its fall-through case. A lone "!"
        // becomes empty and is refused just below, since an empty op would otherwise mean a state.
        if (c.op == "!" || c.op == "==") c.op = c.op == "==" ? "=" : "";
        if (c.op.empty()) {
            error = "'!' needs '=' in '" + source + "'";
            return false;
        }
        left = Trim(text.substr(0, at));
        const std::string right = Trim(text.substr(at + length));
        if (!ParseDecimal(right, c.number)) {
            error = "'" + c.op + "' needs a decimal number after it in '" + source + "'";
            return false;
        }
    }
    std::size_t space = left.find(' ');
    c.word = left.substr(0, space);
    c.subject = space == std::string::npos ? "" : Trim(left.substr(space));
    if (c.word.empty()) {
        error = "no condition in '" + source + "'";
        return false;
    }
    if (c.op.empty() ? !States().count(c.word) : !Values().count(c.word)) {
        error = std::string(c.op.empty() ? "unknown state '" : "unknown value '") + c.word + "'";
        return false;
    }
    return true;
}

// Expects an op from ParseCondition; anything not listed is tested as exact equality, with no
// tolerance for rounding.
bool Compare(double value, const std::string& op, double number) {
    if (op == ">=") return value >= number;
    if (op == "<=") return value <= number;
    if (op == ">") return value > number;
    if (op == "<") return value < number;
    if (op == "!=") return value != number;
    return value == number;
}

// Whether the condition holds now; `reading` tells what the game reported.
bool Holds(const Condition& c, std::string& reading) {
    std::string why;
    const std::string about = c.subject.empty() ? c.word : c.word + " " + c.subject;
    bool met = false;
    if (c.op.empty()) {
        // ParseCondition has already checked that the word exists. Without that check, operator[]
        // would add an empty entry for an unknown word.
        std::optional<bool> state = States()[c.word](c.subject, why);
        // No reading means the condition does not hold, and this returns before the negation, so
        // "not ..." does not come true merely because the game could not answer.
        if (!state) {
            reading = why;
            return false;
        }
        met = *state;
        reading = about + (met ? " true" : " false");
    } else {
        std::optional<double> value = Values()[c.word](c.subject, why);
        if (!value) {
            reading = why;
            return false;
        }
        met = Compare(*value, c.op, c.number);
        reading = about + " " + FormatScriptNumber(*value);
    }
    return met != c.negate;
}

// The last argument is the frame limit and the rest is the condition. It is tested at once; if it
// does not hold, a task tests it again in later frames. Returning true with an empty report after
// leaving the task prints nothing yet: BeforeFrame reports the outcome when the task ends.
bool WaitUntil(const std::vector<std::string>& args, std::string& report) {
    long long limit = 0;
    if (args.size() < 2 || !ParseWhole(args.back(), limit)) {
        report = "needs a condition and a frame limit, as in 'wait-until seated 600'";
        return false;
    }
    auto condition = std::make_shared<Condition>();
    const std::string text = Join(args, 0, args.size() - 1);
    if (!ParseCondition(text, *condition, report)) return false;
    std::string reading;
    if (Holds(*condition, reading)) return true;
    // A limit of 0 tests once, now, and never waits.
    if (limit == 0) {
        report = text + ": not met (" + reading + ")";
        return false;
    }
    // The counter is shared so that copies of the task count down together, and so the lambda can
    // change it without being mutable.
    auto framesLeft = std::make_shared<long long>(limit);
    ContinueScriptWith([condition, framesLeft, text, limit](std::string& out) -> std::optional<bool> {
        std::string now;
        if (Holds(*condition, now)) return true;
        // The condition is tested before the count drops, so a limit of 2 gives two further tests
        // after the immediate one: the first leaves 1 and keeps waiting, the second leaves 0 and
        // fails.
        if (--*framesLeft > 0) return std::nullopt;
        out = text + ": not met within " + std::to_string(limit) + " frames (" + now + ")";
        return false;
    });
    return true;
}

// Looks the word up among reports, then values, then states, and the first match wins. So "report
// scene" prints the active scene's name, although "scene" is also a state that compares names.
bool Report(const std::vector<std::string>& args, std::string& report) {
    if (args.empty()) {
        report = "needs what to report";
        return false;
    }
    const std::string& what = args[0];
    const std::string subject = Join(args, 1, args.size());
    std::string why;
    std::optional<std::string> text;
    if (auto it = Reports().find(what); it != Reports().end()) {
        text = it->second(subject, why);
    } else if (auto value = Values().find(what); value != Values().end()) {
        if (auto number = value->second(subject, why)) text = FormatScriptNumber(*number);
    } else if (auto state = States().find(what); state != States().end()) {
        if (auto yes = state->second(subject, why)) text = *yes ? "true" : "false";
    } else {
        report = "nothing to report called '" + what + "'";
        return false;
    }
    // All three kinds of lookup leave `text` empty when the callback had no answer, with its
    // reason in `why`.
    if (!text) {
        report = "cannot report " + what + ": " + why;
        return false;
    }
    report = "report " + what + (subject.empty() ? "" : " " + subject) + " " + *text;
    return true;
}

// Resident set in KiB: the second field of /proc/self/statm, in pages.
std::optional<double> ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    unsigned long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return std::nullopt;
    // For example, 2560 resident pages of 4096 bytes come to 10240 KiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Walks depth first and appends each match, a parent before its children. An object that is
// inactive or about to be destroyed is skipped along with everything below it.
void FindNamed(engine::Transform* t, const std::string& name, std::vector<engine::GameObject*>& out) {
    engine::GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    if (go->name == name) out.push_back(go);
    for (engine::Transform* child : t->children())
        FindNamed(child, name, out);
}

// Runs its body once per process, however many scripts are loaded. It is called from Load, so a
// built-in replaces an entry of the same kind and name registered before the first Load, while one
// registered later replaces the built-in.
void RegisterBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScriptValue("frame", [](const std::string&, std::string&) {
        return std::optional<double>(static_cast<double>(engine::Time::frameCount()));
    });
    RegisterScriptValue("objects", [](const std::string&, std::string&) {
        return std::optional<double>(static_cast<double>(engine::ObjectTable::LiveCount()));
    });
    RegisterScriptValue("memory", [](const std::string&, std::string& why) {
        auto kib = ResidentKiB();
        if (!kib) why = "cannot read /proc/self/statm";
        return kib;
    });
    RegisterScriptState("scene", [](const std::string& name, std::string&) {
        return std::optional<bool>(engine::SceneManager::GetActiveScene()->name() == name);
    });
    RegisterScriptState("exists", [](const std::string& name, std::string&) {
        return std::optional<bool>(FindScriptObject(name) != nullptr);
    });
    // The exact opposite of "exists", so an object that is merely inactive counts as gone too.
    RegisterScriptState("gone", [](const std::string& name, std::string&) {
        return std::optional<bool>(FindScriptObject(name) == nullptr);
    });
    RegisterScriptReport("scene", [](const std::string&, std::string&) {
        return std::optional<std::string>(engine::SceneManager::GetActiveScene()->name());
    });
}

} // namespace

// Registering a name again replaces the earlier entry; the same goes for values, states and
// reports. A name that Run or RunBuiltIn handles itself is never looked up here.
void RegisterScriptCommand(std::string name, ScriptCommand command) {
    Commands()[std::move(name)] = std::move(command);
}
void RegisterScriptValue(std::string name, ScriptValue value) {
    Values()[std::move(name)] = std::move(value);
}
void RegisterScriptState(std::string name, ScriptState state) {
    States()[std::move(name)] = std::move(state);
}
void RegisterScriptReport(std::string name, ScriptReport report) {
    Reports()[std::move(name)] = std::move(report);
}

// Hands the rest of a command's work to the runner, which calls the task once a frame until it
// returns a value. It works only while a command is being called; from inside a task `running` is
// null, so the call is ignored. A second call within one command replaces the first task.
void ContinueScriptWith(ScriptTask task) {
    if (!running) return;
    running->task_ = std::move(task);
    running->taskName_ = running->commandName_;
}

// Returns the active object of that name nearest to the player, or null if there is none.
engine::GameObject* FindScriptObject(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        FindNamed(root->transform(), name, found);
    engine::Transform* player = game::PlayerData::PlayerTransform();
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* go : found) {
        // Without a player every distance is 0, and the strict comparison below keeps the first
        // object found. Equal distances are settled the same way.
        float d = player ? glm::length(go->transform()->position() - player->position()) : 0.0f;
        if (d < best) {
            best = d;
            nearest = go;
        }
    }
    return nearest;
}

// Three decimal numbers are read as a point, even if an object has such a name. Anything else is
// looked up whole as an object name, spaces included, so a three-word name still works.
std::optional<glm::vec3> FindScriptPlace(const std::string& subject, std::string& why) {
    std::istringstream in(subject);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    double x = 0, y = 0, z = 0;
    if (words.size() == 3 && ParseDecimal(words[0], x) && ParseDecimal(words[1], y) &&
        ParseDecimal(words[2], z))
        return glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    if (engine::GameObject* object = FindScriptObject(subject)) return object->transform()->position();
    why = "there is no object named '" + subject + "'";
    return std::nullopt;
}

std::optional<double> ParseScriptNumber(const std::string& text) {
    double value = 0;
    if (ParseDecimal(text, value)) return value;
    return std::nullopt;
}

// Prints whole numbers without a point and others with up to three decimals: 2.5 becomes "2.500",
// then "2.5".
std::string FormatScriptNumber(double value) {
    char buf[64];
    if (std::abs(value) < 1e15 && value == std::floor(value))
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else
        std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string s = buf;
    // Only text with a point is trimmed, so the zeros of "100" stay. A value such as 2.9999 rounds
    // to "3.000", is cut to "3." and then loses the point.
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    // A small negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0", which is shown
    // as plain 0.
    return s == "-0" ? "0" : s;
}

// Checks and reads the file, then keeps its non-blank lines that do not start with '#'. On failure
// it sets `error` and leaves the lines of any script loaded before untouched.
bool ScriptRunner::Load(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    // With an error code, status reports a problem through its result instead of throwing.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (path.empty() || !fs::exists(status)) {
        error = "there is no script file '" + path + "'";
        return false;
    }
    if (fs::is_directory(status)) {
        error = "'" + path + "' is a directory, not a script file";
        return false;
    }
    // Checked before opening, because opening a pipe could block until something writes to it.
    if (!fs::is_regular_file(status)) {
        error = "'" + path + "' is not a regular file (a device or a pipe cannot be a script)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script file '" + path + "'";
        return false;
    }
    // Read at most one byte past the bound: the size may change after the check above.
    std::string text(kMaxBytes + 1, '\0');
    // A file within the bound ends before the buffer is full, so a short read is the normal case;
    // gcount gives the real length.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        error = "the script file '" + path + "' is larger than " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    lines_.clear();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = Trim(line);
        if (!line.empty() && line[0] != '#') lines_.push_back(line);
    }
    next_ = 0;
    RegisterBuiltIns();
    return true;
}

// Call once a frame. A pending wait or task is dealt with first, and when it finishes the
// following lines run in this same frame.
void ScriptRunner::BeforeFrame() {
    // After "wait 3" the count goes 3, 2, 1, 0 over the next three frames, and the script goes on
    // in the third.
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    if (task_) {
        std::string report;
        std::optional<bool> done = task_(report);
        // No value means the task is still working and is called again next frame.
        if (!done) return;
        // Cleared before the loop below, which runs only while no task is pending.
        task_ = nullptr;
        if (!*done)
            Say("error: " + taskName_ + ": " + report);
        else if (!report.empty())
            Say(report);
    }
    // Many lines can run in one frame; the loop ends at a wait, a new task, a quit request or the
    // end of the script. The index moves on before the line runs, so a failed line is not
    // repeated.
    while (next_ < lines_.size() && waitFrames_ == 0 && !task_ && !engine::Application::isQuitRequested())
        Run(lines_[next_++]);
}

void ScriptRunner::Run(const std::string& line) {
    Say(line);
    std::istringstream words(line);
    std::string name;
    words >> name;
    std::vector<std::string> args;
    for (std::string w; words >> w;)
        args.push_back(w);
    // Built-in names come first, so a registered command with one of those names would not be
    // reached.
    if (RunBuiltIn(name, args, line)) return;

    ScriptCommand command;
    if (name == "wait-until")
        command = WaitUntil;
    else if (name == "report")
        command = Report;
    else if (auto it = Commands().find(name); it != Commands().end())
        command = it->second;
    // Still empty when no name matched.
    if (!command) {
        Say("error: unknown command '" + name + "'");
        return;
    }
    std::string report;
    // Set just around the call, so ContinueScriptWith attaches its task to this runner. The name
    // is stored first because that function copies it for the task's later error message.
    running = this;
    commandName_ = name;
    bool ok = command(args, report);
    running = nullptr;
    if (!ok) {
        Say("error: " + name + ": " + (report.empty() ? "failed" : report));
        return;
    }
    // A report may span several lines; each is printed separately to get its own prefix.
    std::istringstream lines(report);
    for (std::string l; std::getline(lines, l);)
        Say(l);
}

// The commands that steer the runner itself or only write the input devices.
bool ScriptRunner::RunBuiltIn(const std::string& name, const std::vector<std::string>& args,
                              const std::string& line) {
    using engine::ScriptedInput;
    // Stays empty on success. A known name returns true even when its arguments are wrong, since
    // the error is printed here; false means the name belongs to someone else.
    std::string error;
    if (name == "wait") {
        long long frames = 1;
        if (!args.empty() && !ParseWhole(args[0], frames)) error = "needs a whole number of frames";
        // With no argument this waits one frame. A bad count waits for none, so the script carries
        // on in the same frame.
        waitFrames_ = error.empty() ? frames : 0;
    } else if (name == "wait-scene") {
        if (args.empty()) error = "needs a scene name";
        const std::string scene = Join(args, 0, args.size());
        taskName_ = name;
        // No task is left if the scene is already active. Otherwise the wait has no frame limit:
        // it ends only when that scene becomes active, unlike "wait-until scene ...", which gives
        // up.
        if (error.empty() && engine::SceneManager::GetActiveScene()->name() != scene)
            task_ = [scene](std::string&) -> std::optional<bool> {
                if (engine::SceneManager::GetActiveScene()->name() == scene) return true;
                return std::nullopt;
            };
    } else if (name == "pause" || name == "resume") {
        engine::Application::SetPaused(name == "pause");
        Say(name == "pause" ? "paused" : "resumed");
    } else if (name == "quit") {
        engine::Application::Quit();
    } else if (name == "echo") {
        // Cuts "echo" and the one character after it from the raw line, so spacing inside the text
        // is kept, which joining the arguments would lose. A bare "echo" prints an empty line.
        Say(line.size() > 5 ? line.substr(5) : std::string());
    } else if (name == "key-down" || name == "key-up" || name == "key-tap") {
        if (auto key = KeyArg(args, error)) {
            if (name == "key-tap")
                ScriptedInput::Tap(*key);
            else
                engine::Input::SetKeyHeld(*key, name == "key-down");
        }
    } else if (name == "mouse-down" || name == "mouse-up" || name == "click") {
        if (auto button = ButtonArg(args, error)) {
            if (name == "click")
                ScriptedInput::TapMouseButton(*button);
            else
                ScriptedInput::SetMouseButton(*button, name == "mouse-down");
        }
    } else if (name == "mouse-move") {
        double dx = 0, dy = 0;
        // Both numbers are parsed before anything moves, so a bad second number does not cause
        // half a move.
        if (args.size() != 2 || !ParseDecimal(args[0], dx) || !ParseDecimal(args[1], dy))
            error = "needs two decimal numbers of pixels";
        else
            ScriptedInput::MoveMouse(static_cast<float>(dx), static_cast<float>(dy));
    } else {
        return false;
    }
    if (!error.empty()) Say("error: " + name + ": " + error);
    return true;
}

} // namespace content
