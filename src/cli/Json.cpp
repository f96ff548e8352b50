/*
 * Builds JSON text by appending to one string, with a single flag deciding where commas go. A
 * finished value or a closing bracket sets the flag; an opening bracket or a key clears it, so
 * whatever comes next is joined on directly. Nesting and key order are left to the caller.
 */
#include "cli/Json.h"

namespace ohm::cli {

std::string jsonString(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (char c : text) {
        // Without the cast, a platform with signed char would see bytes of 0x80 and up as
        // negative, and UTF-8 text would be escaped instead of copied.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            quoted += "\\u00";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void JsonWriter::separate() {
    if (needsComma_) text_ += ',';
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // No separator here, so an empty object closes as {} and none ends in a comma.
    text_ += '}';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    text_ += ']';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    text_ += jsonString(name);
    text_ += ':';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    separate();
    text_ += jsonString(text);
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::number(std::string_view digits) {
    separate();
    text_ += digits;
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    separate();
    text_ += value ? "true" : "false";
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    text_ += "null";
    needsComma_ = true;
    return *this;
}

} // namespace ohm::cli
