#include "colourcode/Message.h"

namespace ohm::colourcode {

std::string formattedPattern(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            text += pattern[i];
            continue;
        }
        std::size_t index = next;
        std::size_t at = i + 1;
        if (pattern[at] == '%') {
            text += '%';
            i = at;
            continue;
        }
        if (pattern[at] >= '1' && pattern[at] <= '9' && at + 1 < pattern.size() && pattern[at + 1] == '$') {
            index = static_cast<std::size_t>(pattern[at] - '1');
            at += 2;
        }
        if (at < pattern.size() && pattern[at] == 's') {
            if (index < arguments.size()) text += arguments[index];
            next = index + 1;
            i = at;
        } else {
            text += '%';
        }
    }
    return text;
}

std::string Message::english() const {
    if (kind != Kind::pattern) return text;
    std::vector<std::string> shown;
    shown.reserve(arguments.size());
    for (const Message& argument : arguments) shown.push_back(argument.english());
    return formattedPattern(plural.empty() || count == 1 ? id : plural, shown);
}

Message colourMessage(std::string_view englishName) { return saidIn("colour", englishName); }

Message listMessage(std::vector<Message> items, ListEnd end) {
    Message list = std::move(items.back());
    items.pop_back();
    if (!items.empty() && end != ListEnd::withComma) {
        list = end == ListEnd::withAnd ? saidIn("list", "%s and %s", std::move(items.back()), std::move(list))
                                       : saidIn("list", "%s or %s", std::move(items.back()), std::move(list));
        items.pop_back();
    }
    while (!items.empty()) {
        list = saidIn("list", "%s, %s", std::move(items.back()), std::move(list));
        items.pop_back();
    }
    return list;
}

} // namespace ohm::colourcode
