/*
 * Implements a drop-down list that paints its own box and uses a popup menu for the choice. A
 * click goes through PreparePopupMenu to the popup, whose menu event comes back through OnMenu to
 * ChooseMenuItem; the arrow keys go straight to SetSelection. Both ways end in SetSelection, which
 * keeps m_selection and the copied text m_shownText in step for Render, and the user's handlers
 * then raise the change event. The popup mode decides what is painted, how the menu items look and
 * whether the menu outlives a click; m_menuStale tells that a kept menu no longer matches the
 * items or pictures.
 */
#include "widgets/wxtyCustomChoice.h"

#include "ui/MenuImages.h"
#include "widgets/ContentFit.h"
#include "widgets/ControlFace.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/PaintCache.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <vector>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomChoice, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomChoice, wxWindow)
    EVT_PAINT(wxtyCustomChoice::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomChoice::OnLeftDown)
    EVT_LEFT_UP(wxtyCustomChoice::OnSkip)
    EVT_MOTION(wxtyCustomChoice::OnSkip)
    EVT_KEY_DOWN(wxtyCustomChoice::OnKeyDown)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kStrip(100, 100, 100);
const wxColour kDisabledArrow(82, 82, 82);

// Decodes completely before returning, so the caller's bytes are not needed afterwards. Data that
// cannot be decoded gives an invalid bitmap, not an error; the users of the picture lists
// therefore test IsOk first.
wxBitmap bitmapFromPng(const unsigned char* data, size_t length) {
    // The choice takes its pictures as PNG data: it needs the decoder even in
    // a host that loaded no image handlers.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxMemoryInputStream stream(data, length);
    const wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

}  // namespace

// wxWANTS_CHARS lets the arrow keys reach OnKeyDown instead of moving the focus within a dialog.
// The full repaint on resize is needed because the strip and the centred content move with the
// size. The toolkit's window gets no label of its own; the text is held in m_label.
wxtyCustomChoice::wxtyCustomChoice(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style, int cornerRadius, int popupMode)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, ""),
      m_shownText(label),
      m_label(label),
      m_radius(cornerRadius),
      m_popupMode(popupMode) {
    // wxAutoBufferedPaintDC in OnPaint requires this style, which also stops the background from
    // being erased before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Bound once: the popup's choices come back to the control as menu events.
    Bind(wxEVT_MENU, &wxtyCustomChoice::OnMenu, this);
}

wxtyCustomChoice::~wxtyCustomChoice() = default;

void wxtyCustomChoice::Set(const wxArrayString& items) {
    m_items = items;
    // Both flag lists must be exactly as long as m_items, because BuildMenu indexes them by item
    // without a check.
    m_itemEnabled.assign(items.size(), true);
    m_itemCanDisable.assign(items.size(), true);
    m_menuStale = true;
    Refresh();
}

bool wxtyCustomChoice::SetSelection(int index) {
    // Any index below 0 is no selection: the one shown already repaints nothing.
    index = std::max(index, -1);
    // The cast matters: compared with an unsigned size, -1 would turn into a huge number and
    // clearing the selection would be refused.
    if (index == m_selection || index >= static_cast<int>(m_items.size())) {
        return false;
    }
    if (index < 0) {
        m_selection = -1;
        m_shownText.clear();
    } else {
        m_selection = index;
        m_shownText = m_items[index];
    }
    Refresh();
    return true;
}

void wxtyCustomChoice::SetString(int index, const wxString& text) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        return;
    }
    m_items[index] = text;
    // m_shownText is a copy of the item's text, so renaming the selected item has to update it as
    // well.
    if (index == m_selection) {
        m_shownText = text;
    }
    m_menuStale = true;
    Refresh();
}

// Neither repaints nor marks the menu stale: the flag shows only in the text popup, which is built
// anew for each click. An index out of range is ignored.
void wxtyCustomChoice::SetItemEnabled(int index, bool enabled) {
    if (index >= 0 && index < static_cast<int>(m_itemEnabled.size())) {
        m_itemEnabled[index] = enabled;
    }
}

void wxtyCustomChoice::EnableAllItems() { std::fill(m_itemEnabled.begin(), m_itemEnabled.end(), true); }

void wxtyCustomChoice::SetItemCanDisable(int index, bool canDisable) {
    if (index >= 0 && index < static_cast<int>(m_itemCanDisable.size())) {
        m_itemCanDisable[index] = canDisable;
    }
}

