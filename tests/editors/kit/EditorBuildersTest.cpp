// The construction pass: what each builder creates (ids, names, parents,
// start values, tips, texts, colours), that a table builds the same panel in
// creation order, that shown texts are translated and window names are not,
// and that building raises no event.

#include "editors/kit/EditorBuilders.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/cshelp.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/tooltip.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace b = orvel::builders;

// Shared by the fixture's knob() helper and sampleTable(). The column test expects it back as both
// the foreground and the background of a knob, since a spec carries one colour for the two.
const wxColour kBlue(100, 149, 237);

// Records every change event (values, clicks, selections) that any window
// raises while it is installed.
class CommandEventRecorder : public wxEventFilter {
public:
    // wxWidgets keeps filters as bare pointers in one global list, so construction and destruction
    // have to pair. A recorder still listed after its end would be called for the next event.
    CommandEventRecorder() { wxEvtHandler::AddFilter(this); }
    ~CommandEventRecorder() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        // A function-local static is filled at the first call. The wxEVT_ constants get their
        // numbers while the program starts, so a list at file scope could be filled before them.
        static const wxEventType changes[] = {wxEVT_CHOICE, wxEVT_BUTTON, wxEVT_TOGGLEBUTTON, wxEVT_COLOR_KNOB_CHANGED,
                                              wxEVT_TEXT,   wxEVT_SLIDER, wxEVT_CHECKBOX,     wxEVT_SPINCTRLDOUBLE};
        if (std::find(std::begin(changes), std::end(changes), type) != std::end(changes)) {
            types.push_back(type);
        }
        // Event_Skip passes the event on to normal processing. Another result would end it here,
        // and the recorder would change the behaviour it watches.
        return Event_Skip;
    }
    std::vector<wxEventType> types;
};

