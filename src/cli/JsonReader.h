#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohm::cli {

struct JsonMember;

// A JSON value as read: numbers are kept as their text (the reader of a field decides what it
// may be), objects keep their members in order.
struct JsonValue final {
    enum class Type { null, boolean, number, string, array, object };
    Type type = Type::null;
    bool boolean = false;
    std::string text; // a number's text or a string's content (UTF-8)
    std::vector<JsonValue> elements;
    std::vector<JsonMember> members;

    // The member named `name` of an object, or null.
    const JsonValue* member(std::string_view name) const;
};

struct JsonMember final {
    std::string name;
    JsonValue value;
};

// Reads one JSON text (RFC 8259; nesting at most `maxJsonDepth` deep, nothing after it but
// blanks): the value, or where and why it is not JSON in `error`.
inline constexpr int maxJsonDepth = 32;
std::optional<JsonValue> readJson(std::string_view text, std::string* error = nullptr);

} // namespace ohm::cli
