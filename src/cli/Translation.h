#pragma once

#include "colourcode/Colour.h"
#include "colourcode/Message.h"
#include "practice/Wording.h"
#include "text/Format.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The text answers in the user's language, with GNU gettext: `_("value: %s")` marks a message
// and gives its translation, `C_("colour", "red")` one with a context, `N_()` and `NC_()` mark
// one that is translated where it is shown. xgettext finds them (po/POTFILES); the executable's
// main() chooses the language and binds the catalogs. Until it does (the tests, the page's
// module, --json, the C locale) every message is its English self; the JSON answers never ask.
#define _(message) ::ohm::cli::translated(message) // NOLINT(bugprone-reserved-identifier)
#define C_(context, message) ::ohm::cli::translated(context, message)
#define N_(message) message
#define NC_(context, message) message
// plural("%s value", "%s values", n) is the form of the language for n (ngettext); xgettext
// finds it with --keyword=plural:1,2.

namespace ohm::cli {

// The domain of the catalogs: share/locale/LANG/LC_MESSAGES/ohmchromatix.mo.
inline constexpr const char* textDomain = "ohmchromatix";

const char* translated(const char* message);
const char* translated(const char* context, const char* message);

const char* plural(const char* singular, const char* plural, unsigned long count);
// The same with a context (may be null): a plural message's form, as a refusal's carries it.
const char* pluralIn(const char* context, const char* singular, const char* plural, unsigned long count);

// A translated message with its arguments (text/Format.h): formatted(_("value: %s"), {value}).
using text::formatted;

// What goes between the items of a list: ", " ("、" in Japanese and Chinese).
std::string_view listSeparator();
// The items of a list as the language joins them: "a, b" ("a、b" in Japanese and Chinese).
std::string listed(std::span<const std::string> items);

// The quiz's words (the practice library's) in the language of the messages.
const practice::Wording& wording();

// A message (a refusal's) in the language of the messages: each pattern translated, each value
// the program wrote with the language's decimal separator, each word of the user's as it is.
std::string translatedText(const colourcode::Message& message);

// A colour's name in the language of the messages.
std::string_view colourWord(colourcode::Colour colour);
// Colours as the answers list them: "gelb violett rot gold".
std::string colourWords(std::span<const colourcode::Colour> colours);

// `text` with each point between two figures written as the language's decimal separator
// ("4,7 kΩ" in German); the same text where it is a point.
std::string withDecimalSeparator(std::string text);

} // namespace ohm::cli
