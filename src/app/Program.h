/*
 * Declares the object that owns the program's state and every subsystem working on it.
 * Construction only connects the parts; the bands, value text and menus get their starting
 * contents in startUp. The steps of run() are public too, so a caller can drive the program one
 * pass at a time, calling startUp, then enterMainLoop, then runPass repeatedly, and look at the
 * state between passes through the const accessors.
 */
#pragma once

#include "app/CommandDispatch.h"
#include "mainscreen/BandSelection.h"
#include "mainscreen/MainScreen.h"
#include "menu/MenuBar.h"
#include "menu/MenuModel.h"
#include "menu/MenuPoll.h"
#include "model/ColourCodeTables.h"
#include "model/ValueReadout.h"
#include "platform/Machine.h"
#include "screens/AboutBox.h"
#include "screens/InfoScreen.h"
#include "screens/PowerRatingScreen.h"
#include "screens/QuitConfirmation.h"

#include <array>
#include <cstdint>
#include <string>

namespace ohm {

// The program on a machine: its state and its subsystems. run() is start-up followed by the
// main loop; it ends only by ProgramExit (status 1 when start-up fails).
class Program final {
public:
    static constexpr const char* noMouseMessage = " Mouse driver must be installed, sorry...";
    static constexpr const char* noVgaMessage = " Must have VGA graphics hardware for OhmChromatix, sorry ...";
    // The palette start-up programs, components 0..63, attributes 0..15.
    static constexpr std::array<PaletteEntry, 16> palette{{
        {0, 0, 0},
        {63, 63, 63},
        {63, 0, 0},
        {0, 63, 0},
        {0, 0, 63},
        {37, 22, 3},
        {63, 30, 12},
        {63, 63, 0},
        {20, 23, 24},
        {34, 37, 36},
        {63, 43, 0},
        {40, 57, 18},
        {2, 22, 7},
        {23, 51, 61},
        {47, 30, 5},
        {62, 11, 57},
    }};

    explicit Program(Machine& machine);
    // Not copyable, because dispatch_ refers to menuDefinition_ and its callbacks hold this: a
    // copy would act on the original object.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[noreturn]] void run();

    void startUp();
    void enterMainLoop();
    // One turn of the loop without the yield, which run() adds after each pass.
    void runPass();

    const BandState& bands() const { return bands_; }
    const std::string& ohmsText() const { return ohmsText_; }
    const MenuBar& menuBar() const { return menuBar_; }
    const MenuDefinition& menuDefinition() const { return menuDefinition_; }
    const MenuEvent& lastMenuEvent() const { return lastMenuEvent_; }

private:
    [[noreturn]] void fail(const char* message);

    // Held by reference, so the machine must outlive the program.
    Machine& machine_;
    BandState bands_;
    ColourCodeTables tables_;
    std::string ohmsText_;
    MenuDefinition menuDefinition_;
    MenuBar menuBar_;
    MouseSnapshot mouseState_;
    MenuPollOutputs menuOutputs_;
    MenuEvent lastMenuEvent_;

    // The subsystems stay below the state and in this order, since later ones are built from
    // earlier ones: menuPoll_ takes menuModel_, and bandSelection_ takes mainScreen_ and readout_.
    ValueReadout readout_;
    MenuModel menuModel_;
    MenuPoll menuPoll_;
    MainScreen mainScreen_;
    BandSelection bandSelection_;
    AboutBox aboutBox_;
    InfoScreen infoScreen_;
    PowerRatingScreen powerRating_;
    QuitConfirmation quitConfirmation_;
    CommandDispatch dispatch_;
};

} // namespace ohm
