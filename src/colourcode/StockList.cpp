/*
 * Turns text into a list of resistances, giving up at the first entry that is no value. Each
 * reader cuts the text in its own way and passes the pieces, with their places, to a shared
 * collector that parses them and holds the values or the refusal. parseStockList chooses between
 * two cutters because a comma only separates in a text without blanks but may be a decimal comma
 * in one with them. A reader returns the collector's result as soon as an entry fails.
 */
#include "colourcode/StockList.h"

#include "colourcode/Notation.h"
#include "text/Ascii.h"

#include <string>

namespace ohm::colourcode {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool hasDigit(std::string_view text) {
    for (char c : text) {
        if (text::isAsciiDigit(c)) return true;
    }
    return false;
}

// The empty case is excluded so that the entry before the comma in ,5 is refused as empty, not as
// an unclear decimal.
bool bareNumber(std::string_view text) { return !text.empty() && text::isAsciiDigits(text); }

// At most 40 bytes of an entry, not cutting a UTF-8 sequence, and an ellipsis where cut.
std::string shown(std::string_view entry) {
    constexpr std::size_t most = 40;
    std::string text(1, '"');
    if (entry.size() <= most) {
        text += entry;
    } else {
        // Steps back from the first byte left out while that is a continuation byte: an Ω on bytes
        // 39 and 40 is dropped whole.
        std::size_t end = most;
        while (end > 0 && (static_cast<unsigned char>(entry[end]) & 0xC0) == 0x80) --end;
        text += entry.substr(0, end);
        text += "…";
    }
    text += '"';
    return text;
}

// Gathers values until something is refused; from then on result() gives the refusal, whatever was
// gathered before.
class Entries final {
public:
    explicit Entries(std::string_view noun) : noun_(noun) {}

    // Reads one entry; false and a refusal when it is no value.
    bool add(std::string_view entry, std::size_t place, std::string_view hint = {}) {
        // Tested before the entry is looked at, so one too many is refused for the count even if
        // it is also unreadable.
        if (values_.size() == maxStockEntries) {
            refusal_ = Refusal{"more than " + std::to_string(maxStockEntries) + " values"};
            return false;
        }
        if (entry.empty()) {
            refusal_ = Refusal{std::string(noun_) + " " + std::to_string(place) + " is empty"};
            return false;
        }
        const auto reading = parseValue(entry);
        if (!reading.ok()) {
            refusal_ = Refusal{std::string(noun_) + " " + std::to_string(place) + ", " + shown(entry) + ": " +
                               reading.refusal().reason + std::string(hint)};
            return false;
        }
        values_.push_back(reading.value().value);
        return true;
    }

    void refuse(std::string reason) { refusal_ = Refusal{std::move(reason)}; }

    Result<std::vector<Resistance>> result() const {
        if (refusal_) return *refusal_;
        // Reached when a file holds nothing but blank lines and # lines.
        if (values_.empty()) return Refusal{"no values in the list"};
        return values_;
    }

private:
    // Only a view: the text passed in must outlive the object, as the literals used here do.
    std::string_view noun_;
    std::vector<Resistance> values_;
    std::optional<Refusal> refusal_;
};

// No blanks: the commas separate.
Result<std::vector<Resistance>> commaList(std::string_view text) {
    Entries entries("entry");
    std::size_t place = 1;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view entry = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // 4,7k is caught because 4 is bare and a digit follows; 1k,2k2 passes because 1k is not
        // bare.
        if (comma != std::string_view::npos && bareNumber(entry) && comma + 1 < text.size() &&
            text::isAsciiDigit(text[comma + 1])) {
            const std::size_t next = text.find(',', comma + 1);
            // Runs to the next comma, so 4,7k,10k is quoted as 4,7k and the advice reads 4.7k.
            const std::string_view both = text.substr(start, next == std::string_view::npos ? text.npos : next - start);
            entries.refuse("entry " + std::to_string(place) + ", " + shown(both) +
                           ": a comma between digits could be a decimal comma or separate two values; write " +
                           std::string(entry) + "." + std::string(both.substr(entry.size() + 1)) +
                           " for one value, or separate values with \", \" or blanks");
            return entries.result();
        }
        if (!entries.add(entry, place)) return entries.result();
        // Tested after add(), so a comma at the very end still yields a last, empty entry, which
        // is refused.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
        ++place;
    }
    return entries.result();
}

// Blanks separate; so does a comma that ends a word. A word without a digit is the prefix or
// unit of the word before it.
Result<std::vector<Resistance>> blankList(std::string_view text) {
    std::vector<std::string> words;
    // Kept in step with `words`, one flag for each.
    std::vector<bool> separated; // the word ended with a comma
    std::size_t at = 0;
    while (at < text.size()) {
        if (isBlank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isBlank(text[end])) ++end;
        std::string_view word = text.substr(at, end - at);
        at = end;
        const bool comma = word.back() == ',';
        // Takes off one comma only. A comma standing alone leaves an empty word, which is kept and
        // later refused as an empty entry.
        if (comma) word.remove_suffix(1);
        // 4.7 kΩ becomes one entry again, but in "4.7, k" the comma has closed the entry, so k
        // stands alone. The joined entry takes over the flag of its last word, so "470 ohm," ends
        // there.
        if (!word.empty() && !hasDigit(word) && !words.empty() && !separated.back()) {
            words.back() += ' ';
            words.back() += word;
            separated.back() = comma;
            continue;
        }
        words.emplace_back(word);
        separated.push_back(comma);
    }
    Entries entries("entry");
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.empty() && word.front() == ',') {
            entries.refuse("entry " + std::to_string(i + 1) + ", " + shown(word) +
                           ": a comma after a blank could separate or start a decimal (,47); write 0" + word +
                           " or put the comma after the entry before");
            return entries.result();
        }
        const std::string_view hint = word.find(',') != std::string::npos
                                          ? " (in a list with blanks a comma inside an entry is a decimal comma; "
                                            "separate values with \", \" or blanks)"
                                          : "";
        if (!entries.add(word, i + 1, hint)) return entries.result();
    }
    // The comma was stripped from the last word, so the loop above cannot notice it: "1k, 2k," is
    // refused for its empty entry 3.
    if (!separated.empty() && separated.back()) {
        entries.refuse("entry " + std::to_string(words.size() + 1) + " is empty (a comma at the end)");
    }
    return entries.result();
}

} // namespace

Result<std::vector<Resistance>> parseStockList(std::string_view text) {
    bool blanks = false;
    bool content = false;
    for (char c : text) {
        // One blank anywhere is enough, even a line break at the end.
        blanks = blanks || isBlank(c);
        content = content || !isBlank(c);
    }
    if (!content) return Refusal{"an empty list; write the values as 1k,2k2,4k7 or 1k 2k2 4k7"};
    return blanks ? blankList(text) : commaList(text);
}

Result<std::vector<Resistance>> parseStockLines(std::string_view text) {
    Entries entries("line");
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before any line is skipped, so the number in a refusal matches the line in the
        // file.
        ++number;
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
        // Comes after trimming, so an indented # line is skipped too. A # after a value is not cut
        // off.
        if (line.empty() || line.front() == '#') continue;
        if (!entries.add(line, number)) return entries.result();
    }
    return entries.result();
}

} // namespace ohm::colourcode
