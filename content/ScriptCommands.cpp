#include "content/ScriptCommands.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace content {

namespace {

std::map<std::string, ScriptCommand>& Commands() {
    static std::map<std::string, ScriptCommand> commands;
    return commands;
}

void Say(const std::string& text) {
    std::printf("script: %s\n", text.c_str());
    std::fflush(stdout);
}

} // namespace

void RegisterScriptCommand(std::string name, ScriptCommand command) {
    Commands()[std::move(name)] = std::move(command);
}

bool ScriptRunner::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script '" + path + "'";
        return false;
    }
    lines_.clear();
    std::string line;
    while (std::getline(in, line)) {
        std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::size_t end = line.find_last_not_of(" \t\r");
        lines_.push_back(line.substr(start, end - start + 1));
    }
    next_ = 0;
    return true;
}

void ScriptRunner::BeforeFrame() {
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    if (!waitScene_.empty()) {
        if (engine::SceneManager::GetActiveScene()->name() != waitScene_) return;
        waitScene_.clear();
    }
    while (next_ < lines_.size() && waitFrames_ == 0 && waitScene_.empty() &&
           !engine::Application::isQuitRequested())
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

    if (name == "wait") {
        long long frames = args.empty() ? 1 : std::atoll(args[0].c_str());
        waitFrames_ = frames > 0 ? frames : 0;
        return;
    }
    if (name == "wait-scene") {
        if (args.empty()) {
            Say("error: wait-scene needs a scene name");
            return;
        }
        if (engine::SceneManager::GetActiveScene()->name() != args[0]) waitScene_ = args[0];
        return;
    }
    if (name == "pause" || name == "resume") {
        engine::Application::SetPaused(name == "pause");
        Say(name == "pause" ? "paused" : "resumed");
        return;
    }
    if (name == "quit") {
        engine::Application::Quit();
        return;
    }
    if (name == "echo") {
        Say(line.size() > 5 ? line.substr(5) : std::string());
        return;
    }
    auto it = Commands().find(name);
    if (it == Commands().end()) {
        Say("error: unknown command '" + name + "'");
        return;
    }
    std::string report;
    bool ok = it->second(args, report);
    if (!ok)
        Say("error: " + (report.empty() ? name + " failed" : report));
    else if (!report.empty()) {
        std::istringstream lines(report);
        for (std::string l; std::getline(lines, l);)
            Say(l);
    }
}

} // namespace content