// A binary message catalogue in memory, enough for the toolkit's loader.
class MemoryCatalogue : public wxTranslationsLoader {
public:
    // The entry put in front is the header of a gettext catalogue, which names the charset of the
    // strings. It takes a row in both tables like the others, so n in LoadCatalog counts it too.
    explicit MemoryCatalogue(std::vector<std::pair<std::string, std::string>> entries) : m_entries(std::move(entries)) {
        m_entries.insert(m_entries.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    }
    // Writes the gettext binary layout by hand: seven header words, a table of originals, a table
    // of translations, then the string bytes. For a language other than de it returns null, which
    // tells wxWidgets that this loader has no catalogue.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override {
        if (lang != "de") {
            return nullptr;
        }
        const std::uint32_t n = static_cast<std::uint32_t>(m_entries.size());
        // The header is 7 words of 4 bytes, hence 28; a table row is a length and an offset, hence
        // 8 bytes. The translation test gives 7 entries, so with the header entry n is 8, the
        // translations table starts at 92 and the strings at 156.
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * n;
        std::uint32_t text = translations + 8 * n;
        // In order: the format's magic number, revision 0, the entry count, the offsets of the two
        // tables, and a hash table of size 0, which the format permits. The words are in the
        // machine's own byte order, which a reader can tell from the magic number.
        std::vector<std::uint32_t> header = {0x950412de, 0, n, originals, translations, 0, text};
        std::vector<std::uint32_t> tables;
        std::string strings;
        // The stored length leaves out the closing zero, but the zero takes space: a string of 5
        // characters moves the next offset by 6. Offsets count from the start of the data, hence
        // text is added.
        auto addString = [&](const std::string& s, std::vector<std::uint32_t>& table) {
            table.push_back(static_cast<std::uint32_t>(s.size()));
            table.push_back(text + static_cast<std::uint32_t>(strings.size()));
            strings += s;
            strings += '\0';
        };
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> second;
        // This loop and the next walk m_entries in the same order, because a reader pairs row i of
        // the originals with row i of the translations.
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
        // The order has to follow the offsets computed above: header at 0, originals at 28,
        // translations 8 * n bytes later, strings last. Swapping two calls would leave the offsets
        // pointing into the wrong part.
        append(header);
        append(first);
        append(second);
        data.AppendData(strings.data(), strings.size());
        // CreateFromData copies what it keeps.
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(static_cast<const char*>(data.GetData()), data.GetDataLen()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.Add("de");
        return languages;
    }

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};

// Installs a German catalogue for the test's lifetime.
class ScopedCatalogue {
public:
    explicit ScopedCatalogue(std::vector<std::pair<std::string, std::string>> entries) {
        // The loader and the language have to be set before AddCatalog, which loads at once with
        // both. wxTranslations owns the loader and deletes it.
        auto* translations = new wxTranslations;
        translations->SetLoader(new MemoryCatalogue(std::move(entries)));
        translations->SetLanguage("de");
        translations->AddCatalog("orvel");
        // Set takes ownership and deletes the object it replaces, so Set(nullptr) in the
        // destructor is what frees the catalogue. Afterwards no translations are installed,
        // whatever was in place before.
        wxTranslations::Set(translations);
    }
    ~ScopedCatalogue() { wxTranslations::Set(nullptr); }
};

// Help texts need a provider, as the program installs one.
struct HelpProvider {
    // Unlike wxTranslations::Set, wxHelpProvider::Set returns the provider it replaces and leaves
    // its deletion to the caller, hence the delete at both ends.
    HelpProvider() { delete wxHelpProvider::Set(new wxSimpleHelpProvider); }
    ~HelpProvider() { delete wxHelpProvider::Set(nullptr); }
};

class EditorBuildersTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, and each step here needs the one
    // before: the panel its frame, the scaffold its panel, the group its scaffold, the row its
    // group. Reordering the declarations would hand a builder an unset pointer.
    EditorBuildersTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "builders")),
          panel(new wxPanel(frame, wxID_ANY)),
          scaffold(b::beginScrolledPanel(*panel, 10001)),
          group(b::addGroup(scaffold, "Left")),
          row(b::addRow(group, {0, wxALL, 0})) {}
    // Destroying the frame takes its child windows with it. wxWidgets may put off the deletion of
    // a top-level window, so a plain delete is not used.
    ~EditorBuildersTest() override { frame->Destroy(); }

    // The spec is taken by value, so the caller's copy stays as it was. A colour given by the
    // caller is overwritten, which lets the cases leave it out.
    b::KnobBlock knob(b::KnobSpec spec) {
        spec.colour = kBlue;
        return b::addKnobBlock(group, *row, spec);
    }

    // Stands first so that the provider is installed before the members below run the builders,
    // which set help texts, and is removed after the destructor body has let go of the frame.
    HelpProvider help;
    wxFrame* frame;
    wxPanel* panel;
    b::Scaffold scaffold;
    b::Group group;
    wxSizer* row;
};

// The placeholder keeps a window without a tip apart from one whose tip has no text.
wxString tipOf(const wxWindow& window) {
    const wxToolTip* tip = window.GetToolTip();
    return tip != nullptr ? tip->GetTip() : wxString("(none)");
}

