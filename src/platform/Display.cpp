#include "Display.h"

#include "Cp437.h"
#include "Font.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace ohm {

namespace {

// Each glyph's code, for reading a cell back. Glyphs that several codes share (the blank of 0,
// 32 and 255) report the lowest code, except that blank reports 32.
const std::unordered_map<std::string, std::uint8_t>& glyphCodes() {
    static const auto codes = [] {
        std::unordered_map<std::string, std::uint8_t> map;
        for (int code = 255; code >= 0; --code) {
            const auto& glyph = cp437Font[static_cast<std::size_t>(code)];
            map[std::string(glyph.begin(), glyph.end())] = static_cast<std::uint8_t>(code);
        }
        map[std::string(16, '\0')] = 32;
        return map;
    }();
    return codes;
}

// The picture " ###,###,###,###.##" without its leading blank: 18 characters, right-aligned.
// The digits come from to_chars, which, unlike printf, does not follow the locale's decimal point.
std::string formatValue(double value) {
    constexpr std::size_t fieldWidth = 18;
    char digits[400]; // the largest double has 309 integer digits
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
    std::string text(digits, written.ptr);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    const auto point = std::min(text.find('.'), text.size()); // "inf" and "nan" have none
    std::string grouped;
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0) grouped += ',';
        grouped += text[i];
    }
    std::string field = negative ? "-" : "";
    field += grouped;
    field += text.substr(point);
    if (field.size() > fieldWidth) return field.insert(0, 1, '%');
    return field.insert(0, fieldWidth - field.size(), ' ');
}

} // namespace

Display::Display(Backend& backend, InputWaiter& waiter)
    : backend_(backend), waiter_(waiter), pixels_(std::size_t{screenWidth} * screenHeight, 0) {
    clearText();
}

void Display::setGraphicsMode() {
    if (!graphicsMode_ && !backend_.openScreen()) return;
    graphicsMode_ = true;
    std::fill(pixels_.begin(), pixels_.end(), 0);
    clearText();
    cursor_ = {};
    ++changes_;
}

void Display::setTextMode() {
    if (graphicsMode_) backend_.closeScreen();
    graphicsMode_ = false;
    clearText();
    colour_ = 7;
    cursor_ = {};
}

void Display::setPaletteEntry(int attribute, int red, int green, int blue) {
    if (attribute < 0 || attribute > 15) return;
    auto component = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 63)); };
    palette_[static_cast<std::size_t>(attribute)] = {component(red), component(green), component(blue)};
    ++changes_;
}

void Display::setColour(int attribute) { colour_ = attribute & 15; }

void Display::clearScreen() {
    cursor_ = {};
    if (!graphicsMode_) {
        backend_.terminal().clear();
        return;
    }
    std::fill(pixels_.begin(), pixels_.end(), 0);
    clearText();
    ++changes_;
}

std::string_view Display::textRow(int row) const {
    if (row < 1 || row > textRows) return {};
    return text().substr(static_cast<std::size_t>((row - 1) * textColumns), textColumns);
}

void Display::moveCursor(TextCell cell) {
    cursor_ = {std::clamp(cell.row, 1, textRows), std::clamp(cell.column, 1, textColumns)};
}

void Display::setPixel(int x, int y, int attribute) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    pixels_[static_cast<std::size_t>(index(x, y))] = static_cast<std::uint8_t>(attribute & 15);
    paintedOver(x, y);
    ++changes_;
}

void Display::plot(int x, int y) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    pixels_[static_cast<std::size_t>(index(x, y))] = static_cast<std::uint8_t>(colour_);
    paintedOver(x, y);
}

void Display::drawGlyph(TextCell cell, std::uint8_t code, int attribute) {
    // Each glyph row byte spreads into eight pixels through a mask of 0x00 / 0xFF bytes.
    static const auto masks = [] {
        std::array<std::uint64_t, 256> table{};
        for (unsigned bits = 0; bits < 256; ++bits) {
            std::uint8_t bytes[8];
            for (unsigned column = 0; column < 8; ++column) bytes[column] = (bits & (0x80u >> column)) ? 0xFF : 0;
            std::memcpy(&table[bits], bytes, sizeof bytes);
        }
        return table;
    }();
    // A glyph drawn in the background colour, or a blank one, leaves no character.
    const bool blank = (attribute & 15) == 0 || code == 0 || code == 32 || code == 255;
    text_[static_cast<std::size_t>((cell.row - 1) * textColumns + cell.column - 1)] =
        blank ? ' ' : static_cast<char>(code);
    const auto& glyph = cp437Font[code];
    const std::uint64_t lit = std::uint64_t{0x0101010101010101} * static_cast<std::uint64_t>(attribute & 15);
    std::uint8_t* line =
        &pixels_[static_cast<std::size_t>(index((cell.column - 1) * cellWidth, (cell.row - 1) * cellHeight))];
    for (int row = 0; row < cellHeight; ++row, line += screenWidth) {
        const std::uint64_t pixels = masks[glyph[static_cast<std::size_t>(row)]] & lit;
        std::memcpy(line, &pixels, sizeof pixels);
    }
    ++changes_;
}

