/*
 * Starts the game as a child process, collects its output through a pipe and turns its end into a
 * StokerRun that tests can query. RunStoker reads until the output ends, the kill line appears or
 * the time bound passes, then reaps the child. StokerScenario supplies the folder, script file and
 * arguments for such a run.
 */
#include "tests/support/StokerProcess.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

std::string StokerRun::Text() const {
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

std::optional<std::string> StokerRun::LastReport(const std::string& what) const {
    // The trailing space ends the name, so asking for "gold" does not match a report of "goldMax".
    const std::string prefix = "script: report " + what + " ";
    std::optional<std::string> found;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) found = l.substr(prefix.size());
    return found;
}

std::vector<std::string> StokerRun::Reports(const std::string& what) const {
    const std::string prefix = "script: report " + what + " ";
    std::vector<std::string> found;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l.substr(prefix.size()));
    return found;
}

std::vector<std::string> StokerRun::Errors() const {
    std::vector<std::string> errors;
    for (const auto& l : lines)
        if (l.rfind("script: error: ", 0) == 0) errors.push_back(l);
    return errors;
}

bool StokerRun::Printed(const std::string& line) const {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

StokerRun RunStoker(const std::string& binary, const StokerCall& call) {
    StokerRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    // These pointers borrow from `binary` and `call.args`, which must stay unchanged until execv;
    // it takes non-const pointers but does not write to the strings.
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const auto& a : call.args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(binary.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process; the caller sees exit code 127.
        _exit(127);
    }
    // The parent must drop its write end, or read would never report the end of the output.
    close(fds[1]);
    std::string pending;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(call.timeoutSeconds);
    for (bool open = true; open;) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(pid, SIGKILL);
            run.timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // Waiting at most half a second brings a silent game back to the deadline check above.
        if (poll(&p, 1, 500) <= 0) continue;
        char buf[4096];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        pending.append(buf, static_cast<std::size_t>(n));
        // A read can stop in the middle of a line: "script: re" stays in `pending` until the rest
        // and its newline arrive.
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
            run.lines.push_back(pending.substr(0, eol));
            pending.erase(0, eol + 1);
            if (!call.killAt.empty() && run.lines.back() == "script: " + call.killAt) {
                kill(pid, SIGKILL);
                // This ends the outer loop only; full lines already read after the kill line are
                // still split and kept.
                open = false;
            }
        }
    }
    // Output that ended without a newline still counts as a last line.
    if (!pending.empty()) run.lines.push_back(pending);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // An end by signal has no exit code, so it is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void StokerScenario::SetUp() {
    dir_ = std::filesystem::temp_directory_path() /
           ("stoker-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void StokerScenario::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

StokerCall StokerScenario::CallFor(const std::vector<std::string>& script, int seconds) {
    // Each call gets a new script file but the same DataDir(), so a second run in one test finds
    // the store the first one left.
    const std::filesystem::path path = dir_ / ("script" + std::to_string(runs_++) + ".txt");
    WriteScript(path, script);
    return {{"--headless", "--seconds", std::to_string(seconds), "--seed", "5", "--data-dir",
             DataDir().string(), "--script", path.string()},
            ""};
}

void WriteScript(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const auto& line : lines)
        out << line << "\n";
}

} // namespace test_support
