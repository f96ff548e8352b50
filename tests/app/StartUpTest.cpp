/*
 * Checks what happens before the main loop: the display check on raw register values, the ways the
 * start can fail, and the state a good start leaves behind. The failing cases build a machine
 * without a mouse or without a display and expect one message, a single clear and exit status 1.
 * The good case reads the palette, the bands and the menus straight from the program.
 */
#include "app/Program.h"
#include "app/VgaCheck.h"
#include "platform/ProgramExit.h"
#include "support/HeadlessMachine.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

using test::HeadlessMachine;

// Turns the two ways out of startUp() into one number: the status of a thrown ProgramExit, or -1,
// which none of the tests expects as an exit status.
int startUpStatus(Program& program) {
    try {
        program.startUp();
    } catch (const ProgramExit& exit) {
        return exit.status;
    }
    return -1; // went on to the main loop
}

TEST(VgaCheck, AcceptsOnlyAnAnalogueVgaWithoutAlternateDisplay) {
    struct Case {
        std::uint16_t ax, bx;
        std::int16_t flag;
        const char* what;
    };
    // Flag 0 accepts, 1 refuses. The low byte of AX must be 1A: 0x121A passes, 0x1A00 does not.
    // The low byte of BX is the active display, 07 or 08 to pass, and the high byte the alternate
    // one, which must be 0: 0x0B08 is refused although its low byte is 08.
    const Case cases[] = {
        {0x001A, 0x0008, 0, "VGA, analogue colour"},
        {0x001A, 0x0007, 0, "VGA, analogue monochrome"},
        {0x121A, 0x0008, 0, "only the low byte of AX tells support"},
        {0x1A00, 0x0008, 1, "service not supported"},
        {0x0000, 0x0008, 1, "service not supported"},
        {0x001A, 0x0108, 1, "VGA with a monochrome adapter as alternate"},
        {0x001A, 0x0B08, 1, "VGA with an alternate display"},
        {0x001A, 0x000B, 1, "MCGA, monochrome"},
        {0x001A, 0x000C, 1, "MCGA, colour"},
        {0x001A, 0x0004, 1, "EGA, colour"},
        {0x001A, 0x0005, 1, "EGA, monochrome"},
        {0x001A, 0x0002, 1, "CGA"},
        {0x001A, 0x0001, 1, "monochrome adapter"},
        {0x001A, 0x0000, 1, "no display"},
    };
    for (const Case& c : cases) EXPECT_EQ(vgaFlagFor({.ax = c.ax, .bx = c.bx}), c.flag) << c.what;
}

TEST(StartUp, FailuresPrintTheirMessageOnACleanTerminalAndEndWithStatusOne) {
    struct Case {
        bool mouse, video;
        const char* message;
        // How often the video may have been started: 0 where the mouse is missing proves the order
        // of the two checks.
        int videoStarts;
    };
    const Case cases[] = {
        {false, true, Program::noMouseMessage, 0},
        {false, false, Program::noMouseMessage, 0}, // the mouse comes first; the display is never asked
        {true, false, Program::noVgaMessage, 1},
    };
    for (const Case& c : cases) {
        HeadlessMachine host({.pointingDevice = c.mouse, .video = c.video});
        Program program(host.machine);
        EXPECT_EQ(startUpStatus(program), 1);
        EXPECT_EQ(host.backend.capturedTerminal().text(), std::string(c.message) + "\n");
        EXPECT_EQ(host.backend.capturedTerminal().clears(), 1);
        EXPECT_EQ(host.backend.videoStarts(), c.videoStarts);
        EXPECT_FALSE(host.backend.screenOpen());
    }
}

TEST(StartUp, SelectsGraphicsWithTheSystemPaletteAndTheStartBands) {
    HeadlessMachine host;
    Program program(host.machine);
    ASSERT_EQ(startUpStatus(program), -1);
    EXPECT_TRUE(host.backend.screenOpen());
    EXPECT_TRUE(host.display().inGraphicsMode());
    EXPECT_EQ(host.backend.capturedTerminal().text(), "");
    EXPECT_FALSE(host.mouse().pointerVisible()) << "hidden from the reset until the first redraw";

    // Channels run from 0 to 63, the range of the VGA's colour registers.
    const Palette expected{{{0, 0, 0},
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
                            {62, 11, 57}}};
    EXPECT_EQ(host.display().palette(), expected);

    const BandState& bands = program.bands();
    EXPECT_EQ(bands.firstIndex, 2);
    EXPECT_EQ(bands.secondIndex, 9);
    // Index 1 stands for x10 here: figures 2 and 9 give 29 x 10 = 290, the text checked below.
    EXPECT_EQ(bands.multiplierIndex, 1);
    EXPECT_EQ(bands.toleranceIndex, 0);
    EXPECT_EQ(program.ohmsText(), " 290");

    const MenuDefinition& menus = program.menuDefinition();
    EXPECT_EQ(menus.menuTitles, (std::vector<std::string>{"Desk", "Options"}));
    EXPECT_EQ(menus.menuItems,
              (std::vector<std::vector<std::string>>{{"About", "", "", ""}, {"Info", "Power Rating", "Quit", ""}}));
    EXPECT_EQ(menus.menuColours, (std::vector<std::int16_t>{97, 97}));
}

} // namespace
} // namespace ohm
