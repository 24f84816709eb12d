/*
 * Finds changeable variables of static lifetime by reading C++ text as tokens, without a compiler.
 * Tokenize reduces the source to words and punctuation with line numbers, and FindMutableStatics
 * walks them with a stack of brace scopes, gathering the current statement in the top frame. At a
 * '{', Classify judges from that statement what is being opened; at a ';', Evaluate decides
 * whether it declares mutable statics and appends them to the result. Skipped scopes are still
 * followed brace by brace, so the stack stays in step with the source.
 */
#include "tests/game/toolkit/MutableStatics.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string_view>

namespace toolkit_tests {
namespace {

struct Token {
    std::string text;
    int line = 0;
};

// What a brace-initialiser or a string leaves in a statement: one token in place of its contents.
const std::string kBraces = "{}";
// Neither placeholder begins with a letter, so IsIdentifier rejects both and they cannot be taken
// for a variable's name.
const std::string kLiteral = "\"\"";

// The cast is needed because std::isalpha is undefined for negative values other than EOF, which
// bytes above 127 become where char is signed.
bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
// Looking at the first character is enough for what Tokenize produces: words consist of identifier
// characters throughout, while numbers, punctuation and placeholders begin with something else.
bool IsIdentifier(const std::string& t) {
    return !t.empty() && IsIdentifierStart(t[0]);
}

// Identifiers that never name a variable.
bool IsKeyword(const std::string& t) {
    // Built once, on the first call. Evaluate searches backwards for a name and passes over these
    // words, so `unsigned int` with no name after it does not yield a variable called int.
    static const std::set<std::string, std::less<>> keywords = {
        "alignas",      "auto",      "bool",    "char",     "class",  "const",    "constexpr",
        "consteval",    "constinit", "double",  "enum",     "extern", "float",    "inline",
        "int",          "long",      "mutable", "short",    "signed", "static",   "struct",
        "thread_local", "typename",  "union",   "unsigned", "void",   "volatile", "wchar_t"};
    return keywords.count(t) > 0;
}

// Comments, literals and preprocessor lines go; what is left is identifiers, numbers and
// punctuation ("::" and "->" as one token each), with their line numbers.
std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> out;
    const std::size_t n = s.size();
    std::size_t i = 0;
    int line = 1;
    // True until something other than white space is met on a line. Only then does '#' begin a
    // directive; later on the line it is ordinary punctuation.
    bool lineStart = true;
    // Gives a null character past the end, so the two-character checks need no bounds test of
    // their own.
    auto at = [&](std::size_t k) { return k < n ? s[k] : '\0'; };
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (lineStart && c == '#') { // a preprocessor line, with its continuations
            // Stops at the newline without consuming it, so the main loop counts the line and sets
            // lineStart again. A continued line is the exception: its backslash and newline are
            // both stepped over and the line is counted here.
            while (i < n && s[i] != '\n') {
                if (s[i] == '\\' && at(i + 1) == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && at(i + 1) == '/') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && at(i + 1) == '*') {
            i += 2;
            while (i < n && !(s[i] == '*' && at(i + 1) == '/')) {
                if (s[i] == '\n') ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            const int startLine = line;
            ++i;
            // Ends only at the kind of quote that opened it, so a double quote inside single
            // quotes is plain content. A backslash takes the next character with it, which keeps
            // an escaped quote from ending the literal.
            while (i < n && s[i] != c) {
                if (s[i] == '\\')
                    ++i;
                else if (s[i] == '\n')
                    ++line;
                ++i;
            }
            ++i;
            out.push_back({kLiteral, startLine});
            continue;
        }
        if (IsIdentifierStart(c)) {
            std::size_t b = i;
            while (i < n && IsIdentifierChar(s[i]))
                ++i;
            std::string word = s.substr(b, i - b);
            // A raw string: R"tag( ... )tag", after an optional encoding prefix.
            if (at(i) == '"' && !word.empty() && word.back() == 'R') {
                // The closing mark depends on the tag. For `R"x(a)b)x"` the text between quote and
                // parenthesis is x, so the search is for `)x"` and the earlier `)b` is passed
                // over.
                std::size_t open = s.find('(', i);
                std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
                std::size_t end = s.find(close, open);
                // With no closing mark the literal runs to the end of the source.
                end = end == std::string::npos ? n : end + close.size();
                line += static_cast<int>(
                    std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(end), '\n'));
                i = end;
                out.push_back({kLiteral, line});
                continue;
            }
            out.push_back({std::move(word), line});
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && std::isdigit(static_cast<unsigned char>(at(i + 1))))) {
            std::size_t b = i;
            // A quote inside a number is a digit separator, so 1'000 is one token and opens no
            // character literal. A sign belongs to the number only after an exponent letter: 1e-5
            // stays whole, while 1-5 becomes three tokens.
            while (i < n && (IsIdentifierChar(s[i]) || s[i] == '.' || s[i] == '\'' ||
                             ((s[i] == '+' || s[i] == '-') && std::strchr("eEpP", s[i - 1]))))
                ++i;
            out.push_back({s.substr(b, i - b), line});
            continue;
        }
        // Kept whole so that the '>' of an arrow is not counted as closing template arguments, and
        // "::" is not mistaken for the ':' of a label.
        if ((c == ':' && at(i + 1) == ':') || (c == '-' && at(i + 1) == '>')) {
            out.push_back({s.substr(i, 2), line});
            i += 2;
            continue;
        }
        out.push_back({std::string(1, c), line});
        ++i;
    }
    return out;
}

