#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// Scripted headless sessions (stoker --headless --script FILE), for end-to-end tests that play
// the real binary as a person would: keys and the mouse go through the same input state the
// window writes, so the game reads them exactly as real devices, from the next frame on.
//
// A script is one command per line; blank lines and lines starting with '#' are skipped. Each
// command is echoed as "script: <line>" and what it reports as "script: <text>", flushed at
// once, so a test reading the output knows how far the run got. An unknown command is reported
// as "script: error: unknown command 'NAME'", a failing one as "script: error: NAME: <why>",
// and the run goes on. Commands run before a frame; those that take frames (wait, wait-scene,
// wait-until, aim) hold the later lines until they end.
//
// Commands:
//   wait N                  let N frames pass (1 when N is left out)
//   wait-scene NAME         let frames pass until the scene NAME is active
//   wait-until COND N       let frames pass until COND holds, at most N frames; when N frames
//                           pass first: "error: wait-until: COND: not met within N frames
//                           (<what COND read last>)"
//   pause / resume          raise the application's pause / resume, as losing and regaining focus
//   quit                    end the run normally (the quit notification follows)
//   echo TEXT               print TEXT
//   key-down KEY            hold KEY; names as the key bindings spell them, any letter case:
//   key-up KEY              W, E, F, C, Space, LeftShift, Alpha1, Mouse0 (the left button)...
//   key-tap KEY             press and release before the next frame: down in that frame, up in
//                           the one after, as a press shorter than a frame
//   mouse-down B / mouse-up B / click B
//                           mouse button B (0 left, 1 right, 2 middle; 0 when left out)
//   mouse-move DX DY        move the mouse by DX, DY pixels (y up) before the next frame
//   look YAW PITCH          turn the view by degrees, as one frame of mouse movement (player)
//   aim NAME / aim X Y Z    turn the view by mouse movement until the view ray points at the
//                           object or the point (player)
//   report WHAT [NAME]      one line "report WHAT [NAME] <value>" of any value, state or report
//   label NAME              give the object held the name NAME, to tell it from its kind (player)
//   inventory.pickup N, inventory.drop SLOT [throw], inventory.dump     (inventory)
//   press NAME, ad.next complete|close|fail, ad.finish                  (screens)
//   bank.goto, bank.kill, bank.dial D [D...]                            (banks)
//
// Conditions (COND): a state, "not" and a state, or a value compared with a decimal number by
// >= <= > < = or !=, spaces around the operator optional:
//   seated   holding GoldBar   not holding   scene Game   distance>=200   money >= 10
//   range Driver Seat<=0.8   range -2 0 -2.6<=0.2
// The words after the value's or state's name, up to the operator, name its subject: an object
// (found as by FindScriptObject) or a point "X Y Z" (FindScriptPlace).
//
// Values: frame (frames run), objects (objects alive), memory (resident set in KiB, from
// /proc/self/statm); distance, speed, fuel (train); money, bonds (economy); range NAME (player).
// States: scene NAME, exists NAME, gone NAME; seated (train); grounded, holding [NAME],
// pointing [NAME], welded NAME, ready-to-weld NAME (player); alive, ads-ready, ad-showing
// (screens); opened NAME (world objects); vault-open (banks); dead NAME, manning, tool NAME
// (fight). Values also: ads-shown (screens); health, revolver-ammo (world objects); notes,
// vault-openings (banks); loaded, turret-ammo (fight).
// Reports beside those: scene; player, pointing, holding (player); train, aboard NAME (where
// NAME is in the locomotive's frame) (train); inventory (inventory); tools (world objects);
// note, typed (banks); turret (fight). Commands of the world objects: damage N, hold KIND; of the
// banks: bank.goto, bank.kill, bank.dial; of the fight: give, toolbar.add, zombie. The areas in
// brackets register theirs in content/PlayerTemplate.cpp and
// content/*Content.cpp, where each is described.

// `name` is the first word of the line; `args` are the other words. On false, `report` is the
// error text; on true, its lines are printed.
using ScriptCommand = std::function<bool(const std::vector<std::string>& args, std::string& report)>;
void RegisterScriptCommand(std::string name, ScriptCommand command);

// One step of a command that takes frames, run before each frame after the command's own one:
// nullopt while it goes on, true when done, false when it failed (`report` says why). A command
// hands it over with ContinueScriptWith, from inside its own call.
using ScriptTask = std::function<std::optional<bool>(std::string& report)>;
void ContinueScriptWith(ScriptTask task);

// A number the game reports now, for `wait-until` and `report`. `subject` is the object name
// after the word, or "". None (with `why`) when the game has no such thing now.
using ScriptValue = std::function<std::optional<double>(const std::string& subject, std::string& why)>;
void RegisterScriptValue(std::string name, ScriptValue value);
// A yes or no the game reports now, likewise.
using ScriptState = std::function<std::optional<bool>(const std::string& subject, std::string& why)>;
void RegisterScriptState(std::string name, ScriptState state);
// A report of text (positions, records), for `report` only. The text follows "report NAME ".
using ScriptReport = std::function<std::optional<std::string>(const std::string& subject, std::string& why)>;
void RegisterScriptReport(std::string name, ScriptReport report);

// The active object named `name` in the game, nearest the player when several share it (three
// lumps of "Coal"); none when no such object is active.
engine::GameObject* FindScriptObject(const std::string& name);

// Where a subject is: the point "X Y Z" (three decimal numbers), or the position of the object
// of that name now (FindScriptObject). None, with `why`, when there is neither.
std::optional<glm::vec3> FindScriptPlace(const std::string& subject, std::string& why);

// A plain decimal number as scripts write them ("12", "-3.5"); none for anything else (hex,
// exponents, words), so a typo never reads as some other number.
std::optional<double> ParseScriptNumber(const std::string& text);

// A number as reports print it: whole numbers without a fraction, others with up to three
// decimals ("125", "201.5").
std::string FormatScriptNumber(double value);

// Reads a script file for --script. Refuses what cannot be a script: a missing path, a
// directory, a device or pipe (reading /dev/zero would never end) and a file above kMaxBytes.
class ScriptRunner {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // False (with `error`) when the file cannot be used.
    bool Load(const std::string& path, std::string& error);
    // Called by the runner before each frame: runs the commands that are due.
    void BeforeFrame();
    bool Finished() const { return next_ >= lines_.size() && waitFrames_ == 0 && !task_; }

private:
    friend void ContinueScriptWith(ScriptTask task);
    void Run(const std::string& line);
    bool RunBuiltIn(const std::string& name, const std::vector<std::string>& args, const std::string& line);

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    long long waitFrames_ = 0;
    ScriptTask task_;
    std::string commandName_, taskName_; // for the error lines
};

} // namespace content
