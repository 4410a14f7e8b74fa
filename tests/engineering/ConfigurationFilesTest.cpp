// The engineering panel's configuration files: "Save" writes the algorithm
// choice and every named control of the scrolled window to an ".ocfg" XML
// file, "Load" sets the controls from one without running their handlers,
// then re-arranges the panel for the loaded algorithm and sends everything
// once. Damaged, oversized or foreign files change nothing and send nothing;
// a save that fails keeps the older file; numbers are written and read with
// a decimal point whatever the locale.

#include "engineering/AlgorithmPositions.h"
#include "engineering/GroupControlsFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatorCatalog.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/checkbox.h>
#include <wx/eventfilter.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
namespace fs = std::filesystem;
namespace ids = orvel::engineering::ids;

// The same text is shown for a name without an extension and for contents that are refused.
constexpr const char* kInvalidFile = "Please Select a valid Oskaran Configuration file!";

// Reads the bytes as they are on disk. A file that cannot be opened gives an empty string rather
// than an error, so a missing file shows up as a mismatch in the caller's comparison.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// content is on disk before the panel is asked to load it.
void writeFile(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

// File names without their folder, in a set, so that the order in which the directory is listed
// does not matter. A leftover temporary file would appear as an extra name.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The value a control holds, as text, by its class ("" for other windows),
// to compare two panels control by control.
std::string valueOf(wxWindow& window) {
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart, so equal text means equal
    // values.
    out.precision(17);
    // The casts are tried in turn and the first class that fits writes the text. The word in front
    // keeps controls of different classes from comparing equal when their numbers agree.
    if (auto* choice = dynamic_cast<wxChoice*>(&window)) {
        out << "choice " << choice->GetSelection();
    } else if (auto* box = dynamic_cast<wxCheckBox*>(&window)) {
        out << "check " << box->GetValue();
    } else if (auto* whole = dynamic_cast<wxSpinCtrl*>(&window)) {
        out << "integer spin " << whole->GetValue();
    } else if (auto* real = dynamic_cast<wxSpinCtrlDouble*>(&window)) {
        out << "spin " << real->GetValue();
    } else if (auto* knob = dynamic_cast<wxtyColorKnob*>(&window)) {
        out << "knob " << knob->GetValue();
    } else if (auto* slider = dynamic_cast<wxSlider*>(&window)) {
        out << "slider " << slider->GetValue();
    }
    return out.str();
}

// Moves a control to another value inside its range, without an event.
void moveAway(wxWindow& window) {
    if (auto* choice = dynamic_cast<wxChoice*>(&window)) {
        const int count = static_cast<int>(choice->GetCount());
        // Steps to the next item and wraps at the end. With no selection (-1) this gives item 0. A
        // choice with a single item stays where it is, and an empty one is given no selection.
        choice->SetSelection(count > 0 ? (choice->GetSelection() + 1) % count : wxNOT_FOUND);
    } else if (auto* box = dynamic_cast<wxCheckBox*>(&window)) {
        box->SetValue(!box->GetValue());
    } else if (auto* whole = dynamic_cast<wxSpinCtrl*>(&window)) {
        // About a third of the way up, plus one: a range of 0 to 30 gives 11.
        whole->SetValue(whole->GetMin() + (whole->GetMax() - whole->GetMin()) / 3 + 1);
    } else if (auto* real = dynamic_cast<wxSpinCtrlDouble*>(&window)) {
        real->SetValue(real->GetMin() + (real->GetMax() - real->GetMin()) * 0.37);
    } else if (auto* knob = dynamic_cast<wxtyColorKnob*>(&window)) {
        // 200, or 100.5 when the knob is already there, so the value changes wherever the knob
        // stood. Both lie below the off state at 255.
        knob->SetValue(knob->GetValue() == 200 ? 100.5 : 200);
    } else if (auto* slider = dynamic_cast<wxSlider*>(&window)) {
        // Five above the middle, so that a slider resting at its centre moves as well.
        slider->SetValue((slider->GetMin() + slider->GetMax()) / 2 + 5);
    }
}

// Collects what the toolkit's log is told while it lives.
class LogCapture : public wxLog {
public:
    // SetActiveTarget hands back the target it replaces without deleting it, and the destructor
    // restores it. Messages logged in between reach this object alone.
    LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }

    // Goes away with the capture, so a test copies it out before the capture's scope ends.
    std::vector<std::string> messages;

protected:
    // Receives the finished line, which may have a time stamp in front. That is why the tests
    // search a message for a file name instead of comparing all of it.
    void DoLogTextAtLevel(wxLogLevel /*level*/, const wxString& text) override {
        messages.push_back(text.utf8_string());
    }

private:
    wxLog* m_previous;
};

