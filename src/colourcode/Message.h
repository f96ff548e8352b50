#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ohm::colourcode {

// A sentence for the user that can be shown in another language: its English pattern (the
// msgid of the catalogs in po/, with %s or %1$s for each argument), a context, a plural pattern
// with the count that chooses between the two, and the arguments. An argument is a word shown
// as it is (a word of the user's, quoted), a value text the program wrote ("4.7 kΩ", which a
// language with a decimal comma shows as "4,7 kΩ") or a message of its own. This library does
// not translate: english() is the sentence as it always was, and the command line translates
// the same message in the user's language (cli/Translation.h), the page from its JSON.
//
// The patterns are made with said(), saidIn() and saidCount() (and kept with messageId()), whose
// pattern arguments must be string literals: xgettext finds the messages by those names (the
// keywords in tools/i18n/pot.sh, over the files of po/POTFILES). A pattern given as a variable must
// be one marked so elsewhere (a colour's name, a band's role). A literal % is %%. Arguments:
// a string is a word shown as it is, a number or writtenValue() a value the program wrote.
struct Message final {
    enum class Kind : std::uint8_t { pattern, word, value };
    Kind kind = Kind::pattern;
    std::string_view context; // pattern: its msgctxt, if any
    std::string_view id;      // pattern: the English msgid
    std::string_view plural;  // pattern: the English msgid_plural, if a plural message
    std::uint64_t count = 0;  // a plural message's count
    std::string text;         // word, value: the text itself
    std::vector<Message> arguments;

    // Out of line: a refusal is made in many places, and the page's modules are small.
    Message();
    Message(const Message& other);
    Message(Message&& other) noexcept;
    Message& operator=(const Message& other);
    Message& operator=(Message&& other) noexcept;
    ~Message();

    // The sentence in English.
    std::string english() const;
};

// An argument that is a value text the program wrote (not the user's word).
Message writtenValue(std::string text);
// A plain word of the user's, shown as it is (already quoted where it is quoted).
Message word(std::string_view text);
// One argument as said() is given it, for the while of the call: a message, a word (a string)
// or a number the program wrote (a count, a limit). Only views: each of the many refusals is
// then a few stores and one call.
struct MessageArgument final {
    MessageArgument(const Message& given) : message(&given) {}
    MessageArgument(std::string_view given) : text(given) {}
    MessageArgument(const std::string& given) : text(given) {}
    MessageArgument(const char* given) : text(given) {}
    template <std::integral Number>
    MessageArgument(Number given) : number(static_cast<std::uint64_t>(given)), isNumber(true) {}

    const Message* message = nullptr;
    std::string_view text;
    std::uint64_t number = 0;
    bool isNumber = false;
};

// A pattern with its arguments: what said(), saidIn() and saidCount() make.
Message pattern(std::string_view context, std::string_view id, std::string_view plural, std::uint64_t count,
                std::initializer_list<MessageArgument> arguments);

template <typename... Arguments>
Message saidIn(std::string_view context, std::string_view id, const Arguments&... arguments) {
    return pattern(context, id, {}, 0, {MessageArgument(arguments)...});
}

template <typename... Arguments>
Message said(std::string_view id, const Arguments&... arguments) {
    return pattern({}, id, {}, 0, {MessageArgument(arguments)...});
}

// A plural message: `singular` for a count of 1 in English, else `plural`; the count is not an
// argument by itself (give it as one where the sentence shows it).
template <typename... Arguments>
Message saidCount(std::string_view singular, std::string_view plural, std::uint64_t count,
                  const Arguments&... arguments) {
    return pattern({}, singular, plural, count, {MessageArgument(arguments)...});
}

// A pattern kept to be said later: marks `id` for xgettext where it is not said() at once.
constexpr std::string_view messageId(std::string_view id) { return id; }

// A colour's name as a message (context "colour"), so that a language shows its own name.
Message colourMessage(std::string_view englishName);

// Messages as a list, "a, b or c" ("a, b and c", or "a, b, c" to go on), as nested messages
// that a language can join in its own way ("%s, %s" of the list before the last and "%s or %s"
// of that and the last). At least one message.
enum class ListEnd : std::uint8_t { withOr, withAnd, withComma };
Message listMessage(std::vector<Message> items, ListEnd end = ListEnd::withOr);

} // namespace ohm::colourcode
