#pragma once

#include <string>
#include <string_view>

namespace ohm::cli {

// Builds one JSON text. Commas between members and elements are placed by the writer; keys
// and strings are escaped. It checks nothing else: the caller opens and closes in order.
class JsonWriter final {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);
    // A number already written as JSON number text ("4700", "0.47").
    JsonWriter& number(std::string_view digits);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    const std::string& text() const { return text_; }

private:
    void separate();

    std::string text_;
    bool needsComma_ = false;
};

// A string as JSON string text, quotes included: control characters as \u00XX.
std::string jsonString(std::string_view text);

} // namespace ohm::cli