// Counts the change events of the panel's controls (the events their
// handlers are bound to) for as long as `counting` says.
class ChangeEventCounter : public wxEventFilter {
public:
    // A wx event filter is global: it sees the events of every window in the program before their
    // handlers do. The predicate is what narrows the count to the stretch a test cares about.
    explicit ChangeEventCounter(std::function<bool()> counting) : m_counting(std::move(counting)) {
        wxEvtHandler::AddFilter(this);
    }
    ~ChangeEventCounter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        // The event type is tested first, so the predicate runs for change events alone and not
        // for every paint or idle event.
        if ((type == wxEVT_CHOICE || type == wxEVT_CHECKBOX || type == wxEVT_SPINCTRL || type == wxEVT_SPINCTRLDOUBLE ||
             type == wxEVT_COLOR_KNOB_CHANGED || type == wxEVT_SLIDER) &&
            m_counting()) {
            ++count;
        }
        // Event_Skip lets the event go on to its handlers. Any other result would end its
        // processing here and change what is being measured.
        return Event_Skip;
    }

    int count = 0;

private:
    std::function<bool()> m_counting;
};

// The prompter and the panels come from the base fixture. Added here are a private folder for each
// test and helpers that press the panel's buttons with the dialog answers already queued.
class ConfigurationFilesTest : public GroupControlsTest {
protected:
    ConfigurationFilesTest() {
        // mkdtemp writes the unique name over the X's in place, so it needs a writable string of
        // its own and not a literal.
        std::string pattern = (fs::temp_directory_path() / "orvel-ocfg-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
    }
    ~ConfigurationFilesTest() override {
        // With an error code remove_all does not throw, which a destructor must not do.
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    static void click(P& panel, int id) {
        wxWindow* button = panel.FindWindow(id);
        // The assertion leaves click alone; the calling test runs on after a failure here.
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        // The handler runs inside this call, dialogs included, so every answer it will need must
        // be queued beforehand.
        button->GetEventHandler()->ProcessEvent(event);
        // What the button sends goes out on the panel's sender thread.
        panel.WaitForSends();
    }
    void save(P& panel, const fs::path& path) {
        // Queued before the click, since the handler asks for the path while the click is still
        // being processed. An empty path stands for a cancelled dialog.
        m_prompter.answerSaveFile(wxString::FromUTF8(path.string()));
        click(panel, ids::kSave);
    }
    void load(P& panel, const fs::path& path) {
        // Only the path is answered here. A test that expects a message after the dialog queues
        // that answer itself.
        m_prompter.answerOpenFile(wxString::FromUTF8(path.string()));
        click(panel, ids::kLoad);
    }
    // A file under the test's folder holding `content`, loaded.
    void loadText(P& panel, const std::string& content, const char* name = "loaded.ocfg") {
        writeFile(m_folder / name, content);
        load(panel, m_folder / name);
    }
    // What a save of the panel writes now.
    std::string savedText(P& panel) {
        // Goes through the real Save button, so each call adds a request to the prompter and
        // changes the remembered path. The name already has its extension, so replacing the
        // earlier snapshot asks no question.
        save(panel, m_folder / "snapshot.ocfg");
        return contentOf(m_folder / "snapshot.ocfg");
    }

    // A reverb's panel under "Hall L" with "Force on Alg Change" cleared, so
    // a load's send all runs once; the value text and configuration text
    // hold marks that the relabelling clears.
    P* hallPanel(Pedal& reverb) {
        P* panel = panelUnder(reverb, kHallL);
        panel->forceOnAlgChangeCheck->SetValue(false);
        // A mark for the tests to look at: relabelling empties this text, so "stale" still
        // standing means that the panel was not re-arranged.
        panel->configText->ChangeValue("stale");
        return panel;
    }

    // The reports of a load since `from`: the algorithm number to the reverb
    // first, then exactly what a "Force All" right after it sends, `sends`
    // times over.
    void expectRelabelThenSendAll(P& panel, Pedal& reverb, std::size_t from, int algorithm, int sends = 1) {
        // Works on a copy of the reports taken now, so those caused by the button further down
        // stay out of the loaded part.
        const auto all = reverb.sent();
        const std::vector<Bytes> loaded(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.front()[0], 0x7B) << "the algorithm goes to the reverb first";
        EXPECT_EQ(loaded.front()[1], algorithm);
        EXPECT_EQ(panel.configText->GetValue(), "") << "relabelled";

        // The panel itself supplies the expected words: with the controls as the load left them,
        // "Force All" sends what the load should have sent. A caller must therefore not change a
        // control between the load and this check.
        const std::size_t mark = reverb.sent().size();
        click(panel, ids::kForceAll);
        const auto after = reverb.sent();
        const std::vector<Bytes> forced(after.begin() + static_cast<std::ptrdiff_t>(mark), after.end());
        // Without this, a "Force All" that sent nothing would match a load that sent nothing.
        EXPECT_FALSE(forced.empty()) << "send all re-sends the algorithm's controls";
        std::vector<Bytes> expected;
        // Two rounds are expected when the relabelling sends everything as well as the load.
        for (int i = 0; i < sends; ++i) {
            expected.insert(expected.end(), forced.begin(), forced.end());
        }
        // The algorithm report in front is left out, having been checked above. Everything after
        // it must match in content, order and number.
        EXPECT_EQ(std::vector<Bytes>(loaded.begin() + 1, loaded.end()), expected);
    }

    fs::path m_folder;
};

TEST_F(ConfigurationFilesTest, AFreshPanelSavesItsAlgorithmThenEveryNamedControlInCreationOrder) {
    // No device at all: saving does not need a pedal.
    P* panel = panelFor(nullptr);
    const fs::path file = m_folder / "fresh.ocfg";
    save(*panel, file);

    // Fatal, because the request is indexed next. One request also means that a new file name
    // brings no question after the dialog.
    ASSERT_EQ(m_prompter.requests().size(), 1u);
    const ScriptedPrompter::Request& dialog = m_prompter.requests()[0];
    EXPECT_EQ(dialog.kind, ScriptedPrompter::Kind::SaveFile);
    EXPECT_EQ(dialog.message, "Export Configuration to File...");
    EXPECT_EQ(dialog.wildcard, "Oskaran Configurations (*.ocfg)|*.ocfg");
    EXPECT_EQ(dialog.folder, wxGetCwd() + "/") << "nothing remembered yet: the working folder";
    EXPECT_EQ(dialog.value, "");
    EXPECT_NE(dialog.style & orvel::kFileOverwritePrompt, 0);

    const std::string text = contentOf(file);
    // The algorithm choice, then "Common Controls" from its first control:
    // choices by index, knobs and real spins with six decimals, checks as
    // words; "Analog Dry" starts at 255 and Create lowers it to 254.
    const std::string head = "<oskaran_configuration>\n\t<m_program_type>" +
                             std::to_string(panel->m_program_type->GetSelection()) +
                             "</m_program_type>\n"
                             "\t<m_sub_type>0</m_sub_type>\n"
                             "\t<m_time>127.000000</m_time>\n"
                             "\t<m_dlpt_time_warp>2</m_dlpt_time_warp>\n"
                             "\t<m_time_scale>1.000000</m_time_scale>\n"
                             "\t<m_mix>127.000000</m_mix>\n"
                             "\t<m_analog_dry>254.000000</m_analog_dry>\n"
                             "\t<m_kill_dry>true</m_kill_dry>\n"
                             "\t<m_pre_delay>0.000000</m_pre_delay>\n"
                             "\t<m_pre_pd_mix>0.000000</m_pre_pd_mix>\n"
                             "\t<m_post_pd_mix>1.000000</m_post_pd_mix>\n"
                             "\t<m_hf_damping>0.000000</m_hf_damping>\n"
                             "\t<m_hf_damp_coeff>0.650000</m_hf_damp_coeff>\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Lines picked from further down, looked for anywhere in the text. Their order is covered by
    // the walk below.
    for (const char* line : {
             "\t<m_dlpt_ap_input>0.620000</m_dlpt_ap_input>\n",  // 0.618 held at the spin's two decimals
             "\t<m_use_left>false</m_use_left>\n",
             "\t<m_biquad_freq>1000.000000</m_biquad_freq>\n",
             "\t<m_biquad_boost>0.000000</m_biquad_boost>\n",
             "\t<m_pitch_seq_steps>3</m_pitch_seq_steps>\n",  // "8"
             "\t<m_pitch_seq_0>0</m_pitch_seq_0>\n",
             "\t<m_pitch_seq_15>0</m_pitch_seq_15>\n",
             "\t<m_hall_delay_left1>61.000000</m_hall_delay_left1>\n",
             "\t<m_hall_delay_right2>50.000000</m_hall_delay_right2>\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    const std::string tail = "</oskaran_configuration>\n\n";
    // Fatal, because the subtraction on the next line would wrap if the text were shorter than the
    // tail.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << "ends with an empty line";

    // Every other line is one element on its own line, indented by a tab;
    // the names follow the panel's own walk of the scrolled window.
    std::vector<std::string> elements;
    std::istringstream lines(text.substr(0, text.size() - tail.size()));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "<oskaran_configuration>");
    while (std::getline(lines, line)) {
        ASSERT_GT(line.size(), 3u);
        ASSERT_EQ(line.substr(0, 2), "\t<") << line;
        // The name runs from after "<" to the first ">" or "/". In "\t<m_time>127.000000</m_time>"
        // the ">" is at position 8, so 8 - 2 = 6 characters are taken; in "\t<m_time/>" the "/"
        // stops it at the same place.
        const std::string name = line.substr(2, line.find_first_of(">/") - 2);
        const bool empty = line == "\t<" + name + "/>";
        // Opening tag, tab included, and closing tag take name + 3 characters each. The length
        // test of 2 * name + 6 keeps the two from overlapping and the offset below from wrapping.
        const bool valued = line.rfind("\t<" + name + ">", 0) == 0 && line.size() >= 2 * name.size() + 6 &&
                            line.compare(line.size() - name.size() - 3, std::string::npos, "</" + name + ">") == 0;
        EXPECT_TRUE(empty || valued) << line;
        elements.push_back(name);
    }
    wxArrayString walked;
    // Asking for wxWindow, the base of every control, collects the names of all classes.
    P::CollectControlNames(panel->scrolledWindow, walked, wxCLASSINFO(wxWindow));
    // The algorithm choice is put in by hand, as the walk covers just the scrolled window.
    std::vector<std::string> expected{"m_program_type"};
    for (const wxString& name : walked) {
        expected.push_back(name.utf8_string());
    }
    // Compares the whole list, so a control that is missing, doubled or out of order fails.
    EXPECT_EQ(elements, expected);
    // The three extended pages, every row.
    const std::set<std::string> names(elements.begin(), elements.end());
    const std::pair<std::string, int> pages[] = {
        {"m_spring_ex_param_", 55}, {"m_reverse_ex_param_", 66}, {"m_hall_ex_param_", 42}};
    for (const auto& [page, rows] : pages) {
        // Row numbers start at 0, so a page of 55 rows ends at 54 and the name with number 55 must
        // not exist.
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(names.count(page + std::to_string(i)), 1u) << page << i;
        }
        EXPECT_EQ(names.count(page + std::to_string(rows)), 0u) << page << rows;
    }
}

TEST_F(ConfigurationFilesTest, EveryNamedControlComesBackFromItsFile) {
    // Three panels take part: one is moved and saved, one keeps its starting values for
    // comparison, and one is made later to load the file.
    P* source = panelFor(nullptr);
    P* fresh = panelFor(nullptr);
    // Set without an event, so the algorithm's handler does not run and the file simply records
    // the choice.
    source->m_program_type->SetSelection(kHallL);
    wxArrayString names;
    P::CollectControlNames(source->scrolledWindow, names, wxCLASSINFO(wxWindow));
    ASSERT_FALSE(names.empty());
    for (const wxString& name : names) {
        // The controls change without their handlers, so the file has to come from the controls
        // themselves and not from words stored earlier.
        moveAway(*source->scrolledWindow->FindWindow(name));
    }
    save(*source, m_folder / "everything.ocfg");

    // Made after the save with starting values of its own, so a value that matches the source can
    // only have come through the file.
    P* target = panelFor(nullptr);
    load(*target, m_folder / "everything.ocfg");
    EXPECT_EQ(target->m_program_type->GetSelection(), kHallL);
    int moved = 0;
    for (const wxString& name : names) {
        SCOPED_TRACE(name.utf8_string());
        wxWindow* loaded = target->scrolledWindow->FindWindow(name);
        ASSERT_NE(loaded, nullptr);
        const std::string value = valueOf(*source->scrolledWindow->FindWindow(name));
        EXPECT_EQ(valueOf(*loaded), value);
        // Counts the controls that differ from an untouched panel. For the others a load that did
        // nothing would pass the comparison above too.
        moved += value != valueOf(*fresh->scrolledWindow->FindWindow(name)) ? 1 : 0;
    }
    // Single-item choices cannot move; everything else did.
    EXPECT_GT(moved, static_cast<int>(names.size()) * 9 / 10);
}

TEST_F(ConfigurationFilesTest, TheDialogsShareThePathAsChosenAndOnlyASaveAddsTheExtension) {
    P* panel = panelFor(nullptr);
    const fs::path bare = m_folder / "studio";
    // Given no extension, the save adds ".ocfg" to the file it writes, while the remembered path
    // stays as it was typed.
    save(*panel, bare);
    EXPECT_TRUE(fs::exists(m_folder / "studio.ocfg"));
    EXPECT_EQ(panel->lastConfigPath, wxString::FromUTF8(bare.string())) << "remembered without the extension";

    // An empty answer is a cancelled dialog.
    m_prompter.answerOpenFile("");
    click(*panel, ids::kLoad);  // cancelled

    const fs::path notes = m_folder / "notes.txt";
    save(*panel, notes);
    m_prompter.answerSaveFile("");
    click(*panel, ids::kSave);  // cancelled

    EXPECT_EQ(namesIn(m_folder), (std::set<std::string>{"studio.ocfg", "notes.txt"})) << "another extension is kept";
    // No control changed between the two saves, so the files must be equal whatever their
    // extension.
    EXPECT_EQ(contentOf(notes), contentOf(m_folder / "studio.ocfg"));
    EXPECT_EQ(panel->lastConfigPath, wxString::FromUTF8(notes.string())) << "a cancel forgets nothing";

    const auto& asked = m_prompter.requests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1].kind, ScriptedPrompter::Kind::OpenFile);
    EXPECT_EQ(asked[1].message, "Import Configuration from File...");
    EXPECT_EQ(asked[1].wildcard, "Oskaran Configurations (*.ocfg)|*.ocfg");
    EXPECT_EQ(asked[1].value, "");
    // One entry for each dialog, in order: the first save has nothing remembered; the load and the
    // save after it both start from "studio", as a load was cancelled in between for the latter
    // only after opening there; the last save starts from "notes.txt".
    const std::vector<wxString> folders = {wxGetCwd() + "/", wxString::FromUTF8(bare.string()),
                                           wxString::FromUTF8(bare.string()), wxString::FromUTF8(notes.string())};
    for (std::size_t i = 0; i < folders.size(); ++i) {
        EXPECT_EQ(asked[i].folder, folders[i]) << "dialog " << i;
    }
}

