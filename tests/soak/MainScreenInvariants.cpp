/*
 * Checks that the main screen shows exactly what the program's state calls for, using its own copy
 * of the expected texts and colours. The constructor splits a start screen into pixel groups: the
 * outline, the band areas, the parts of the body that stay unpainted and everything that must not
 * change. A check first validates the state and then compares the picture and the texts with it,
 * in that order because the band and menu indices are used to look up tables. The result is the
 * first failure as text, or an empty string when everything holds.
 */
#include "soak/MainScreenInvariants.h"

#include "support/Regions.h"

#include <cstring>
#include <string_view>

namespace ohm::test {

namespace {

constexpr int width = screenWidth, height = screenHeight;
constexpr int outlineAttribute = 12;

// The value and name are the exact characters shown, leading blanks included; the attribute is the
// colour of the band itself, not of the texts.
struct Entry final {
    const char* value;
    const char* name;
    int attribute;
};

constexpr Entry firstFigures[10] = {
    {"0", "BLACK", 0}, {"1", "BROWN", 5}, {"2", " RED", 2},    {"3", "ORANGE", 6}, {"4", "YELLOW", 7},
    {"5", "GREEN", 3}, {"6", " BLUE", 4}, {"7", "VIOLET", 15}, {"8", " GREY", 8},  {"9", "WHITE", 1},
};
// Differs from the first table in one name: "BLUE" has no leading blank here, so the two cannot be
// merged.
constexpr Entry secondFigures[10] = {
    {"0", "BLACK", 0}, {"1", "BROWN", 5}, {"2", " RED", 2},    {"3", "ORANGE", 6}, {"4", "YELLOW", 7},
    {"5", "GREEN", 3}, {"6", "BLUE", 4},  {"7", "VIOLET", 15}, {"8", " GREY", 8},  {"9", "WHITE", 1},
};
// Entries 0 to 6 multiply by a power of ten equal to their index; 7 is x 0.01 and 8 is x 0.1, the
// same order expectedValueRow relies on.
constexpr Entry multipliers[9] = {
    {"   .0   ", " BLACK ", 0},  {"   0   ", " BROWN ", 5},   {"  00   ", "  RED  ", 2},
    {"  000  ", " ORANGE ", 6},  {" 0000   ", " YELLOW ", 7}, {" 00000  ", " GREEN  ", 3},
    {"000000  ", "  BLUE  ", 4}, {"  x.01  ", " SILVER ", 9}, {"  x.1   ", "  GOLD  ", 10},
};
constexpr Entry tolerances[4] = {
    {"+/- 20%", " NONE  ", 0}, {"+/- 10%", "SILVER ", 9}, {"+/- 5% ", " GOLD  ", 10}, {"+/- 2% ", " RED   ", 2}};

// The cells a band's texts may write: its Value cell and its Color cell with the blanks after
// the name, the widest entry's width.
struct Field final {
    // Row and column count from 1, as in readCell.
    int row, column, width;
};
struct BandFields final {
    Field value, name;
};
constexpr BandFields bandFields[4] = {
    {{26, 19, 1}, {28, 17, 8}},
    {{26, 39, 1}, {28, 37, 9}},
    {{26, 54, 8}, {28, 54, 11}},
    {{26, 70, 7}, {28, 70, 10}},
};
// The width of 19 must match the length of the row that expectedValueRow builds.
constexpr Field valueField{21, 27, 19};
constexpr Field ohmSignField{21, 47, 1};

// The body's bounding box: what lies in it outside the bands and the outline is never painted.
constexpr int bodyLeft = 140, bodyRight = 520, bodyTop = 125, bodyBottom = 285;

// Has one item for each row from firstRow to lastRow, and each item is 16 characters wide, blanks
// included.
struct PullDown final {
    int firstRow, lastRow, firstColumn;
    std::vector<const char*> items;
};
// The order follows the open menu number less one, since 0 means that no pull-down is open.
const PullDown pullDowns[2] = {
    {2, 2, 1, {" About          "}},
    {2, 4, 11, {" Info           ", " Power Rating   ", " Quit           "}},
};
// Keeps the low four bits, the text colour: 97 is 6 * 16 + 1, which leaves 1.
constexpr int pullDownAttribute = 97 & 15;

// Cells count from 1 and are 8 by 16 pixels, with both columns inclusive: row 2, columns 1 to 16
// marks y 16 to 31 and x 0 to 127.
void markCells(std::vector<bool>& mask, int row, int firstColumn, int lastColumn) {
    for (int y = (row - 1) * 16; y < row * 16; ++y)
        for (int x = (firstColumn - 1) * 8; x < lastColumn * 8; ++x)
            mask[static_cast<std::size_t>(y * width + x)] = true;
}

void markField(std::vector<bool>& mask, const Field& field) {
    markCells(mask, field.row, field.column, field.column + field.width - 1);
}

// Turns a mask into horizontal runs, so that later checks can compare a whole run at once instead
// of testing every pixel of the screen.
std::vector<PixelSpan> spansOf(const std::vector<bool>& mask) {
    std::vector<PixelSpan> spans;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!mask[static_cast<std::size_t>(y * width + x)]) continue;
            // Keeps the start of the run before x moves on; x then stops on the last marked pixel,
            // which makes the right end inclusive.
            const int left = x;
            while (x + 1 < width && mask[static_cast<std::size_t>(y * width + x + 1)]) ++x;
            spans.push_back({y, left, x});
        }
    return spans;
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) about some concatenations of short texts.
std::string at(int x, int y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ")";
    return text;
}

