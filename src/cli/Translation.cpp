#include "cli/Translation.h"

#if !defined(__EMSCRIPTEN__)
#include <libintl.h>
#endif

#include <array>
#include <cstdint>
#include <vector>

namespace ohm::cli {
namespace {

// The colour names as the answers print them, indexed by Colour.
constexpr std::array<const char*, 13> colourNames{
    // TRANSLATORS: the colours of a resistor's bands, as the colour code is taught in your
    // language. Each must be a name src/colourcode/ColourWords.cpp lists for the language
    // (the test i18n.catalogs checks).
    NC_("colour", "black"),  NC_("colour", "brown"), NC_("colour", "red"),  NC_("colour", "orange"),
    NC_("colour", "yellow"), NC_("colour", "green"), NC_("colour", "blue"), NC_("colour", "violet"),
    NC_("colour", "grey"),   NC_("colour", "white"), NC_("colour", "gold"), NC_("colour", "silver"),
    NC_("colour", "pink")};

} // namespace

#if defined(__EMSCRIPTEN__)
const char* translated(const char* message) { return message; }
const char* translated(const char*, const char* message) { return message; }
const char* pluralIn(const char*, const char* singular, const char* plural, unsigned long count) {
    return count == 1 ? singular : plural;
}
#else
const char* pluralIn(const char* context, const char* singular, const char* plural, unsigned long count) {
    if (!context || !*context) return ::dngettext(textDomain, singular, plural, count);
    // gettext's key for a message with a context: the context, EOT, the message.
    const std::string key = std::string(context) + '\004' + singular;
    const char* translation = ::dngettext(textDomain, key.c_str(), plural, count);
    return translation == key.c_str() ? singular : translation;
}

const char* translated(const char* message) { return ::dgettext(textDomain, message); }

const char* translated(const char* context, const char* message) {
    // gettext's key for a message with a context: the context, EOT, the message.
    std::string key = context;
    key += '\004';
    key += message;
    const char* translation = ::dgettext(textDomain, key.c_str());
    return translation == key.c_str() ? message : translation;
}
#endif

const char* plural(const char* singular, const char* plural, unsigned long count) {
    return pluralIn(nullptr, singular, plural, count);
}

std::string translatedText(const colourcode::Message& message) {
    using Kind = colourcode::Message::Kind;
    if (message.kind == Kind::word) return message.text;
    if (message.kind == Kind::value) return withDecimalSeparator(message.text);
    std::vector<std::string> texts;
    texts.reserve(message.arguments.size());
    for (const colourcode::Message& argument : message.arguments) texts.push_back(translatedText(argument));
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    // The patterns are string_views of literals: a copy ends each with its NUL for gettext.
    const std::string id(message.id), context(message.context);
    const char* pattern = nullptr;
    if (message.plural.empty()) {
        pattern = context.empty() ? translated(id.c_str()) : translated(context.c_str(), id.c_str());
        return formatted(pattern, views);
    }
    const std::string pluralId(message.plural);
    pattern = pluralIn(context.c_str(), id.c_str(), pluralId.c_str(), static_cast<unsigned long>(message.count));
    return formatted(pattern, views);
}

std::string_view colourWord(colourcode::Colour colour) {
    return translated("colour", colourNames[static_cast<std::size_t>(colour)]);
}

std::string colourWords(std::span<const colourcode::Colour> colours) {
    std::string text;
    for (colourcode::Colour colour : colours) {
        if (!text.empty()) text += ' ';
        text += colourWord(colour);
    }
    return text;
}

std::string_view listSeparator() {
    // TRANSLATORS: what goes between the items of a list: ", ", or "、" in Japanese and Chinese.
    return C_("list separator", ", ");
}

std::string listed(std::span<const std::string> items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += listSeparator();
        text += item;
    }
    return text;
}

const practice::Wording& wording() {
    static practice::Wording words;
    words = practice::Wording{[](const char* context, const char* english) {
                                  return context ? translated(context, english) : translated(english);
                              },
                              plural, colourWord, listSeparator()};
    return words;
}

std::string withDecimalSeparator(std::string text) {
    // TRANSLATORS: the decimal separator of the numbers in the answers: "." or ",".
    const std::string_view separator = C_("decimal separator", ".");
    if (separator == ".") return text;
    const auto figure = [](char c) { return c >= '0' && c <= '9'; };
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && i > 0 && i + 1 < text.size() && figure(text[i - 1]) && figure(text[i + 1])) {
            shown += separator;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

} // namespace ohm::cli