// The dialog asked about the name as typed; the file the extension completes
// it to is asked about before it is replaced.
TEST_F(ConfigurationFilesTest, AnExistingFileANameWithoutExtensionStandsForIsReplacedOnlyAfterAYes) {
    P* panel = panelFor(nullptr);
    const fs::path target = m_folder / "studio.ocfg";
    writeFile(target, "old configuration\n");

    // Answers the question about the completed name. The typed name "studio" does not exist, so
    // the question can only concern "studio.ocfg".
    m_prompter.answerMessage(wxNO);
    save(*panel, m_folder / "studio");
    ASSERT_EQ(m_prompter.requests().size(), 2u);
    const ScriptedPrompter::Request& question = m_prompter.requests()[1];
    EXPECT_EQ(question.kind, ScriptedPrompter::Kind::Message);
    EXPECT_EQ(question.message, "A file named \"studio.ocfg\" already exists. Do you want to replace it?");
    EXPECT_EQ(question.caption, "Export Configuration to File...");
    EXPECT_EQ(contentOf(target), "old configuration\n");
    // Checked before savedText is used, as that adds a snapshot file to the same folder.
    EXPECT_EQ(namesIn(m_folder), std::set<std::string>{"studio.ocfg"}) << "nothing written";

    m_prompter.answerMessage(wxYES);
    save(*panel, m_folder / "studio");
    // The snapshot goes to a different file, so taking it does not touch the one under test.
    EXPECT_EQ(contentOf(target), savedText(*panel));
}