// The first pixel of the span that is not `attribute`, or -1.
int firstOther(const std::uint8_t* pixels, const PixelSpan& span, std::uint8_t attribute) {
    // One full line of pixels for each of the 16 attributes, filled on the first call and reused,
    // so a span can be compared with memcmp. The attribute must therefore be below 16.
    static const auto rows = [] {
        std::array<std::array<std::uint8_t, width>, 16> filled{};
        for (std::size_t a = 0; a < filled.size(); ++a) filled[a].fill(static_cast<std::uint8_t>(a));
        return filled;
    }();
    const std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(span.y) * width;
    const auto length = static_cast<std::size_t>(span.right - span.left + 1);
    if (std::memcmp(line + span.left, rows[attribute].data(), length) == 0) return -1;
    // Needs no end condition: the comparison above has already found a difference within the span.
    for (int x = span.left;; ++x)
        if (line[x] != attribute) return x;
}

// Blanks fill the rest of the field, so leftovers of a longer earlier text are noticed. A text
// longer than the field would be cut.
std::string padded(std::string text, int fieldWidth) {
    text.resize(static_cast<std::size_t>(fieldWidth), ' ');
    return text;
}

std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Made unsigned first, because char may be signed and codes from 128 up would then count
        // as negative.
        const auto code = static_cast<unsigned char>(c);
        out += code >= 32 && code < 127 ? std::string(1, c) : "\\x" + std::to_string(code);
    }
    return out;
}

// Reads a field back cell by cell: the characters must be `expected`, blanks on attribute 0 and
// every other character in `attribute`.
std::string compareField(const Display& display, const Field& field, std::string_view expected, int attribute,
                         const char* what) {
    // The expected text must have at least as many characters as the field is wide, since it is
    // indexed by cell.
    std::string read;
    // Zero can stand for "none found" because columns count from 1.
    int wrongAttributeColumn = 0;
    for (int i = 0; i < field.width; ++i) {
        const CellContents cell = display.readCell({field.row, field.column + i});
        read += static_cast<char>(cell.code);
        const int wanted = expected[static_cast<std::size_t>(i)] == ' ' ? 0 : attribute;
        if (cell.attribute != wanted && wrongAttributeColumn == 0) wrongAttributeColumn = field.column + i;
    }
    const std::string place = " at row " + std::to_string(field.row) + " from column " + std::to_string(field.column);
    // A wrong text is reported before a wrong colour, since differing characters would make the
    // colour message misleading.
    if (read != expected)
        return std::string(what) + place + " reads \"" + printable(read) + "\" instead of \"" + printable(expected) +
               "\"";
    if (wrongAttributeColumn != 0)
        return std::string(what) + place + ": column " + std::to_string(wrongAttributeColumn) +
               " is not in attribute " + std::to_string(attribute);
    return {};
}

