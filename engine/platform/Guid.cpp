/*
 * Makes random GUIDs with libuuid and checks text against the form it writes.
 */
#include "engine/platform/Guid.h"

#include <uuid/uuid.h>

namespace engine {

std::string NewGuid() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters plus the terminating zero that uuid_unparse_lower writes.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

bool IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // Upper-case hex digits fail too, as NewGuid writes only lower case.
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

} // namespace engine