TEST_F(ConfigurationFilesTest, OnlyANameWithAnExtensionIsLoaded) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanel(reverb);
    const std::string file = "<oskaran_configuration>\n\t<m_time>40.000000</m_time>\n</oskaran_configuration>\n\n";

    m_prompter.answerMessage(wxOK);
    // Counted after the panel is set up, so only reports caused by the load would show.
    const std::size_t from = reverb.sent().size();
    loadText(*panel, file, "plain");
    // The open dialog comes first and the refusal second.
    ASSERT_EQ(m_prompter.requests().size(), 2u);
    const ScriptedPrompter::Request& refusal = m_prompter.requests()[1];
    EXPECT_EQ(refusal.kind, ScriptedPrompter::Kind::Message);
    EXPECT_EQ(refusal.message, kInvalidFile);
    EXPECT_EQ(refusal.caption, "File Error");
    EXPECT_EQ(refusal.style, wxOK | wxCENTRE);
    // 127 is the starting value; the file holds 40.
    EXPECT_EQ(panel->m_time->GetValue(), 127) << "the file is not read";
    EXPECT_EQ(reverb.sent().size(), from);
    // The path is remembered as soon as it is chosen, even when the file is then refused.
    EXPECT_EQ(panel->lastConfigPath, wxString::FromUTF8((m_folder / "plain").string()));

    loadText(*panel, file, "plain.xml");
    EXPECT_EQ(panel->m_time->GetValue(), 40) << "any extension will do";
}

