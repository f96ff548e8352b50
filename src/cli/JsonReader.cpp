/*
 * Parses a JSON text strictly into a tree of JsonValue by recursive descent. One position, at_,
 * moves forward through the text; value() looks at the next character and hands over to the method
 * for that kind, and arrays and objects call value() again for what they hold. A method that fails
 * stores its reason and returns false, and its callers pass that straight up, so at_ stays where
 * reading stopped and document() can name the place. Numbers are checked but kept as text, so no
 * digits are lost.
 */
#include "cli/JsonReader.h"

#include "text/Utf8.h"

namespace ohm::cli {
namespace {

class Reader final {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Succeeds only if one value fills the whole text, apart from blanks around it. The position
    // in the error counts from 1. The error pointer may be null, and on success the string is left
    // untouched.
    std::optional<JsonValue> document(std::string* error) {
        JsonValue value;
        // The local variable hides the method of the same name, hence this->.
        const bool read = this->value(value, 0);
        blanks();
        if (read && at_ == text_.size()) return value;
        if (error) *error = (read ? std::string("more after the JSON") : why_) + " at byte " + std::to_string(at_ + 1);
        return std::nullopt;
    }

private:
    // Returns false so that callers can write "return fail(...)". The reason is kept as a bare
    // pointer, so it must be a string literal or live as long.
    bool fail(const char* why) {
        why_ = why;
        return false;
    }

    void blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // Near the end substr gives a shorter piece, which then does not match, so no separate length
    // check is needed.
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return fail("not JSON");
        at_ += word.size();
        return true;
    }

    bool value(JsonValue& out, int depth) {
        blanks();
        if (at_ == text_.size()) return fail("the text ends early");
        const char c = text_[at_];
        if (c == '{' || c == '[') {
            // depth counts the arrays and objects already open, so exactly maxJsonDepth levels are
            // accepted. The limit bounds the recursion; without it a long run of "[" could exhaust
            // the stack.
            if (depth == maxJsonDepth) return fail("nested too deep");
            return c == '{' ? object(out, depth + 1) : array(out, depth + 1);
        }
        if (c == '"') {
            out.type = JsonValue::Type::string;
            return string(out.text);
        }
        if (c == 't' || c == 'f') {
            out.type = JsonValue::Type::boolean;
            out.boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        // No type is set: out is a fresh JsonValue here and keeps its default type.
        if (c == 'n') return literal("null");
        // Whatever starts no other kind is tried as a number, so a stray character such as "]"
        // after a comma fails there with "not JSON".
        out.type = JsonValue::Type::number;
        return number(out.text);
    }

    // Returns whether there was at least one digit, which is what each part of a number needs.
    bool digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    bool number(std::string& out) {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        // A leading zero stands alone. In "01" the number ends after "0", and the "1" left over
        // makes document() report more after the JSON at byte 2.
        if (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        } else if (!digits()) {
            return fail("not JSON");
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits()) return fail("a number without digits after its point");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return fail("a number without digits in its exponent");
        }
        out = text_.substr(start, at_ - start);
        return true;
    }

    bool hex4(char32_t& out) {
        // Checked once for all four characters, so the loop can read without looking for the end.
        if (at_ + 4 > text_.size()) return fail("a broken \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const char32_t digit = c >= '0' && c <= '9'   ? static_cast<char32_t>(c - '0')
                                   : c >= 'a' && c <= 'f' ? static_cast<char32_t>(c - 'a' + 10)
                                   : c >= 'A' && c <= 'F' ? static_cast<char32_t>(c - 'A' + 10)
                                                          : 16;
            // 16 marks a character that is no hex digit, since real digits end at 15.
            if (digit == 16) return fail("a broken \\u escape");
            out = out * 16 + digit;
        }
        return true;
    }

    // A \u escape after its backslash and u, a surrogate pair as one character.
    bool unicodeEscape(std::string& out) {
        char32_t point = 0;
        if (!hex4(point)) return false;
        if (point >= 0xD800 && point < 0xDC00) {
            char32_t low = 0;
            if (text_.substr(at_, 2) != "\\u") return fail("half a surrogate pair");
            at_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low >= 0xE000) return fail("half a surrogate pair");
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        } else if (point >= 0xDC00 && point < 0xE000) {
            // A low half with no high half before it is no character and could not be written as
            // valid UTF-8.
            return fail("half a surrogate pair");
        }
        text::appendUtf8(out, point);
        return true;
    }

    // An escape after its backslash.
    bool escape(std::string& out) {
        if (at_ == text_.size()) return fail("a string without its closing quote");
        switch (text_[at_++]) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': return unicodeEscape(out);
        default: return fail("an unknown escape in a string");
        }
    }

    // Expects at_ on the opening quote and appends to out, so out must be empty. On success at_
    // stands after the closing quote.
    bool string(std::string& out) {
        ++at_; // the opening quote
        while (true) {
            if (at_ == text_.size()) return fail("a string without its closing quote");
            const char c = text_[at_++];
            if (c == '"') return true;
            // The cast matters where char is signed: bytes of UTF-8 characters from 0x80 up would
            // be negative there and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return fail("a control character in a string");
            if (c != '\\') {
                out += c;
            } else if (!escape(out)) {
                return false;
            }
        }
    }

    bool array(JsonValue& out, int depth) {
        out.type = JsonValue::Type::array;
        ++at_;
        blanks();
        // The empty array is handled before the loop, since the loop demands a value each time
        // round. That is also why "[1,]" is refused.
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        while (true) {
            // The element is added first and filled in place, which saves copying nested trees. If
            // it fails, the half-built tree is dropped by document().
            out.elements.emplace_back();
            if (!value(out.elements.back(), depth)) return false;
            blanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                return true;
            }
            return fail("an array without , or ]");
        }
    }

    bool object(JsonValue& out, int depth) {
        out.type = JsonValue::Type::object;
        ++at_;
        blanks();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        while (true) {
            // After a comma a name must follow, so "{"a":1,}" fails here as a member without a
            // name.
            blanks();
            if (at_ == text_.size() || text_[at_] != '"') return fail("an object member without a name");
            std::string name;
            if (!string(name)) return false;
            blanks();
            if (at_ == text_.size() || text_[at_] != ':') return fail("an object member without :");
            ++at_;
            // Names are not compared with earlier ones: duplicates are all kept, in the order of
            // the text.
            out.members.push_back(JsonMember{std::move(name), JsonValue{}});
            if (!value(out.members.back().value, depth)) return false;
            blanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') {
                ++at_;
                return true;
            }
            return fail("an object without , or }");
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    const char* why_ = "not JSON";
};

} // namespace

// Returns the first member of that name when there are duplicates, and null when there is none,
// which includes values that are not objects. The pointer leads into this value and is good only
// while it lives unchanged.
const JsonValue* JsonValue::member(std::string_view name) const {
    for (const JsonMember& entry : members) {
        if (entry.name == name) return &entry.value;
    }
    return nullptr;
}

std::optional<JsonValue> readJson(std::string_view text, std::string* error) { return Reader(text).document(error); }

} // namespace ohm::cli