// Sets how a statement is judged. In a Namespace a variable needs no keyword to count; in a Class
// it needs static or thread_local somewhere; in a Block it has to begin with one of them; in Skip
// nothing is read.
enum class Scope { Namespace, Class, Block, Skip };

struct Frame {
    Scope scope;
    std::vector<Token> statement; // since the last ';', '{' or '}' of this scope
    // Above 0, a ';' does not end the statement, which keeps the head of `for (int i = 0; i < n;
    // ++i)` together, and a '{' is taken as part of an expression.
    int depth = 0;                // of ( and [ inside the statement
};

bool Contains(const std::vector<Token>& ts, std::string_view text) {
    return std::any_of(ts.begin(), ts.end(), [&](const Token& t) { return t.text == text; });
}

// A statement without its leading attributes and template heads.
std::vector<Token> Core(const std::vector<Token>& ts) {
    // Loops because several heads may follow one another: `template <class T> [[maybe_unused]]
    // static int n` comes out starting at static. Nesting is counted, so the inner '>' of
    // `template <template <class> class T>` does not end the head early.
    std::size_t i = 0;
    while (i < ts.size()) {
        if (ts[i].text == "[" && i + 1 < ts.size() && ts[i + 1].text == "[") {
            int depth = 0;
            for (; i < ts.size(); ++i) {
                if (ts[i].text == "[") ++depth;
                if (ts[i].text == "]" && --depth == 0) break;
            }
            ++i;
        } else if (ts[i].text == "template" && i + 1 < ts.size() && ts[i + 1].text == "<") {
            int depth = 0;
            for (++i; i < ts.size(); ++i) {
                if (ts[i].text == "<") ++depth;
                if (ts[i].text == ">" && --depth == 0) break;
            }
            ++i;
        } else {
            break;
        }
    }
    // An unclosed head leaves i one past the end; the clamp keeps the iterator in range.
    return {ts.begin() + static_cast<long>(std::min(i, ts.size())), ts.end()};
}

// Where the first of `stops` stands outside template arguments, parentheses and brackets.
std::size_t FindTop(const std::vector<Token>& ts, std::initializer_list<std::string_view> stops) {
    // Tests for a stop before counting, so a '(' that is itself a stop can be found. With the
    // stops "(" and "=", `std::function<void(int)> f = g` gives the '=', since the parenthesis
    // lies inside angle brackets. With no match the result is ts.size(), which callers read as not
    // found.
    int angles = 0, nest = 0;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const std::string& t = ts[i].text;
        if (nest == 0 && angles == 0 && std::find(stops.begin(), stops.end(), t) != stops.end()) return i;
        if (t == "(" || t == "[")
            ++nest;
        else if (t == ")" || t == "]")
            --nest;
        else if (nest == 0 && t == "<")
            ++angles;
        else if (nest == 0 && t == ">" && angles > 0)
            --angles;
    }
    return ts.size();
}

