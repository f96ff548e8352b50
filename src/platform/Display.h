#pragma once

#include "Backend.h"
#include "ScreenFacts.h"
#include "TextCell.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohm {

// Something that can wait for input; the display uses it in waitKey.
class InputWaiter {
public:
    virtual void waitForInput() = 0;

protected:
    ~InputWaiter() = default;
};

// What readCell finds in a cell: the character whose glyph matches, and its attribute.
struct CellContents final {
    std::uint8_t code = 32;
    std::uint8_t attribute = 0;

    friend bool operator==(const CellContents&, const CellContents&) = default;
};

// The 640 x 480 16-colour graphics screen, its palette, the text cursor, the current colour and
// the keyboard queue, with the sixteen operations the program draws and reads keys with.
// Before setGraphicsMode and after setTextMode, clearScreen and printText go to the terminal.
// It does not draw the mouse pointer: the backend shows it, so fills and readCell see only the
// picture.
class Display final {
public:
    Display(Backend& backend, InputWaiter& waiter);

    void setGraphicsMode();
    void setTextMode();
    void setPaletteEntry(int attribute, int red, int green, int blue);
    void setColour(int attribute);
    void clearScreen();
    void moveCursor(TextCell cell);
    void moveCursor(int row, int column) { moveCursor(TextCell{row, column}); }
    TextCell cursorPosition() const { return cursor_; }
    // Each byte is a code page 437 character.
    void printText(std::string_view text, bool lineEnd);
    void printFormatted(double value);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawEllipse(int x, int y, float radius, float aspect);
    void drawEllipse(int x, int y, float radius, float aspect, float start, float end);
    void floodFill(int x, int y, int paint, int border);
    CellContents readCell(TextCell cell) const;
    void writeCharAttribute(std::uint8_t code, int attribute);
    // "" when no key is waiting, else one character, or code 0 and the PC scan code.
    std::string readKey();
    std::string waitKey();

    // For the machine and its backends.
    void pushKey(std::string key) { keys_.push_back(std::move(key)); }
    bool keyWaiting() const { return !keys_.empty(); }
    bool inGraphicsMode() const { return graphicsMode_; }
    int currentColour() const { return colour_; }
    std::uint8_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, int attribute); // clipped; for tests and fixtures
    const Palette& palette() const { return palette_; }
    FrameView frame() const { return {pixels_, palette_, text(), &facts_}; }
    // Counts every change of pixels or palette, so a backend presents only what changed.
    std::uint64_t changeCount() const { return changes_; }
    // The character last drawn in each text cell of the graphics screen, as 80 code page 437
    // codes for row 1..30: a blank where none was drawn, or where a line, curve, fill, clear or
    // set pixel has painted into the cell since (the glyph is no longer what the cell shows).
    std::string_view textRow(int row) const;
    // All 30 rows, one after the other.
    std::string_view text() const { return {text_.data(), text_.size()}; }
    // What the program says about its screen, carried by the frame; a change is presented as
    // a change of the picture is. Drawing does not touch them.
    const ScreenFacts& facts() const { return facts_; }
    ScreenFacts& describe() {
        ++changes_;
        return facts_;
    }
    // The value as printFormatted shows it, without the blanks before it.
    static std::string formatted(double value);

private:
    struct PixelOffset final {
        int dx;
        int dy; // downwards
    };
    // An ellipse or arc already worked out; the program draws the same few again and again.
    struct Curve final {
        int h, v;
        bool whole;
        float start, end;
        std::vector<PixelOffset> pixels;
    };

    static int index(int x, int y) { return y * screenWidth + x; }
    const std::vector<PixelOffset>& curve(float radius, float aspect, bool whole, float start, float end);
    void plot(int x, int y);
    void clearText() { text_.fill(' '); }
    // The pixel (x, y), on the screen, is painted by graphics: its cell shows no character.
    void paintedOver(int x, int y) {
        const auto cell = (static_cast<unsigned>(y) / cellHeight) * textColumns + static_cast<unsigned>(x) / cellWidth;
        text_[cell] = ' ';
    }
    void drawGlyph(TextCell cell, std::uint8_t code, int attribute);
    void advanceCursor();
    void writeTerminal(std::string_view text, bool lineEnd);

    Backend& backend_;
    InputWaiter& waiter_;
    bool graphicsMode_ = false;
    std::vector<std::uint8_t> pixels_;
    Palette palette_{};
    int colour_ = 7;
    TextCell cursor_{};
    std::deque<std::string> keys_;
    std::uint64_t changes_ = 0;
    struct FillSpan final {
        int y, left, right, dy;
    };
    struct FillRule;
    struct FillArea;
    void pushFillSpan(const FillSpan& span);
    void fillNextRow(const FillSpan& span, const FillRule& rule, FillArea& area);
    void unmarkFill(const FillArea& area);
    std::vector<FillSpan> fillSpans_; // kept between fills to save allocations
    std::vector<Curve> curves_;
    std::array<char, std::size_t{textRows} * textColumns> text_;
    ScreenFacts facts_;
};

} // namespace ohm
