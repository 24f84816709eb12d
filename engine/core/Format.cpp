/*
 * Turns numbers, booleans and text into strings, and fills "{index:spec}" placeholders from an
 * argument list. FormatList scans the template and hands each argument its spec, and Render picks
 * a conversion by the stored kind and the spec letter. The conversions share no state and print
 * through snprintf into local buffers.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string General(double v, int significant) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", significant, v);
    std::string s = buf;
    if (s == "-0") s = "0";
    // %g switches to exponents early; write plain digits in the usual game range.
    if (s.find('e') != std::string::npos && std::fabs(v) < 1e15 && std::fabs(v) >= 1e-5) {
        std::snprintf(buf, sizeof buf, "%.*f", 10, v);
        s = buf;
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
        }
    }
    // C-style exponent "1e+20" to the game's "1E+20".
    for (auto& ch : s)
        if (ch == 'e') ch = 'E';
    return s;
}

} // namespace

std::string ToString(float v) { return General(v, 7); }
std::string ToString(double v) { return General(v, 15); }
std::string ToString(int v) { return std::to_string(v); }
std::string ToString(bool v) { return v ? "True" : "False"; }

std::string ToFixed(double v, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // "-0" and "-0.0" read as zero.
    bool allZero = true;
    for (char ch : s)
        if (ch >= '1' && ch <= '9') allZero = false;
    // A small negative can round to zero: -0.04 with one decimal prints "-0.0", which becomes
    // "0.0", while -0.06 keeps its sign as "-0.1".
    if (allZero && !s.empty() && s[0] == '-') s.erase(0, 1);
    return s;
}

// The sign is not counted in the width, so -5 with 3 digits gives "-005"; longer numbers are never
// cut.
std::string ToPadded(std::int64_t v, int digits) {
    std::string s = std::to_string(v < 0 ? -v : v);
    while (static_cast<int>(s.size()) < digits) s.insert(s.begin(), '0');
    return v < 0 ? "-" + s : s;
}

// A spec is one letter and an optional count: "D2" gives kind 'D' and n = 2. Without a count n
// stays -1, meaning no padding for D and two decimals for F and N. Text and booleans ignore the
// spec.
std::string FormatArg::Render(std::string_view spec) const {
    char kind = spec.empty() ? 0 : spec[0];
    int n = -1;
    if (spec.size() > 1) n = std::atoi(std::string(spec.substr(1)).c_str());
    switch (kind_) {
    case Text: return s_;
    case Bool: return ToString(i_ != 0);
    case Int:
        if (kind == 'D' || kind == 'd') return ToPadded(i_, n < 0 ? 0 : n);
        if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n')
            return ToFixed(static_cast<double>(i_), n < 0 ? 2 : n);
        return std::to_string(i_);
    case Float:
        if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') return ToFixed(d_, n < 0 ? 2 : n);
        // The cast drops the fraction, so 7.9 with "D2" gives "07".
        if (kind == 'D' || kind == 'd') return ToPadded(static_cast<std::int64_t>(d_), n < 0 ? 0 : n);
        // A float was widened to double when stored; narrowing it again selects 7 digits, so 0.1f
        // prints "0.1" and not "0.100000001490116".
        return single_ ? ToString(static_cast<float>(d_)) : ToString(d_);
    }
    return {};
}

std::string FormatList(std::string_view f, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(f.size() + 16);
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            auto close = f.find('}', i);
            // With no closing brace, the rest of the template is copied as it stands.
            if (close == std::string_view::npos) {
                out += f.substr(i);
                break;
            }
            std::string_view inner = f.substr(i + 1, close - i - 1);
            auto colon = inner.find(':');
            std::string_view idx = inner.substr(0, colon);
            std::string_view spec = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
            // atoi yields 0 for text that is not a number, so "{}" takes the first argument; a
            // negative index wraps to a huge value and fails the range check below.
            std::size_t k = static_cast<std::size_t>(std::atoi(std::string(idx).c_str()));
            if (k < args.size())
                out += args[k].Render(spec);
            else
                Log::Error("Format index out of range: " + std::string(f));
            // Continues after the closing brace, also when the index was out of range and nothing
            // was written.
            i = close;
        } else if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
            out += '}';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace engine
