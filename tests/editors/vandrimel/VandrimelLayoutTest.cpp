// The Vandrimel-line page as construction leaves it, for both 21-byte
// members: every window of the four rows against one table per model (ids in
// creation order, classes, captions, colours, ranges, start values, tips,
// help texts, lists and selections), the same table under a translation
// catalogue, the sizer outline with every placement, the spins' set-up, the
// kept members, the collapsed pane and the unused id.

#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/vandrimel/VandrimelTestRig.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/collpane.h>
#include <wx/cshelp.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>

#include <dlfcn.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

using Rows = std::vector<ExpectedWindow>;
using Translate = std::function<wxString(const char*)>;

// Help texts live in the help provider; the application installs one.
struct HelpProvider {
    HelpProvider() { delete wxHelpProvider::Set(new wxSimpleHelpProvider); }
    ~HelpProvider() { delete wxHelpProvider::Set(nullptr); }
    HelpProvider(const HelpProvider&) = delete;
    HelpProvider& operator=(const HelpProvider&) = delete;
};

// A binary message catalogue in memory, enough for the toolkit's loader.
class MemoryCatalogue : public wxTranslationsLoader {
public:
    explicit MemoryCatalogue(std::map<std::string, std::string> entries) : m_entries(std::move(entries)) {
        m_entries[""] = "Content-Type: text/plain; charset=UTF-8\n";
    }
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override {
        if (lang != "de") {
            return nullptr;
        }
        const auto n = static_cast<std::uint32_t>(m_entries.size());
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * n;
        const std::uint32_t text = translations + 8 * n;
        const std::vector<std::uint32_t> header = {0x950412de, 0, n, originals, translations, 0, text};
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> second;
        std::string strings;
        auto addString = [&](const std::string& s, std::vector<std::uint32_t>& table) {
            table.push_back(static_cast<std::uint32_t>(s.size()));
            table.push_back(text + static_cast<std::uint32_t>(strings.size()));
            strings += s;
            strings += '\0';
        };
        for (const auto& entry : m_entries) {
            addString(entry.first, first);
        }
        for (const auto& entry : m_entries) {
            addString(entry.second, second);
        }
        wxMemoryBuffer data;
        auto append = [&](const std::vector<std::uint32_t>& words) {
            data.AppendData(words.data(), words.size() * sizeof(std::uint32_t));
        };
        append(header);
        append(first);
        append(second);
        data.AppendData(strings.data(), strings.size());
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(static_cast<const char*>(data.GetData()), data.GetDataLen()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.Add("de");
        return languages;
    }

private:
    std::map<std::string, std::string> m_entries;
};

class ScopedCatalogue {
public:
    explicit ScopedCatalogue(std::map<std::string, std::string> entries) {
        auto* translations = new wxTranslations;
        translations->SetLoader(new MemoryCatalogue(std::move(entries)));
        translations->SetLanguage("de");
        translations->AddCatalog("orvel");
        wxTranslations::Set(translations);
    }
    ~ScopedCatalogue() { wxTranslations::Set(nullptr); }
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;
};

// The pane's label as shown. The toolkit's GTK pane reports no label of its
// own, so ask the expander it is made of.
wxString paneLabel(const wxCollapsiblePane& pane) {
    using GetLabel = const char* (*)(void*);
    auto get = reinterpret_cast<GetLabel>(dlsym(RTLD_DEFAULT, "gtk_expander_get_label"));
    if (get == nullptr) {
        return pane.GetLabel();
    }
    const char* text = get(pane.GetHandle());
    return text != nullptr ? wxString::FromUTF8(text) : wxString();
}

// What sets the two pages apart, written from the models' descriptions.
struct Model {
    int model;
    int base;  // the first control id minus one
    const char* secondKnob;
    wxColour knobColour;
};

const Model kModels[] = {
    {227, 22700, "Voice", wxColour(0, 128, 64)},
    {228, 22800, "Mix", wxColour(0, 64, 128)},
};

// Every text the page shows, as the page's source writes it.
const char* const kEffects[] = {"Tube Drive",
                                "Smooth Tube",
                                "Power Stage",
                                "Crunch Tube",
                                "TS9000",
                                "Big Pi",
                                "El Raton",
                                "Fuzz Fa\xC3\xA7"
                                "ade",
                                "Bender",
                                "Metal",
                                "Octave Fuzz",
                                "Gated Fuzz"};
const char* const kGates[] = {"Off", "Low", "Med", "High"};
const char* const kModes[] = {"Off", "Expression", "Trelmo"};
// The 228 too lists "Voice", not its own "Mix".
const char* const kTargets[] = {"Morph", "Drive", "Voice", "Treble", "Mid", "Bass", "Output"};
const char* const kOptions[] = {"Treble", "Mid", "Bass"};
const char* const kAxes[] = {"X", "Y"};
const char* const kPresets[] = {"1", "2"};

std::vector<wxString> listOf(std::span<const char* const> items, const Translate& tr) {
    std::vector<wxString> out;
    for (const char* item : items) {
        out.push_back(tr(item));
    }
    return out;
}

ExpectedWindow label(const Translate& tr, const char* text) {
    ExpectedWindow row;
    row.id = wxID_STATIC;
    row.className = "wxtyStaticText";
    row.label = tr(text);
    return row;
}

ExpectedWindow choice(int id, std::vector<wxString> items, std::optional<wxSize> size = std::nullopt) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtyChoice";
    row.selection = items.front();
    row.items = std::move(items);
    row.size = size;
    return row;
}

