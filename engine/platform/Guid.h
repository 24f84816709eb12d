#pragma once

#include <string>
#include <string_view>

namespace engine {

// A fresh random GUID in the 36-character lower-case hyphenated form.
std::string NewGuid();
// True for text in exactly that form.
bool IsGuidText(std::string_view text);

} // namespace engine
