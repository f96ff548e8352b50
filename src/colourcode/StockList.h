#pragma once

#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <string_view>
#include <vector>

namespace ohm::colourcode {

// The parts at hand, as typed or pasted: any notation parseValue reads (a tolerance letter is
// read and set aside), separated by commas or blanks (space, tab, line break), with or without
// blanks around a comma: 1k,2k2,4k7 or 1k, 2k2 or 1k 2k2 or 1k , 2k2. A comma always separates,
// so a value in a list has no decimal comma (100,220,470 is three values; write 4.7 or 4R7).
// A prefix or unit written apart belongs to the number before it: 4.7 kΩ, 470 ohm.
// An empty list, an empty entry (1k,,2k, a comma at the start or the end) or one that is no
// value is refused, naming the entry by its place and its text (cut to 40 characters). At most
// maxStockEntries. A byte-order mark at the start (as some editors write) is skipped.
Result<std::vector<Resistance>> parseStockList(std::string_view text);

// One value a line, as in a file of parts: blank lines and lines starting with # are skipped,
// blanks around a value, a carriage return before the line break and a byte-order mark at the
// start ignored; a line holds one value, in any notation parseValue reads (4,7k too). A line that is no
// value is refused, naming it by its number and its text.
Result<std::vector<Resistance>> parseStockLines(std::string_view text);

inline constexpr std::size_t maxStockEntries = 2000;

} // namespace ohm::colourcode