TEST_F(ConfigurationFilesTest, AFileThatCannotBeOpenedIsLoggedAndChangesNothing) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanel(reverb);
    const std::size_t from = reverb.sent().size();
    std::vector<std::string> logged;
    {
        // Takes the place of the log target for the load alone, so the line cannot end up in a log
        // window or on the console.
        LogCapture log;
        load(*panel, m_folder / "missing.ocfg");
        // Makes the log pass on anything it still holds back before the messages are copied.
        wxLog::FlushActive();
        logged = log.messages;
    }
    // One line for the failure, not one from each layer that notices it.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("missing.ocfg"), std::string::npos) << logged[0];
    EXPECT_EQ(m_prompter.requests().size(), 1u) << "the dialog only";
    EXPECT_EQ(reverb.sent().size(), from);
    // The load stopped before re-arranging the panel.
    EXPECT_EQ(panel->configText->GetValue(), "stale");
}

// Each document is loaded on the same reverb panel under "Hall L": the
// controls it names change as the text says, and the panel is relabelled and
// sent once.
TEST_F(ConfigurationFilesTest, ElementsSetTheirControlsByClassAndTheRestIsSkipped) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanel(reverb);
    // `before` puts the control in a state the load must change, `elements` is placed between the
    // root tags, and `check` looks at the result before anything else touches the panel.
    struct Case {
        const char* what;
        std::function<void(P&)> before;
        const char* elements;
        std::function<void(P&)> check;
    };
    const auto none = [](P&) {};
    // All cases run on the same panel, so a value set by one is still there in the next. A case
    // sets its own starting value where an unchanged control could pass by chance.
    const std::vector<Case> cases = {
        {"letters read as 0", [](P& p) { p.m_time->SetValue(100); }, "<m_time>abc</m_time>",
         [](P& p) { EXPECT_EQ(p.m_time->GetValue(), 0); }},
        {"digits then letters give the digits", none, "<m_time>12abc</m_time>",
         [](P& p) { EXPECT_EQ(p.m_time->GetValue(), 12); }},
        {"leading blanks", none, "<m_time>  33.5</m_time>", [](P& p) { EXPECT_EQ(p.m_time->GetValue(), 33.5); }},
        {"only exactly true checks", [](P& p) { p.m_kill_dry->SetValue(true); }, "<m_kill_dry>True</m_kill_dry>",
         [](P& p) { EXPECT_FALSE(p.m_kill_dry->GetValue()); }},
        {"true checks", none, "<m_use_left>true</m_use_left>", [](P& p) { EXPECT_TRUE(p.m_use_left->GetValue()); }},
        {"an unknown element is skipped and the next applies", none,
         "<m_no_such_control>5</m_no_such_control><m_mix>40</m_mix>", [](P& p) { EXPECT_EQ(p.m_mix->GetValue(), 40); }},
        {"nan in a knob reads as 0", none, "<m_mix>nan</m_mix><m_output>-inf</m_output>",
         [](P& p) {
             // Text that reads as a number but not as a finite one must not reach a knob, where no
             // position stands for it.
             EXPECT_EQ(p.m_mix->GetValue(), 0);
             EXPECT_EQ(p.m_output->GetValue(), 0);
         }},
        {"inf in a spin reads as 0", none, "<m_time_scale>inf</m_time_scale>",
         [](P& p) { EXPECT_EQ(p.m_time_scale->GetValue(), 0); }},
        {"a spin's decimals", none, "<m_time_scale>1.25</m_time_scale>",
         [](P& p) { EXPECT_EQ(p.m_time_scale->GetValue(), 1.25); }},
        {"a knob's off state and its top", none, "<m_mix>255</m_mix><m_output>300</m_output>",
         [](P& p) {
             // 255 is kept because it is the off state. 300 is held at 254, the top of the range,
             // and does not turn into "off".
             EXPECT_EQ(p.m_mix->GetValue(), 255);
             EXPECT_EQ(p.m_output->GetValue(), 254);
         }},
        {"a choice by index; one it lacks leaves no selection", none,
         "<m_dlpt_time_warp>4</m_dlpt_time_warp><m_phase_mode>9</m_phase_mode>",
         [](P& p) {
             // Index 4 exists in this choice. Index 9 does not exist in the other one, and the
             // result is no selection rather than the nearest item.
             EXPECT_EQ(p.m_dlpt_time_warp->GetSelection(), 4);
             EXPECT_EQ(p.m_phase_mode->GetSelection(), wxNOT_FOUND);
         }},
        {"a sequencer slider", none, "<m_pitch_seq_3>-7</m_pitch_seq_3>",
         [](P& p) { EXPECT_EQ(p.m_pitch_seq[3]->GetValue(), -7); }},
        {"a window of another class is left alone", none, "<t_seq_3_label>5</t_seq_3_label><m_mix>41</m_mix>",
         [](P& p) {
             // The label has a name and is found by it, but its class holds no value, so its text
             // stays and the element after it still applies.
             EXPECT_EQ(p.t_seq_label[3]->GetLabel(), "1");
             EXPECT_EQ(p.m_mix->GetValue(), 41);
         }},
        {"an entity in a value", none, "<m_time>&#52;5</m_time>", [](P& p) { EXPECT_EQ(p.m_time->GetValue(), 45); }},
        {"an empty element reads as 0", none, "<m_time/>", [](P& p) { EXPECT_EQ(p.m_time->GetValue(), 0); }},
        {"the root alone still relabels and sends", none, "", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before(*panel);
        // Renewed for each case, since the load of the case before cleared it.
        panel->configText->ChangeValue("stale");
        const std::size_t from = reverb.sent().size();
        loadText(*panel, std::string("<oskaran_configuration>") + c.elements + "</oskaran_configuration>");
        // The values are checked first, then the reports, because the second check presses "Force
        // All".
        c.check(*panel);
        // No case names the algorithm, so the load must leave the selection as it was and still
        // report it to the reverb.
        EXPECT_EQ(panel->m_program_type->GetSelection(), kHallL);
        expectRelabelThenSendAll(*panel, reverb, from, kHallL);
    }

    // Kept for last because it leaves "Hall L", which every case above relies on.
    SCOPED_TRACE("the algorithm from the file");
    const std::size_t from = reverb.sent().size();
    loadText(*panel, "<oskaran_configuration><m_program_type>10</m_program_type></oskaran_configuration>");
    EXPECT_EQ(panel->m_program_type->GetSelection(), 10);
    expectRelabelThenSendAll(*panel, reverb, from, 10);
}

