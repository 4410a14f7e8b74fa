#pragma once
// The machinery the engine groups' layout tests share: a builder for the
// hand-written table of a group box's windows, the fixtures that make the
// panel or build a group's description alone, the group's census (window
// kinds and identifiers), the box's sizer outline as text, and the
// cross-check of a control the handlers read (kind, label, range, start).
// Each group's test keeps its own tables; what differs between groups (the
// box caption, the default knob colour, the description's sizer) is passed
// in.

#include "engineering/GroupLayoutCheck.h"
#include "engineering/GroupLayoutValues.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorLayout.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test::group {

// ---- The group's windows as a table -------------------------------------------

// The description built alone, or the group inside a panel after Create.
enum class Stage { built, created };

inline const CaptionLook kKnobCaption{true, 60};
inline const CaptionLook kWide{true, 80};
inline const CaptionLook kOneLine{true, 0};

// How a spin stands: range, value, step, decimals and the text it shows.
struct SpinLook {
    double minimum;
    double maximum;
    double value;
    double increment;
    int digits;
    const char* shown;
};

// Rows of a group box in creation order, with the box's caption as every
// row's parent and the group's own knob colour as the default.
class Table {
public:
    Table(Stage stage, const char* box, const wxColour& knobColour)
        : m_stage(stage), m_box(box), m_knobColour(knobColour) {}

    // `name` null: a window left without a name of its own.
    Control& add(int id, const char* className, const char* name) {
        Control c;
        c.row.id = id;
        c.row.className = className;
        if (name != nullptr) {
            c.row.name = name;
        }
        c.row.parent = m_box;
        rows.push_back(c);
        return rows.back();
    }
    Control& caption(const char* text, CaptionLook look = kFree) {
        Control& c = add(wxID_STATIC, "wxtyStaticText", "staticText");
        c.caption = look;
        c.captionText = text;
        return c;
    }
    // A knob and its caption; returns the knob's row. `initial` null: no
    // initial text, so 127 and no tooltip. Once the panel is created a
    // named knob runs to 254, so one built from "255" holds 254 then (its
    // tooltip still "255"); a knob without a name keeps 255.
    Control& knob(int id, const char* name, const char* text, const char* initial, CaptionLook look,
                  const wxColour& foreground, const wxColour& background) {
        Control& c = add(id, "wxtyColorKnob", name);
        const double maximum = m_stage == Stage::created && name != nullptr ? 254 : 255;
        c.row.size = wxSize(60, 60);
        c.row.range = std::pair{0.0, maximum};
        c.row.value = std::min(initial != nullptr ? std::stod(initial) : 127.0, maximum);
        c.row.toolTip = initial != nullptr ? initial : "";
        c.row.foreground = foreground;
        c.row.background = background;
        const std::size_t at = rows.size() - 1;
        caption(text, look);
        return rows[at];
    }
    Control& knob(int id, const char* name, const char* text, const char* initial, CaptionLook look,
                  const wxColour& colour) {
        return knob(id, name, text, initial, look, colour, colour);
    }
    Control& knob(int id, const char* name, const char* text, const char* initial, CaptionLook look = kKnobCaption) {
        return knob(id, name, text, initial, look, m_knobColour);
    }
    Control& knob(int id, const char* name, const char* text, const char* initial, const wxColour& colour,
                  CaptionLook look = kKnobCaption) {
        return knob(id, name, text, initial, look, colour);
    }
    Control& whiteKnob(int id, const char* name, const char* text, const char* initial,
                       CaptionLook look = kKnobCaption) {
        return knob(id, name, text, initial, look, wxColour(255, 255, 255));
    }
    // A spin; `help` is both its help text and its tooltip, "" for none.
    Control& spin(int id, const char* name, const SpinLook& look, const char* help = "", int width = 70) {
        Control& c = add(id, "wxtySpinCtrlDouble", name);
        c.row.range = std::pair{look.minimum, look.maximum};
        c.row.value = look.value;
        c.row.toolTip = help;
        c.row.helpText = help;
        c.width = width;
        c.increment = look.increment;
        c.digits = look.digits;
        c.shown = look.shown;
        return c;
    }
    Control& spin(int id, const char* name, const SpinLook& look, int width, const char* help = "") {
        return spin(id, name, look, help, width);
    }
    // `selection` "" for none; `width` 0: the choice's own width.
    Control& choice(int id, const char* name, const Items& items, const char* selection, int width = 0) {
        Control& c = add(id, "wxtyChoice", name);
        c.row.items = items;
        c.row.selection = selection;
        c.row.toolTip = "";
        c.fixedWidth = width;
        return c;
    }
    Control& check(int id, const char* name, const char* label, bool on) {
        Control& c = add(id, "wxCheckBox", name);
        c.row.label = label;
        c.row.value = on ? 1 : 0;
        return c;
    }