// What a '{' opens, from the statement before it.
Scope Classify(const Frame& f) {
    if (f.depth > 0) return Scope::Skip; // a lambda or a braced argument inside an expression
    const std::vector<Token>& stmt = f.statement;
    if (stmt.empty()) return Scope::Block;
    // The contents of `extern "C" { ... }` are at namespace level too, so they are read the same
    // way.
    if (Contains(stmt, "namespace") || stmt.front().text == "extern") return Scope::Namespace;
    // Settled before the search below, which names such as operator= would mislead.
    if (Contains(stmt, "operator")) return Scope::Block;
    std::vector<Token> core = Core(stmt);
    // The earliest stop decides. `class A` finds class; `int f(struct S s)` finds the parenthesis
    // first and so is not a class; `int a[] =` finds '=' and is an initialiser.
    std::size_t first = FindTop(core, {"class", "struct", "union", "enum", "(", "="});
    if (first < core.size()) {
        const std::string& t = core[first].text;
        if (t == "enum") return Scope::Skip; // enumerators declare nothing that lasts
        if (t == "class" || t == "struct" || t == "union") return Scope::Class;
        if (t == "=") return Scope::Skip;
    }
    // In a function, `static int n{1}` is an initialiser whose statement goes on. Other braces
    // count as blocks, even in `int x{3};`, which changes nothing because automatic variables are
    // not reported.
    if (f.scope == Scope::Block) {
        const std::string& lead = core.empty() ? stmt.front().text : core.front().text;
        return lead == "static" || lead == "thread_local" ? Scope::Skip : Scope::Block;
    }
    // A brace after a brace-initialiser starts a constructor's body.
    if (stmt.back().text == kBraces) return Scope::Block;
    // Take `Foo() : a{1}, b{2} {}` in a class: the parenthesis makes the first brace a Block, `,
    // b` holds no stop and is skipped as an initialiser, and the last brace, following a
    // placeholder, opens the body.
    return first < core.size() ? Scope::Block : Scope::Skip; // a function's body, or `T x{...}`
}

// Whether a declaration head (everything before the name) makes the variable read-only: constexpr,
// or const on the object itself, not only on what a pointer points to.
bool ReadOnly(const std::vector<Token>& head) {
    if (Contains(head, "constexpr")) return true;
    // `const char*` comes out changeable because the star resets the flag, `char* const` read-only
    // because const follows the star, and `vector<const int*>` changeable because its const lies
    // inside angle brackets.
    int angles = 0;
    bool readOnly = false;
    for (const Token& t : head) {
        if (t.text == "<")
            ++angles;
        else if (t.text == ">" && angles > 0)
            --angles;
        else if (angles == 0 && t.text == "*")
            readOnly = false; // what came before binds the pointee
        else if (angles == 0 && t.text == "const")
            readOnly = true;
    }
    return readOnly;
}

// Judges one finished statement. Whatever is not a variable of static lifetime is rejected first;
// then the declarators are taken one at a time, and one without a recognisable name ends the whole
// statement.
void Evaluate(const Frame& f, std::vector<MutableStatic>& found) {
    std::vector<Token> core = Core(f.statement);
    if (core.empty()) return;
    // Compared with the first token alone. A ',' can stand there because a closing brace clears
    // what came before it: in a function, `int a{1}, b = 2;` leaves `, b = 2`.
    static const std::set<std::string, std::less<>> notVariables = {
        "using", "typedef",  "friend", "static_assert", "namespace", "extern", "enum",
        "class", "struct",   "union",  "template",      "concept",   "return", ",",
        ":",     "requires", "public", "private",       "protected"};
    if (notVariables.count(core.front().text)) return;
    if (Contains(core, "operator")) return;
    // Searched for anywhere, since `inline static int n` is as valid as `static inline int n`.
    const bool isStatic = Contains(core, "static") || Contains(core, "thread_local");
    if (f.scope == Scope::Class && !isStatic) return; // a member of each object
    if (f.scope == Scope::Block && core.front().text != "static" && core.front().text != "thread_local")
        return;

    // In a namespace or a class, a parenthesis before any initialiser makes a function, unless
    // it wraps a pointer declarator: `void (*hook)()`.
    const std::size_t paren = FindTop(core, {"(", "=", kBraces});
    const bool pointerDeclarator =
        paren + 1 < core.size() && core[paren].text == "(" && core[paren + 1].text == "*";
    // Not applied in a function, where `static Foo x(1);` is a variable.
    if (f.scope != Scope::Block && paren < core.size() && core[paren].text == "(" && !pointerDeclarator)
        return;

    // One or more declarators, split at top-level commas; the type is the first one's.
    std::vector<Token> sharedType;
    std::size_t begin = 0;
    bool firstDeclarator = true;
    while (begin < core.size()) {
        std::vector<Token> rest(core.begin() + static_cast<long>(begin), core.end());
        // The end of this declarator: a comma outside initialisers.
        std::size_t end = rest.size();
        {
            int nest = 0, angles = 0;
            // After '=' angle brackets are no longer counted. In `int a = x < y, b;` the '<'
            // compares, and counting it would hide the comma. Before '=', the comma in
            // `std::map<int, int> m` is passed over.
            bool initialiser = false;
            for (std::size_t i = 0; i < rest.size(); ++i) {
                const std::string& t = rest[i].text;
                if (t == "=") initialiser = true;
                if (t == "(" || t == "[")
                    ++nest;
                else if (t == ")" || t == "]")
                    --nest;
                else if (!initialiser && nest == 0 && t == "<")
                    ++angles;
                else if (!initialiser && nest == 0 && t == ">" && angles > 0)
                    --angles;
                else if (t == "," && nest == 0 && angles == 0) {
                    end = i;
                    break;
                }
            }
        }
        std::vector<Token> declarator(rest.begin(), rest.begin() + static_cast<long>(end));
        std::size_t stop = declarator.size();
        if (pointerDeclarator && firstDeclarator) {
            // `void (*name)(...)`: the name closes the parentheses.
            auto close = std::find_if(declarator.begin() + static_cast<long>(paren), declarator.end(),
                                      [](const Token& tk) { return tk.text == ")"; });
            // In `void (*hook)(int)` this is token 4, so the backward search meets hook at 3.
            // Stopping at the '(' would leave just the return type.
            stop = static_cast<std::size_t>(close - declarator.begin());
        } else {
            stop = FindTop(declarator, {"=", kBraces, "[", "(", ":"});
        }
        std::size_t nameAt = stop;
        // The name is the last identifier before the stop. The test runs before the decrement, so
        // the unsigned index does not wrap below 0.
        for (std::size_t i = stop; i-- > 0;)
            if (IsIdentifier(declarator[i].text) && !IsKeyword(declarator[i].text)) {
                nameAt = i;
                break;
            }
        if (nameAt == stop) return;
        // `Foo::count` outside its class: the declaration inside the class is the one reported.
        if (nameAt > 0 && declarator[nameAt - 1].text == "::") return;
        // Each declarator is judged with the shared type in front. In `static const int a = 1,
        // *b;` a is read-only, but b has the head `static const int *`, can be pointed elsewhere,
        // and is reported.
        std::vector<Token> head = sharedType;
        head.insert(head.end(), declarator.begin(), declarator.begin() + static_cast<long>(nameAt));
        if (!ReadOnly(head)) found.push_back({declarator[nameAt].text, declarator[nameAt].line});
        if (firstDeclarator) {
            // What later declarators share: the head up to its pointer and reference marks.
            std::size_t typeEnd = nameAt;
            // In `static int* p, n;` the star belongs to p alone, so it is cut off before the type
            // is passed on to n.
            while (typeEnd > 0 &&
                   (declarator[typeEnd - 1].text == "*" || declarator[typeEnd - 1].text == "&" ||
                    declarator[typeEnd - 1].text == "const"))
                --typeEnd;
            sharedType.assign(declarator.begin(), declarator.begin() + static_cast<long>(typeEnd));
            firstDeclarator = false;
        }
        // Steps over the comma as well. After the last declarator this lands one past the end,
        // which ends the loop.
        begin += end + 1;
    }
}

} // namespace