// A picture belongs to the item with the same position in the list, so pictures must be added in
// item order. One that fails to decode still takes its place and keeps the later ones aligned.
void wxtyCustomChoice::AddItemBitmapFromPng(const unsigned char* data, size_t length) {
    m_bitmaps.push_back(bitmapFromPng(data, length));
    PicturesChanged();
}

void wxtyCustomChoice::AddItemBitmap(const wxImage& image) {
    m_bitmaps.emplace_back(image);
    PicturesChanged();
}

void wxtyCustomChoice::AddItemBitmap2FromPng(const unsigned char* data, size_t length) {
    m_popupBitmaps.push_back(bitmapFromPng(data, length));
    PicturesChanged();
}

void wxtyCustomChoice::AddItemBitmap2(const wxImage& image) {
    m_popupBitmaps.emplace_back(image);
    PicturesChanged();
}

void wxtyCustomChoice::SetLabel(const wxString& text) {
    if (text == m_label) {
        return;
    }
    m_label = text;
    Refresh();
}

bool wxtyCustomChoice::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// Width and height are maximised separately and may come from different texts. If the widest text
// needs 80 by 18, the result is 100 by 18. When no text has any width, the toolkit's own best size
// is used.
wxSize wxtyCustomChoice::DoGetBestSize() const {
    if (m_popupMode != 0) {
        return wxWindow::DoGetBestSize();
    }
    wxSize widest(0, 0);
    // The items, and the label shown while none is selected.
    std::vector<wxString> texts(m_items.begin(), m_items.end());
    texts.push_back(m_label);
    for (const wxString& item : texts) {
        const wxArrayString lines = labelLines(item);
        if (!lines.empty()) {
            const wxSize need = orvel::fit::textBlockSize(*this, lines, wxSize(4, 2));
            widest.x = std::max(widest.x, need.x);
            widest.y = std::max(widest.y, need.y);
        }
    }
    if (widest.x == 0) {
        return wxWindow::DoGetBestSize();
    }
    // The arrow strip is 20 pixels at the right edge.
    return wxSize(widest.x + 20, widest.y);
}

