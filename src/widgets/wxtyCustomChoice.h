#pragma once
// The program's own drop-down list: a rounded box showing the selected item
// (text, picture or both) with a dark arrow strip on its right. A click opens
// a popup menu of the items under the box, Up and Down step through them; a
// user's choice raises wxEVT_CUSTOM_CHOICE_CHANGED.

#include "widgets/GraphicsFontCache.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/graphics.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <memory>
#include <vector>

class wxtyCustomChoice : public wxWindow {
public:
    // Popup menu item i has id kFirstMenuId - i.
    static constexpr int kFirstMenuId = 9999;

    // `label` is drawn while nothing is selected, until SetLabel replaces it.
    // `popupMode`: 0 text items, 1 picture items, 2 text and picture items.
    wxtyCustomChoice(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                     long style, int cornerRadius, int popupMode);
    ~wxtyCustomChoice() override;

    void SetPopupMode(int mode) { m_popupMode = mode; }
    int GetPopupMode() const { return m_popupMode; }

    // Replaces the items; every item enabled and greyable again. The
    // selection index stays as it was.
    void Set(const wxArrayString& items);
    // False, and nothing changes, for the current index or one not below the
    // item count; a negative index clears the selection. Raises no event.
    bool SetSelection(int index);
    int GetSelection() const { return m_selection; }
    void SetString(int index, const wxString& text);
    wxArrayString GetStrings() const { return m_items; }

    // Whether the item is greyed in the text popup; read when it opens.
    void SetItemEnabled(int index, bool enabled);
    void EnableAllItems();
    // Clear: the item never greys, whatever its enabled bit.
    void SetItemCanDisable(int index, bool canDisable);

    // Pictures drawn in the box (and in the popup unless popup pictures exist).
    void AddItemBitmapFromPng(const unsigned char* data, size_t length);
    void AddItemBitmap(const wxImage& image);
    // Pictures for the popup menu only.
    void AddItemBitmap2FromPng(const unsigned char* data, size_t length);
    void AddItemBitmap2(const wxImage& image);

    // The text drawn while nothing is selected; the toolkit's window label is
    // left alone.
    void SetLabel(const wxString& text) override;
    wxString GetLabel() const override { return m_label; }
    bool Enable(bool enable = true) override;

    void Render(wxGraphicsContext& gc);

    // The menu a click pops up, owned by the control, or null when nothing
    // opens (no items, or a mode without a popup). The text popup is built
    // anew each time; the picture popup is kept between clicks and rebuilt
    // only when its items or pictures changed.
    wxMenu* PreparePopupMenu();
    // What choosing the menu item `menuId` does: selects it and raises the
    // event, also for the item already selected. Ids of no item are ignored.
    void ChooseMenuItem(int menuId);

protected:
    // Text lists: the widest item with room for the arrow strip; a picture
    // list keeps its own size.
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSkip(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMenu(wxCommandEvent& event);

    wxMenu* BuildMenu();
    void PicturesChanged() { m_menuStale = true; }

    std::vector<bool> m_itemEnabled;
    std::vector<bool> m_itemCanDisable;
    wxString m_shownText;
    wxString m_label;
    int m_radius;
    int m_popupMode;
    std::vector<wxBitmap> m_bitmaps;
    std::vector<wxBitmap> m_popupBitmaps;
    wxArrayString m_items;
    int m_selection = -1;
    std::unique_ptr<wxMenu> m_menu;
    bool m_menuStale = true;

    GraphicsFontCache m_font;

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomChoice);
    wxDECLARE_EVENT_TABLE();
};