TEST_F(ConfigurationFilesTest, ADocumentWithAnotherRootChangesAndSendsNothing) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanel(reverb);
    // A real turn, so the buffer holds a word stored by a handler and the comparison below covers
    // more than untouched bytes. Its report goes out before the count is taken.
    turn(*panel->m_time, 100);
    const std::vector<std::uint8_t> buffer(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    const std::size_t from = reverb.sent().size();

    // Well-formed XML whose elements name real controls: the name of the root alone decides that
    // they are ignored.
    loadText(*panel,
             "<oskaran_settings><m_time>3</m_time><m_program_type>2</m_program_type></oskaran_settings>\n"
             "<!-- a root in capitals is another root too -->\n");
    loadText(*panel, "<OSKARAN_CONFIGURATION><m_time>3</m_time></OSKARAN_CONFIGURATION>");

    EXPECT_EQ(panel->m_time->GetValue(), 100);
    EXPECT_EQ(panel->m_program_type->GetSelection(), kHallL);
    EXPECT_EQ(reverb.sent().size(), from);
    EXPECT_EQ(panel->configText->GetValue(), "stale") << "not relabelled";
    // The form with both ends also fails when the buffer has changed its length, as it would if it
    // had been created anew.
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), panel->configBuffer.bytes().begin(),
                           panel->configBuffer.bytes().end()));
    EXPECT_EQ(m_prompter.requests().size(), 2u) << "the two dialogs, no message";
}

