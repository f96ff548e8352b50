#pragma once

namespace ohm {

// A character cell of the 80 x 30 graphics screen: row 1..30, column 1..80.
// Cell (r, c) covers pixels x = 8(c-1) .. 8c-1 and y = 16(r-1) .. 16r-1.
struct TextCell final {
    int row = 1;
    int column = 1;

    friend bool operator==(const TextCell&, const TextCell&) = default;
};

inline constexpr int cellWidth = 8;
inline constexpr int cellHeight = 16;
inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;
inline constexpr int textRows = 30;
inline constexpr int textColumns = 80;

// The text cell that holds pixel (x, y).
constexpr TextCell cellAt(int x, int y) { return {y / cellHeight + 1, x / cellWidth + 1}; }

// A rectangle of text cells, its first and last rows and columns included.
struct CellArea final {
    int firstRow, lastRow, firstColumn, lastColumn;

    constexpr bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    // The cell in its middle (of two middles, the lower and the right one).
    constexpr TextCell middle() const { return {(firstRow + lastRow + 1) / 2, (firstColumn + lastColumn + 1) / 2}; }
};

} // namespace ohm