void Display::advanceCursor() { cursor_ = {std::min(cursor_.row + 1, textRows), 1}; }

void Display::writeTerminal(std::string_view text, bool lineEnd) {
    std::string out = cp437ToUtf8(text);
    if (lineEnd) out += '\n';
    backend_.terminal().write(out);
}

void Display::printText(std::string_view text, bool lineEnd) {
    if (!graphicsMode_) {
        writeTerminal(text, lineEnd);
        return;
    }
    bool wrapDue = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        drawGlyph(cursor_, static_cast<std::uint8_t>(text[i]), colour_);
        if (cursor_.column < textColumns) {
            ++cursor_.column;
        } else if (i + 1 == text.size()) {
            wrapDue = true;
        } else if (cursor_.row < textRows) {
            cursor_ = {cursor_.row + 1, 1};
        } else {
            break; // no print runs past the last cell
        }
    }
    if (lineEnd || wrapDue) advanceCursor();
}

std::string Display::formatted(double value) {
    std::string text = formatValue(value);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

void Display::printFormatted(double value) {
    std::string text(1, ' ');
    text += formatValue(value);
    printText(text, true);
}

void Display::drawLine(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int x = x1, y = y1;;) {
        plot(x, y);
        if (x == x2 && y == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) error += dy, x += sx;
        if (twice <= dx) error += dx, y += sy;
    }
    ++changes_;
}

namespace {

// The outline of an ellipse with whole-pixel semi-axes h and v around (0, 0), gap-free
// (8-connected), by the midpoint method. Each quadrant's points are mirrored into the others.
template <typename Offset>
std::vector<Offset> ellipseOutline(int h, int v) {
    std::vector<Offset> quadrant; // dx >= 0, dy >= 0
    if (h == 0 || v == 0) {
        for (int y = 0; y <= v; ++y) quadrant.push_back({0, y});
        for (int x = 1; x <= h; ++x) quadrant.push_back({x, 0});
    } else {
        const long long a2 = static_cast<long long>(h) * h;
        const long long b2 = static_cast<long long>(v) * v;
        long long x = 0, y = v;
        // Region 1: the slope is shallower than one, step x.
        long long d1 = 4 * b2 - 4 * a2 * v + a2; // 4 * (b2 - a2 v + a2 / 4)
        while (b2 * x < a2 * y) {
            quadrant.push_back({static_cast<int>(x), static_cast<int>(y)});
            if (d1 < 0) {
                d1 += 4 * b2 * (2 * x + 3);
            } else {
                d1 += 4 * b2 * (2 * x + 3) + 4 * a2 * (-2 * y + 2);
                --y;
            }
            ++x;
        }
        // Region 2: step y.
        long long d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
        while (y >= 0) {
            quadrant.push_back({static_cast<int>(x), static_cast<int>(y)});
            if (d2 > 0) {
                d2 += 4 * a2 * (-2 * y + 3);
            } else {
                d2 += 4 * b2 * (2 * x + 2) + 4 * a2 * (-2 * y + 3);
                ++x;
            }
            --y;
        }
    }
    std::vector<Offset> outline;
    outline.reserve(quadrant.size() * 4);
    for (const auto& p : quadrant) {
        outline.push_back({p.dx, p.dy});
        outline.push_back({-p.dx, p.dy});
        outline.push_back({p.dx, -p.dy});
        outline.push_back({-p.dx, -p.dy});
    }
    std::sort(outline.begin(), outline.end(),
              [](const Offset& a, const Offset& b) { return a.dy != b.dy ? a.dy < b.dy : a.dx < b.dx; });
    outline.erase(std::unique(outline.begin(), outline.end(),
                              [](const Offset& a, const Offset& b) { return a.dx == b.dx && a.dy == b.dy; }),
                  outline.end());
    return outline;
}

void semiAxes(float radius, float aspect, int& h, int& v) {
    const float horizontal = aspect <= 1.0f ? radius : radius / aspect;
    const float vertical = aspect <= 1.0f ? radius * aspect : radius;
    h = static_cast<int>(std::lround(std::fabs(horizontal)));
    v = static_cast<int>(std::lround(std::fabs(vertical)));
}

constexpr double twoPi = 6.283185307179586;

double normalisedAngle(double angle) {
    angle = std::fmod(angle, twoPi);
    return angle < 0 ? angle + twoPi : angle;
}

} // namespace