    Stage stage() const { return m_stage; }
    bool created() const { return m_stage == Stage::created; }

    std::vector<Control> rows;

private:
    Stage m_stage;
    const char* m_box;
    wxColour m_knobColour;
};

// ---- Fixtures ------------------------------------------------------------------

// The whole panel, created.
// Building the panel takes seconds under the sanitizers and most cases of a
// layout suite only read it, so the cases of a suite share one panel as
// Create leaves it. A case that changes it (chooses an algorithm, lays the
// panel out) calls changesPanel() first, and the next case gets a new one.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() {
        if (s_panel == nullptr) {
            s_frame = new wxFrame(nullptr, wxID_ANY, "engineering");
            s_panel = new TY261_Test_Editor(s_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        }
        frame = s_frame;
        panel = s_panel;
    }
    ~PanelFixture() override {
        if (m_changed) {
            dropPanel();
        }
    }
    static void TearDownTestSuite() { dropPanel(); }

    void changesPanel() { m_changed = true; }

    wxFrame* frame = nullptr;
    TY261_Test_Editor* panel = nullptr;

private:
    static void dropPanel() {
        if (s_frame != nullptr) {
            s_frame->Destroy();
        }
        s_frame = nullptr;
        s_panel = nullptr;
    }

    bool m_changed = false;
    inline static wxFrame* s_frame = nullptr;
    inline static TY261_Test_Editor* s_panel = nullptr;
};

// A group's description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create. The panel object, never created,
// only receives the member pointers.
class DescriptionFixture : public ::testing::Test {
protected:
    DescriptionFixture(const char* caption, const std::vector<orvel::engineering::layout::Node>& contents,
                       int orientation = wxVERTICAL, int flags = wxALL) {
        frame = new wxFrame(nullptr, wxID_ANY, "description");
        host = new wxPanel(frame, wxID_ANY);
        auto* hostSizer = new wxBoxSizer(wxVERTICAL);
        host->SetSizer(hostSizer);
        box = new wxStaticBox(host, wxID_ANY, caption);
        auto* boxSizer = new wxStaticBoxSizer(box, orientation);
        hostSizer->Add(boxSizer, 0, flags, 5);
        for (const auto& node : contents) {
            orvel::engineering::layout::build(holder, *box, *boxSizer, node);
        }
    }
    ~DescriptionFixture() override { frame->Destroy(); }

    TY261_Test_Editor holder;
    wxFrame* frame = nullptr;
    wxPanel* host = nullptr;
    wxStaticBox* box = nullptr;
};

// ---- Census --------------------------------------------------------------------

// How many knobs, spins, choices, checks and boxes stand directly in `box`.
inline std::map<std::string, int> kindsIn(const wxWindow& box) {
    std::map<std::string, int> kinds;
    for (const wxWindow* w : box.GetChildren()) {
        if (dynamic_cast<const wxtyColorKnob*>(w) != nullptr) {
            ++kinds["knob"];
        } else if (dynamic_cast<const wxtySpinCtrlDouble*>(w) != nullptr) {
            ++kinds["spin"];
        } else if (dynamic_cast<const wxtyChoice*>(w) != nullptr) {
            ++kinds["choice"];
        } else if (dynamic_cast<const wxCheckBox*>(w) != nullptr) {
            ++kinds["check"];
        } else if (dynamic_cast<const wxStaticBox*>(w) != nullptr) {
            ++kinds["box"];
        }
    }
    return kinds;
}

