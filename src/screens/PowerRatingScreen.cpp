/*
 * Shows a full-screen chart of four resistor bodies with their wattage, length and diameter, and
 * holds it until a key is pressed. Two constant tables drive the drawing, one in pixels for the
 * shapes and one in text cells for the wording, and only their order pairs a body with its label.
 * Colour 0 is re-programmed for the chart's background and set to black before the main screen is
 * drawn again.
 */
#include "PowerRatingScreen.h"

namespace ohm {

namespace {

struct Line final {
    int x1, y1, x2, y2;
};

// Per resistor: the four body lines, then the two leads, in drawing order.
struct Resistor final {
    Line lines[6];
    // The flood fill starts here, so the point must lie strictly inside the body: (90, 65) is
    // within x 85 to 125 and y 60 to 80 of the first one.
    int fillX, fillY;
};

constexpr Resistor resistors[] = {
    {{{85, 60, 125, 60}, {85, 60, 85, 80}, {125, 60, 125, 80}, {85, 80, 125, 80}, {65, 70, 85, 70}, {125, 70, 145, 70}},
     90,
     65},
    {{{85, 120, 142, 120},
      {85, 120, 85, 150},
      {85, 150, 142, 150},
      {142, 120, 142, 150},
      {142, 135, 162, 135},
      {65, 135, 85, 135}},
     90,
     125},
    {{{85, 200, 155, 200},
      {85, 200, 85, 236},
      {85, 236, 155, 236},
      {155, 236, 155, 200},
      {65, 218, 85, 218},
      {155, 218, 172, 218}},
     90,
     225},
    {{{85, 290, 185, 290},
      {85, 290, 85, 326},
      {85, 326, 185, 326},
      {185, 326, 185, 290},
      {65, 308, 85, 308},
      {185, 308, 205, 308}},
     90,
     300},
};

struct Label final {
    int row;
    const char* rating;
    const char* length;
    const char* diameter;
};

constexpr Label labels[] = {
    {5, "1/4 WATT", ".250 inch", ".100 inch"},
    {9, "1/2 WATT", ".390 inch", ".125 inch"},
    {14, " 1  WATT", ".575 inch", ".250 inch"},
    {20, " 2  WATT", ".708 inch", ".310 inch"},
};
constexpr int ratingColumn = 30, lengthColumn = 44, diameterColumn = 64;

constexpr PaletteEntry chartBackground{46, 38, 53};
constexpr int headingColour = 1;
constexpr int outlineColour = 12;
constexpr int bodyColour = 9;
constexpr int labelColour = 8;
constexpr int promptColour = 1;
constexpr TextCell promptCell{27, 35};

} // namespace

void PowerRatingScreen::showPowerRating() {
    Display& display = machine_.display();

    machine_.mouse().hidePointer();
    display.clearScreen();
    display.setPaletteEntry(0, chartBackground.red, chartBackground.green, chartBackground.blue);

    display.setColour(headingColour);
    display.moveCursor(2, 45);
    display.printText("Length", true);
    display.moveCursor(2, 65);
    display.printText("Diameter", true);

    // The outlines come before the filling because the fill stops at outlineColour: a gap in the
    // four body lines would let it spread over the chart.
    display.setColour(outlineColour);
    for (const Resistor& resistor : resistors)
        for (const Line& line : resistor.lines) display.drawLine(line.x1, line.y1, line.x2, line.y2);

    display.setColour(bodyColour);
    for (const Resistor& resistor : resistors)
        display.floodFill(resistor.fillX, resistor.fillY, bodyColour, outlineColour);

    display.setColour(labelColour);
    for (const Label& label : labels) {
        display.moveCursor(label.row, ratingColumn);
        display.printText(label.rating, true);
        display.moveCursor(label.row, lengthColumn);
        display.printText(label.length, true);
        display.moveCursor(label.row, diameterColumn);
        display.printText(label.diameter, true);
    }

    display.setColour(promptColour);
    display.moveCursor(promptCell);
    display.printText("Press ANY KEY", false);

    display.waitKey();

    display.clearScreen();
    // Undoes the chart's background, which would otherwise still be programmed when the main
    // screen is drawn.
    display.setPaletteEntry(0, 0, 0, 0);
    display.setColour(0);
    mainScreen_.drawMainScreen();
}

} // namespace ohm