const std::vector<Display::PixelOffset>& Display::curve(float radius, float aspect, bool whole, float start,
                                                        float end) {
    int h = 0, v = 0;
    semiAxes(radius, aspect, h, v);
    for (const Curve& known : curves_)
        if (known.h == h && known.v == v && known.whole == whole &&
            (whole || (known.start == start && known.end == end)))
            return known.pixels;
    constexpr std::size_t remembered = 32;
    if (curves_.size() == remembered) curves_.clear();
    Curve& made = curves_.emplace_back(Curve{h, v, whole, start, end, {}});
    const auto outline = ellipseOutline<PixelOffset>(h, v);
    // An end a whole turn or more after the start goes all the way round.
    if (whole || static_cast<double>(end) - start >= twoPi) {
        made.pixels = outline;
        return made.pixels;
    }
    // The arc holds the outline pixels whose angle, measured on the ellipse's own parameter
    // (cos t = dx / h, sin t = -dy / v), lies counter-clockwise from start to end.
    const double from = normalisedAngle(start);
    const double span = normalisedAngle(static_cast<double>(end) - from);
    const PixelOffset* nearest = nullptr;
    double nearestDistance = twoPi;
    for (const auto& p : outline) {
        const double angle =
            std::atan2(-p.dy / static_cast<double>(std::max(v, 1)), p.dx / static_cast<double>(std::max(h, 1)));
        const double past = normalisedAngle(angle - from);
        if (past <= span) made.pixels.push_back(p);
        if (const double distance = std::min(past, twoPi - past); distance < nearestDistance)
            nearest = &p, nearestDistance = distance;
    }
    // An arc too short to hold a pixel (an end equal to the start) is the point at its start.
    if (made.pixels.empty() && nearest) made.pixels.push_back(*nearest);
    return made.pixels;
}

void Display::drawEllipse(int x, int y, float radius, float aspect) {
    for (const auto& p : curve(radius, aspect, true, 0, 0)) plot(x + p.dx, y + p.dy);
    ++changes_;
}

void Display::drawEllipse(int x, int y, float radius, float aspect, float start, float end) {
    for (const auto& p : curve(radius, aspect, false, start, end)) plot(x + p.dx, y + p.dy);
    ++changes_;
}

namespace {
constexpr std::uint64_t eachByte = 0x0101010101010101;
constexpr std::uint64_t highBits = 0x8080808080808080;
} // namespace

// What a fill paints and what stops it: a pixel stops the fill when it is the border or already
// painted, one look-up per pixel. Painted pixels carry a mark bit until the fill ends.
struct Display::FillRule final {
    static constexpr std::uint8_t mark = 0x80;

    FillRule(int paint, int border)
        : borderValue(static_cast<std::uint8_t>(border & 15)), painted(static_cast<std::uint8_t>((paint & 15) | mark)),
          borderWord(eachByte * borderValue), paintWord(eachByte * painted) {
        std::fill(stops.begin() + mark, stops.end(), true);
        stops[borderValue] = true;
    }

    bool open(std::uint8_t value) const { return !stops[value]; }

    // Paints from px rightwards while pixels are open, eight at a time where it can; returns
    // the first pixel that stops the run.
    int paintRun(std::uint8_t* row, int px) const {
        for (; px + 8 <= screenWidth; px += 8) {
            std::uint64_t word;
            std::memcpy(&word, row + px, sizeof word);
            const std::uint64_t differs = word ^ borderWord;
            const std::uint64_t hasBorder = (differs - eachByte) & ~differs & highBits;
            if (hasBorder | (word & highBits)) break;
            std::memcpy(row + px, &paintWord, sizeof paintWord);
        }
        for (; px < screenWidth && open(row[px]); ++px) row[px] = painted;
        return px;
    }

    std::uint8_t borderValue;
    std::uint8_t painted;
    std::uint64_t borderWord;
    std::uint64_t paintWord;
    std::array<bool, 256> stops{};
};

// The rows and columns a fill has reached.
struct Display::FillArea final {
    int top, bottom, leftmost, rightmost;
};