const wxColour kWhite(255, 255, 255);
const wxColour kGrey(120, 120, 120);

ExpectedWindow heading(const Translate& tr, const char* text) {
    ExpectedWindow row;
    row.id = wxID_STATIC;
    row.className = "wxtyStatusLabel";
    row.label = tr(text);
    row.foreground = kWhite;
    row.background = kGrey;
    return row;
}

ExpectedWindow spin(int id, double maximum, double start) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtySpinCtrlDouble";
    row.name = "wxSpinCtrlDouble";
    row.range = {0, maximum};
    row.value = start;
    return row;
}

// The page of a model, window by window in creation order.
Rows pageRows(const Model& m, const Translate& tr) {
    const int b = m.base;
    Rows rows;
    rows.push_back(label(tr, "Effect Type"));
    rows.push_back(choice(b + 1, listOf(kEffects, tr)));
    const char* knobs[] = {"Drive", m.secondKnob, "Output", "Treble", "Mid", "Bass"};
    for (int k = 0; k < 6; ++k) {
        ExpectedWindow knob;
        knob.id = b + 2 + k;
        knob.className = "wxtyColorKnob";
        knob.size = wxSize(60, 55);
        knob.range = {0, 255};
        knob.value = 127;
        knob.toolTip = "127";
        knob.foreground = m.knobColour;
        knob.background = m.knobColour;
        rows.push_back(knob);
        ExpectedWindow caption = label(tr, knobs[k]);
        caption.toolTip = "127";
        caption.helpText = "127";
        rows.push_back(caption);
    }
    rows.push_back(label(tr, "Noise Gate"));
    rows.push_back(choice(b + 8, listOf(kGates, tr)));
    rows.push_back(label(tr, "Control Input"));
    rows.push_back(choice(b + 9, listOf(kModes, tr)));
    rows.push_back(choice(b + 10, listOf(kTargets, tr)));
    ExpectedWindow pane;
    pane.id = b + 11;
    pane.className = "wxCollapsiblePane";
    rows.push_back(pane);
    const wxSize narrow(100, -1);
    auto advancedChoice = [&](int id, const char* caption, std::span<const char* const> items) {
        rows.push_back(heading(tr, caption));
        ExpectedWindow row = choice(id, listOf(items, tr));
        rows.push_back(row);
    };
    auto advancedSpin = [&](int id, const char* caption, double maximum, double start) {
        rows.push_back(heading(tr, caption));
        rows.push_back(spin(id, maximum, start));
    };
    advancedChoice(b + 13, "Tone Shape Select", kOptions);
    advancedSpin(b + 14, "Control Assign Minimum", 255, 0);
    advancedSpin(b + 15, "Control Assign Maximum", 255, 255);
    advancedChoice(b + 16, "Trelmo Axis", kAxes);
    advancedSpin(b + 17, "Trelmo Depth", 255, 127);
    advancedSpin(b + 18, "Trelmo Smoothing", 255, 127);
    advancedSpin(b + 19, "Trelmo X Calibration", 1023, 512);
    advancedSpin(b + 20, "Trelmo Y Calibration", 1023, 512);
    advancedChoice(b + 21, "Current Preset", kPresets);
    return rows;
}

