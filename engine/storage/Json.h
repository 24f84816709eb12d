#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Objects keep their members in insertion order, so records are written in the order the code
// builds them.
using Json = nlohmann::ordered_json;

// No whitespace at all: {"a":1,"b":[1,2]}.
std::string ToCompactJson(const Json& value);

// One member or element per line, four spaces per level, "key": value, each closing bracket on its
// own line at its opener's level, LF line ends, no trailing newline. Empty containers print as {}
// and []; null prints as null.
//
// Both writers: text is written as UTF-8 (not \u-escaped); a byte sequence that is not valid UTF-8
// becomes U+FFFD instead of failing; numbers are written so they parse back to the same double;
// NaN and infinities, which JSON cannot hold, print as null.
std::string ToStructuredJson(const Json& value);

// Parses one JSON value; surrounding whitespace and a leading UTF-8 byte order mark are allowed,
// anything else after the value is an error. Never throws: on malformed text returns nullopt and,
// when `error` is given, stores a description with the byte position.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// A 32-bit float as a JSON number whose text is the shortest that reads back as the same float
// (0.1f prints as 0.1, not 0.10000000149011612).
Json FloatJson(float value);

// The member `key` of an object; nullptr when `object` is not an object or has no such member.
const Json* FindMember(const Json& object, std::string_view key);

// Reads a value as T without throwing. Returns false and leaves `out` unchanged when the value has
// another type or does not fit:
// - bool: only true/false.
// - int, std::int64_t: integers in range, and numbers like 3.0 that are whole and in range.
// - float, double: any number (a float must be within the float range).
// - std::string: only strings.
// - std::vector<std::string>: an array whose elements are all strings.
// - Json: anything (a copy).
bool TryGetValue(const Json& value, bool& out);
bool TryGetValue(const Json& value, int& out);
bool TryGetValue(const Json& value, std::int64_t& out);
bool TryGetValue(const Json& value, float& out);
bool TryGetValue(const Json& value, double& out);
bool TryGetValue(const Json& value, std::string& out);
bool TryGetValue(const Json& value, std::vector<std::string>& out);
bool TryGetValue(const Json& value, Json& out);

// Reads member `key` of `object` as T; false (and `out` unchanged) when `object` is not an object,
// the member is missing, or it has the wrong type.
template <class T> bool TryGet(const Json& object, std::string_view key, T& out) {
    const Json* member = FindMember(object, key);
    return member && TryGetValue(*member, out);
}

} // namespace engine