// A span fill over 4-neighbours (after Heckbert's seed fill): each stacked span is a run of
// the row `y - dy` already painted, whose neighbours on row `y` are still to be explored.
// The mark bit lets a fill whose paint equals what is already there still reach (and repaint)
// the whole region, and always end.
void Display::floodFill(int x, int y, int paint, int border) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    const FillRule rule(paint, border);
    if (pixels_[static_cast<std::size_t>(index(x, y))] == rule.borderValue) return;
    fillSpans_.clear();
    FillArea area{y, y, x, x};
    pushFillSpan({y, x, x, 1});
    pushFillSpan({y + 1, x, x, -1});
    while (!fillSpans_.empty()) {
        const FillSpan span = fillSpans_.back();
        fillSpans_.pop_back();
        fillNextRow(span, rule, area);
    }
    unmarkFill(area);
    ++changes_;
}

void Display::pushFillSpan(const FillSpan& span) {
    if (span.y + span.dy >= 0 && span.y + span.dy < screenHeight) fillSpans_.push_back(span);
}

// Paints the open runs of row span.y + span.dy that touch the span, and stacks what lies
// beyond them on both sides.
void Display::fillNextRow(const FillSpan& span, const FillRule& rule, FillArea& area) {
    const int dy = span.dy;
    const int rowY = span.y + dy;
    std::uint8_t* const row = pixels_.data() + index(0, rowY);
    area.top = std::min(area.top, rowY);
    area.bottom = std::max(area.bottom, rowY);
    int px = span.left;
    for (; px >= 0 && rule.open(row[px]); --px) row[px] = rule.painted;
    area.leftmost = std::min(area.leftmost, px + 1);
    int left = px + 1;
    bool skip = px >= span.left;
    if (!skip) {
        if (left < span.left) pushFillSpan({rowY, left, span.left - 1, -dy});
        px = span.left + 1;
    }
    do {
        if (!skip) {
            px = rule.paintRun(row, px);
            area.rightmost = std::max(area.rightmost, px - 1);
            pushFillSpan({rowY, left, px - 1, dy});
            if (px > span.right + 1) pushFillSpan({rowY, span.right + 1, px - 1, -dy});
        }
        skip = false;
        for (++px; px <= span.right && !rule.open(row[px]); ++px) {}
        left = px;
    } while (px <= span.right);
}

// The marks come off, a cell's eight pixels of a row at a time (pixels beside the fill have no
// mark, so they keep their values), and each cell with a painted pixel shows no character any
// more.
void Display::unmarkFill(const FillArea& area) {
    static_assert(cellWidth == sizeof(std::uint64_t));
    constexpr std::uint64_t lowNibbles = 0x0F0F0F0F0F0F0F0F;
    const int firstColumn = area.leftmost / cellWidth;
    const int lastColumn = area.rightmost / cellWidth;
    for (int row = area.top; row <= area.bottom; ++row) {
        std::uint8_t* const line = pixels_.data() + index(0, row);
        char* const cells = &text_[static_cast<std::size_t>((row / cellHeight) * textColumns)];
        for (int column = firstColumn; column <= lastColumn; ++column) {
            std::uint8_t* const cell = line + static_cast<std::ptrdiff_t>(column) * cellWidth;
            std::uint64_t word;
            std::memcpy(&word, cell, sizeof word);
            if (!(word & highBits)) continue;
            word &= lowNibbles;
            std::memcpy(cell, &word, sizeof word);
            cells[column] = ' ';
        }
    }
}

CellContents Display::readCell(TextCell cell) const {
    if (cell.row < 1 || cell.row > textRows || cell.column < 1 || cell.column > textColumns) return {};
    const int left = (cell.column - 1) * cellWidth;
    const int top = (cell.row - 1) * cellHeight;
    std::string bits(cellHeight, '\0');
    std::uint8_t attribute = 0;
    for (int row = 0; row < cellHeight; ++row) {
        const std::uint8_t* line = &pixels_[static_cast<std::size_t>(index(left, top + row))];
        unsigned byte = 0;
        for (int column = 0; column < cellWidth; ++column) {
            if (line[column] == 0) continue;
            byte |= 0x80u >> column;
            if (attribute == 0) attribute = line[column];
        }
        bits[static_cast<std::size_t>(row)] = static_cast<char>(byte);
    }
    const auto& codes = glyphCodes();
    const auto found = codes.find(bits);
    if (found == codes.end() || found->second == 32) return {32, 0};
    return {found->second, attribute};
}

void Display::writeCharAttribute(std::uint8_t code, int attribute) {
    if (!graphicsMode_) {
        writeTerminal(std::string(1, static_cast<char>(code)), false);
        return;
    }
    drawGlyph(cursor_, code, attribute);
}

std::string Display::readKey() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

std::string Display::waitKey() {
    while (keys_.empty()) waiter_.waitForInput();
    return readKey();
}

} // namespace ohm