// The placements of the page's rows (ids relative to the model's base).
std::string pageOutline(const Model& m) {
    std::string s =
        "(0, ALL, 2) row\n"
        "  (0, ALL|CV, 2) wxStaticText static Effect Type\n"
        "  (0, ALL|CV, 2) wxChoice 1 \n"
        "(0, LEFT|RIGHT, 5) row\n";
    const char* knobs[] = {"Drive", m.secondKnob, "Output", "Treble", "Mid", "Bass"};
    for (int k = 0; k < 6; ++k) {
        s += "  (0, ALL, 0) column\n"
             "    (0, ALL|CH, 0) wxtyColorKnob " +
             std::to_string(2 + k) +
             " \n"
             "    (0, ALL|CH, 0) wxStaticText static " +
             knobs[k] + "\n";
    }
    s += "(0, LEFT|TOP|BOTTOM, 2) row\n"
         "  (0, TOP|BOTTOM|CV, 5) wxStaticText static Noise Gate\n"
         "  (0, ALL|CV, 2) wxChoice 8 \n"
         "  (0, ALL, 5) spacer 5x5\n"
         "  (0, ALL|CV, 2) wxStaticText static Control Input\n"
         "  (0, ALL|CV, 2) wxChoice 9 \n"
         "  (0, ALL|CV, 2) wxChoice 10 \n"
         "(0, ALL, 5) wxCollapsiblePane 11 \n";
    return s;
}

std::string paneOutline() {
    const std::pair<const char*, const char*> rows[] = {
        {"Tone Shape Select", "wxChoice"},
        {"Control Assign Minimum", "wxSpinCtrlDouble"},
        {"Control Assign Maximum", "wxSpinCtrlDouble"},
        {"Trelmo Axis", "wxChoice"},
        {"Trelmo Depth", "wxSpinCtrlDouble"},
        {"Trelmo Smoothing", "wxSpinCtrlDouble"},
        {"Trelmo X Calibration", "wxSpinCtrlDouble"},
        {"Trelmo Y Calibration", "wxSpinCtrlDouble"},
        {"Current Preset", "wxChoice"},
    };
    std::string s;
    int n = 13;
    for (const auto& [caption, control] : rows) {
        s += std::string("(0, ALL, 0) row\n") + "  (0, ALL|CV, 2) wxtyStatusLabel static " + caption + "\n" +
             "  (0, ALL|CV, 2) " + control + " " + std::to_string(n++) + " \n";
    }
    return s;
}

class VandrimelLayoutTest : public ::testing::TestWithParam<Model> {
protected:
    ~VandrimelLayoutTest() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    VandrimelEditor& build(wxtyUsbDevice* device = nullptr) {
        frame = new wxFrame(nullptr, wxID_ANY, "vandrimel");
        const int model = GetParam().model;
        editor = newVandrimelEditor(model, frame, device);
        return *editor;
    }

    wxFrame* frame = nullptr;
    VandrimelEditor* editor = nullptr;
};

TEST_P(VandrimelLayoutTest, EveryWindowOfThePageMatchesTheTable) {
    const HelpProvider help;
    const Model& m = GetParam();
    build();
    const Translate english = [](const char* text) { return wxString::FromUTF8(text); };
    EXPECT_EQ(describeMismatches(checkLayout(*editor, pageRows(m, english))), "");
    EXPECT_EQ(paneLabel(*editor->m_advancedPane), "Show Advanced Controls");
}

