#include "editors/kit/HubEditorHeaderPanel.h"

#include "ui/PendingFont.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(HubEditorHeaderPanel, wxPanel);

wxBEGIN_EVENT_TABLE(HubEditorHeaderPanel, wxPanel) wxEND_EVENT_TABLE();

HubEditorHeaderPanel::HubEditorHeaderPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style) {
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Centre();
}

void HubEditorHeaderPanel::CreateControls() {
    auto* sizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    sizer->AddGrowableCol(0);
    SetSizer(sizer);

    auto* inner =
        new wxtyPanel(this, kInnerPanelId, wxDefaultPosition, wxSize(-1, 35), wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    sizer->Add(inner, 0, wxEXPAND, 0);

    auto* row = new wxtyFlexGridSizer(1, 8, 0, 0);
    row->AddGrowableCol(3);
    inner->SetSizer(row);

    m_logo = new wxtyImageView(inner, kTextId, wxDefaultPosition, wxSize(25, 25), wxTAB_TRAVERSAL);
    row->Add(m_logo, 0, wxALIGN_CENTER | wxALL, 3);

    m_title = new wxtyStaticText(inner, kTextId, _("Static text"), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    row->Add(m_title, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_subtitle =
        new wxtyStaticText(inner, kTextId, _("Static text"), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    row->Add(m_subtitle, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // The growing column: the buttons after it sit at the right end.
    row->Add(0, 5, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);

    m_readButton = new wxtyButton(inner, kReadButtonId, _("Read From Pedal"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "button");
    row->Add(m_readButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxTOP, 3);

    m_newWindowButton =
        new wxtyImageButton(inner, kNewWindowButtonId, wxNullBitmap, wxDefaultPosition, wxSize(25, 25), 0);
    m_newWindowButton->SetBackgroundColour(wxColour(255, 255, 255, 255));
    m_newWindowButton->Hide();
    row->Add(m_newWindowButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, 5);

    m_closeButton = new wxtyImageButton(inner, kCloseButtonId, wxNullBitmap, wxDefaultPosition, wxSize(25, 25), 0);
    m_closeButton->SetBackgroundColour(wxColour(255, 255, 255, 255));
    m_closeButton->Hide();
    row->Add(m_closeButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);

    inner->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitTexts();
        event.Skip();
    });
}

bool HubEditorHeaderPanel::Layout() {
    const bool done = wxPanel::Layout();
    if (m_title != nullptr) {
        FitTexts();
        m_title->GetParent()->Layout();
    }
    return done;
}

namespace {

// `font` at `scale` times its size.
wxFont scaledFont(const wxFont& font, double scale) {
    wxFont scaled(font);
    scaled.SetFractionalPointSize(font.GetFractionalPointSize() * scale);
    return scaled;
}

}  // namespace

void HubEditorHeaderPanel::FitTexts() {
    wxWindow* inner = m_title->GetParent();
    wxSizer* row = inner->GetSizer();
    if (row == nullptr) {
        return;
    }
    // A font other than the one last fitted is the editor's own choice.
    if (!m_fittedTitle.IsOk() || m_title->GetFont() != m_fittedTitle) {
        m_titleFont = m_title->GetFont();
    }
    if (!m_fittedSubtitle.IsOk() || m_subtitle->GetFont() != m_fittedSubtitle) {
        m_subtitleFont = m_subtitle->GetFont();
    }

    // The room the two texts have: the row less the other windows and every
    // margin.
    int room = inner->GetClientSize().x;
    for (wxSizerItem* item : row->GetChildren()) {
        if (!item->IsShown()) {
            continue;
        }
        const wxWindow* window = item->GetWindow();
        if (window == m_title || window == m_subtitle) {
            room -= item->CalcMin().x - window->GetEffectiveMinSize().x;
        } else {
            room -= item->CalcMin().x;
        }
    }

    const auto widthIn = [](const wxWindow& text, const wxFont& font) {
        int width = 0;
        int height = 0;
        text.GetTextExtent(text.GetLabel(), &width, &height, nullptr, nullptr, &font);
        return width;
    };
    constexpr double kSmallestPoints = 6;
    const double basePoints = std::max(m_titleFont.GetFractionalPointSize(), 1.0);
    double scale = 1;
    wxFont title = m_titleFont;
    wxFont subtitle = m_subtitleFont;
    while (widthIn(*m_title, title) + widthIn(*m_subtitle, subtitle) > room && basePoints * scale > kSmallestPoints) {
        scale = std::max(scale - 0.5 / basePoints, kSmallestPoints / basePoints);
        title = scaledFont(m_titleFont, scale);
        subtitle = scaledFont(m_subtitleFont, scale);
    }

    // What the text reports after the change is remembered, not what was
    // asked for: the toolkit gives back its own description of the font.
    const auto apply = [](wxWindow& text, const wxFont& font, wxFont& fitted) {
        bool changed = false;
        if (text.GetFont() != font) {
            text.SetFont(font);
            // The minimum follows the font both ways (a minimum raised for
            // the larger font would hold the text at its old width).
            text.SetMinSize(wxDefaultSize);
            changed = true;
        }
        // Measured in its font from now on, not once GTK gets to it.
        if (orvel::ui::applyPendingFont(text) || changed) {
            text.InvalidateBestSize();
        }
        fitted = text.GetFont();
    };
    apply(*m_title, title, m_fittedTitle);
    apply(*m_subtitle, subtitle, m_fittedSubtitle);
}
