#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ohm::text {

// A message with its arguments: each %s takes the next, %1$s ... %9$s the one numbered (a
// translation may reorder them), %% is a %. A message translated by gettext keeps the
// arguments of the English (msgfmt --check holds it to them).
inline std::string formatted(std::string_view pattern, std::span<const std::string_view> arguments) {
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

inline std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return formatted(pattern, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

} // namespace ohm::text
