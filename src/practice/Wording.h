#pragma once

#include "colourcode/Colour.h"
#include "text/Format.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace ohm::practice {

// The words of the questions, verdicts and worked readings: English (the default, for the JSON
// answers and the page's module), or a language's, where the caller gives its translations
// (the command line's gettext catalogs). The texts are marked for xgettext by say(WORDS, "..."),
// sayIn(WORDS, "context", "...") and sayPlural(WORDS, "...", "...", N) (po/POTFILES).
struct Wording final {
    const char* (*message)(const char* context, const char* english) = nullptr; // context may be null
    const char* (*plural)(const char* singular, const char* plural, unsigned long count) = nullptr;
    std::string_view (*colour)(colourcode::Colour) = nullptr;
    std::string_view separator = ", "; // between the items of a list
};
inline constexpr Wording english{};

inline std::string sayIn(const Wording& words, const char* context, const char* pattern,
                         std::initializer_list<std::string_view> arguments) {
    return text::formatted(words.message ? words.message(context, pattern) : pattern, arguments);
}

inline std::string say(const Wording& words, const char* pattern, std::initializer_list<std::string_view> arguments) {
    return sayIn(words, nullptr, pattern, arguments);
}

inline std::string sayPlural(const Wording& words, const char* singular, const char* plural, unsigned long count,
                             std::initializer_list<std::string_view> arguments) {
    const char* pattern = words.plural ? words.plural(singular, plural, count) : count == 1 ? singular : plural;
    return text::formatted(pattern, arguments);
}

inline std::string_view nameOf(const Wording& words, colourcode::Colour colour) {
    return words.colour ? words.colour(colour) : colourcode::colourName(colour);
}

} // namespace ohm::practice
