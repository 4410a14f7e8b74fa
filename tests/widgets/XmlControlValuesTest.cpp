// Control values written into configuration documents, and the search for
// named controls, on real toolkit windows.

#include "formats/XmlValueHelpers.h"
#include "widgets/XmlControlValues.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <wx/spinctrl.h>

#include <rapidxml_print.hpp>

#include <iterator>
#include <string>

namespace {

class XmlControlValuesTest : public ::testing::Test {
protected:
    XmlControlValuesTest() : frame(new wxFrame(nullptr, wxID_ANY, "controls")), panel(new wxPanel(frame)) {
        root = document.allocate_node(rapidxml::node_element, "config");
        document.append_node(root);
    }
    ~XmlControlValuesTest() override { frame->Destroy(); }

    // The text of the element appended last, or "<none>" when none was appended.
    std::string append(const wxString& name, wxWindow* control, int offset) {
        rapidxml::xml_node<char>* before = lastChild();
        appendXmlControlValue(document, root, name, control, offset);
        rapidxml::xml_node<char>* added = lastChild();
        if (added == nullptr || added == before) {
            return "<none>";
        }
        EXPECT_EQ(std::string(added->name(), added->name_size()), std::string(name.utf8_str()));
        return std::string(added->value(), added->value_size());
    }

    rapidxml::xml_node<char>* lastChild() const { return root->first_node() ? root->last_node() : nullptr; }

    wxFrame* frame;
    wxPanel* panel;
    rapidxml::xml_document<char> document;
    rapidxml::xml_node<char>* root;
};

TEST_F(XmlControlValuesTest, WritesEachToolkitControlByItsClass) {
    auto* box = new wxCheckBox(panel, wxID_ANY, "bypass");
    box->SetValue(true);
    EXPECT_EQ(append("bypass", box, 5), "true");
    box->SetValue(false);
    EXPECT_EQ(append("bypass", box, 5), "false");

    const wxString items[] = {"Hall", "Room", "Plate"};
    auto* choice = new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, items);
    choice->SetSelection(2);
    EXPECT_EQ(append("algorithm", choice, 10), "2") << "no offset on a selection";
    choice->SetSelection(wxNOT_FOUND);
    EXPECT_EQ(append("algorithm", choice, 10), "-1");

    auto* spin = new wxSpinCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 12);
    EXPECT_EQ(append("delay", spin, -1), "11");

    auto* real =
        new wxSpinCtrlDouble(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 10, 0.5, 0.25);
    EXPECT_EQ(append("mix", real, 2), "2.500000");

    auto* edit = new wxTextCtrl(panel, wxID_ANY, wxString::FromUTF8("Grüße, Ω"));
    EXPECT_EQ(append("name", edit, 3), "Grüße, Ω") << "text unchanged, stored as UTF-8";

    auto* slider = new wxSlider(panel, wxID_ANY, 40, 0, 127);
    EXPECT_EQ(append("level", slider, 1), "41");

    auto* knob = new wxtyColorKnob(panel, wxID_ANY, wxDefaultPosition, wxSize(60, 50), wxBORDER_NONE, 0, 254, 127);
    EXPECT_EQ(append("drive", knob, 1), "128.000000");
    knob->SetValue(255);
    EXPECT_EQ(append("drive", knob, 0), "255.000000") << "the off state as it is";
    knob->SetValueFromString("-3");
    EXPECT_EQ(append("drive", knob, 2), "-1.000000");
    auto* range =
        new wxtyRangeKnob(panel, wxID_ANY, wxDefaultPosition, wxSize(75, 70), wxBORDER_NONE, 0, 254, 127, 21.62);
    EXPECT_EQ(append("rate", range, 0), "127.000000, 0.000000, 254.000000") << "value, then the range";
    range->SetRange(10.5, 200);
    range->SetValue(255);
    EXPECT_EQ(append("rate", range, 3), "255.000000, 10.500000, 200.000000") << "the off state as it is, no offset";

    const long panelStyle = wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE;
    auto* section =
        new wxtyCustomPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(200, 100), panelStyle, "LFO", true, false);
    EXPECT_EQ(append("lfo_on", section, 4), "true");
    section->SetOn(false);
    EXPECT_EQ(append("lfo_on", section, 4), "false");
    auto* group = new wxtyCustomPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(200, 100), panelStyle,
                                      "Master Controls", false, true);
    EXPECT_EQ(append("master", group, 0), "<none>") << "a panel without a switch holds no setting";

    auto* customSpin =
        new wxtyCustomSpin(panel, wxID_ANY, wxDefaultPosition, wxSize(60, 22), 0, 0, 10, 0.1, 1, 100, "Hz", false);
    customSpin->SetValue(0.5);
    EXPECT_EQ(append("rate", customSpin, 3), "0.500000") << "the value as a real, no offset";

    EXPECT_EQ(append("label", new wxStaticText(panel, wxID_ANY, "x"), 0), "<none>") << "other classes: nothing";
    EXPECT_EQ(append("button", new wxButton(panel, wxID_ANY, "x"), 0), "<none>");

    auto* custom = new wxtyCustomChoice(panel, wxID_ANY, "Select...", wxDefaultPosition, wxSize(100, 22), 0, 5, 0);
    EXPECT_EQ(append("type", custom, 3), "-1") << "nothing selected";
    custom->Set(wxArrayString(3, items));
    custom->SetSelection(2);
    EXPECT_EQ(append("type", custom, 3), "2") << "no offset on a selection";
    auto* toggle = new wxtyCustomToggle(panel, wxID_ANY, "On", wxDefaultPosition, wxSize(40, 22), 0, 5);
    EXPECT_EQ(append("boost", toggle, 1), "false");
    toggle->SetValue(true);
    EXPECT_EQ(append("boost", toggle, 1), "true");

    auto* band = new wxtyCustomEQ(panel, wxID_ANY, -12, -90, 90, wxDefaultPosition, wxSize(50, 100), 0, 2);
    EXPECT_EQ(append("eq_band", band, 90), "78") << "offset plus the value";
    band->SetValue(-90);
    EXPECT_EQ(append("eq_band", band, 0), "-90");
    auto* dual = new wxtyCustomDualSlider(panel, wxID_ANY, 9, 0, 254, wxDefaultPosition, wxSize(30, 120), 8, 2);
    dual->SetValue(0, 3);
    EXPECT_EQ(append("band", dual, 5), "3, 9") << "both thumbs, no offset, also while thumb 1 is hidden";
    auto* single = new wxtyCustomSingleSlider(panel, wxID_ANY, 40, 0, 254, wxDefaultPosition, wxSize(30, 100), 0,
                                              wxtyCustomSingleSlider::kVertical, 15, 0);
    EXPECT_EQ(append("level", single, 2), "42") << "offset plus the value";
    single->SetValue(0);
    EXPECT_EQ(append("level", single, 0), "0");
}

