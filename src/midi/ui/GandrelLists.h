#pragma once
// The foot-controller editor's long lists (128 scenes, 127 macros, 64 set
// lists and panels, in about forty choices and selectors) filled and measured
// cheaply. GTK keeps a popup menu entry for every item of a list and, for a
// choice, measures every item whenever the list is measured; filled item by
// item, each insert or rename also walks the menu's entries. These keep the
// items, their order and the lists' sizes as they are, and only change how
// often GTK does that work. Where the GTK calls cannot be found, the lists are
// filled the toolkit's plain way.

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>

namespace orvel::gandrel {

// While it lives, the list's popup menu is taken off the list's items, so a
// bulk change costs one menu rebuild at its end instead of a menu update per
// item.
class BulkListChange {
public:
    explicit BulkListChange(wxControlWithItems& list);
    ~BulkListChange();
    BulkListChange(const BulkListChange&) = delete;
    BulkListChange& operator=(const BulkListChange&) = delete;

private:
    void* m_menu = nullptr;
    void* m_model = nullptr;
};

// A choice of `items` built in one step: created empty, told to measure only
// the item it shows (its width is given by `size`, so the longest item no
// longer needs measuring: the popup menu still shows every item whole), then
// filled at once. Same window, items and best size as a choice created with
// the items.
wxChoice* makeLongChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxArrayString& items);

// The editor's selector of `items` (one can type a name into it), built the
// same way: created empty and filled at once. Its width is given by `size`.
wxComboBox* makeLongSelector(wxWindow* parent, wxWindowID id, const wxSize& size, const wxArrayString& items);

// Fills a freshly created, empty list with `items` in one step; its menu
// waits for the user (waitWithMenu).
void appendItems(wxControlWithItems& list, const wxArrayString& items);

// Every item of `list` becomes `items` (same count) in one step; the
// selection stays on the same item. A list that already holds exactly these
// items is left alone.
void replaceItems(wxControlWithItems& list, const wxArrayString& items);

// The list's popup menu gets its entries only once the user comes to the
// list (the pointer over its button, the focus on it, a press or key on it,
// its popup key), all of which come before the menu can open: a window of
// forty lists nobody opens makes no menu entries. Done by appendItems.
void waitWithMenu(wxControlWithItems& list);
// The menu's entries made now, as the user coming to the list does.
void menuComesNow(wxControlWithItems& list);
// The entries the list's popup menu holds; -1 where it cannot be told.
int menuEntryCount(wxControlWithItems& list);

// Gives `list` the best size `like` has measured, where both are lists of one
// kind in one font holding the same items (measuring it again would bring
// the same size); otherwise leaves it to measure its own.
void shareBestSize(wxControlWithItems& list, const wxControlWithItems& like);

// Takes the popup menu off the list's items for good, so the list's
// destruction does not remove its menu entries one item at a time.
void dropMenu(wxControlWithItems& list);

}  // namespace orvel::gandrel
