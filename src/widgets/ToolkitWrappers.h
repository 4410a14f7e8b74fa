#pragma once
// The program's own classes over the toolkit's standard controls and sizers.
// Panels, editors and dialogs create their buttons, labels, choices, spin
// controls, text fields, sliders, panels and scrolled areas through these, so
// that every control of the program has a C++ type of its own (they keep the
// toolkit's class information and event tables). Each constructs its base in
// the two-step way and then calls the base's Create with the arguments, so a
// failing Create leaves the object not created, as for the toolkit class.
// Apart from the few differences noted they behave exactly as their bases.

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

class wxtyButton : public wxButton {
public:
    wxtyButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
               long style, const wxValidator& validator, const wxString& name);
    ~wxtyButton() override;
};

class wxtyToggleButton : public wxToggleButton {
public:
    wxtyToggleButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                     long style, const wxValidator& validator, const wxString& name);
    ~wxtyToggleButton() override;
};

class wxtyChoice : public wxChoice {
public:
    wxtyChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxArrayString& choices,
               long style, const wxValidator& validator, const wxString& name);
    ~wxtyChoice() override;

    // Does nothing while the choice has the keyboard focus: editors refresh
    // their controls from the device on every poll, and a list the user is
    // operating must not change under the user's hand.
    void SetSelection(int n) override;
};

class wxtySlider : public wxSlider {
public:
    wxtySlider(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue, const wxPoint& pos,
               const wxSize& size, long style, const wxValidator& validator, const wxString& name);
    ~wxtySlider() override;
};

// Range and initial value come as doubles (as the editors hold them) and are
// cut toward zero to whole numbers; base 10, increment 1.
class wxtySpinCtrl : public wxSpinCtrl {
public:
    wxtySpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                 long style, double minValue, double maxValue, double initial, const wxString& name);
    ~wxtySpinCtrl() override;
};

class wxtySpinCtrlDouble : public wxSpinCtrlDouble {
public:
    wxtySpinCtrlDouble(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                       long style, double minValue, double maxValue, double initial, double increment,
                       const wxString& name);
    ~wxtySpinCtrlDouble() override;
};

// The font and text colour it takes from its parent while it is made are
// handed to the toolkit once, with the style its creation applies anyway,
// instead of restyling the label for each of them.
class wxtyStaticText : public wxStaticText {
public:
    // A valid `foreground` is its text colour from the start, styled with
    // the rest as it is made, as if set right after.
    wxtyStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& name, const wxColour& foreground = wxNullColour);
    ~wxtyStaticText() override;

    bool SetFont(const wxFont& font) override;
    bool SetForegroundColour(const wxColour& colour) override;

private:
    bool m_creating = false;
};

class wxtyTextCtrl : public wxTextCtrl {
public:
    wxtyTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                 long style, const wxValidator& validator, const wxString& name);
    ~wxtyTextCtrl() override;
};

class wxtyPanel : public wxPanel {
public:
    wxtyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
              const wxString& name);
    ~wxtyPanel() override;
};

// A style with neither wxHSCROLL nor wxVSCROLL scrolls in both directions.
class wxtyScrolledWindow : public wxScrolledWindow {
public:
    wxtyScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name);
    ~wxtyScrolledWindow() override;
};

class wxtyFlexGridSizer : public wxFlexGridSizer {
public:
    wxtyFlexGridSizer(int rows, int cols, int vgap, int hgap);
    ~wxtyFlexGridSizer() override;
};

class wxtyBoxSizer : public wxBoxSizer {
public:
    explicit wxtyBoxSizer(int orient);
    ~wxtyBoxSizer() override;
};