TEST_F(ConfigurationFilesTest, ALoadRunsNoHandlerThenSendsEverythingOnce) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanel(reverb);
    // Controls of several classes, so the check that no handler runs covers more than one kind of
    // change event.
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             panel->m_time, panel->m_kill_dry, panel->m_dlpt_time_warp, panel->m_time_scale, panel->m_pitch_seq[2],
             panel->m_hall_delay_left1, panel->FindWindow("m_hall_ex_param_0"),
             panel->FindWindow("m_spring_ex_param_0")}) {
        ASSERT_NE(control, nullptr);
        moveAway(*control);
    }
    // The moved state, to be loaded again later once the controls are back at their starting
    // values.
    const fs::path file = m_folder / "hall.ocfg";
    save(*panel, file);
    const std::string saved = contentOf(file);
    // Back to where they were, so the load has something to change.
    P* fresh = panelFor(nullptr);
    for (const char* name : {"m_time", "m_kill_dry", "m_dlpt_time_warp", "m_time_scale", "m_pitch_seq_2",
                             "m_hall_delay_left1", "m_hall_ex_param_0", "m_spring_ex_param_0"}) {
        // Makes sure that every chosen control really differs from its starting value; otherwise
        // the load would have nothing to change and no event to raise.
        ASSERT_NE(valueOf(*panel->FindWindow(name)), valueOf(*fresh->FindWindow(name))) << name;
    }
    // The same algorithm as the panel under test, so loading this file changes the controls and
    // leaves the algorithm alone.
    fresh->m_program_type->SetSelection(kHallL);
    save(*fresh, m_folder / "fresh.ocfg");
    load(*panel, m_folder / "fresh.ocfg");

    // Taken after the load that put the controls back, so its reports are not counted.
    std::size_t from = reverb.sent().size();
    // Events until the panel is re-arranged for the algorithm (which clears
    // the configuration text): the ones the values' setting would raise.
    // The reverb hears of the load only once its handlers have run.
    panel->configText->ChangeValue("stale");
    // Counting stops by itself when the text is cleared, so events raised by the re-arranging do
    // not count as handlers run by the load.
    ChangeEventCounter whileApplying([&] { return panel->configText->GetValue() == "stale"; });
    // The same count afterwards means that none of the load's reports was written from the GUI
    // thread, where a slow write would hold up the window.
    const std::uint64_t fromGuiThread = reverb.transport().guiThreadReportCount();
    load(*panel, file);
    EXPECT_EQ(whileApplying.count, 0);
    EXPECT_EQ(reverb.transport().guiThreadReportCount(), fromGuiThread) << "the load writes from a worker";
    // Saving sends nothing, so it may stand between the load and the comparison of its reports.
    EXPECT_EQ(savedText(*panel), saved);
    expectRelabelThenSendAll(*panel, reverb, from, kHallL);

    // With "Force on Alg Change" ticked the relabelling sends everything too,
    // and the load's own send all follows it.
    panel->forceOnAlgChangeCheck->SetValue(true);
    from = reverb.sent().size();
    load(*panel, file);
    expectRelabelThenSendAll(*panel, reverb, from, kHallL, 2);
}

// Files that are not the panel's: each shows the "File Error" message and
// leaves the controls, the buffer and the reverb alone.
TEST_F(ConfigurationFilesTest, DamagedOversizedAndForeignFilesChangeAndSendNothing) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanel(reverb);
    turn(*panel->m_time, 100);
    // Saved while the time knob is at 100. Half of this text serves as the truncated file, so
    // applying the part that can still be read would show as a time of 100.
    const std::string good = savedText(*panel);

    std::string nested = "<oskaran_configuration>";
    // Properly closed XML, refused for its depth alone.
    for (int i = 0; i < 40; ++i) {
        nested += "<m_time>";
    }
    nested += "3";
    for (int i = 0; i < 40; ++i) {
        nested += "</m_time>";
    }
    nested += "</oskaran_configuration>";
    std::string large = "<oskaran_configuration>\n";
    // Valid elements repeated until the text reaches 2 * 1024 * 1024 = 2097152 bytes, so its size
    // is the only thing wrong with it.
    while (large.size() < 2 * 1024 * 1024) {
        large += "\t<m_time>3.000000</m_time>\n";
    }
    large += "</oskaran_configuration>\n\n";
    const char pngHead[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    // The bytes contain NULs, where a plain C string would end, so the length is passed along. The
    // minus one drops the terminator the compiler adds.
    const std::string png(pngHead, sizeof pngHead - 1);
    std::string bytes;
    // Every byte value except 0, which has a case of its own because text functions may stop at
    // it.
    for (int i = 1; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    const std::pair<const char*, std::string> files[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"root never closed", "<oskaran_configuration><m_time>3.000000</m_time>"},
        {"empty", ""},
        {"blanks only", " \n\t\n"},
        {"image", png},
        {"binary from a NUL on", std::string("\0\0\0\x01\x02 binary", 12)},
        {"binary", bytes},
        {"not XML", "m_time=3\n"},
        {"nested 40 deep", nested},
        {"2 MiB", large},
    };
    // Moved away from the 100 of the saved text and from the 3 of the made-up files, so a value
    // taken from either would be seen.
    turn(*panel->m_time, 90);
    const std::vector<std::uint8_t> buffer(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    for (const auto& [what, content] : files) {
        SCOPED_TRACE(what);
        const std::size_t asked = m_prompter.requests().size();
        const std::size_t from = reverb.sent().size();
        // The answer for the error message. loadText queues the one for the open dialog.
        m_prompter.answerMessage(wxOK);
        loadText(*panel, content);
        // Two more requests for each file: the dialog and one message.
        ASSERT_EQ(m_prompter.requests().size(), asked + 2);
        EXPECT_EQ(m_prompter.requests().back().message, kInvalidFile);
        EXPECT_EQ(m_prompter.requests().back().caption, "File Error");
        EXPECT_EQ(panel->m_time->GetValue(), 90);
        EXPECT_EQ(reverb.sent().size(), from);
        // The mark is not renewed in the loop, so a relabelling by any file so far would still be
        // visible here.
        EXPECT_EQ(panel->configText->GetValue(), "stale");
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), panel->configBuffer.bytes().begin(),
                               panel->configBuffer.bytes().end()));
    }
}

