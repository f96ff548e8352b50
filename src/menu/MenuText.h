#pragma once

#include "menu/MenuBar.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ohm {

// Bounds-checked reads of the menu model, shared by the drawing and the poll. Titles and items
// are numbered from 1; anything outside the model reads as absent.

// The pull-down of title t, or nullptr when there is none.
const PullDownMenu* pullDownOf(const MenuBar& bar, int title);
PullDownMenu* pullDownOf(MenuBar& bar, int title);

// The byte at position `index` (from 0) of text, or a blank past its end.
std::uint8_t codeAt(const std::string& text, std::size_t index);

// Row `index` (from 0) of a per-row table, or an empty text past its end.
const std::string& rowAt(const std::vector<std::string>& rows, std::size_t index);

// A hot letter in upper case, or 0 when the text has no character there.
char titleHotLetter(const MenuBar& bar, int title);
char itemHotLetter(const PullDownMenu& menu, int item);

} // namespace ohm
