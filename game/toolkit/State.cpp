/*
 * Turns a state's runtime type into readable text: ToString demangles the type name, and TypeName
 * cuts the namespaces off that result.
 */
#include "game/toolkit/State.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace game {

std::string State<void>::ToString() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string State<void>::TypeName() const {
    // The qualified call bypasses overrides, so a state with its own log text still yields its
    // type name.
    std::string full = State<void>::ToString();
    // Keep the last name, template arguments included.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    // For game::Foo<game::Bar> the start is 6, giving Foo<game::Bar>, because the colons inside
    // the brackets sit at depth 1 and are ignored.
    return full.substr(start);
}

} // namespace game
