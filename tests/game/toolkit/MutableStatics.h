#pragma once

#include <string>
#include <vector>

namespace toolkit_tests {

// A variable that lives outside every object and can change: a static data member, a variable at
// namespace scope (named or anonymous), or a static or thread_local variable inside a function,
// none of them const or constexpr.
struct MutableStatic {
    std::string name;
    int line = 0;
};

// The mutable statics one C++ source declares, in order.
//
// A small reader of C++, not a compiler: it drops comments, literals and preprocessor lines,
// follows braces to know whether it stands in a namespace, a class or a function, and reads each
// declaration up to its name. What it does not understand it leaves out: a variable declared
// right after a class body (`struct {...} x;`), or a static inside a lambda that stands in an
// expression. The game's code uses neither; write those some other way.
//
// Out-of-class definitions (`int Foo::count = 0;`) are left out too: the declaration inside the
// class is the one reported, so each static is named once, where a reader looks for it.
std::vector<MutableStatic> FindMutableStatics(const std::string& source);

} // namespace toolkit_tests
