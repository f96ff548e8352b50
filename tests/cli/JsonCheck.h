/*
 * Checks JSON output as plain text: one helper cuts a member out by searching, the other walks the
 * text once by recursive descent. The walk keeps a single cursor, at_, which a successful step
 * leaves just behind what it read. A failed step does not put the cursor back, so the first false
 * has to travel straight up to wellFormed, which then gives up.
 */
#pragma once

#include "text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ohm::testing {

// A refusal's JSON without its last member, "said" (the message for a translation), as it was
// before it had one: {"command", "status", "message", "option"} and what follows the object.
inline std::string withoutSaid(const std::string& json) {
    const std::size_t said = json.find(",\"said\":");
    // The last brace in the text closes the outer object, and the tail from there keeps a line
    // end: {"a":1,"said":{"id":"x"}} followed by a newline becomes {"a":1} and the newline.
    const std::size_t end = json.rfind('}');
    if (said == std::string::npos || end == std::string::npos || end < said) return json;
    return json.substr(0, said) + json.substr(end);
}

// Whether a text is exactly one well-formed JSON value (RFC 8259), with nothing but blanks
// around it. Strings must be valid UTF-8 without raw control characters. Used by the command
// line's tests and its fuzz target; it builds nothing, it only checks.
class JsonCheck final {
public:
    static bool wellFormed(std::string_view text) {
        JsonCheck check(text);
        check.skipBlanks();
        if (!check.value(0)) return false;
        check.skipBlanks();
        // Anything left over fails here: in 01 the number ends after the 0, and the 1 remains.
        return check.at_ == text.size();
    }

private:
    explicit JsonCheck(std::string_view text) : text_(text) {}

    bool more() const { return at_ < text_.size(); }
    // The '\0' at the end matches no digit, blank or opening character, so loops that only peek
    // stop there. A NUL byte in the text looks the same, which is why take() also asks more().
    char peek() const { return more() ? text_[at_] : '\0'; }
    bool take(char c) {
        if (peek() != c || !more()) return false;
        ++at_;
        return true;
    }
    void skipBlanks() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }
    bool word(std::string_view expected) {
        // substr shortens itself at the end of the text, so a cut-off "tru" compares unequal
        // instead of being read past its end.
        if (text_.substr(at_, expected.size()) != expected) return false;
        at_ += expected.size();
        return true;
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool value(int depth) {
        // Bounds the recursion, and so the stack, on hostile or fuzzed input. The outermost value
        // has depth 0, so 65 nested arrays pass and a 66th is refused.
        if (depth > 64) return false;
        switch (peek()) {
        case '{': return object(depth);
        case '[': return array(depth);
        case '"': return string();
        case 't': return word("true");
        case 'f': return word("false");
        case 'n': return word("null");
        // The end of the text also lands here and is refused for want of a digit, so an empty text
        // is not well formed.
        default: return number();
        }
    }

    bool object(int depth) {
        take('{');
        skipBlanks();
        if (take('}')) return true;
        while (true) {
            skipBlanks();
            if (!string()) return false;
            skipBlanks();
            if (!take(':')) return false;
            skipBlanks();
            if (!value(depth + 1)) return false;
            skipBlanks();
            if (take('}')) return true;
            // After a comma the loop asks for another name, so {"a":1,} is refused.
            if (!take(',')) return false;
        }
    }

    bool array(int depth) {
        take('[');
        skipBlanks();
        if (take(']')) return true;
        while (true) {
            skipBlanks();
            if (!value(depth + 1)) return false;
            skipBlanks();
            if (take(']')) return true;
            if (!take(',')) return false;
        }
    }

    bool number() {
        take('-');
        // A leading zero stands alone; further digits are left for the caller to stumble over.
        if (take('0')) {
        } else if (digit(peek())) {
            while (digit(peek())) ++at_;
        } else {
            return false;
        }
        if (take('.')) {
            if (!digit(peek())) return false;
            while (digit(peek())) ++at_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (!take('+')) take('-');
            if (!digit(peek())) return false;
            while (digit(peek())) ++at_;
        }
        return true;
    }

    bool string() {
        if (!take('"')) return false;
        while (more()) {
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') {
                ++at_;
                return true;
            }
            if (byte < 0x20) return false;
            if (byte == '\\') {
                ++at_;
                const char escaped = peek();
                // This may step past the end after a final backslash, but then escaped is '\0' and
                // the string is refused before the cursor is used again.
                ++at_;
                if (escaped == 'u') {
                    for (int i = 0; i < 4; ++i, ++at_) {
                        const char c = peek();
                        if (!digit(c) && !(c >= 'a' && c <= 'f') && !(c >= 'A' && c <= 'F')) return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos || escaped == '\0') {
                    return false;
                }
                continue;
            }
            if (byte < 0x80) {
                ++at_;
                continue;
            }
            if (!utf8Sequence()) return false;
        }
        return false;
    }

    bool utf8Sequence() {
        const auto sequence = text::decodeUtf8At(text_, at_);
        if (!sequence) return false;
        at_ += sequence->length;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace ohm::testing