void wxtyCustomChoice::Render(wxGraphicsContext& target) {
    const auto draw = [&](wxGraphicsContext& gc) {
        const wxSize size = GetSize();
        const wxSize client = GetClientSize();
        const wxPoint origin = GetClientAreaOrigin();
        const int w = size.x;
        const int h = size.y;
        const int cw = client.x;
        const int ch = client.y;
        const int r = m_radius;
        const bool enabled = IsEnabled();

        drawFramedFace(gc, *this, r);

        gc.SetFont(m_font.get(gc, GetFont(), enabled ? GetForegroundColour() : kControlDisabledText));
        const wxArrayString lines = labelLines(m_selection == -1 ? m_label : m_shownText);
        // The middle of the area left of the strip, in whole pixels: a client width of 121 gives
        // 101 / 2 = 50.
        const double centreX = (cw - 20) / 2;
        if (m_popupMode == 0) {
            const int n = static_cast<int>(lines.size());
            for (int k = 0; k < n; ++k) {
                double lw = 0;
                double lh = 0;
                gc.GetTextExtent(lines[k], &lw, &lh);
                // Centres the block of lines as a whole, one pixel up. Two lines of height 14 in a
                // client height of 40 start at 20 - 14 - 1 = 5 and 5 + 14 = 19.
                gc.DrawText(lines[k], centreX - lw / 2, ch / 2 - n * lh / 2 + k * lh - 1);
            }
        }

        // The strip is inset by 2 pixels, and only its right corners are rounded to follow the
        // box. The floor of 0 keeps the arc radius from going negative for a square box.
        const double arc = std::max(0, r - 1);
        wxGraphicsPath strip = gc.CreatePath();
        strip.MoveToPoint(w - 20, 2);
        strip.AddLineToPoint(w - r - 2, 2);
        strip.AddArcToPoint(w - 2, 2, w - 2, r + 2, arc);
        strip.AddLineToPoint(w - 2, h - 2 - r);
        strip.AddArcToPoint(w - 2, h - 2, w - 2 - r, h - 2, arc);
        strip.AddLineToPoint(w - 20, h - 2);
        strip.CloseSubpath();
        gc.SetBrush(wxBrush(kStrip));
        gc.FillPath(strip);

        // The middle of the strip: with no border and a width of 100 the strip covers 80 to 98 and
        // the arrow's tip lies at 89.
        const double p = origin.x + cw - 11;
        wxGraphicsPath arrow = gc.CreatePath();
        arrow.MoveToPoint(p - 4, ch / 2 - 4);
        arrow.AddLineToPoint(p + 4, ch / 2 - 4);
        arrow.AddLineToPoint(p, ch / 2 + 3);
        arrow.CloseSubpath();
        const wxColour arrowColour = enabled ? *wxWHITE : kDisabledArrow;
        gc.SetBrush(wxBrush(arrowColour));
        gc.SetPen(wxPen(arrowColour, 1));
        gc.DrawPath(arrow);
        gc.SetPen(*wxTRANSPARENT_PEN);

        // Items and pictures are separate lists that may differ in length, so a valid selection
        // may still have no picture.
        const bool selected = m_selection >= 0 && m_selection < static_cast<int>(m_bitmaps.size());
        if (m_popupMode == 1 && selected && m_bitmaps[m_selection].IsOk()) {
            // The picture is stretched to this area whatever its own proportions.
            const int bw = cw - 30;
            const int bh = ch - 5;
            gc.DrawBitmap(m_bitmaps[m_selection], centreX - bw / 2, ch / 2 - bh / 2, bw, bh);
        } else if (m_popupMode == 2 && !m_bitmaps.empty()) {
            // Tracks the bottom edge of the text drawn so far; the picture below is placed from
            // it.
            double b = 3;
            for (const wxString& line : lines) {
                double lw = 0;
                double lh = 0;
                gc.GetTextExtent(line, &lw, &lh);
                gc.DrawText(line, centreX - lw / 2, b);
                b += lh;
            }
            if (selected && m_bitmaps[m_selection].IsOk()) {
                // The bitmap's size is in physical pixels, while drawing uses logical units: at a
                // scale of 2, a bitmap 64 wide is drawn 32 wide.
                const double s = GetContentScaleFactor();
                const wxBitmap& bitmap = m_bitmaps[m_selection];
                const double bw = bitmap.GetWidth() / s;
                const double bh = bitmap.GetHeight() / s;
                // Centres the picture in the space under the text, with a small shift. At scale 1,
                // a client height of 80, text ending at 17 and a picture 32 high, its top is 26.5
                // + 3 + 17 - 16 = 30.5.
                gc.DrawBitmap(bitmap, centreX - bw / 2, (ch - b - 10) / 2 + 3 * s + b - bh / 2, bw, bh);
            }
        }
    };
    // A choice that shows its text (not a picture) draws the same for every
    // choice of one size, look and shown text: it is drawn once for all of
    // them and shown again until the selection changes what it shows.
    const auto colour = [](const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|"; };
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    const auto number = [](int n) { return std::to_string(n) + "|"; };
    // Holds what the text drawing depends on besides the size and scale, which are passed
    // separately. Anything new that the drawing reads must be added here, or one control could
    // show the picture of another that differs in it. Each field ends in a bar, so that 1 and 12
    // do not read like 11 and 2; the free text comes last, where a bar inside it cannot be taken
    // for the end of a field.
    const std::string key = "choice|" + colour(GetParent()->GetBackgroundColour()) + colour(GetBackgroundColour()) +
                            colour(GetForegroundColour()) + GetFont().GetNativeFontInfoDesc().ToStdString() + "|" +
                            number(m_radius) + number(origin.x) + number(origin.y) + number(client.x) +
                            number(client.y) + number(IsEnabled()) + number(m_selection == -1) +
                            (m_selection == -1 ? m_label : m_shownText).ToStdString(wxConvUTF8);
    if (m_popupMode == 0) {
        PaintCache::renderShared(target, wxRect(GetSize()), GetContentScaleFactor(), key, draw,
                                 origin == wxPoint(0, 0) && client == GetSize());
    } else {
        // The pictures are not part of the key, so these modes must not share a drawing.
        draw(target);
    }
}

void wxtyCustomChoice::OnPaint(wxPaintEvent& /*event*/) {
    // Declared before the graphics context so that it is destroyed after it: the context finishes
    // its drawing before the buffer is copied to the screen.
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

wxMenu* wxtyCustomChoice::BuildMenu() {
    auto menu = std::make_unique<wxMenu>();
    const bool pictures = m_popupMode != 0;
    // One list serves the whole menu. With five items and two popup pictures, the last three items
    // get no picture, even when the box has pictures for them.
    const std::vector<wxBitmap>& bitmaps = m_popupBitmaps.empty() ? m_bitmaps : m_popupBitmaps;
    for (size_t i = 0; i < m_items.size(); ++i) {
        wxString text = m_items[i];
        // A menu entry is a single row, so a text of several lines is joined with dashes.
        text.Replace("\r\n", " - ");
        // Ids count down from the first: item 3 gets 9996, which ChooseMenuItem turns back into
        // 9999 - 9996 = 3.
        const int id = kFirstMenuId - static_cast<int>(i);
        auto* item = new wxMenuItem(menu.get(), id, text, "", pictures ? wxITEM_NORMAL : wxITEM_CHECK);
        if (pictures && i < bitmaps.size() && bitmaps[i].IsOk()) {
            item->SetBitmap(bitmaps[i]);  // before appending: GTK reads it then
        }
        menu->Append(item);
        if (pictures) {
            orvel::ui::showMenuItemImage(*item);
        } else {
            item->Check(static_cast<int>(i) == m_selection);
            // Greying takes both flags: the item is disabled and is allowed to look so. Picture
            // menus have neither check marks nor greyed items.
            if (!m_itemEnabled[i] && m_itemCanDisable[i]) {
                item->Enable(false);
            }
        }
    }
    // Destroys the previous menu, so a pointer obtained from an earlier PreparePopupMenu call is
    // no longer valid.
    m_menu = std::move(menu);
    m_menuStale = false;
    return m_menu.get();
}

wxMenu* wxtyCustomChoice::PreparePopupMenu() {
    if (m_items.empty()) {
        return nullptr;
    }
    if (m_popupMode == 0) {
        return BuildMenu();
    }
    if (m_popupMode == 1 || m_popupMode == 2) {
        // Kept between clicks, but never offering items the control no
        // longer holds.
        return m_menu && !m_menuStale ? m_menu.get() : BuildMenu();
    }
    return nullptr;
}

void wxtyCustomChoice::ChooseMenuItem(int menuId) {
    // The menu handler is bound without an id range, so foreign ids can arrive here. With five
    // items, 100 gives 9899 and 12000 gives -2001; both are ignored.
    const int index = kFirstMenuId - menuId;
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        return;
    }
    SetSelection(index);
    raiseControlEvent(*this, wxEVT_CUSTOM_CHOICE_CHANGED, index);
}

void wxtyCustomChoice::OnLeftDown(wxMouseEvent& /*event*/) {
    // Takes the focus even when no menu opens, so the arrow keys work on this control from then
    // on.
    SetFocus();
    wxMenu* menu = PreparePopupMenu();
    if (menu == nullptr) {
        return;
    }
    const wxPoint origin = GetClientAreaOrigin();
    // Opens on the last pixel row of the client area, so the menu joins the box without a gap. The
    // call returns only when the menu has closed, and m_menu must own it until then.
    PopupMenu(menu, origin.x, origin.y + GetClientSize().y - 1);
    if (m_popupMode == 0) {
        m_menu.reset();
    }
}

void wxtyCustomChoice::OnSkip(wxMouseEvent& event) { event.Skip(); }

void wxtyCustomChoice::OnKeyDown(wxKeyEvent& event) {
    const int count = static_cast<int>(m_items.size());
    if (count == 0) {
        return;
    }
    // With nothing selected, Up and Down both lead to item 0. At either end the index stays put:
    // with three items, Down on item 2 gives min(3, 2) = 2, SetSelection returns false and no
    // event is raised.
    int next = m_selection;
    switch (event.GetKeyCode()) {
        case WXK_UP:
        case WXK_NUMPAD_UP:
            next = m_selection <= 0 ? 0 : m_selection - 1;
            break;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN:
            next = std::min(m_selection + 1, count - 1);
            break;
        default:
            return;
    }
    if (SetSelection(next)) {
        raiseControlEvent(*this, wxEVT_CUSTOM_CHOICE_CHANGED, 0);
    }
}

void wxtyCustomChoice::OnMenu(wxCommandEvent& event) { ChooseMenuItem(event.GetId()); }
