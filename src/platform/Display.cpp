#include "Display.h"

#include "Cp437.h"
#include "Font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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
std::string formatValue(double value) {
    constexpr std::size_t fieldWidth = 18;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", value);
    std::string text = digits;
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    const auto point = text.find('.');
    std::string grouped;
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0) grouped += ',';
        grouped += text[i];
    }
    text = (negative ? "-" : "") + grouped + text.substr(point);
    if (text.size() > fieldWidth) return "%" + text;
    return std::string(fieldWidth - text.size(), ' ') + text;
}

} // namespace

Display::Display(Backend& backend, InputWaiter& waiter)
    : backend_(backend), waiter_(waiter), pixels_(screenWidth * screenHeight, 0),
      fillStamps_(screenWidth * screenHeight, 0) {}

void Display::setGraphicsMode() {
    if (!graphicsMode_ && !backend_.openScreen()) return;
    graphicsMode_ = true;
    std::fill(pixels_.begin(), pixels_.end(), 0);
    cursor_ = {};
    ++changes_;
}

void Display::setTextMode() {
    if (graphicsMode_) backend_.closeScreen();
    graphicsMode_ = false;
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
    ++changes_;
}

void Display::moveCursor(TextCell cell) {
    cursor_ = {std::clamp(cell.row, 1, textRows), std::clamp(cell.column, 1, textColumns)};
}

void Display::setPixel(int x, int y, int attribute) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    pixels_[static_cast<std::size_t>(index(x, y))] = static_cast<std::uint8_t>(attribute & 15);
    ++changes_;
}

void Display::plot(int x, int y) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    pixels_[static_cast<std::size_t>(index(x, y))] = static_cast<std::uint8_t>(colour_);
}

void Display::drawGlyph(TextCell cell, std::uint8_t code, int attribute) {
    const auto& glyph = cp437Font[code];
    const int left = (cell.column - 1) * cellWidth;
    const int top = (cell.row - 1) * cellHeight;
    const auto lit = static_cast<std::uint8_t>(attribute & 15);
    for (int row = 0; row < cellHeight; ++row) {
        std::uint8_t* line = &pixels_[static_cast<std::size_t>(index(left, top + row))];
        const unsigned bits = glyph[static_cast<std::size_t>(row)];
        for (int column = 0; column < cellWidth; ++column)
            line[column] = (bits & (0x80u >> column)) ? lit : 0;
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

void Display::printFormatted(double value) { printText(" " + formatValue(value), true); }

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

struct Offset final {
    int dx;
    int dy; // downwards
};

// The outline of an ellipse with whole-pixel semi-axes h and v around (0, 0), gap-free
// (8-connected), by the midpoint method. Each quadrant's points are mirrored into the others.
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
    std::sort(outline.begin(), outline.end(), [](Offset a, Offset b) {
        return a.dy != b.dy ? a.dy < b.dy : a.dx < b.dx;
    });
    outline.erase(std::unique(outline.begin(), outline.end(),
                              [](Offset a, Offset b) { return a.dx == b.dx && a.dy == b.dy; }),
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

void Display::drawEllipse(int x, int y, float radius, float aspect) {
    int h = 0, v = 0;
    semiAxes(radius, aspect, h, v);
    for (const auto& p : ellipseOutline(h, v)) plot(x + p.dx, y + p.dy);
    ++changes_;
}

// The arc holds the outline pixels whose angle, measured on the ellipse's own parameter
// (cos t = dx / h, sin t = -dy / v), lies counter-clockwise from start to end.
void Display::drawEllipse(int x, int y, float radius, float aspect, float start, float end) {
    int h = 0, v = 0;
    semiAxes(radius, aspect, h, v);
    const double from = normalisedAngle(start);
    const double span = normalisedAngle(static_cast<double>(end) - from);
    for (const auto& p : ellipseOutline(h, v)) {
        const double angle = std::atan2(-p.dy / static_cast<double>(std::max(v, 1)),
                                        p.dx / static_cast<double>(std::max(h, 1)));
        if (normalisedAngle(angle - from) <= span) plot(x + p.dx, y + p.dy);
    }
    ++changes_;
}

// A scanline fill over 4-neighbours. Visited pixels are stamped, so a fill whose paint equals
// what is already there still reaches (and repaints) the whole region, and always ends.
void Display::floodFill(int x, int y, int paint, int border) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    if (++fillStamp_ == 0) {
        std::fill(fillStamps_.begin(), fillStamps_.end(), 0);
        fillStamp_ = 1;
    }
    const auto borderValue = static_cast<std::uint8_t>(border & 15);
    const auto paintValue = static_cast<std::uint8_t>(paint & 15);
    auto open = [&](int px, int py) {
        const auto i = static_cast<std::size_t>(index(px, py));
        return pixels_[i] != borderValue && fillStamps_[i] != fillStamp_;
    };
    struct Seed final {
        int x;
        int y;
    };
    std::vector<Seed> seeds{{x, y}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x;
        while (left > 0 && open(left - 1, seed.y)) --left;
        int right = seed.x;
        while (right < screenWidth - 1 && open(right + 1, seed.y)) ++right;
        const auto row = static_cast<std::size_t>(index(0, seed.y));
        std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(row) + left,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(row) + right + 1, paintValue);
        std::fill(fillStamps_.begin() + static_cast<std::ptrdiff_t>(row) + left,
                  fillStamps_.begin() + static_cast<std::ptrdiff_t>(row) + right + 1, fillStamp_);
        for (const int next : {seed.y - 1, seed.y + 1}) {
            if (next < 0 || next >= screenHeight) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool fillable = open(px, next);
                if (fillable && !inRun) seeds.push_back({px, next});
                inRun = fillable;
            }
        }
    }
    ++changes_;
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