TEST_F(ConfigurationFilesTest, ASaveThatCannotBeWrittenKeepsTheOlderFileAndLogsWhy) {
    P* panel = panelFor(nullptr);
    const fs::path folder = m_folder / "locked";
    // A folder of its own, so that taking away write permission does not get in the way of the
    // rest of the test's files.
    fs::create_directory(folder);
    const fs::path target = folder / "kept.ocfg";
    writeFile(target, "old configuration\n");
    // Without write permission on the folder no file can be created in it or renamed over the old
    // one.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // The folder's mode does not stop the superuser: a file-size limit then
    // fails the write part-way, as a full disk would.
    const bool superuser = ::geteuid() == 0;
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, and that is what the save has to
    // handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    if (superuser) {
        // Starts from the current limits and lowers the soft one only. The hard limit stays, so
        // the old value can be set again afterwards.
        rlimit small = saved;
        // Far less than a saved panel needs, yet enough for some bytes to be written before the
        // failure. The limit holds for the whole process, so it is lifted right after the save.
        small.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    std::vector<std::string> logged;
    {
        LogCapture log;
        save(*panel, target);
        wxLog::FlushActive();
        // Copied while the capture still exists. Its scope ends before the limits go back, and the
        // checks come after that.
        logged = log.messages;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler, the size limit and the folder's mode are put back before any check, so a failed
    // check cannot leave them behind and the fixture can delete the folder.
    std::signal(SIGXFSZ, oldHandler);
    ::chmod(folder.c_str(), 0755);

    EXPECT_EQ(contentOf(target), "old configuration\n");
    // A save that had left its half-written file would show a second name.
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"kept.ocfg"}) << "no temporary file is left";
    ASSERT_EQ(logged.size(), 1u);
    // The log line names the file the user chose, so it can be understood without the dialog.
    EXPECT_NE(logged[0].find("kept.ocfg"), std::string::npos) << logged[0];
    EXPECT_EQ(m_prompter.requests().size(), 1u) << "the dialog only: no message of the panel's own";
}

TEST_F(ConfigurationFilesTest, NumbersKeepTheirPointUnderADecimalCommaLocale) {
    P* panel = panelFor(nullptr);
    // Values with a fraction, since a whole number would read the same however the point is
    // treated.
    panel->m_time_scale->SetValue(1.25);
    panel->m_mix->SetValue(100.5);
    // The text to compare with later, taken before the locale changes.
    const std::string inC = savedText(*panel);
    ASSERT_NE(inC.find("<m_time_scale>1.250000</m_time_scale>"), std::string::npos);
    ASSERT_NE(inC.find("<m_mix>100.500000</m_mix>"), std::string::npos);

    // The checks above have already run by now; only the locale part is skipped.
    if (!wxLocale::IsAvailable(wxLANGUAGE_GERMAN)) {
        GTEST_SKIP() << "no German locale on this machine (tools/setup.sh test generates de_DE.UTF-8)";
    }
    // Copied into a string at once, because a later setlocale call may overwrite the text it
    // returned.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    {
        wxLocale german(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
        // Set explicitly for the C functions. The next line confirms that the comma is in force;
        // without it the rest would pass and prove nothing.
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");

        // This save also writes snapshot.ocfg under the German locale, and that is the file loaded
        // below, so writing and reading are both tried with the comma.
        EXPECT_EQ(savedText(*panel), inC) << "the same file in every locale";
        // Both controls are moved off the saved values. Reading that stopped at the point would
        // give 1 and 100 instead of 1.25 and 100.5.
        panel->m_time_scale->SetValue(0.5);
        panel->m_mix->SetValue(3);
        load(*panel, m_folder / "snapshot.ocfg");
        EXPECT_EQ(panel->m_time_scale->GetValue(), 1.25);
        EXPECT_EQ(panel->m_mix->GetValue(), 100.5);
    }
    // Put back after the wxLocale object is gone, so that its own restoring cannot undo this and
    // later tests see the usual point.
    std::setlocale(LC_NUMERIC, numeric.c_str());
}

}  // namespace
