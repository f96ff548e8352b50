/*
 * Wires the subsystems to one shared state, brings the machine up and then repeats passes until an
 * exception ends the loop. Start-up checks the mouse and video before it changes the mode, then
 * fills the menus, palette and first value that the main loop's opening draw needs. In a pass,
 * band clicks and the menu are polled, and a menu choice goes through the dispatcher to a screen,
 * which runs inside that same pass. While it runs, a Showing object keeps the display's facts up
 * to date.
 */
#include "Program.h"

#include "app/VgaCheck.h"
#include "platform/ProgramExit.h"
#include "screens/TopRowsBox.h"

namespace ohm {

namespace {

constexpr std::int16_t pullDownColour = 97;

// Tells the display, for the screen's facts, which screen a menu item shows and the text rows it
// takes, for as long as it is shown.
class Showing final {
public:
    Showing(Display& display, const char* name, int top, int bottom) : display_(display) {
        ScreenFacts& facts = display_.describe();
        facts.shown = name;
        facts.shownTop = top;
        facts.shownBottom = bottom;
    }
    // Runs on a normal return and also when an exception unwinds through the screen, so the facts
    // do not go on naming a screen that has been left.
    ~Showing() {
        ScreenFacts& facts = display_.describe();
        facts.shown.clear();
        facts.shownTop = facts.shownBottom = 0;
    }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    Display& display_;
};

} // namespace

// The initialisers run in the header's declaration order, not in the order written here. The four
// lambdas fill CommandDispatch::Screens by position (Info, Quit, About, Power Rating), so swapping
// two would open the wrong screen without a compile error.
Program::Program(Machine& machine)
    : machine_(machine), readout_(machine.display(), tables_, bands_, ohmsText_),
      menuModel_(machine.display(), machine.mouse(), menuBar_),
      menuPoll_(machine.display(), machine.mouse(), menuBar_, menuModel_),
      mainScreen_(machine.display(), machine.mouse(), menuModel_, readout_, tables_, bands_),
      bandSelection_(machine.mouse(), mouseState_, bands_, mainScreen_, readout_, [&machine] { return machine.now(); }),
      aboutBox_(machine, mouseState_), infoScreen_(machine, mainScreen_), powerRating_(machine, mainScreen_),
      quitConfirmation_(machine, mouseState_),
      dispatch_(menuDefinition_, {[this] {
                                      const Showing shown(machine_.display(), "Info", 1, textRows);
                                      infoScreen_.showInfoScreen();
                                  },
                                  [this] {
                                      const Showing shown(machine_.display(), "Quit", 1, topRowsBox::lastRow);
                                      quitConfirmation_.confirmQuit();
                                  },
                                  [this] {
                                      const Showing shown(machine_.display(), "About", 1, topRowsBox::lastRow);
                                      aboutBox_.showAboutBox();
                                  },
                                  [this] {
                                      const Showing shown(machine_.display(), "Power Rating", 1, textRows);
                                      powerRating_.showPowerRating();
                                  }}) {
    // Where a click steps each band, for the screen's facts: the middle of its area on the picture.
    ScreenFacts& facts = machine.display().describe();
    // BandSelection::bandAreas needs an entry for every element of facts.bands, in the same order.
    for (std::size_t band = 0; band < facts.bands.size(); ++band)
        facts.bands[band].cell = BandSelection::bandAreas[band].picture.middle();
}

void Program::run() {
    startUp();
    enterMainLoop();
    for (;;) {
        runPass();
        machine_.yield();
    }
}

// Does not return: the throw passes through startUp and run to whoever called them, carrying
// status 1.
void Program::fail(const char* message) {
    Display& display = machine_.display();
    display.clearScreen();
    display.printText(message, true);
    throw ProgramExit{1};
}

void Program::startUp() {
    menuDefinition_.menuTitles = {"Desk", "Options"};
    menuDefinition_.menuItems = {{"About", "", "", ""}, {"Info", "Power Rating", "Quit", ""}};

    // Both checks come before setGraphicsMode, so a failure here is reported without this function
    // having switched the mode.
    if (machine_.mouse().resetMouse() == 0) fail(noMouseMessage);
    if (detectVga(machine_.videoBios()) == 1) fail(noVgaMessage);

    Display& display = machine_.display();
    display.setGraphicsMode();
    if (!display.inGraphicsMode()) fail(noVgaMessage); // the screen could not be shown after all
    for (int attribute = 0; attribute < 16; ++attribute) {
        const PaletteEntry& entry = palette[static_cast<std::size_t>(attribute)];
        display.setPaletteEntry(attribute, entry.red, entry.green, entry.blue);
    }

    // The text and the indices must agree, as both are set by hand here: figures 2 and 9 with
    // multiplier index 1 give 29 x 10 = 290.
    ohmsText_ = " 290";
    bands_.firstIndex = 2;
    bands_.secondIndex = 9;
    bands_.multiplierIndex = 1;

    menuDefinition_.menuColours = {pullDownColour, pullDownColour};
}

void Program::enterMainLoop() {
    // Uses the titles, items and colours that startUp stored, so startUp has to come first.
    menuModel_.initMenus(menuDefinition_.menuTitles, menuDefinition_.menuItems, menuDefinition_.menuColours);
    machine_.display().clearScreen();
    mainScreen_.drawMainScreen();
    machine_.display().printText("", true);
}

void Program::runPass() {
    // Bands are polled on both sides of the menu poll, which is handed the same mouseState_ that
    // bandSelection_ was built with.
    bandSelection_.pollBandClicks();
    lastMenuEvent_ = menuPoll_.pollMenu(menuOutputs_, mouseState_);
    bandSelection_.pollBandClicks();
    machine_.display().moveCursor(3, 1);
    // Menu and item numbers count from 1: menu 2, item 1 is "Info" in the second row and opens the
    // info screen. Events other than a menu choice are ignored there.
    dispatch_.dispatch(lastMenuEvent_, menuOutputs_.menuNumber, menuOutputs_.itemNumber);
}

} // namespace ohm