TEST_F(EditorBuildersTest, TheInitialTextDecidesTheStartValueAndStaysTheTip) {
    struct Case {
        const char* text;
        double maximum;
        double start;
    };
    // The last case starts at 255 with a maximum of 254 and expects both numbers back: the start
    // value is not cut to the range.
    const Case cases[] = {{"0", 255, 0}, {"127", 255, 127}, {"200", 254, 200}, {"255", 254, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const b::KnobBlock block = knob({.id = 24400, .initialText = c.text, .caption = "Drive", .maximum = c.maximum});
        EXPECT_EQ(block.knob->GetValue(), c.start);
        EXPECT_EQ(block.knob->GetMax(), c.maximum);
        EXPECT_EQ(block.knob->GetMin(), 0);
        EXPECT_EQ(tipOf(*block.knob), c.text);
        // The new value must differ from the start, or an unchanged tip would prove nothing. The
        // four cases all set 40; the 41 serves a case that starts at 40 itself.
        block.knob->SetValue(c.start == 40 ? 41 : 40);
        EXPECT_EQ(tipOf(*block.knob), c.text) << "the tip keeps the start text";
    }
}

TEST_F(EditorBuildersTest, AKnobBlockIsAColumnOfKnobCaptionAndLabelInsideTheBox) {
    const b::KnobBlock plain = knob({.id = 24406, .initialText = "0", .caption = "Clean Mix"});
    const b::KnobBlock full = knob({.id = 24409,
                                    .name = "left_bass_level",
                                    .initialText = "127",
                                    .caption = "Bass",
                                    .captionTip = "127",
                                    .valueLabel = "100 Hz\n0 dB",
                                    .valueLabelSize = {60, 30}});
    EXPECT_EQ(plain.valueLabel, nullptr);
    ASSERT_NE(full.valueLabel, nullptr);

    // Creation order is the box's child order (ids and tab order follow it).
    const std::vector<wxWindow*> expected = {plain.knob, plain.caption, full.knob, full.caption, full.valueLabel};
    // GoogleTest makes a new fixture for each test, so the box holds just the windows of the two
    // blocks: two for plain, which has no value label, and three for full.
    const wxWindowList& children = group.box->GetChildren();
    ASSERT_EQ(children.size(), expected.size());
    size_t i = 0;
    for (wxWindow* child : children) {
        EXPECT_EQ(child, expected[i++]);
    }

    EXPECT_EQ(full.knob->GetId(), 24409);
    EXPECT_EQ(full.knob->GetName(), "left_bass_level");
    EXPECT_EQ(full.knob->GetSize(), wxSize(60, 55));
    EXPECT_TRUE(full.knob->HasFlag(wxBORDER_NONE));
    EXPECT_EQ(full.knob->GetForegroundColour(), kBlue);
    EXPECT_EQ(full.knob->GetBackgroundColour(), kBlue);
    EXPECT_EQ(full.caption->GetId(), wxID_STATIC);
    EXPECT_EQ(full.caption->GetName(), "staticText");
    EXPECT_TRUE(full.caption->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    EXPECT_EQ(full.caption->GetHelpText(), "127");
    EXPECT_EQ(tipOf(*full.caption), "127");
    EXPECT_EQ(tipOf(*plain.caption), "(none)");
    EXPECT_EQ(full.valueLabel->GetId(), wxID_STATIC);
    EXPECT_EQ(full.valueLabel->GetSize(), wxSize(60, 30));
    EXPECT_EQ(full.valueLabel->GetForegroundColour(), wxColour(255, 255, 255));
    EXPECT_EQ(full.valueLabel->GetBackgroundColour(), wxColour(120, 120, 120));

    // The column holds the three in order, centred.
    wxSizerItem* column = row->GetItem(size_t{1});
    ASSERT_TRUE(column != nullptr && column->IsSizer());
    wxSizer* inner = column->GetSizer();
    ASSERT_EQ(inner->GetItemCount(), 3U);
    EXPECT_EQ(inner->GetItem(size_t{0})->GetWindow(), full.knob);
    EXPECT_EQ(inner->GetItem(size_t{2})->GetWindow(), full.valueLabel);
    EXPECT_EQ(inner->GetItem(size_t{0})->GetFlag(), wxALIGN_CENTER_HORIZONTAL | wxALL);
}

TEST_F(EditorBuildersTest, CaptionsWrapAtTheGivenWidthOnly) {
    struct Case {
        const char* caption;
        int wrap;
        size_t lines;
    };
    const Case cases[] = {{"Drive Balance", 60, 2}, {"Drive Balance", -1, 1}, {"Drive", 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" at ") + std::to_string(c.wrap));
        const b::KnobBlock block = knob({.id = 1, .initialText = "127", .caption = c.caption, .wrapWidth = c.wrap});
        // wxStaticText wraps by putting line feeds into its label, so the pieces of the label are
        // the lines shown: Drive Balance at 60 pixels splits in two, while a width of -1 leaves it
        // whole.
        EXPECT_EQ(wxSplit(block.caption->GetLabel(), '\n').size(), c.lines);
    }
}

TEST_F(EditorBuildersTest, AValueLabelShowsItsTwoParts) {
    const b::KnobBlock block =
        knob({.id = 24409, .initialText = "127", .caption = "Bass", .valueLabel = "100 Hz\n0 dB"});
    // Drawn like a label given the two lines by the widget's own setter, not
    // like the same words on one line.
    auto twin = [&](const wxString& text) {
        // The size and both colours repeat what the block gives its label when the spec names no
        // size. If that default changes, this 55 by 30 must follow, or same() fails on the size
        // before it looks at the text.
        auto* label = new wxtyStatusLabel(group.box, wxID_STATIC, "", wxDefaultPosition, wxSize(55, 30), 0);
        label->SetForegroundColour(*wxWHITE);
        label->SetBackgroundColour(wxColour(120, 120, 120));
        label->SetLabel(text);
        return orvel::test::renderControl(*label);
    };
    const wxImage shown = orvel::test::renderControl(*block.valueLabel);
    const wxImage twoLines = twin("100 Hz\n0 dB");
    const wxImage oneLine = twin("100 Hz 0 dB");
    auto same = [](const wxImage& a, const wxImage& c) {
        // The sizes are compared first so that the byte count taken from one image holds for the
        // other. wxImage stores 3 bytes a pixel, so 55 by 30 pixels are 4950 bytes.
        return a.GetSize() == c.GetSize() &&
               std::memcmp(a.GetData(), c.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
    };
    EXPECT_TRUE(same(shown, twoLines));
    // The counter-check: if the label drew no text, the images would all match and the line above
    // would pass for the wrong reason.
    EXPECT_FALSE(same(shown, oneLine));
}

TEST_F(EditorBuildersTest, ChoiceBlockButtonAndToggleAreNamedAndPlaced) {
    wxtyStatusLabel* heading = b::addHeading(group, *row, "Distortion Engine", {120, 20}, {0, wxALL, 0});
    // The same words stand at positions 0 and 2. The count of 3 below shows that duplicates are
    // kept, and the selection of 0 that the search stops at the first match.
    wxtyChoice* choice = b::addChoice(
        group, *row, {.id = 24411, .items = {"Tube Drive", "Smooth Tube", "Tube Drive"}, .initialItem = "tube DRIVE"},
        {0, wxALIGN_CENTER_VERTICAL | wxALL, 0});
    wxtyChoice* named = b::addChoice(
        group, *row, {.id = 24412, .items = {"A", "B"}, .initialItem = "b", .name = "left_engine"}, {0, wxALL, 0});
    wxtyButton* button = b::addButton(group, *row, 24460, "Copy 1->2", {0, wxTOP | wxBOTTOM, 5});
    wxtyToggleButton* toggle = b::addToggle(group, *row, 24458, "Link", "link_channels", {0, wxALL, 5});

    EXPECT_EQ(heading->GetId(), wxID_STATIC);
    EXPECT_EQ(heading->GetSize(), wxSize(120, 20));
    EXPECT_EQ(heading->GetBackgroundColour(), wxColour(120, 120, 120));
    EXPECT_EQ(choice->GetName(), "choice");
    EXPECT_EQ(choice->GetCount(), 3U);
    EXPECT_EQ(choice->GetString(1), "Smooth Tube") << "items keep table order";
    EXPECT_EQ(choice->GetSelection(), 0) << "first match, ignoring case";
    EXPECT_EQ(named->GetName(), "left_engine");
    // Position 1 cannot come from a control that simply starts at its first item, so the initial
    // item really was looked up.
    EXPECT_EQ(named->GetSelection(), 1);
    EXPECT_EQ(button->GetName(), "button");
    EXPECT_EQ(button->GetLabel(), "Copy 1->2");
    EXPECT_EQ(toggle->GetName(), "link_channels");
    EXPECT_FALSE(toggle->GetValue());
    for (wxWindow* window : std::vector<wxWindow*>{heading, choice, named, button, toggle}) {
        EXPECT_EQ(window->GetParent(), group.box);
    }
    EXPECT_EQ(row->GetItem(button)->GetFlag(), wxTOP | wxBOTTOM);
    EXPECT_EQ(row->GetItem(button)->GetBorder(), 5);
}

TEST_F(EditorBuildersTest, TheScaffoldHoldsTheScrolledWindowAsGiven) {
    // Finishing comes after the groups are added; here the fixture has already built one group
    // with a row.
    b::finishScrolledPanel(scaffold, {100, 1500});
    wxtyScrolledWindow* scrolled = scaffold.scrolled;
    EXPECT_EQ(scrolled->GetId(), 10001);
    EXPECT_EQ(scrolled->GetName(), "scrolledWindow");
    EXPECT_EQ(scrolled->GetParent(), panel);
    EXPECT_TRUE(scrolled->HasFlag(wxHSCROLL));
    EXPECT_TRUE(scrolled->HasFlag(wxVSCROLL));
    EXPECT_TRUE(scrolled->HasFlag(wxBORDER_NONE));
    int x = 0;
    int y = 0;
    scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(scrolled->GetMinSize(), wxSize(100, 1500));
    EXPECT_EQ(scrolled->GetSizer(), scaffold.content);

    wxSizerItem* placed = panel->GetSizer()->GetItem(scrolled);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetFlag(), wxEXPAND | wxALL);
    EXPECT_EQ(placed->GetBorder(), 5);
    EXPECT_EQ(group.box->GetName(), "groupBox");
    EXPECT_EQ(group.box->GetParent(), scrolled);
    EXPECT_EQ(scaffold.content->GetItem(size_t{0})->GetSizer(), group.sizer);
}

// One group of every kind of item, as an editor's table gives it.
std::vector<b::GroupSpec> sampleTable() {
    using b::Item;
    // Both table tests build from this one group. Its first row has four items, the second has
    // none and gives a spacer to the group's sizer, and the third has two knobs and a toggle.
    const b::Placement centred{0, wxALIGN_CENTER_VERTICAL | wxALL, 0};
    return {
        {.caption = "Left (Channel 1) Controls",
         .rows = {{.place = {0, wxALL, 0},
                   .items = {{.kind = Item::spacer, .place = {0, wxALL, 5}, .size = {0, 5}},
                             {.kind = Item::heading, .place = centred, .text = "Distortion Engine", .size = {120, 20}},
                             {.kind = Item::choice,
                              .place = centred,
                              .choice = {.id = 24411,
                                         .items = {"Tube Drive", "Smooth Tube"},
                                         .initialItem = "Tube Drive",
                                         .name = "left_engine"}},
                             {.kind = Item::button, .place = centred, .id = 24460, .text = "Copy 1->2"}}},
                  {.place = {0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 5}, .groupSpacer = {5, 5}},
                  {.place = {0, wxLEFT | wxTOP | wxBOTTOM, 5},
                   .items = {{.kind = Item::knob,
                              .knob = {.id = 24400,
                                       .name = "left_drive",
                                       .initialText = "127",
                                       .caption = "Drive",
                                       .captionTip = "127",
                                       .wrapWidth = 60,
                                       .colour = kBlue}},
                             {.kind = Item::knob,
                              .knob = {.id = 24409,
                                       .name = "left_bass_level",
                                       .initialText = "0",
                                       .caption = "Bass",
                                       .wrapWidth = 60,
                                       .valueLabel = "100 Hz\n0 dB",
                                       .colour = kBlue}},
                             {.kind = Item::toggle,
                              .place = {0, wxALL, 5},
                              .id = 24458,
                              .text = "Link Channels (Left Master)",
                              .name = "link_channels"}}}}},
    };
}

TEST(EditorBuildersTable, ATableBuildsEveryItemInOrderWithoutAnEvent) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* panel = new wxPanel(frame);
    const std::vector<b::GroupSpec> table = sampleTable();
    // Installed before the build and kept through Show and the flush, so events that a control
    // queues for later are caught as well as those raised at once.
    CommandEventRecorder recorder;
    const b::BuiltPanel built = b::buildPanel(*panel, 24701, table, {500, 890});
    frame->Show();
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(recorder.types.empty()) << recorder.types.size() << " command events, the first of type "
                                        << (recorder.types.empty() ? 0 : recorder.types.front());

    ASSERT_EQ(built.groups.size(), 1U);
    EXPECT_EQ(built.scaffold.scrolled->GetId(), 24701);
    EXPECT_EQ(built.scaffold.scrolled->GetMinSize(), wxSize(500, 890));
    // Spacers create no window; every other item one, children of the box in
    // table order.
    std::vector<int> ids;
    for (wxWindow* child : built.groups[0].box->GetChildren()) {
        ids.push_back(child->GetId());
    }
    // In table order: the heading, the choice, the button, the first knob with its caption, the
    // second knob with its caption and value label, and the toggle. Captions, headings and value
    // labels share wxID_STATIC, so find() is used for the other ids.
    EXPECT_EQ(
        ids, (std::vector<int>{wxID_STATIC, 24411, 24460, 24400, wxID_STATIC, 24409, wxID_STATIC, wxID_STATIC, 24458}));
    ASSERT_EQ(built.items.size(), 6U);
    ASSERT_NE(built.find(24409), nullptr);
    EXPECT_NE(built.find(24409)->knob.valueLabel, nullptr);
    EXPECT_EQ(built.find(24409)->knob.knob->GetValue(), 0);
    EXPECT_EQ(built.find(24411)->choice->GetName(), "left_engine");
    EXPECT_EQ(built.find(24458)->toggle->GetName(), "link_channels");
    // An unknown id gives null, so a caller must check the result of find() before using it.
    EXPECT_EQ(built.find(12345), nullptr);
    // The group spacer sits between the two rows of the group's sizer.
    wxSizer* groupSizer = built.groups[0].sizer;
    // The table's second row adds a spacer in place of a row sizer, so the three entries are row,
    // spacer, row.
    ASSERT_EQ(groupSizer->GetItemCount(), 3U);
    EXPECT_TRUE(groupSizer->GetItem(size_t{1})->IsSpacer());
    EXPECT_EQ(groupSizer->GetItem(size_t{1})->GetSpacer(), wxSize(5, 5));
    frame->Destroy();
}

