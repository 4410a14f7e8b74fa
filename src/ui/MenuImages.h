#pragma once
// Pictures in menus. GTK 3 hides the image of a menu item unless the item
// asks to show it always, and the toolkit never asks, so a list whose
// entries are pictures would pop up as bare text.

class wxMenuItem;

namespace orvel::ui {

// Makes an appended item with a bitmap show it whatever the desktop's menu
// settings say.
void showMenuItemImage(wxMenuItem& item);

// Whether GTK shows the item's picture when the menu pops up (false for
// an item without one).
bool menuItemShowsImage(const wxMenuItem& item);

}  // namespace orvel::ui
