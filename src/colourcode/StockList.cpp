/*
 * Turns a typed list or the lines of a file into resistances, all of them or a refusal. The two
 * parsers differ only in how they cut the text and count places; each hands its pieces in order to
 * one Entries object, which parses them and keeps the values. The first piece that fails ends the
 * work, and result() then gives the refusal instead of the values read so far.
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

// At most 40 bytes of an entry, not cutting a UTF-8 sequence, and an ellipsis where cut.
std::string shown(std::string_view entry) {
    constexpr std::size_t most = 40;
    std::string text(1, '"');
    if (entry.size() <= most) {
        text += entry;
    } else {
        // entry[end] is the first byte left out. If it continues a UTF-8 sequence, the cut moves
        // back until the whole character is left out: an Ω in bytes 39 and 40 is cut at 39.
        std::size_t end = most;
        while (end > 0 && (static_cast<unsigned char>(entry[end]) & 0xC0) == 0x80) --end;
        text += entry.substr(0, end);
        text += "…";
    }
    text += '"';
    return text;
}

// Gathers values until the first refusal. Once add() has returned false or refuse() was called,
// the caller must stop and return result(), as a refusal outweighs the values. The flag only
// chooses between "line" and "entry" in the messages.
class Entries final {
public:
    explicit Entries(bool lines) : lines_(lines) {}

    // Reads one entry; false and a refusal when it is no value.
    bool add(std::string_view entry, std::size_t place) {
        if (values_.size() == maxStockEntries) {
            refusal_ = Refusal{said("more than %s values", maxStockEntries)};
            return false;
        }
        if (entry.empty()) {
            refusal_ = Refusal{lines_ ? said("line %s is empty", place) : said("entry %s is empty", place)};
            return false;
        }
        const auto reading = parseValue(entry);
        if (!reading.ok()) {
            refusal_ = Refusal{lines_ ? said("line %s, %s: %s", place, shown(entry), reading.refusal().said)
                                      : said("entry %s, %s: %s", place, shown(entry), reading.refusal().said)};
            return false;
        }
        // Keeps the resistance alone, in input order and with duplicates.
        values_.push_back(reading.value().value);
        return true;
    }

    void refuse(Message reason) { refusal_ = Refusal{std::move(reason)}; }

    Result<std::vector<Resistance>> result() const {
        if (refusal_) return *refusal_;
        // Reached when a file holds nothing but blank lines and # lines.
        if (values_.empty()) return Refusal{said("no values in the list")};
        return values_;
    }

private:
    bool lines_; // the lines of a file, else the entries of a list
    std::vector<Resistance> values_;
    std::optional<Refusal> refusal_;
};

// A byte-order mark, as some editors write at the start of a text.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return text;
}

// The entries between two commas: blanks separate, and a word without a digit is the prefix or
// unit of the word before it.
std::vector<std::string> wordsOf(std::string_view piece) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < piece.size()) {
        if (isBlank(piece[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < piece.size() && !isBlank(piece[end])) ++end;
        const std::string_view word = piece.substr(at, end - at);
        at = end;
        // 4.7 kΩ arrives as two words and is joined again with one space, while 1k 2k2 stays two
        // entries. A first word without a digit has nothing to join and becomes an entry itself.
        if (!hasDigit(word) && !words.empty()) {
            words.back() += ' ';
            words.back() += word;
        } else {
            words.emplace_back(word);
        }
    }
    return words;
}

} // namespace

Result<std::vector<Resistance>> parseStockList(std::string_view text) {
    text = withoutByteOrderMark(text);
    // Checked before splitting, so that blank text gets the advice below and an empty first piece
    // can only mean a comma at the start.
    bool content = false;
    for (char c : text) content = content || !isBlank(c);
    if (!content) return Refusal{said("an empty list; write the values as 1k,2k2,4k7 or 1k 2k2 4k7")};
    Entries entries(false);
    // Counts values, not commas: in 1k 2k2,4k7 the last is entry 3.
    std::size_t place = 1;
    std::size_t start = 0;
    // Ends on the last piece rather than on the end of the text, because 1k, must still yield the
    // empty piece after its comma and be refused.
    while (true) {
        const std::size_t comma = text.find(',', start);
        const bool last = comma == std::string_view::npos;
        const std::vector<std::string> words = wordsOf(text.substr(start, last ? text.npos : comma - start));
        if (words.empty()) {
            entries.refuse(start == 0 ? said("entry %s is empty (a comma at the start)", place)
                           : last     ? said("entry %s is empty (a comma at the end)", place)
                                      : said("entry %s is empty", place));
            return entries.result();
        }
        for (const std::string& word : words) {
            if (!entries.add(word, place++)) return entries.result();
        }
        if (last) break;
        start = comma + 1;
    }
    return entries.result();
}

Result<std::vector<Resistance>> parseStockLines(std::string_view text) {
    text = withoutByteOrderMark(text);
    Entries entries(true);
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and # lines are skipped, so a refusal names the line number as an
        // editor shows it.
        ++number;
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
        // Tested after trimming, so an indented # line is skipped too.
        if (line.empty() || line.front() == '#') continue;
        if (!entries.add(line, number)) return entries.result();
    }
    return entries.result();
}

} // namespace ohm::colourcode
