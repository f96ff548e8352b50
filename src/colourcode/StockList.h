#pragma once

#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <string_view>
#include <vector>

namespace ohm::colourcode {

// The parts at hand, as typed or pasted: any notation parseValue reads (a tolerance letter is
// read and set aside), separated by commas or blanks (space, tab, line break).
//   - With no blank in the text, every comma separates: 1k,2k2,4k7,10k. A comma between a bare
//     number and a digit could as well be a decimal comma (4,7k: 4 and 7k, or 4.7k?) or a
//     thousands separator (100,220) and is refused, with the ways to write it.
//   - With blanks, the blanks separate, and so does a comma that ends an entry: 1k 2k2,
//     1k, 2k2, 4,7k. A comma inside an entry is the value's own (4,7k is 4.7 kΩ). A comma that
//     starts an entry is refused (a separator or ,47?).
//   - A prefix or unit written apart belongs to the number before it: 4.7 kΩ, 470 ohm.
// An empty list, an empty entry (1k,,2k, a trailing comma) or one that is no value is refused,
// naming the entry by its place and its text (cut to 40 characters). At most maxStockEntries.
Result<std::vector<Resistance>> parseStockList(std::string_view text);

// One value a line, as in a file of parts: blank lines and lines starting with # are skipped,
// blanks around a value and a carriage return before the line break ignored. A line that is no
// value is refused, naming it by its number and its text.
Result<std::vector<Resistance>> parseStockLines(std::string_view text);

inline constexpr std::size_t maxStockEntries = 2000;

} // namespace ohm::colourcode