// The pass's menu event is one of the words, or a key handed back, and fits the open pull-down.
std::string checkMenuEvent(const std::string& event, int openMenu) {
    // These three words end a menu, so none of them may come with a pull-down still open.
    const bool closes = event == "menuchoice" || event == "menuclose" || event == "mouseup";
    if (closes && openMenu != 0) return "\"" + event + "\" left pull-down " + std::to_string(openMenu) + " open";
    if (event == "menuopen" && openMenu == 0) return "\"menuopen\" left no pull-down open";
    // A key is one character, or two when the first is a zero byte, as for extended keys.
    const bool key = event.size() == 1 || (event.size() == 2 && event[0] == '\0');
    if (!closes && event != "menuopen" && event != "mousedown" && !event.empty() && !key)
        return "the menu event \"" + printable(event) + "\" is neither a word nor a key";
    return {};
}

// Puts a comma wherever a multiple of three digits is left: 1234567 gets one with six digits left
// and one with three, giving 1,234,567.
std::string withCommas(std::uint64_t whole) {
    const std::string digits = std::to_string(whole);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace

// Works in whole hundredths of an ohm to avoid rounding. Bands 2, 9, 1 give 29 * 100 * 10 = 29000
// hundredths, shown as 290.00 after 13 blanks. The indices must be in range.
std::string expectedValueRow(const BandState& bands) {
    const std::uint64_t twoFigures = static_cast<std::uint64_t>(10 * bands.firstIndex + bands.secondIndex);
    std::uint64_t cents = 0;
    if (bands.multiplierIndex <= 6) {
        cents = twoFigures * 100;
        for (int i = 0; i < bands.multiplierIndex; ++i) cents *= 10;
    } else {
        // The figures 29 become 29 hundredths, or 0.29, at index 7 and 290 hundredths, or 2.90, at
        // index 8.
        cents = bands.multiplierIndex == 7 ? twoFigures : twoFigures * 10; // x 0.01, x 0.1
    }
    std::string text = withCommas(cents / 100);
    text += '.';
    // Both decimals are written one by one so that zeros are kept, as in 2.90 or 290.00.
    text += static_cast<char>('0' + cents % 100 / 10);
    text += static_cast<char>('0' + cents % 10);
    // The subtraction cannot wrap around for valid bands: the largest value, 99,000,000.00, has 13
    // characters.
    std::string row(19 - text.size(), ' ');
    row += text;
    return row;
}

// Copies the pixels and the palette, so later drawing on the same display does not alter the
// reference. The screen passed in must have no pull-down open, because it becomes the picture for
// that state.
MainScreenInvariants::MainScreenInvariants(const Display& startScreen)
    : start_(startScreen.frame().pixels.begin(), startScreen.frame().pixels.end()), palette_(startScreen.palette()) {
    // Collects the pixels that may change with the bands; the band areas go in first and the text
    // fields further down.
    std::vector<bool> dynamic(std::size_t{width} * height, false);
    for (std::size_t band = 0; band < bandRegions_.size(); ++band) {
        std::vector<bool> region(std::size_t{width} * height, false);
        // The area is found from the same fill points the main screen uses and ends at the
        // outline, so it does not depend on the band's current colour.
        for (const auto& [x, y] : regionFrom(startScreen, MainScreen::bandFillPoints[band].x,
                                             MainScreen::bandFillPoints[band].y, outlineAttribute)) {
            region[static_cast<std::size_t>(y * width + x)] = true;
            dynamic[static_cast<std::size_t>(y * width + x)] = true;
        }
        bandRegions_[band] = spansOf(region);
    }

    std::vector<bool> neverPainted(std::size_t{width} * height, false);
    for (int y = bodyTop; y <= bodyBottom; ++y)
        for (int x = bodyLeft; x <= bodyRight; ++x) {
            const auto i = static_cast<std::size_t>(y * width + x);
            // At this point the mask holds just the band areas, so what remains of the box is
            // neither band nor outline.
            neverPainted[i] = !dynamic[i] && start_[i] != outlineAttribute;
        }
    neverPainted_ = spansOf(neverPainted);
    // Takes in every pixel of this attribute on the whole screen, not just those around the
    // resistor body.
    for (std::size_t i = 0; i < start_.size(); ++i)
        if (start_[i] == outlineAttribute) outline_.push_back(static_cast<int>(i));

    for (const BandFields& fields : bandFields) {
        markField(dynamic, fields.value);
        markField(dynamic, fields.name);
    }
    markField(dynamic, valueField);
    markField(dynamic, ohmSignField);
    // Flipped, the mask covers everything outside the bands and the text fields, which is what
    // must match the start screen while no menu is open.
    std::vector<bool> unchanging = dynamic;
    unchanging.flip();
    unchanging_[0] = spansOf(unchanging);
    for (std::size_t menu = 0; menu < 2; ++menu) {
        // An open pull-down hides part of the start screen, so its 16 columns are excluded too;
        // checkTexts compares those cells instead.
        std::vector<bool> covered = dynamic;
        const PullDown& pullDown = pullDowns[menu];
        for (int row = pullDown.firstRow; row <= pullDown.lastRow; ++row)
            markCells(covered, row, pullDown.firstColumn, pullDown.firstColumn + 15);
        covered.flip();
        // Stored one place up so that the open menu number can be used directly as the index.
        unchanging_[menu + 1] = spansOf(covered);
    }
}

std::size_t MainScreenInvariants::neverPaintedPixelCount() const {
    std::size_t count = 0;
    // Spans include their right end, hence the added 1.
    for (const PixelSpan& span : neverPainted_) count += static_cast<std::size_t>(span.right - span.left + 1);
    return count;
}

std::string MainScreenInvariants::check(const Program& program, const Display& display,
                                        const MouseDriver& mouse) const {
    // Stops at a state failure, because reading the tables with a bad index would go out of
    // bounds.
    if (std::string failure = checkState(program, display, mouse); !failure.empty()) return failure;
    return checkScreen(program, display);
}

std::string MainScreenInvariants::checkState(const Program& program, const Display& display,
                                             const MouseDriver& mouse) const {
    const BandState& bands = program.bands();
    // The limits are the last entries of the four tables: ten figures twice, nine multipliers and
    // four tolerances.
    if (bands.firstIndex < 0 || bands.firstIndex > 9 || bands.secondIndex < 0 || bands.secondIndex > 9 ||
        bands.multiplierIndex < 0 || bands.multiplierIndex > 8 || bands.toleranceIndex < 0 || bands.toleranceIndex > 3)
        return "band indices out of range: " + std::to_string(bands.firstIndex) + ", " +
               std::to_string(bands.secondIndex) + ", " + std::to_string(bands.multiplierIndex) + ", " +
               std::to_string(bands.toleranceIndex);
    const int openMenu = program.menuBar().openMenu;
    // Also keeps the later lookups by menu number within the three pixel groups and the two
    // pull-downs.
    if (openMenu < 0 || openMenu > 2) return "open menu " + std::to_string(openMenu) + " is no title";
    if (std::string failure = checkMenuEvent(program.lastMenuEvent().word(), openMenu); !failure.empty())
        return failure;
    if (mouse.visibilityCounter() != 0)
        return "pointer visibility counter is " + std::to_string(mouse.visibilityCounter()) + ", not 0";
    if (!display.inGraphicsMode()) return "the display left graphics mode";
    // Checked apart from the full comparison below to give a clearer message for this one colour.
    if (display.palette()[0] != PaletteEntry{0, 0, 0}) return "palette attribute 0 is not black";
    if (display.palette() != palette_) return "the palette differs from the start-up palette";
    return {};
}

// Call only when checkState holds: it needs the indices in range.
std::string MainScreenInvariants::checkScreen(const Program& program, const Display& display) const {
    const BandState& bands = program.bands();
    const int openMenu = program.menuBar().openMenu;
    if (std::string failure = checkPicture(display, bands, openMenu); !failure.empty()) return failure;
    return checkTexts(display, bands, openMenu);
}

std::string MainScreenInvariants::checkPicture(const Display& display, const BandState& bands, int openMenu) const {
    const std::uint8_t* pixels = display.frame().pixels.data();
    // The outline comes first: a break in it is a more useful report than the band or background
    // pixels that a leaking fill would spoil.
    for (const int i : outline_)
        if (pixels[i] != outlineAttribute)
            return "outline pixel " + at(i % width, i / width) + " is attribute " + std::to_string(pixels[i]);
    for (const PixelSpan& span : neverPainted_)
        if (const int x = firstOther(pixels, span, 0); x >= 0)
            return "never-painted pixel " + at(x, span.y) + " is attribute " +
                   std::to_string(pixels[span.y * width + x]);

    // The expected colours come from the tables in this file, so a wrong entry in the program's
    // own tables shows up as a mismatch.
    const int attributes[4] = {firstFigures[bands.firstIndex].attribute, secondFigures[bands.secondIndex].attribute,
                               multipliers[bands.multiplierIndex].attribute,
                               tolerances[bands.toleranceIndex].attribute};
    for (std::size_t band = 0; band < bandRegions_.size(); ++band)
        for (const PixelSpan& span : bandRegions_[band])
            if (const int x = firstOther(pixels, span, static_cast<std::uint8_t>(attributes[band])); x >= 0)
                return "band " + std::to_string(band + 1) + " pixel " + at(x, span.y) + " is attribute " +
                       std::to_string(pixels[span.y * width + x]) + ", not " + std::to_string(attributes[band]);

    for (const PixelSpan& span : unchanging_[static_cast<std::size_t>(openMenu)]) {
        const std::size_t offset = static_cast<std::size_t>(span.y * width + span.left);
        const auto length = static_cast<std::size_t>(span.right - span.left + 1);
        // Whole spans are compared first; pixels are looked at one by one just to find the
        // position for the message.
        if (std::memcmp(pixels + offset, start_.data() + offset, length) == 0) continue;
        // Ends at the differing pixel that the comparison has shown to exist.
        for (int x = span.left;; ++x) {
            const auto i = static_cast<std::size_t>(span.y * width + x);
            if (pixels[i] != start_[i])
                return "pixel " + at(x, span.y) + " is attribute " + std::to_string(pixels[i]) +
                       " where the start screen has " + std::to_string(start_[i]);
        }
    }
    return {};
}

std::string MainScreenInvariants::checkTexts(const Display& display, const BandState& bands, int openMenu) const {
    // The value is compared with a row worked out afresh from the band indices, so a readout left
    // over from an earlier setting fails.
    if (auto failure = compareField(display, valueField, expectedValueRow(bands), 15, "the value"); !failure.empty())
        return failure;
    if (auto failure = compareField(display, ohmSignField, "\xEA", 15, "the ohm sign"); !failure.empty())
        return failure;

    const Entry* entries[4] = {&firstFigures[bands.firstIndex], &secondFigures[bands.secondIndex],
                               &multipliers[bands.multiplierIndex], &tolerances[bands.toleranceIndex]};
    // The texts use one colour per column of the tables, 1 for values and 6 for names, whatever
    // colour the band has.
    for (std::size_t band = 0; band < 4; ++band) {
        const BandFields& fields = bandFields[band];
        if (auto failure = compareField(display, fields.value, padded(entries[band]->value, fields.value.width), 1,
                                        "a Value text");
            !failure.empty())
            return failure;
        if (auto failure =
                compareField(display, fields.name, padded(entries[band]->name, fields.name.width), 6, "a Color text");
            !failure.empty())
            return failure;
    }

    // The closed state needs no text check here, as the cells a pull-down would cover were already
    // compared with the start screen.
    if (openMenu == 0) return {};
    const PullDown& pullDown = pullDowns[openMenu - 1];
    // The row less firstRow picks the item: for the second menu, row 3 gives item 1, " Power
    // Rating   ".
    for (int row = pullDown.firstRow; row <= pullDown.lastRow; ++row)
        if (auto failure = compareField(display, {row, pullDown.firstColumn, 16},
                                        pullDown.items[static_cast<std::size_t>(row - pullDown.firstRow)],
                                        pullDownAttribute, "an open pull-down");
            !failure.empty())
            return failure;
    return {};
}

} // namespace ohm::test
