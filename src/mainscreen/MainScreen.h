#pragma once

#include "menu/MenuModel.h"
#include "model/ColourCodeTables.h"
#include "model/ValueReadout.h"
#include "platform/Display.h"
#include "platform/MouseDriver.h"

#include <array>

namespace ohm {

// The main screen: the resistor with its painted bands, the labels, the resistance, the band
// table and the menu titles. It keeps no state: everything is drawn from the bands and tables.
class MainScreen final {
public:
    MainScreen(Display& display, MouseDriver& mouse, MenuModel& menus, ValueReadout& readout, ColourCodeTables& tables,
               const BandState& bands)
        : display_(display), mouse_(mouse), menus_(menus), readout_(readout), tables_(tables), bands_(bands) {}

    // A point inside each band's painted region, where its fill starts: first figure, second
    // figure, multiplier, tolerance.
    struct Point final {
        int x, y;
    };
    static constexpr std::array<Point, 4> bandFillPoints{{{235, 206}, {295, 206}, {355, 206}, {475, 206}}};

    // The full redraw. Callers hide the pointer first; it leaves the pointer visible, the
    // cursor at (2, 1) and the colour 13.
    void drawMainScreen();
    // Paints the four band regions; the pointer must be hidden and the outline drawn.
    void paintBands();
    // Draws the two edges of the tolerance band again, as every tolerance step does.
    void drawFourthBandEdges();

private:
    void drawResistorOutline();
    void drawTableGrid();
    void drawTableHeadings();
    void drawMenuTitleRow();

    Display& display_;
    MouseDriver& mouse_;
    MenuModel& menus_;
    ValueReadout& readout_;
    ColourCodeTables& tables_;
    const BandState& bands_;
};

} // namespace ohm
