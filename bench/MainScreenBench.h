/*
 * Builds the display, mouse, menus and main screen over one headless backend, so that a benchmark
 * can call them without start-up's hardware checks or the main loop. The constructor sets the
 * state first and draws last.
 */
#pragma once

// The main screen's subsystems on a headless machine, drawn once, as after start-up: what the
// benchmarks and the browser's band-step measurement (tools/measure/web_band_step.cpp) time.

#include "mainscreen/BandSelection.h"
#include "mainscreen/MainScreen.h"
#include "menu/MenuModel.h"
#include "menu/MenuPoll.h"
#include "model/ValueReadout.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessBackend.h"

#include <chrono>
#include <string>

namespace ohm {

struct MainScreenBench final {
    MainScreenBench() {
        // Figures 2 and 9 with multiplier index 1 make 29 x 10 = 290, the value ohmsText starts
        // with.
        bands = {2, 9, 1, 0};
        display.setGraphicsMode();
        menus.initMenus({"Desk", "Options"}, {{"About", "", "", ""}, {"Info", "Power Rating", "Quit", ""}}, {97, 97});
        mouse.resetMouse();
        mainScreen.drawMainScreen();
    }

    // Members are initialised in the order declared: machine needs backend, and display and mouse
    // refer into machine, so these stay ahead of their users.
    HeadlessBackend backend;
    Machine machine{backend};
    Display& display = machine.display();
    MouseDriver& mouse = machine.mouse();
    ColourCodeTables tables;
    BandState bands;
    std::string ohmsText = " 290";
    MenuBar bar;
    MouseSnapshot mouseState;
    ValueReadout readout{display, tables, bands, ohmsText};
    MenuModel menus{display, mouse, bar};
    MenuPoll poll{display, mouse, bar, menus};
    MainScreen mainScreen{display, mouse, menus, readout, tables, bands};
    BandSelection selection{mouse, mouseState, bands, mainScreen, readout, [] { return std::chrono::milliseconds{0}; }};
};

} // namespace ohm
