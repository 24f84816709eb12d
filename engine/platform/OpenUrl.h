#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens a web link in the desktop's browser. Only http:// and https:// links are handed over,
// to `xdg-open` as its one argument with no shell in between; anything else (another scheme,
// control characters, no host) is refused with a log line. True when the link was handed over.
bool OpenURL(std::string_view url);

// Whether OpenURL would hand the link over.
bool IsOpenableUrl(std::string_view url);

// Tests and headless runs: accepted links go to `recorder` and no process is started. An
// empty function restores the browser.
void SetOpenUrlRecorder(std::function<void(const std::string&)> recorder);

} // namespace engine
