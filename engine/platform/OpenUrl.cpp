/*
 * Opens web links through xdg-open after checking them. OpenURL first asks IsOpenableUrl, then
 * gives an accepted link either to the recorder, when one is set, or to Launch, which starts the
 * process and returns a failure as text for the log. The recorder is one shared function object
 * without a lock, so it must not be changed while another thread opens a link.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/core/Log.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

std::function<void(const std::string&)>& Recorder() {
    static std::function<void(const std::string&)> r;
    return r;
}

// Only `s` is lowered, so `prefix` must already be in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Hands the link to xdg-open in a grandchild, so nothing is left to reap and the game does not
// wait for the browser. Only exec-safe calls happen after fork. A close-on-exec pipe tells
// whether the exec itself worked: it closes empty on success and carries errno on failure.
bool Launch(const std::string& url, std::string& error) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = "no pipe";
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        error = "fork failed";
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            const int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, 0);
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            execvp(argv[0], const_cast<char* const*>(argv));
            const int e = errno;
            [[maybe_unused]] auto n = write(fds[1], &e, sizeof e);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // Without this the parent would itself hold the write end open, and the read below would never
    // see the pipe close.
    close(fds[1]);
    int status = 0;
    // The child exits right after its own fork, so this wait is short. It also reaps the child,
    // which leaves the grandchild to be adopted by the system.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(fds[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    // Checked before the pipe result: when the second fork fails the pipe also closes empty, which
    // would otherwise pass for a successful exec.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "fork failed";
        return false;
    }
    if (got == static_cast<ssize_t>(sizeof execError)) {
        error = execError == ENOENT ? "xdg-open is not installed" : "xdg-open could not be started";
        return false;
    }
    return true;
}

} // namespace

bool IsOpenableUrl(std::string_view url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest || url[rest] == '/') return false; // no host
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // The refused text goes into the log, so it is cut to 200 bytes and control characters,
        // line breaks among them, become '?'.
        std::string shown;
        for (char c : url.substr(0, 200))
            shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
        Log::Warning("OpenURL refused '" + shown + "': only http and https links are opened");
        return false;
    }
    std::string link(url);
    // The check above has already run, so a recorder sees only links that would have been opened.
    if (auto& r = Recorder()) {
        r(link);
        return true;
    }
    std::string error;
    if (!Launch(link, error)) {
        Log::Warning("OpenURL: could not open '" + link + "': " + error);
        return false;
    }
    Log::Info("Opened link " + link);
    return true;
}

void SetOpenUrlRecorder(std::function<void(const std::string&)> recorder) {
    Recorder() = std::move(recorder);
}

} // namespace engine
