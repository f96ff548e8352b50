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

namespace {
std::string pluralTranslated(const std::string&, const std::string& singular, const std::string& plural,
                             std::uint64_t count) {
    return count == 1 ? singular : plural;
}
} // namespace
#else
namespace {
// A plural message's form for `count` in the language of the messages.
std::string pluralTranslated(const std::string& context, const std::string& singular, const std::string& plural,
                             std::uint64_t count) {
    const auto n = static_cast<unsigned long>(count);
    if (context.empty()) return ::dngettext(textDomain, singular.c_str(), plural.c_str(), n);
    const std::string key = context + '\004' + singular;
    const char* translation = ::dngettext(textDomain, key.c_str(), plural.c_str(), n);
    if (translation == key.c_str()) return singular;
    return translation;
}
} // namespace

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

std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string> texts(arguments.begin(), arguments.end());
    return colourcode::formattedPattern(pattern, texts);
}

std::string translatedText(const colourcode::Message& message) {
    using Kind = colourcode::Message::Kind;
    if (message.kind == Kind::word) return message.text;
    if (message.kind == Kind::value) return withDecimalSeparator(message.text);
    std::vector<std::string> texts;
    texts.reserve(message.arguments.size());
    for (const colourcode::Message& argument : message.arguments) texts.push_back(translatedText(argument));
    // The patterns are string_views of literals: a copy ends each with its NUL for gettext.
    const std::string id(message.id), context(message.context);
    std::string pattern;
    if (!message.plural.empty()) {
        const std::string plural(message.plural);
        pattern = pluralTranslated(context, id, plural, message.count);
    } else {
        pattern = context.empty() ? translated(id.c_str()) : translated(context.c_str(), id.c_str());
    }
    return colourcode::formattedPattern(pattern, texts);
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
