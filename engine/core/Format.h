#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Culture-invariant text formatting with the game's format strings: "{0}", "{0:D2}",
// "{1:F0}", "{0:F1}"; "{{" and "}}" are literal braces. No group separators, '.' as the
// decimal point. Floats by default print like "12.5", "35", with up to 7 significant digits;
// booleans as "True" / "False".
class FormatArg {
public:
    FormatArg(int v) : kind_(Int), i_(v) {}
    FormatArg(long v) : kind_(Int), i_(v) {}
    FormatArg(long long v) : kind_(Int), i_(v) {}
    FormatArg(unsigned v) : kind_(Int), i_(v) {}
    FormatArg(unsigned long v) : kind_(Int), i_(static_cast<std::int64_t>(v)) {}
    FormatArg(float v) : kind_(Float), d_(v), single_(true) {}
    FormatArg(double v) : kind_(Float), d_(v) {}
    FormatArg(bool v) : kind_(Bool), i_(v) {}
    FormatArg(const char* v) : kind_(Text), s_(v) {}
    FormatArg(std::string v) : kind_(Text), s_(std::move(v)) {}
    FormatArg(std::string_view v) : kind_(Text), s_(v) {}

    std::string Render(std::string_view spec) const;

private:
    enum Kind { Int, Float, Bool, Text } kind_;
    std::int64_t i_ = 0;
    double d_ = 0;
    bool single_ = false;
    std::string s_;
};

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <class... A> std::string Format(std::string_view format, const A&... args) {
    return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
}

std::string ToString(float v);  // 12.5 -> "12.5", 35 -> "35"
std::string ToString(double v); // up to 15 significant digits
std::string ToString(int v);
std::string ToString(bool v);   // "True" / "False"
std::string ToFixed(double v, int decimals); // "F<n>"
std::string ToPadded(std::int64_t v, int digits); // "D<n>"

} // namespace engine