std::vector<MutableStatic> FindMutableStatics(const std::string& source) {
    std::vector<MutableStatic> found;
    // Stands for the file itself and is not popped, so frames.back() stays valid even after a
    // stray '}'.
    std::vector<Frame> frames{{Scope::Namespace, {}, 0}};
    for (Token& token : Tokenize(source)) {
        // Pushing or popping a frame can invalidate this reference, so those branches go on to the
        // next token without using it again.
        Frame& f = frames.back();
        const std::string& t = token.text;
        if (f.scope == Scope::Skip) {
            if (t == "{")
                frames.push_back({Scope::Skip, {}, 0});
            else if (t == "}")
                frames.pop_back();
            continue;
        }
        if (t == "{") {
            Scope opened = Classify(f);
            if (opened == Scope::Skip) {
                // The statement goes on after the braces: `static int t[] = {1, 2};` keeps its
                // tokens, gets one placeholder for the contents and is evaluated at the ';'. The
                // Skip branch above pops without clearing for this reason.
                f.statement.push_back({kBraces, token.line});
            } else {
                f.statement.clear();
                f.depth = 0;
            }
            frames.push_back({opened, {}, 0});
            continue;
        }
        if (t == "}") {
            if (frames.size() > 1) frames.pop_back();
            frames.back().statement.clear();
            frames.back().depth = 0;
            continue;
        }
        if (t == ";" && f.depth == 0) {
            Evaluate(f, found);
            f.statement.clear();
            continue;
        }
        if (t == "(" || t == "[") ++f.depth;
        if ((t == ")" || t == "]") && f.depth > 0) --f.depth;
        // An access label ends nothing but itself.
        if (t == ":" && f.scope == Scope::Class && f.statement.size() == 1 &&
            (f.statement[0].text == "public" || f.statement[0].text == "private" ||
             f.statement[0].text == "protected")) {
            // Left in place, the label would be the first token of `public: static int n;`,
            // Evaluate would reject the statement and n would be lost.
            f.statement.clear();
            continue;
        }
        // Done last, because t refers to the text being moved away.
        f.statement.push_back(std::move(token));
    }
    return found;
}

} // namespace toolkit_tests
