#pragma once

#include <string>
#include <string_view>

namespace ohm::text {

// Words as a list, "a, b or c": `last` goes between the last two (" or ", " and ", ", "),
// ", " between the others.
template <class Words>
std::string listOf(const Words& words, std::string_view last = " or ") {
    std::string list;
    std::size_t left = std::size(words);
    for (const auto& word : words) {
        list += word;
        --left;
        if (left > 1) list += ", ";
        if (left == 1) list += last;
    }
    return list;
}

} // namespace ohm::text
