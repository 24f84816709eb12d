#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {

// Scripted headless sessions (stoker --headless --script FILE), for end-to-end tests that need
// the real binary: quitting, pausing or being killed between steps, over one data directory.
//
// A script is one command per line; blank lines and lines starting with '#' are skipped. Each
// command is echoed as "script: <line>" and what it reports as "script: <text>", flushed at
// once, so a test reading the output knows how far the run got. Built in:
//   wait N             let N frames pass
//   wait-scene NAME    let frames pass until the scene NAME is active
//   pause / resume     raise the application's pause / resume, as losing and regaining focus
//   quit               end the run normally (the quit notification follows)
//   echo TEXT          print TEXT
// Each game area registers its own commands (see RegisterScriptCommand); an unknown command or
// a failing one is reported as "script: error: ..." and the run goes on.
using ScriptCommand = std::function<bool(const std::vector<std::string>& args, std::string& report)>;

// `name` is the first word of the line; `args` are the other words.
void RegisterScriptCommand(std::string name, ScriptCommand command);

class ScriptRunner {
public:
    // False (with `error`) when the file cannot be read.
    bool Load(const std::string& path, std::string& error);
    // Called by the runner before each frame: runs the commands that are due.
    void BeforeFrame();
    bool Finished() const { return next_ >= lines_.size() && waitFrames_ == 0 && waitScene_.empty(); }

private:
    void Run(const std::string& line);

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    long long waitFrames_ = 0;
    std::string waitScene_;
};

} // namespace content
