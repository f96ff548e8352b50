/*
 * Builds messages as trees and renders them in English. pattern turns the short-lived arguments
 * into Message nodes, and english walks the tree, rendering the arguments before the pattern that
 * holds them. Lists are built from the same nested patterns, so they need no rendering of their
 * own.
 */
#include "colourcode/Message.h"
#include "colourcode/Result.h"
#include "text/Format.h"

namespace ohm::colourcode {

Message::Message() = default;
Message::Message(const Message& other) = default;
Message::Message(Message&& other) noexcept = default;
Message& Message::operator=(const Message& other) = default;
Message& Message::operator=(Message&& other) noexcept = default;
Message::~Message() = default;

Message writtenValue(std::string text) {
    Message message;
    message.kind = Message::Kind::value;
    message.text = std::move(text);
    return message;
}

Message word(std::string_view text) {
    Message message;
    message.kind = Message::Kind::word;
    message.text = text;
    return message;
}

Message pattern(std::string_view context, std::string_view id, std::string_view plural, std::uint64_t count,
                std::initializer_list<MessageArgument> arguments) {
    Message message;
    // The three patterns are kept as views, so their text must outlive the message, as string
    // literals do.
    message.context = context;
    message.id = id;
    message.plural = plural;
    message.count = count;
    message.arguments.reserve(arguments.size());
    // Arguments only point at the caller's data, so each is copied into a node that owns its text
    // or is a full message.
    for (const MessageArgument& argument : arguments) {
        if (argument.message) {
            message.arguments.push_back(*argument.message);
        } else if (argument.isNumber) {
            message.arguments.push_back(writtenValue(std::to_string(argument.number)));
        } else {
            message.arguments.push_back(word(argument.text));
        }
    }
    return message;
}

Refusal::Refusal(Message message, std::string_view about)
    : reason(message.english()), option(about), said(std::move(message)) {}

std::string Message::english() const {
    if (kind != Kind::pattern) return text;
    std::vector<std::string> shown;
    shown.reserve(arguments.size());
    for (const Message& argument : arguments) shown.push_back(argument.english());
    // These views point into shown, which must stay unchanged until the text is formatted.
    const std::vector<std::string_view> views(shown.begin(), shown.end());
    // A count of 0 takes the plural; without a plural pattern the count has no effect.
    return text::formatted(plural.empty() || count == 1 ? id : plural, views);
}

Message colourMessage(std::string_view englishName) { return saidIn("colour", englishName); }

namespace {

// items[begin, end) joined by commas, halved at each level so that a long list nests only a
// few messages deep: "a, b" of "a" and "b", "a, b, c, d" of "a, b" and "c, d".
Message commaList(std::vector<Message>& items, std::size_t begin, std::size_t end) {
    // Moves the item out; the two halves never overlap, so each item is taken once.
    if (end - begin == 1) return std::move(items[begin]);
    const std::size_t middle = begin + (end - begin) / 2;
    return saidIn("list", "%s, %s", commaList(items, begin, middle), commaList(items, middle, end));
}

} // namespace

Message listMessage(std::vector<Message> items, ListEnd end) {
    // A single item is returned as it is, whatever the ending. From here on at least two items are
    // needed, so that the rest is not empty once the last is taken off.
    if (items.size() == 1 || end == ListEnd::withComma) return commaList(items, 0, items.size());
    Message last = std::move(items.back());
    items.pop_back();
    Message rest = commaList(items, 0, items.size());
    return end == ListEnd::withAnd ? saidIn("list", "%s and %s", rest, last) : saidIn("list", "%s or %s", rest, last);
}

} // namespace ohm::colourcode
