/*
 * Bounds-checked lookups into the menu bar and its texts, shared by the drawing and polling code.
 * Numbers out of range give a null pointer, a blank, an empty row or a zero letter, so callers can
 * ask first and test afterwards.
 */
#include "menu/MenuText.h"

namespace ohm {

namespace {

char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

char upperCaseAt(const std::string& text, std::size_t index) {
    return index < text.size() ? upperCase(text[index]) : '\0';
}

} // namespace

const PullDownMenu* pullDownOf(const MenuBar& bar, int title) {
    if (title < 1 || static_cast<std::size_t>(title) > bar.menus.size()) return nullptr;
    return &bar.menus[static_cast<std::size_t>(title - 1)];
}

PullDownMenu* pullDownOf(MenuBar& bar, int title) {
    // Casting const away is sound here because bar itself came in as non-const.
    return const_cast<PullDownMenu*>(pullDownOf(static_cast<const MenuBar&>(bar), title));
}

std::uint8_t codeAt(const std::string& text, std::size_t index) {
    return index < text.size() ? static_cast<std::uint8_t>(text[index]) : std::uint8_t{32};
}

const std::string& rowAt(const std::vector<std::string>& rows, std::size_t index) {
    // Static, so that the returned reference outlives the call.
    static const std::string empty;
    return index < rows.size() ? rows[index] : empty;
}

char titleHotLetter(const MenuBar& bar, int title) {
    if (title < 1) return '\0';
    // Title 3 reads index 21, the letter after its slot's blank.
    return upperCaseAt(bar.barText, static_cast<std::size_t>(title - 1) * 10 + 1);
}

char itemHotLetter(const PullDownMenu& menu, int item) {
    if (item < 1) return '\0';
    // Index 1 skips the leading blank; an empty row gives the zero letter, which matches no key.
    return upperCaseAt(rowAt(menu.itemText, static_cast<std::size_t>(item - 1)), 1);
}

} // namespace ohm
