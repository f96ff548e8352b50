#pragma once

#include "menu/MenuBar.h"
#include "menu/MenuModel.h"
#include "platform/Display.h"
#include "platform/MouseDriver.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ohm {

// What one menu poll found.
enum class MenuEventKind : std::uint8_t {
    none,       // nothing happened
    key,        // a key the menus do not use, handed back in MenuEvent::key
    menuChoice, // an item was chosen; its pull-down is already closed
    menuOpen,   // a pull-down was opened
    menuClose,  // the open pull-down was closed without a choice
    mouseDown,  // a mouse press that opened nothing
    mouseUp,    // a left release while no pull-down was open
};

struct MenuEvent final {
    MenuEventKind kind = MenuEventKind::none;
    std::string key; // of a key event: one character, or code 0 and the scan code

    // The event's word: "menuchoice", "menuopen", "menuclose", "mousedown", "mouseup", the
    // empty text for none, or the key itself.
    std::string word() const;
};

// What a poll writes besides its event. Each is left as it was where the event does not set it.
struct MenuPollOutputs final {
    std::int16_t menuNumber = 0; // the title concerned, on a choice, an open and a close
    std::int16_t itemNumber = 0; // the item chosen on a choice, 0 on an open
    std::int16_t button = 0;     // 0 on every left-button event, 1 on a right press and on none
};

// Turns one waiting key, or else the driver's left press, left release and right press counts
// (in that order), into a menu event. It never waits.
class MenuPoll final {
public:
    MenuPoll(Display& display, MouseDriver& mouse, MenuBar& bar, MenuModel& model)
        : display_(display), mouse_(mouse), bar_(bar), model_(model) {}

    // The pointer's mouseRow and mouseColumn become the text cell of the last driver report of
    // this poll (none when a key was read).
    MenuEvent pollMenu(MenuPollOutputs& outputs, MouseSnapshot& pointer);

private:
    MenuEvent keyEvent(const std::string& key, MenuPollOutputs& outputs);
    MenuEvent altLetterEvent(char letter, const std::string& key, MenuPollOutputs& outputs);
    MenuEvent mouseEvent(MenuPollOutputs& outputs, MouseSnapshot& pointer);
    std::optional<MenuEvent> leftPressEvent(MenuPollOutputs& outputs, MouseSnapshot& pointer);
    std::optional<MenuEvent> leftReleaseEvent(MenuPollOutputs& outputs, MouseSnapshot& pointer);
    // Closes the open pull-down, the title concerned.
    void closeOpenMenu(MenuPollOutputs& outputs);
    // Opens title's pull-down, closing the open one first.
    void openMenu(int title, MenuPollOutputs& outputs);

    Display& display_;
    MouseDriver& mouse_;
    MenuBar& bar_;
    MenuModel& model_;
};

} // namespace ohm
