/*
 * Builds an enumeration's name and value table at run time from the text of its member list, and
 * answers lookups on it. The constructor splits the text at top-level commas and gives each member
 * either the value of its initializer, worked out by a small recursive-descent evaluator, or the
 * previous value plus one. Names and values are parallel arrays in declaration order, and the
 * lookups return positions in them. The exact lookups use maps that buildIndex fills, so it has to
 * run after construction and before them. Text that cannot be read ends the process with a
 * message.
 */
#include "engine/core/EnumNames.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdentChar(char c) { return isIdentStart(c) || isDigit(c); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The lengths are passed with %.*s because a string_view need not end in a null character.
[[noreturn]] void fail(std::string_view enumName, std::string_view member, std::string_view why) {
    std::fprintf(stderr, "enumeration %.*s, member '%.*s': %.*s\n", int(enumName.size()), enumName.data(),
                 int(member.size()), member.data(), int(why.size()), why.data());
    std::abort();
}

// Evaluates one initializer: literals, earlier members, unary -, <<, | and parentheses, with C++
// precedence (<< binds tighter than |). Arithmetic is done on 64-bit patterns, so it never overflows.
class Initializer {
public:
    Initializer(std::string_view text, std::string_view enumName, std::string_view member,
                const std::vector<std::string>& names, const std::vector<std::int64_t>& values)
        : text_(text), enumName_(enumName), member_(member), names_(names), values_(values) {}

    std::int64_t evaluate() {
        const std::uint64_t v = orExpression();
        skipSpace();
        // Anything left over is an error: for "1 + 2" the grammar stops after 1, and the '+' is
        // caught here.
        if (pos_ != text_.size()) error();
        return std::int64_t(v);
    }

private:
    [[noreturn]] void error() {
        fail(enumName_, member_, "cannot read the initializer '" + std::string(text_) + "'");
    }
    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }
    // Consumes the token if it comes next. On a mismatch only the white space before it is
    // skipped, so callers can try one token after another.
    bool accept(std::string_view token) {
        skipSpace();
        if (text_.substr(pos_, token.size()) != token) return false;
        // '|' must not be the start of '||', nor '<<' of '<<='.
        if (pos_ + token.size() < text_.size()) {
            const char next = text_[pos_ + token.size()];
            if (token == "|" && (next == '|' || next == '=')) return false;
            if (token == "<<" && next == '=') return false;
        }
        pos_ += token.size();
        return true;
    }
    std::uint64_t orExpression() {
        std::uint64_t v = shiftExpression();
        while (accept("|")) v |= shiftExpression();
        return v;
    }
    std::uint64_t shiftExpression() {
        std::uint64_t v = unary();
        while (accept("<<")) {
            const std::uint64_t count = unary();
            // Shifting a 64-bit value by 64 or more is undefined in C++. A negative count is
            // caught as well, since -1 is a huge unsigned number here.
            if (count > 63) error();
            v <<= count;
        }
        return v;
    }
    std::uint64_t unary() {
        // Unsigned subtraction wraps, so -1 becomes the pattern with all bits set, which
        // evaluate() turns back into -1.
        if (accept("-")) return 0u - unary();
        if (accept("(")) {
            const std::uint64_t v = orExpression();
            if (!accept(")")) error();
            return v;
        }
        skipSpace();
        if (pos_ >= text_.size()) error();
        const char c = text_[pos_];
        if (isDigit(c)) return literal();
        if (isIdentStart(c)) return earlierMember();
        error();
    }
    std::uint64_t literal() {
        unsigned base = 10;
        if (text_[pos_] == '0' && pos_ + 1 < text_.size() && lower(text_[pos_ + 1]) == 'x') {
            base = 16;
            pos_ += 2;
        } else if (text_[pos_] == '0') {
            // The leading 0 is still read as a digit below, so a plain "0" is a valid octal
            // literal.
            base = 8;
        }
        std::uint64_t v = 0;
        std::size_t digits = 0;
        for (; pos_ < text_.size(); ++pos_, ++digits) {
            const char c = lower(text_[pos_]);
            unsigned d;
            if (isDigit(c)) {
                d = unsigned(c - '0');
            } else if (c >= 'a' && c <= 'f' && base == 16) {
                d = unsigned(c - 'a' + 10);
            } else {
                break;
            }
            // Rejects an 8 or 9 in an octal literal, such as 08.
            if (d >= base) error();
            // Tested before multiplying, because v * base + d would wrap silently.
            if (v > (~std::uint64_t(0) - d) / base) error();  // does not fit in 64 bits
            v = v * base + d;
        }
        // Reached by "0x" with no digits after it.
        if (digits == 0) error();
        while (pos_ < text_.size() && (lower(text_[pos_]) == 'u' || lower(text_[pos_]) == 'l')) ++pos_;
        // After any u or l suffixes, a further letter, digit or underscore means a malformed
        // literal such as 12ab.
        if (pos_ < text_.size() && isIdentChar(text_[pos_])) error();
        return v;
    }
    // Finds only members declared before this one, because the constructor appends a member after
    // its initializer has been evaluated. A member that names itself or a later one is therefore
    // an error.
    std::uint64_t earlierMember() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isIdentChar(text_[pos_])) ++pos_;
        const std::string_view name = text_.substr(start, pos_ - start);
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) return std::uint64_t(values_[i]);
        }
        error();
    }

    std::string_view text_;
    std::string_view enumName_;
    std::string_view member_;
    // References to the table's own arrays, valid because the evaluator is a temporary that is
    // gone before the constructor appends to them.
    const std::vector<std::string>& names_;
    const std::vector<std::int64_t>& values_;
    std::size_t pos_ = 0;
};

}  // namespace

