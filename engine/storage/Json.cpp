#include "engine/storage/Json.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {
namespace {

template <class Int> bool ReadInteger(const Json& value, Int& out) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < lo || v > hi) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // -2^63 is exact as a double; hi converts up to 2^63, which is already out of range.
        if (!(v >= static_cast<double>(lo) && v < static_cast<double>(hi) + 1.0) || std::trunc(v) != v)
            return false;
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

} // namespace

std::string ToCompactJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToStructuredJson(const Json& value) {
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    // The library's lexer takes a NUL byte for the end of the input and would accept whatever came
    // before it; a NUL is never valid outside a string's \u0000 escape.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        if (error) *error = "JSON parse error at byte " + std::to_string(nul + 1) + ": unexpected NUL byte";
        return std::nullopt;
    }
    // The library reports the position only through its exception; stored records are rarely
    // malformed, so catching here costs nothing in the common case.
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

Json FloatJson(float value) {
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    const auto read = std::from_chars(buffer, written.ptr, shortest);
    // The decimal goes through a double before a reader narrows it back; keep the exact value if that
    // double rounding ever picks the neighbouring float.
    if (written.ec != std::errc() || read.ec != std::errc() || static_cast<float>(shortest) != value)
        shortest = static_cast<double>(value);
    return Json(shortest);
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool TryGetValue(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool TryGetValue(const Json& value, int& out) {
    return ReadInteger(value, out);
}

bool TryGetValue(const Json& value, std::int64_t& out) {
    return ReadInteger(value, out);
}

bool TryGetValue(const Json& value, float& out) {
    double v = 0.0;
    if (!TryGetValue(value, v)) return false;
    // Halfway between FLT_MAX and the next power of two: anything below rounds to a finite float (the
    // shortest text of FLT_MAX, 3.4028235e38, is itself a little above FLT_MAX).
    if (std::fabs(v) >= 0x1.ffffffp127) return false;
    out = static_cast<float>(v);
    return true;
}

bool TryGetValue(const Json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool TryGetValue(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

bool TryGetValue(const Json& value, std::vector<std::string>& out) {
    if (!value.is_array()) return false;
    std::vector<std::string> items;
    items.reserve(value.size());
    for (const auto& element : value) {
        if (!element.is_string()) return false;
        items.push_back(element.get_ref<const std::string&>());
    }
    out = std::move(items);
    return true;
}

bool TryGetValue(const Json& value, Json& out) {
    out = value;
    return true;
}

} // namespace engine