// The documents are written back to disk and read by readXmlValue: the values
// must survive the trip through the printer and the parser.
TEST_F(XmlControlValuesTest, WrittenValuesReadBack) {
    auto* spin = new wxSpinCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 33);
    auto* real = new wxSpinCtrlDouble(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -5, 5,
                                      -1.75, 0.25);
    real->SetDigits(2);
    real->SetValue(-1.75);
    auto* box = new wxCheckBox(panel, wxID_ANY, "on");
    box->SetValue(true);
    auto* edit = new wxTextCtrl(panel, wxID_ANY, wxString::FromUTF8("Crème <&> \"x\""));
    appendXmlControlValue(document, root, "delay", spin, 0);
    appendXmlControlValue(document, root, "mix", real, 0);
    appendXmlControlValue(document, root, "on", box, 0);
    appendXmlControlValue(document, root, "name", edit, 0);

    std::string printed;
    rapidxml::print(std::back_inserter(printed), document, 0);
    rapidxml::xml_document<char> parsed;
    parsed.parse<0>(printed.data());
    const rapidxml::xml_node<char>* config = parsed.first_node("config");
    ASSERT_NE(config, nullptr);

    int delay = 0;
    double mix = 0;
    bool on = false;
    char name[16];
    readXmlValue(config->first_node("delay"), delay);
    readXmlValue(config->first_node("mix"), mix);
    readXmlValue(config->first_node("on"), on);
    readXmlValue(config->first_node("name"), name);
    EXPECT_EQ(delay, 33);
    EXPECT_DOUBLE_EQ(mix, -1.75);
    EXPECT_TRUE(on);
    EXPECT_EQ(std::string(name, sizeof name), "Cr\xC3\xA8me <&> \"x\"  ");
}

TEST_F(XmlControlValuesTest, CollectsMatchingNamesDepthFirstInChildOrder) {
    auto* knobs = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "knob_panel");
    new wxSlider(knobs, wxID_ANY, 0, 0, 10, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL, wxDefaultValidator,
                 "knob_time");
    auto* inner = new wxPanel(knobs, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "inner");
    new wxSlider(inner, wxID_ANY, 0, 0, 10, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL, wxDefaultValidator,
                 "knob_deep");
    new wxSlider(knobs, wxID_ANY, 0, 0, 10, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL, wxDefaultValidator,
                 "knob_mix");
    new wxSlider(panel, wxID_ANY, 0, 0, 10, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL, wxDefaultValidator,
                 "level");
    new wxCheckBox(panel, wxID_ANY, "x", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "knob_switch");

    wxArrayString names;
    collectChildNames(frame, names, wxCLASSINFO(wxSlider), "knob_*");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "knob_time");
    EXPECT_EQ(names[1], "knob_deep") << "a child's children come before the child's next sibling";
    EXPECT_EQ(names[2], "knob_mix");

    wxArrayString panels;
    collectChildNames(frame, panels, wxCLASSINFO(wxPanel), "*");
    EXPECT_EQ(panels.size(), 3u) << "the class test includes derived classes and the walk descends into matches";

    wxArrayString more;
    more.Add("already");
    collectChildNames(frame, more, wxCLASSINFO(wxControl), "knob_??????");
    ASSERT_EQ(more.size(), 2u) << "names are added to what the array holds";
    EXPECT_EQ(more[1], "knob_switch");
}

}  // namespace