EnumTableData::EnumTableData(std::string_view enumName, std::string_view memberList) {
    std::int64_t next = 0;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= memberList.size(); ++i) {
        // A pretend comma past the end closes the last member, so it needs no code of its own.
        const char c = i < memberList.size() ? memberList[i] : ',';
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // Commas inside parentheses do not separate members.
        if (c != ',' || depth > 0) continue;
        const std::string_view item = trim(memberList.substr(start, i - start));
        start = i + 1;
        if (item.empty()) {
            // An empty list also ends here, with no members. An empty item anywhere else, as in
            // "A,,B", is fatal.
            if (i == memberList.size()) break;  // a trailing comma
            fail(enumName, "", "empty member");
        }
        std::size_t nameEnd = 0;
        while (nameEnd < item.size() && isIdentChar(item[nameEnd])) ++nameEnd;
        const std::string_view name = item.substr(0, nameEnd);
        if (name.empty() || !isIdentStart(name[0])) fail(enumName, item, "not a member name");
        const std::string_view rest = trim(item.substr(nameEnd));
        std::int64_t value = next;
        if (!rest.empty()) {
            if (rest[0] != '=') fail(enumName, name, "expected '=' after the name");
            value = Initializer(trim(rest.substr(1)), enumName, name, names_, values_).evaluate();
        }
        names_.emplace_back(name);
        values_.push_back(value);
        // Unsigned addition avoids signed overflow after the largest value. "A, B = 5, C" gives 0,
        // 5 and 6.
        next = std::int64_t(std::uint64_t(value) + 1u);
    }
}

// Starts from empty maps, so it can be run again. In "A = 1, B = 1" the value 1 leads to A, while
// both names can still be found.
void EnumTableData::buildIndex() {
    byValue_.clear();
    byName_.clear();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        byValue_.try_emplace(values_[i], i);  // keeps the first declared
        byName_.try_emplace(names_[i], i);
    }
}

// Returns the position in declaration order, or -1 when no member has the value.
std::ptrdiff_t EnumTableData::indexOfValue(std::int64_t value) const {
    const auto it = byValue_.find(value);
    return it == byValue_.end() ? -1 : std::ptrdiff_t(it->second);
}

std::ptrdiff_t EnumTableData::indexOfName(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? -1 : std::ptrdiff_t(it->second);
}

// Scans the names directly and so does not depend on buildIndex. Only ASCII letters are folded,
// and the first declared match wins even if a later name matches exactly: with "Red, red", looking
// up "red" returns 0.
std::ptrdiff_t EnumTableData::indexOfNameIgnoreCase(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string& candidate = names_[i];
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) same = lower(candidate[k]) == lower(name[k]);
        if (same) return std::ptrdiff_t(i);
    }
    return -1;
}

}  // namespace engine::detail
