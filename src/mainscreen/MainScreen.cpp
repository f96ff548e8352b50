/*
 * Draws the resistor screen from the band indices and the colour tables, whole or in parts. A full
 * redraw fills the tables, then draws outline, bands, grid, headings and readout, and ends with
 * the title row. Painting is a flood fill bounded by the outline colour, so the edges must be on
 * the screen before the fills. A band step calls only the paint and edge methods, without a full
 * redraw.
 */
#include "MainScreen.h"

#include "model/BasicNumbers.h"

#include <string>

namespace ohm {

namespace {

constexpr float edgeRadius = 80.0f;
constexpr float edgeAspect = 4.0f;
// Radians, from just under three quarters of a turn through 0 to just under a quarter: the half
// that bulges right.
constexpr float rightHalfStart = 4.7f;
constexpr float rightHalfEnd = 1.5f;
constexpr int bodyCentreY = 205;
constexpr int outlineColour = 12;

struct Text final {
    const char* text;
    int row;
    int column;
    int colour;
    bool lineEnd;
};

int attributeOf(const BandEntry& entry) { return roundToInt16(textToNumber(entry.attributeText)); }

} // namespace

void MainScreen::drawMainScreen() {
    display_.clearScreen();
    display_.setColour(0);
    menus_.showMenuBar();
    // The tables come before the outline, because drawResistorOutline ends in paintBands, which
    // reads its attributes from them.
    fillColourCodeTables(tables_);
    drawResistorOutline();
    drawTableGrid();
    drawTableHeadings();
    readout_.showValueAndTable();
    // Answers the caller's hidePointer; showMenuBar and drawMenuTitleRow hide and show in pairs of
    // their own.
    mouse_.showPointer();
    drawMenuTitleRow();
}

void MainScreen::drawResistorOutline() {
    display_.setColour(outlineColour);
    display_.drawEllipse(160, bodyCentreY, edgeRadius, edgeAspect);
    for (const int centre : {430, 470, 500, 190, 230, 250, 290, 310, 350})
        display_.drawEllipse(centre, bodyCentreY, edgeRadius, edgeAspect, rightHalfStart, rightHalfEnd);
    // The long sides meet the ellipses at 205 - 80 = 125 and 205 + 80 = 285, so they must move
    // with bodyCentreY and edgeRadius.
    display_.drawLine(159, 125, 500, 125);
    display_.drawLine(159, 285, 500, 285);
    display_.drawLine(100, 205, 160, 205);
    display_.drawLine(520, 205, 550, 205);

    paintBands();

    display_.setColour(13);
    for (const Text& label : {Text{" 1", 7, 26, 13, true}, Text{"2", 7, 34, 13, true}, Text{"M", 7, 42, 13, true},
                              Text{"T", 7, 56, 13, true}}) {
        display_.moveCursor(label.row, label.column);
        display_.printText(label.text, label.lineEnd);
    }
}

void MainScreen::paintBands() {
    const int attributes[] = {
        attributeOf(tables_.firstFigureTable[static_cast<std::size_t>(bands_.firstIndex)]),
        attributeOf(tables_.secondFigureTable[static_cast<std::size_t>(bands_.secondIndex)]),
        attributeOf(tables_.multiplierTable[static_cast<std::size_t>(bands_.multiplierIndex)]),
        attributeOf(tables_.toleranceTable[static_cast<std::size_t>(bands_.toleranceIndex)]),
    };
    // An edge bulges 80 / 4 = 20 to the right of its centre: the first band runs from 190 + 20 =
    // 210 to 230 + 20 = 250, and its fill point 235 lies between.
    for (std::size_t band = 0; band < bandFillPoints.size(); ++band)
        display_.floodFill(bandFillPoints[band].x, bandFillPoints[band].y, attributes[band], outlineColour);
}

void MainScreen::drawFourthBandEdges() {
    display_.setColour(outlineColour);
    for (const int centre : {430, 470})
        display_.drawEllipse(centre, bodyCentreY, edgeRadius, edgeAspect, rightHalfStart, rightHalfEnd);
}

void MainScreen::drawTableGrid() {
    struct Line final {
        int x1, y1, x2, y2;
    };
    display_.setColour(4);
    for (const Line& line :
         {Line{2, 360, 638, 360}, Line{2, 390, 638, 390}, Line{2, 425, 638, 425}, Line{2, 455, 638, 455},
          Line{2, 360, 2, 455}, Line{638, 360, 638, 455}, Line{70, 360, 70, 455}, Line{225, 360, 225, 455},
          Line{385, 360, 385, 455}, Line{520, 360, 520, 455}})
        display_.drawLine(line.x1, line.y1, line.x2, line.y2);
}

void MainScreen::drawTableHeadings() {
    for (const Text& heading :
         {Text{"Band", 24, 3, 13, true}, Text{"Value", 26, 3, 13, true}, Text{"Color", 28, 3, 13, false},
          Text{"1st", 24, 18, 7, true}, Text{"2nd", 24, 38, 7, true}, Text{"Multiplier", 24, 52, 7, true},
          Text{"Tolerance", 24, 69, 7, true}}) {
        display_.moveCursor(heading.row, heading.column);
        display_.setColour(heading.colour);
        display_.printText(heading.text, heading.lineEnd);
    }
}

void MainScreen::drawMenuTitleRow() {
    mouse_.hidePointer();
    display_.moveCursor(1, 1);
    display_.setColour(1);
    display_.printText(std::string(80, ' '), false);
    display_.moveCursor(1, 1);
    display_.setColour(13);
    display_.printText("Desk", false);
    display_.moveCursor(1, 11);
    // The line end moves the cursor on to row 2, where drawMainScreen promises to leave it.
    display_.printText("Options", true);
    mouse_.showPointer();
}

} // namespace ohm