TEST_P(VandrimelLayoutTest, EveryTextPassesThroughTheTranslationLookup) {
    const HelpProvider help;
    const Model& m = GetParam();
    // Every source text the page shows but the knobs' start "127", which
    // decides the knobs' value.
    std::map<std::string, std::string> catalogue;
    const Translate german = [](const char* text) { return wxString::FromUTF8(std::string("de ") + text); };
    for (const ExpectedWindow& row : pageRows(m, [](const char* text) { return wxString::FromUTF8(text); })) {
        std::vector<wxString> texts = row.items.value_or(std::vector<wxString>{});
        if (row.label) {
            texts.push_back(*row.label);
        }
        for (const wxString& text : texts) {
            catalogue[text.utf8_string()] = "de " + text.utf8_string();
        }
    }
    catalogue["Show Advanced Controls"] = "de Show Advanced Controls";
    const ScopedCatalogue de(catalogue);
    build();
    EXPECT_EQ(describeMismatches(checkLayout(*editor, pageRows(m, german))), "");
    EXPECT_EQ(paneLabel(*editor->m_advancedPane), "de Show Advanced Controls");
}

TEST_P(VandrimelLayoutTest, RowsAndPaneRowsArePlacedAsTheOutlineSays) {
    const Model& m = GetParam();
    {
        SCOPED_TRACE("offline");
        build();
        ASSERT_NE(editor->GetSizer(), nullptr);
        EXPECT_EQ(sizerOutline(*editor->GetSizer(), m.base), pageOutline(m));
        ASSERT_NE(editor->m_advancedPane->GetPane()->GetSizer(), nullptr);
        EXPECT_EQ(sizerOutline(*editor->m_advancedPane->GetPane()->GetSizer(), m.base), paneOutline());
        // Every sizer of the page is the program's own box sizer.
        std::function<void(wxSizer&)> ownSizers = [&](wxSizer& sizer) {
            EXPECT_NE(dynamic_cast<wxtyBoxSizer*>(&sizer), nullptr);
            for (wxSizerItem* item : sizer.GetChildren()) {
                if (item->IsSizer()) {
                    ownSizers(*item->GetSizer());
                }
            }
        };
        ownSizers(*editor->GetSizer());
        ownSizers(*editor->m_advancedPane->GetPane()->GetSizer());
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("behind the hub: the header above the rows");
        sim::EmulatedHub hub({{.port = 0, .productId = m.model, .midiChannel = 0}});
        build(&hub.hub());
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        wxSizer& top = *editor->GetSizer();
        ASSERT_EQ(top.GetItemCount(), 5u);
        EXPECT_EQ(top.GetItem(std::size_t{0})->GetWindow(), static_cast<wxWindow*>(editor->GetHubHeader()));
        const std::string outline = sizerOutline(top, m.base);
        EXPECT_EQ(outline.substr(outline.find('\n') + 1), pageOutline(m));
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

TEST_P(VandrimelLayoutTest, AdvancedRowsAreSizedAndSpinsTakeKeysEnterAndStartAsText) {
    const Model& m = GetParam();
    build();
    const struct {
        wxtySpinCtrlDouble* VandrimelEditor::*member;
        int id;
        const char* text;
    } spins[] = {
        {&VandrimelEditor::m_assignMinSpin, m.base + 14, "0"},
        {&VandrimelEditor::m_assignMaxSpin, m.base + 15, "255"},
        {&VandrimelEditor::m_depthSpin, m.base + 17, "127"},
        {&VandrimelEditor::m_smoothingSpin, m.base + 18, "127"},
        {&VandrimelEditor::m_xCalibrationSpin, m.base + 19, "512"},
        {&VandrimelEditor::m_yCalibrationSpin, m.base + 20, "512"},
    };
    const long keys = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER | wxWANTS_CHARS;
    for (const auto& row : spins) {
        wxtySpinCtrlDouble* spin = editor->*row.member;
        ASSERT_NE(spin, nullptr) << row.id;
        EXPECT_EQ(spin->GetId(), row.id);
        EXPECT_EQ(spin->GetWindowStyleFlag() & keys, keys) << row.id;
        EXPECT_DOUBLE_EQ(spin->GetIncrement(), 1) << row.id;
        EXPECT_EQ(spin->GetDigits(), 0u) << row.id;
        EXPECT_EQ(spin->GetTextValue(), row.text) << row.id;
    }
    // Each pane row: the 200 x 20 label, then the control 100 wide (the pane
    // lays them out only once opened, so their asked-for sizes count).
    for (wxSizerItem* row : editor->m_advancedPane->GetPane()->GetSizer()->GetChildren()) {
        ASSERT_TRUE(row->IsSizer());
        ASSERT_EQ(row->GetSizer()->GetItemCount(), 2u);
        const wxWindow* label = row->GetSizer()->GetItem(std::size_t{0})->GetWindow();
        const wxWindow* control = row->GetSizer()->GetItem(std::size_t{1})->GetWindow();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(label->GetMinSize(), wxSize(200, 20)) << control->GetId();
        EXPECT_EQ(control->GetMinSize().x, 100) << control->GetId();
    }
}

TEST_P(VandrimelLayoutTest, MembersPointAtTheirWindowsAndThePaneStartsCollapsed) {
    const Model& m = GetParam();
    build();
    const std::vector<std::pair<wxWindow*, int>> members = {
        {editor->m_effectChoice, 1},      {editor->m_gateChoice, 8},           {editor->m_modeChoice, 9},
        {editor->m_targetChoice, 10},     {editor->m_advancedPane, 11},        {editor->m_optionChoice, 13},
        {editor->m_assignMinSpin, 14},    {editor->m_assignMaxSpin, 15},       {editor->m_axisChoice, 16},
        {editor->m_depthSpin, 17},        {editor->m_smoothingSpin, 18},       {editor->m_xCalibrationSpin, 19},
        {editor->m_yCalibrationSpin, 20}, {editor->m_currentPresetChoice, 21},
    };
    for (const auto& [window, n] : members) {
        ASSERT_NE(window, nullptr) << n;
        EXPECT_EQ(window, editor->FindWindow(m.base + n)) << n;
    }
    ASSERT_EQ(editor->m_knobs.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(editor->m_knobs[k], editor->FindWindow(m.base + 2 + static_cast<int>(k))) << k;
    }
    // The advanced controls live in the pane's own window.
    for (std::size_t i = 5; i < members.size(); ++i) {
        EXPECT_EQ(members[i].first->GetParent(), editor->m_advancedPane->GetPane()) << members[i].second;
    }

    // Ids 1-11 and 13-21 in creation order; 12 belongs to no window.
    std::vector<int> ids;
    std::function<void(const wxWindow&)> walk = [&](const wxWindow& parent) {
        for (const wxWindow* child : parent.GetChildren()) {
            if (child->GetId() > m.base && child->GetId() < m.base + 100) {
                ids.push_back(child->GetId() - m.base);
            }
            walk(*child);
        }
    };
    walk(*editor);
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(editor->FindWindow(m.base + 12), nullptr);

    EXPECT_TRUE(editor->m_advancedPane->IsCollapsed());
    EXPECT_TRUE(editor->m_advancedPane->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_FALSE(editor->m_advancedPane->HasFlag(wxCP_NO_TLW_RESIZE));
    // Knob captions are centred under their knobs.
    for (wxtyColorKnob* knob : editor->m_knobs) {
        const wxSizerItem* caption = knob->GetContainingSizer()->GetItem(std::size_t{1});
        ASSERT_NE(caption->GetWindow(), nullptr);
        EXPECT_TRUE(caption->GetWindow()->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) << knob->GetId();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, VandrimelLayoutTest, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<Model>& model) {
                             return std::to_string(model.param.model);
                         });

}  // namespace
}  // namespace orvel::test