TEST(EditorBuildersTable, ShownTextsAreTranslatedAndWindowNamesAreNot) {
    // Has to be in place before the build, since the texts are looked up while the controls are
    // created. The entry for left_drive would turn that knob's name into FALSCH if window names
    // were translated too.
    const ScopedCatalogue catalogue({{"Tube Drive", "Roehre"},
                                     {"Left (Channel 1) Controls", "Links"},
                                     {"Drive", "Antrieb"},
                                     {"127", "einhundertsiebenundzwanzig"},
                                     {"Link Channels (Left Master)", "Koppeln"},
                                     {"left_drive", "FALSCH"},
                                     {"100 Hz\n0 dB", "100 Hz\n0 dB"}});
    // Stops here if the catalogue did not load; otherwise the checks below would fail one by one
    // on untranslated text and point at the builders.
    ASSERT_EQ(wxGetTranslation("Tube Drive"), "Roehre") << "the test catalogue is not in place";
    const HelpProvider help;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "translated");
    auto* panel = new wxPanel(frame);
    // The table holds the untranslated texts. The lookup happens inside buildPanel, so the same
    // table serves the test without a catalogue.
    const std::vector<b::GroupSpec> table = sampleTable();
    const b::BuiltPanel built = b::buildPanel(*panel, 24701, table, {500, 890});

    EXPECT_EQ(built.groups[0].box->GetLabel(), "Links");
    const wxtyChoice* choice = built.find(24411)->choice;
    EXPECT_EQ(choice->GetString(0), "Roehre");
    // The table asks for Tube Drive while the list shows Roehre, so a search for the untranslated
    // words would find no item.
    EXPECT_EQ(choice->GetSelection(), 0) << "the initial item is looked up translated";
    const b::KnobBlock& drive = built.find(24400)->knob;
    EXPECT_EQ(drive.knob->GetName(), "left_drive");
    EXPECT_EQ(drive.caption->GetLabel(), "Antrieb");
    EXPECT_EQ(tipOf(*drive.knob), "einhundertsiebenundzwanzig");
    EXPECT_EQ(drive.caption->GetHelpText(), "einhundertsiebenundzwanzig");
    EXPECT_EQ(built.find(24458)->toggle->GetLabel(), "Koppeln");
    EXPECT_EQ(built.find(24458)->toggle->GetName(), "link_channels");
    frame->Destroy();
}

}  // namespace