// The identifiers of the windows directly in `box`, its captions and `skip`
// left out, in ascending order.
inline std::vector<int> idsIn(const wxWindow& box, const wxWindow* skip = nullptr) {
    std::vector<int> ids;
    for (const wxWindow* w : box.GetChildren()) {
        if (w->GetId() != wxID_STATIC && w != skip) {
            ids.push_back(w->GetId());
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The labels of the captions directly in `box`, in creation order.
inline std::vector<wxString> captionsIn(const wxWindow& box) {
    std::vector<wxString> labels;
    for (const wxWindow* w : box.GetChildren()) {
        if (w->GetId() == wxID_STATIC) {
            labels.push_back(w->GetLabel());
        }
    }
    return labels;
}

// Each of `ids` taken by exactly one window of `panel`, at any depth.
inline void expectEachIdOnce(const wxWindow& panel, const std::vector<int>& ids) {
    std::vector<const wxWindow*> all;
    collect(panel, all);
    for (int id : ids) {
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [id](const wxWindow* w) { return w->GetId() == id; }), 1) << id;
    }
}

// ---- Sizer outline -------------------------------------------------------------

// The outline of the sizer of `box` in the panel's scrolled column, headed by
// its own placement there, inner boxes drawn as `boxes` says; none when the column holds no sizer of that box.
inline std::optional<std::string> boxOutline(const wxWindow& scrolled, const wxStaticBox* box,
                                             sizer::Boxes boxes = sizer::Boxes::captionOnly) {
    const wxSizer* scrolledColumn = scrolled.GetSizer();
    if (scrolledColumn == nullptr) {
        return std::nullopt;
    }
    const wxSizerItem* item = nullptr;
    for (const wxSizerItem* candidate : scrolledColumn->GetChildren()) {
        const auto* sizer = dynamic_cast<const wxStaticBoxSizer*>(candidate->GetSizer());
        if (sizer != nullptr && sizer->GetStaticBox() == box) {
            item = candidate;
        }
    }
    if (item == nullptr) {
        return std::nullopt;
    }
    using namespace orvel::test::sizer;
    const auto& sizer = dynamic_cast<const wxStaticBoxSizer&>(*item->GetSizer());
    return "(" + std::to_string(item->GetProportion()) + " " + flagText(item->GetFlag()) + " " +
           std::to_string(item->GetBorder()) + ") box \"" + sizer.GetStaticBox()->GetLabel().utf8_string() + "\" " +
           (sizer.GetOrientation() == wxHORIZONTAL ? "row" : "column") + "\n" + outline(sizer, boxes, "  ");
}

// ---- The controls the handlers read --------------------------------------------

enum class Kind { knob, spin, check, choice };

// One control the handlers read, as they find it once the panel is made.
struct Parameter {
    // The window name; null for a control that has none.
    const char* name;
    std::function<const wxWindow*(const TY261_Test_Editor&)> member;
    Kind kind;
    // A knob's caption, a check's own label, or the caption created just
    // before a spin or choice; null where the control has none of its own.
    const char* label;
    // The unit caption created right after a spin, if any.
    const char* unit = nullptr;
    // A knob's or spin's range, step, decimals and value, a check's state
    // (1 or 0), a choice's entries and selection.
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    int digits = 0;
    double start = 0;
    Items items{};
    // The identifier, where a group's check compares it; 0 otherwise.
    int id = 0;
    // The section the control stands under, where two controls share a
    // label; null where it does not matter.
    const char* under = nullptr;
};

template <class W>
std::function<const wxWindow*(const TY261_Test_Editor&)> at(W* TY261_Test_Editor::*member) {
    return [member](const TY261_Test_Editor& p) -> const wxWindow* { return p.*member; };
}

// A named knob runs to 254 once the panel is made.
inline Parameter knob(const char* name, wxtyColorKnob* TY261_Test_Editor::*member, const char* label, double start) {
    Parameter p{name, at(member), Kind::knob, label};
    p.maximum = 254;
    p.start = start;
    return p;
}
inline Parameter spin(const char* name, wxtySpinCtrlDouble* TY261_Test_Editor::*member, const char* label,
                      double minimum, double maximum, double step, int digits, double start) {
    Parameter p{name, at(member), Kind::spin, label};
    p.minimum = minimum;
    p.maximum = maximum;
    p.step = step;
    p.digits = digits;
    p.start = start;
    return p;
}
inline Parameter check(const char* name, wxCheckBox* TY261_Test_Editor::*member, const char* label, bool on) {
    Parameter p{name, at(member), Kind::check, label};
    p.start = on ? 1.0 : 0.0;
    return p;
}
inline Parameter choice(const char* name, wxtyChoice* TY261_Test_Editor::*member, const char* label, const Items& items,
                        int start) {
    Parameter p{name, at(member), Kind::choice, label};
    p.start = double(start);
    p.items = items;
    return p;
}

// A choice's entries, in order.
inline Items itemsOf(const wxtyChoice& choice) {
    Items items;
    for (unsigned i = 0; i < choice.GetCount(); ++i) {
        items.push_back(choice.GetString(i));
    }
    return items;
}

// Whether a spin without a label of its own is compared with the window
// before it (which then must have no label) or not at all.
enum class Unlabelled { compared, skipped };

// The control is of its kind and stands beside its label: a knob's caption
// right after it, a spin's caption right before it (and its unit right
// after), a check's own label, a choice's entries and the caption before it.
inline void expectBesideItsLabel(const Parameter& p, const wxWindow& member,
                                 Unlabelled unlabelledSpin = Unlabelled::compared) {
    switch (p.kind) {
        case Kind::knob:
            ASSERT_NE(dynamic_cast<const wxtyColorKnob*>(&member), nullptr);
            EXPECT_EQ(labelOnOneLine(siblingOf(member, +1)), wxString(p.label));
            break;
        case Kind::spin:
            ASSERT_NE(dynamic_cast<const wxtySpinCtrlDouble*>(&member), nullptr);
            if (p.label != nullptr || unlabelledSpin == Unlabelled::compared) {
                EXPECT_EQ(labelOnOneLine(siblingOf(member, -1)), wxString(p.label));
            }
            if (p.unit != nullptr) {
                EXPECT_EQ(labelOnOneLine(siblingOf(member, +1)), wxString(p.unit));
            }
            break;
        case Kind::check:
            ASSERT_NE(dynamic_cast<const wxCheckBox*>(&member), nullptr);
            EXPECT_EQ(member.GetLabel(), wxString(p.label));
            break;
        case Kind::choice: {
            const auto* choice = dynamic_cast<const wxtyChoice*>(&member);
            ASSERT_NE(choice, nullptr);
            EXPECT_EQ(itemsOf(*choice), p.items);
            if (p.label != nullptr) {
                EXPECT_EQ(labelOnOneLine(siblingOf(*choice, -1)), wxString(p.label));
            }
            break;
        }
    }
}

// Whether a spin's step and decimals are compared too, its step alone, or
// neither.
enum class SpinStep { compared, withoutDigits, skipped };

// The control holds the range and start the handlers read: a knob's or
// spin's range and value (and a spin's step and decimals), a check's state,
// a choice's selection.
inline void expectItsStart(const Parameter& p, const wxWindow& member, SpinStep step = SpinStep::compared) {
    switch (p.kind) {
        case Kind::knob: {
            const auto* knob = dynamic_cast<const wxtyColorKnob*>(&member);
            ASSERT_NE(knob, nullptr);
            EXPECT_EQ(knob->GetMin(), p.minimum);
            EXPECT_EQ(knob->GetMax(), p.maximum);
            EXPECT_EQ(knob->GetValue(), p.start);
            break;
        }
        case Kind::spin: {
            const auto* spin = dynamic_cast<const wxtySpinCtrlDouble*>(&member);
            ASSERT_NE(spin, nullptr);
            EXPECT_DOUBLE_EQ(spin->GetMin(), p.minimum);
            EXPECT_DOUBLE_EQ(spin->GetMax(), p.maximum);
            if (step != SpinStep::skipped) {
                EXPECT_DOUBLE_EQ(spin->GetIncrement(), p.step);
            }
            if (step == SpinStep::compared) {
                EXPECT_EQ(int(spin->GetDigits()), p.digits);
            }
            EXPECT_NEAR(spin->GetValue(), p.start, 1e-9);
            break;
        }
        case Kind::check: {
            const auto* check = dynamic_cast<const wxCheckBox*>(&member);
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->GetValue(), p.start == 1);
            break;
        }
        case Kind::choice: {
            const auto* choice = dynamic_cast<const wxtyChoice*>(&member);
            ASSERT_NE(choice, nullptr);
            EXPECT_EQ(choice->GetSelection(), int(p.start));
            break;
        }
    }
}

// The member holds the window found under the control's name, in `box`.
inline void expectFoundByName(const Parameter& p, const TY261_Test_Editor& panel, const wxWindow& member,
                              const wxWindow* box) {
    EXPECT_EQ(panel.FindWindow(p.name), &member) << "found by name";
    EXPECT_EQ(member.GetName(), p.name);
    EXPECT_EQ(member.GetParent(), box);
}

}  // namespace orvel::test::group
