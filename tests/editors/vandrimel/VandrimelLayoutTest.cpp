// The Vandrimel-line page as construction leaves it, for every member of the
// line: every window of the rows against one table per model (ids in
// creation order, classes, captions, colours, ranges, start values, tips,
// help texts, lists and selections), the same table under a translation
// catalogue, the sizer outline with every placement (one knob row of six or
// five over four, the noise gate of the 21-byte members, the control row's
// border), the spins' set-up, the kept members, the collapsed pane and the
// unused id.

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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

using Rows = std::vector<ExpectedWindow>;
using Translate = std::function<wxString(const char*)>;

// Help texts live in the help provider; the application installs one.
struct HelpProvider {
    // Set hands back the provider installed before and leaves it to the caller, hence the delete;
    // the new one then belongs to the toolkit. Help texts set while no provider is installed are
    // dropped, so this object has to exist before the editor is built.
    HelpProvider() { delete wxHelpProvider::Set(new wxSimpleHelpProvider); }
    // Takes out whichever provider is installed at that moment and frees it. The one that was
    // replaced at construction is gone by then, so none is installed afterwards.
    ~HelpProvider() { delete wxHelpProvider::Set(nullptr); }
    HelpProvider(const HelpProvider&) = delete;
    HelpProvider& operator=(const HelpProvider&) = delete;
};

// A binary message catalogue in memory, enough for the toolkit's loader.
class MemoryCatalogue : public wxTranslationsLoader {
public:
    explicit MemoryCatalogue(std::map<std::string, std::string> entries) : m_entries(std::move(entries)) {
        // The header entry of a gettext catalogue, from which the loader learns that the texts are
        // UTF-8. It counts as an entry like the others: a catalogue of two texts is written with n
        // = 3.
        m_entries[""] = "Content-Type: text/plain; charset=UTF-8\n";
    }
    // Builds a gettext .mo image in memory: seven header words, the table of originals, the table
    // of translations, then the strings. Languages other than "de" get null, which tells the
    // toolkit there is no catalogue. The returned object belongs to the caller.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override {
        if (lang != "de") {
            return nullptr;
        }
        const auto n = static_cast<std::uint32_t>(m_entries.size());
        // The header is seven 32-bit words, 28 bytes, and a table entry is two words, 8 bytes.
        // With n = 3 the originals start at 28, the translations at 52 and the strings at 76.
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * n;
        const std::uint32_t text = translations + 8 * n;
        // In order: the format's magic number, revision 0, the entry count, the offsets of both
        // tables, a hash table of size 0 and the offset where it would stand. The words go out in
        // the machine's own byte order, which a reader recognises from the magic number.
        const std::vector<std::uint32_t> header = {0x950412de, 0, n, originals, translations, 0, text};
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> second;
        std::string strings;
        // Records length and file offset before appending, since the offset is the size gathered
        // so far. The length leaves out the closing zero byte, though the byte is stored. With
        // text at 76 and 10 bytes gathered, "Mid" gets length 3 and offset 86, and the next string
        // starts at 90.
        auto addString = [&](const std::string& s, std::vector<std::uint32_t>& table) {
            table.push_back(static_cast<std::uint32_t>(s.size()));
            table.push_back(text + static_cast<std::uint32_t>(strings.size()));
            strings += s;
            strings += '\0';
        };
        for (const auto& entry : m_entries) {
            addString(entry.first, first);
        }
        // The second pass walks the same map in the same order, so entry i of this table is the
        // translation of entry i of the first. One mixed loop would also work for the tables, but
        // neither table may skip an entry the other has.
        for (const auto& entry : m_entries) {
            addString(entry.second, second);
        }
        wxMemoryBuffer data;
        auto append = [&](const std::vector<std::uint32_t>& words) {
            data.AppendData(words.data(), words.size() * sizeof(std::uint32_t));
        };
        // The order of these four appends has to agree with the offsets worked out above; moving
        // one makes the header point into the wrong part.
        append(header);
        append(first);
        append(second);
        data.AppendData(strings.data(), strings.size());
        // The buffer merely points at the bytes, which stay owned by the local `data`. That
        // suffices because CreateFromData copies the strings into the catalogue's own table before
        // it returns.
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(static_cast<const char*>(data.GetData()), data.GetDataLen()), domain);
    }
    // The toolkit matches the wanted language against this list when a catalogue is added, so "de"
    // has to appear here as well as in LoadCatalog.
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.Add("de");
        return languages;
    }

private:
    std::map<std::string, std::string> m_entries;
};

// Installs the German catalogue as the program's translations while it lives. An editor looks its
// texts up as it is built, so the object must be made first.
class ScopedCatalogue {
public:
    explicit ScopedCatalogue(std::map<std::string, std::string> entries) {
        auto* translations = new wxTranslations;
        // Loader and language are set before AddCatalog, which uses both to find and load the
        // domain. The translations object owns its loader, and Set in turn gives the toolkit
        // ownership of the translations object.
        translations->SetLoader(new MemoryCatalogue(std::move(entries)));
        translations->SetLanguage("de");
        translations->AddCatalog("orvel");
        wxTranslations::Set(translations);
    }
    // Setting null deletes the installed object together with its loader and catalogues, so later
    // tests see untranslated texts again.
    ~ScopedCatalogue() { wxTranslations::Set(nullptr); }
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;
};

// The pane's label as shown. The toolkit's GTK pane reports no label of its
// own, so ask the expander it is made of.
wxString paneLabel(const wxCollapsiblePane& pane) {
    using GetLabel = const char* (*)(void*);
    // Looks for the function among the libraries already loaded, so the test needs neither GTK's
    // headers nor a link to it. Where the function is not found, the toolkit's own GetLabel
    // answers instead.
    auto get = reinterpret_cast<GetLabel>(dlsym(RTLD_DEFAULT, "gtk_expander_get_label"));
    if (get == nullptr) {
        return pane.GetLabel();
    }
    // The returned text belongs to the expander and must not be freed; it is copied into the
    // wxString at once. Null, an expander without a label, becomes an empty string.
    const char* text = get(pane.GetHandle());
    return text != nullptr ? wxString::FromUTF8(text) : wxString();
}

// What sets the pages apart, written from the models' descriptions: the
// lists, the knobs in layout order and how many stand in the first row, the
// noise gate of the 21-byte members, the control row's border and the
// advanced pane's first row.
struct ModelPage {
    int model;
    // Ids count up from here: the effect choice is base + 1 and the knobs start at base + 2, so
    // the 220's are 22001 and 22002 onwards.
    int base;  // the first control id minus one
    // The choices before the pane are reached by counting back from this: target at pane - 1, mode
    // at pane - 2, gate at pane - 3 where there is one. With six knobs at 2 to 7 the gate is 8 and
    // the pane 11; with nine at 2 to 10 the mode is 11 and the pane 13.
    int pane;  // the advanced pane's id minus the base; the next id is unused
    wxColour knobColour;
    std::span<const char* const> effects;
    std::span<const char* const> knobs;
    // Equal to the number of knobs when there is a single row; smaller when a second row takes the
    // rest, as 5 of 9 leaves 4.
    std::size_t firstRowKnobs;
    bool gate;
    // Kept apart from `gate` because the two do not go together in every model: the 221 has the
    // gate but not the left border.
    bool controlRowLeftBorder;
    std::span<const char* const> targets;
    const char* optionCaption;
    std::span<const char* const> options;
};

// Every text the pages show, as the pedals name them; list entries keep
// their trailing blanks.
const char* const kGates[] = {"Off", "Low", "Med", "High"};
const char* const kModes[] = {"Off", "Expression", "Trelmo"};
const char* const kAxes[] = {"X", "Y"};
const char* const kPresets[] = {"1", "2"};
const char* const kToneShapes[] = {"Treble", "Mid", "Bass"};

const char* const kPirrowEffects[] = {
    "Multi-Band Normal 0",   "Multi-Band Normal 1",     "Multi-Band Normal 2",     "Multi-Band Normal 3",
    "Multi-Band Foldback 4", "Multi-Band Foldback 5",   "Multi-Band Foldback 6",   "Multi-Band Foldback 7",
    "Multi-Band Foldback 8", "Multi-Band Foldback 9",   "Multi-Band Octave 10",    "Multi-Band Octave 11",
    "Multi-Band Octave 12",  "Multi-Band Octave 13",    "Multi-Band Octave 14",    "Single-Band Normal 15",
    "Single-Band Normal 16", "Single-Band Foldback 17", "Single-Band Foldback 18", "Single-Band Foldback 19",
    "Single-Band Octave 20", "Single-Band Octave 21",   "Single-Band Octave 22",   "Clean Boost w/EQ"};
// Screen order, which is not the order of the settings block: the preset keys put sustain in byte
// 0 and drive in byte 1, while Drive stands first here and takes id base + 2.
const char* const kPirrowKnobs[] = {"Drive", "Sustain", "Output", "Treble", "Mid", "Bass"};
const char* const kPirrowBassKnobs[] = {"Drive", "Mix", "Output", "Treble", "Mid", "Bass"};
// The 221 too lists "Sustain", a knob only the 220 has.
const char* const kPirrowTargets[] = {"Morph", "Sustain", "Drive", "Treble", "Mid", "Bass", "Output"};

// The 223's filters; the 224's differ only in entry 10, without its blanks.
const char* const kCavellFilters[] = {"2-Pole Low Pass",
                                      "6-Pole Low Pass ",
                                      "4-Pole Low Pass Filter ",
                                      "4-Pole Low Pass Offset Peaks ",
                                      "Two Parallel Low Pass ",
                                      "Peak > 4-Pole Low Pass ",
                                      "Three Parallel Low Pass  ",
                                      "4-Pole Low Pass > Peak  ",
                                      "Notch > Low Pass",
                                      "Peak > Notch > 2-Pole Low Pass ",
                                      "Single Peak  ",
                                      "Band Pass  ",
                                      "Low Pass > Two Peaks ",
                                      "Peak > Notch > Peak  ",
                                      "Triple Peak A ",
                                      "Notch > Peak > Notch  ",
                                      "Triple Peak B ",
                                      "Triple Peak D ",
                                      "Triple Peak C ",
                                      "Single Notch  ",
                                      "Dual Notch  ",
                                      "Dual Notch > 2-Pole Low Pass ",
                                      "Triple Notch  ",
                                      "High Pass"};
const char* const kWendricFilters[] = {"2-Pole Low Pass",
                                       "6-Pole Low Pass ",
                                       "4-Pole Low Pass Filter ",
                                       "4-Pole Low Pass Offset Peaks ",
                                       "Two Parallel Low Pass ",
                                       "Peak > 4-Pole Low Pass ",
                                       "Three Parallel Low Pass  ",
                                       "4-Pole Low Pass > Peak  ",
                                       "Notch > Low Pass",
                                       "Peak > Notch > 2-Pole Low Pass ",
                                       "Single Peak",
                                       "Band Pass  ",
                                       "Low Pass > Two Peaks ",
                                       "Peak > Notch > Peak  ",
                                       "Triple Peak A ",
                                       "Notch > Peak > Notch  ",
                                       "Triple Peak B ",
                                       "Triple Peak D ",
                                       "Triple Peak C ",
                                       "Single Notch  ",
                                       "Dual Notch  ",
                                       "Dual Notch > 2-Pole Low Pass ",
                                       "Triple Notch  ",
                                       "High Pass"};
const char* const kCavellKnobs[] = {"Depth", "Speed",  "Frequency", "Resonance", "Mod Source",
                                    "Mix",   "Volume", "Drive",     "Drive Type"};
const char* const kWendricKnobs[] = {"Depth", "Speed",  "Frequency", "Resonance", "Mod Source",
                                     "Mix",   "Volume", "Drive",     "Tone"};
// The 223 too lists "Tone", a knob only the 224 has.
const char* const kFilterTargets[] = {
    "Direct Modulation", "Depth", "Mod Source", "Frequency", "Resonance", "Mix", "Volume", "Drive", "Tone", "Speed"};
const char* const kCavellOptions[] = {"Frequency", "Resonance", "Mix", "Volume", "Drive", "Drive Type"};

const char* const kOrsoloReverbs[] = {"Room",    "Club",     "Stage",    "Arena",   "E-Dome",    "Plate 1",
                                      "Plate 2", "Spring 1", "Spring 2", "Modverb", "Metal Box", "Echo"};
const char* const kOrsoloKnobs[] = {"Time",      "Treble", "Mix",       "Pre-Delay", "Output",
                                    "Diffusion", "Bass",   "Mod Depth", "Mod Rate"};
// "Pre-delay" here, "Pre-Delay" on the knob and in the options.
const char* const kOrsoloTargets[] = {"Time", "Pre-delay",        "Output", "Diffusion", "Modulation Rate",
                                      "Bass", "Modulation Depth", "Treble", "Mix",       "Reverb Send"};
// "Rate" and "Depth" are the short forms this list shows; the knobs say "Mod Rate" and "Mod Depth"
// and the targets "Modulation Rate" and "Modulation Depth". The tables compare exact text, so the
// lists cannot share entries.
const char* const kOrsoloOptions[] = {"Pre-Delay", "Output", "Diffusion", "Rate", "Bass", "Depth"};

const char* const kTembraEffects[] = {
    "Dual Chorus", "Quad Chorus", "Classic Chorus/Flanger", "Thru-Zero Flanger", "Shadow Flanger", "Resonator 1",
    "Resonator 2", "Vibe",        "4 Stage Phaser",         "6 Stage Phaser",    "8 Stage Phaser", "12 Stage Phaser"};
const char* const kTembraKnobs[] = {"Depth",  "Speed",     "Delay/Freq", "Feedback", "Mod Source",
                                    "Volume", "Lo-Retain", "Tremolo",    "Mix"};
// Here the names are "Frequency", "Resonance" and "Output", while the knobs are captioned
// "Delay/Freq", "Feedback" and "Volume". Reusing the knob captions would make the comparison fail.
const char* const kTembraTargets[] = {"Direct Modulation", "Depth",   "Mod Source", "Frequency", "Resonance", "Output",
                                      "Lo-Retain",         "Tremolo", "Mix",        "Speed"};
const char* const kTembraOptions[] = {"Frequency", "Resonance", "Volume", "Lo-Retain", "Tremolo", "Mix"};

// One entry holds a ç as its two UTF-8 bytes. Its literal is split after the second byte because
// a, d and e are hex digits and would otherwise be read as part of the escape. This entry is also
// why the texts are converted with FromUTF8.
const char* const kJvtEffects[] = {"Tube Drive",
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
const char* const kJvtKnobs[] = {"Drive", "Voice", "Output", "Treble", "Mid", "Bass"};
const char* const kJvtBassKnobs[] = {"Drive", "Mix", "Output", "Treble", "Mid", "Bass"};
// The 228 too lists "Voice", not its own "Mix".
const char* const kJvtTargets[] = {"Morph", "Drive", "Voice", "Treble", "Mid", "Bass", "Output"};

// The pane number can be checked by counting: 1 effect choice, the knobs, a gate if present, the
// mode, the target, then the pane. For the 220 that is 1 + 6 + 1 + 2 + 1 = 11, for the 223 it is 1
// + 9 + 0 + 2 + 1 = 13. The spans point at the arrays above, which live as long as the program.
const ModelPage kModels[] = {
    {220, 22000, 11, wxColour(128, 255, 255), kPirrowEffects, kPirrowKnobs, 6, true, true, kPirrowTargets,
     "Tone Shape Select", kToneShapes},
    {221, 22100, 11, wxColour(121, 211, 255), kPirrowEffects, kPirrowBassKnobs, 6, true, false, kPirrowTargets,
     "Tone Shape Select", kToneShapes},
    {223, 22300, 13, wxColour(163, 70, 255), kCavellFilters, kCavellKnobs, 5, false, false, kFilterTargets,
     "Option Select", kCavellOptions},
    {224, 22400, 13, wxColour(0, 88, 176), kWendricFilters, kWendricKnobs, 5, false, false, kFilterTargets,
     "Tone Shape Select", kToneShapes},
    {225, 22500, 13, wxColour(0, 202, 0), kOrsoloReverbs, kOrsoloKnobs, 5, false, false, kOrsoloTargets,
     "Tone Shape Select", kOrsoloOptions},
    {226, 22600, 13, wxColour(255, 128, 0), kTembraEffects, kTembraKnobs, 5, false, false, kTembraTargets,
     "Option Select Select", kTembraOptions},
    {227, 22700, 11, wxColour(0, 128, 64), kJvtEffects, kJvtKnobs, 6, true, true, kJvtTargets, "Tone Shape Select",
     kToneShapes},
    {228, 22800, 11, wxColour(0, 64, 128), kJvtEffects, kJvtBassKnobs, 6, true, true, kJvtTargets, "Tone Shape Select",
     kToneShapes},
};

// A failing case names its model.
void PrintTo(const ModelPage& m, std::ostream* os) { *os << m.model; }

// The advanced pane's row `row` (0-8): its control's id minus the base.
int advanced(const ModelPage& m, int row) { return m.pane + 2 + row; }

// Keeps the order of the source list, since `choice` takes the first entry as the expected
// selection.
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

// The selection is read before the list is moved into the row; the other way round it would come
// from an emptied vector. The list needs at least one entry, as front() on an empty one is
// undefined.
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

// Captions inside the advanced pane are of another class than those on the page and carry their
// own colours, so `label` cannot stand in for this.
ExpectedWindow heading(const Translate& tr, const char* text) {
    ExpectedWindow row;
    row.id = wxID_STATIC;
    row.className = "wxtyStatusLabel";
    row.label = tr(text);
    row.foreground = kWhite;
    row.background = kGrey;
    return row;
}

// The class name is the program's own, while the window name is the toolkit's default for such a
// spin; the two are expected to differ.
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
Rows pageRows(const ModelPage& m, const Translate& tr) {
    const int b = m.base;
    // The order of the push_back calls is itself part of the expectation. A control added to the
    // page needs its row at the place where the editor creates it, not at the end.
    Rows rows;
    rows.push_back(label(tr, "Effect Type"));
    rows.push_back(choice(b + 1, listOf(m.effects, tr)));
    for (std::size_t k = 0; k < m.knobs.size(); ++k) {
        ExpectedWindow knob;
        // For the 223, k runs from 0 to 8 and gives 22302 to 22310, which leaves 22311 for the
        // mode choice.
        knob.id = b + 2 + static_cast<int>(k);
        knob.className = "wxtyColorKnob";
        knob.size = wxSize(60, 55);
        knob.range = {0, 255};
        knob.value = 127;
        knob.toolTip = "127";
        knob.foreground = m.knobColour;
        knob.background = m.knobColour;
        rows.push_back(knob);
        // The caption comes right after its knob and shows the knob's start value as tip and help
        // text. The help text can be found only while a help provider is installed, which is why
        // the tests that use this table set one up first.
        ExpectedWindow caption = label(tr, m.knobs[k]);
        caption.toolTip = "127";
        caption.helpText = "127";
        rows.push_back(caption);
    }
    if (m.gate) {
        rows.push_back(label(tr, "Noise Gate"));
        // Six-knob pages put the gate at pane - 3, which is 8. The nine-knob pages skip both rows,
        // so there the mode choice directly follows the last knob's id.
        rows.push_back(choice(b + m.pane - 3, listOf(kGates, tr)));
    }
    rows.push_back(label(tr, "Control Input"));
    rows.push_back(choice(b + m.pane - 2, listOf(kModes, tr)));
    rows.push_back(choice(b + m.pane - 1, listOf(m.targets, tr)));
    // No label is given for the pane, because under GTK it reports none; the tests read it through
    // `paneLabel` instead.
    ExpectedWindow pane;
    pane.id = b + m.pane;
    pane.className = "wxCollapsiblePane";
    rows.push_back(pane);
    // A heading and its control are added as a pair, and the row number fixes the control's id.
    // Row 0 of the 220 is 22000 + 11 + 2 = 22013 and row 8 is 22021, so the calls below must keep
    // rows 0 to 8 in sequence.
    auto advancedChoice = [&](int row, const char* caption, std::span<const char* const> items) {
        rows.push_back(heading(tr, caption));
        rows.push_back(choice(b + advanced(m, row), listOf(items, tr)));
    };
    auto advancedSpin = [&](int row, const char* caption, double maximum, double start) {
        rows.push_back(heading(tr, caption));
        rows.push_back(spin(b + advanced(m, row), maximum, start));
    };
    advancedChoice(0, m.optionCaption, m.options);
    advancedSpin(1, "Control Assign Minimum", 255, 0);
    // The maximum starts at the top of its range and the minimum at 0, so a new page spans the
    // full control range.
    advancedSpin(2, "Control Assign Maximum", 255, 255);
    advancedChoice(3, "Trelmo Axis", kAxes);
    advancedSpin(4, "Trelmo Depth", 255, 127);
    advancedSpin(5, "Trelmo Smoothing", 255, 127);
    // A calibration goes beyond one byte, up to 1023, and starts at 512. In the settings block it
    // takes two bytes, low one first: 1023 is stored as 255 and 3.
    advancedSpin(6, "Trelmo X Calibration", 1023, 512);
    advancedSpin(7, "Trelmo Y Calibration", 1023, 512);
    advancedChoice(8, "Current Preset", kPresets);
    return rows;
}

// The placements of the page's rows (ids relative to the model's base): one
// knob row of six, or five over four.
std::string pageOutline(const ModelPage& m) {
    // The outline is compared as one string, so indentation and the blank after a control's number
    // count. Two spaces of indentation mean one sizer deeper.
    std::string s =
        "(0, ALL, 2) row\n"
        "  (0, ALL|CV, 2) wxStaticText static Effect Type\n"
        "  (0, ALL|CV, 2) wxChoice 1 \n";
    for (std::size_t k = 0; k < m.knobs.size(); ++k) {
        // Opens a row at the first knob and again where the second row begins. With nine knobs and
        // five in the first row that happens at k = 0 and k = 5; with six of six, k stops at 5 and
        // the second row is not opened.
        if (k == 0 || k == m.firstRowKnobs) {
            s += "(0, LEFT|RIGHT, 5) row\n";
        }
        // Knob and caption share a column of their own, which is what puts the caption beneath its
        // knob.
        s += "  (0, ALL, 0) column\n"
             "    (0, ALL|CH, 0) wxtyColorKnob " +
             std::to_string(2 + k) +
             " \n"
             "    (0, ALL|CH, 0) wxStaticText static " +
             m.knobs[k] + "\n";
    }
    s += m.controlRowLeftBorder ? "(0, LEFT|TOP|BOTTOM, 2) row\n" : "(0, TOP|BOTTOM, 2) row\n";
    // The gate stands in the same row as the control input, with a spacer between them, rather
    // than in a row of its own.
    if (m.gate) {
        s += "  (0, TOP|BOTTOM|CV, 5) wxStaticText static Noise Gate\n"
             "  (0, ALL|CV, 2) wxChoice " +
             std::to_string(m.pane - 3) +
             " \n"
             "  (0, ALL, 5) spacer 5x5\n";
    }
    // The pane's line has no indentation because it sits directly in the page's sizer. Its
    // contents are not listed here; `paneOutline` covers them.
    s += "  (0, ALL|CV, 2) wxStaticText static Control Input\n"
         "  (0, ALL|CV, 2) wxChoice " +
         std::to_string(m.pane - 2) +
         " \n"
         "  (0, ALL|CV, 2) wxChoice " +
         std::to_string(m.pane - 1) +
         " \n"
         "(0, ALL, 5) wxCollapsiblePane " +
         std::to_string(m.pane) + " \n";
    return s;
}

std::string paneOutline(const ModelPage& m) {
    // These must stay in the order of the advanced rows in `pageRows`, since the ids are counted
    // from the position. The captions are untranslated, so the outline holds for an editor built
    // without a catalogue.
    const std::pair<const char*, const char*> rows[] = {
        {m.optionCaption, "wxChoice"},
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
    int row = 0;
    for (const auto& [caption, control] : rows) {
        // The counter moves on once per row: the 220 gives 13 to 21 and the 223 gives 15 to 23.
        s += std::string("(0, ALL, 0) row\n") + "  (0, ALL|CV, 2) wxtyStatusLabel static " + caption + "\n" +
             "  (0, ALL|CV, 2) " + control + " " + std::to_string(advanced(m, row++)) + " \n";
    }
    return s;
}

class VandrimelLayoutTest : public ::testing::TestWithParam<ModelPage> {
protected:
    // Runs after a failed ASSERT too, so the window does not stay behind for the next case. The
    // pointer is null when a test has destroyed the frame itself or has not built one.
    ~VandrimelLayoutTest() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Overwrites both members, so a test that builds twice must first destroy the old frame and
    // clear the pointer. Without a device the editor is built offline. The editor is a child of
    // the frame and goes with it, after which the reference must not be used.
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
    // Has to come before build(), as the editor hands over its help texts while it is being
    // constructed.
    const HelpProvider help;
    const ModelPage& m = GetParam();
    build();
    const Translate english = [](const char* text) { return wxString::FromUTF8(text); };
    // Comparing the description with an empty string makes a failure print the list of differences
    // instead of a bare false.
    EXPECT_EQ(describeMismatches(checkLayout(*editor, pageRows(m, english))), "");
    EXPECT_EQ(paneLabel(*editor->m_advancedPane), "Show Advanced Controls");
}

TEST_P(VandrimelLayoutTest, EveryTextPassesThroughTheTranslationLookup) {
    const HelpProvider help;
    const ModelPage& m = GetParam();
    // Every source text the page shows but the knobs' start "127", which
    // decides the knobs' value.
    std::map<std::string, std::string> catalogue;
    // Must form the same text as the catalogue entries below. A text that skips the lookup keeps
    // its English form and then differs from the table made with this function.
    const Translate german = [](const char* text) { return wxString::FromUTF8(std::string("de ") + text); };
    // The catalogue is collected from the English table, so a text added to `pageRows` is covered
    // here without further work. Texts that occur more than once, such as "Drive" as knob and as
    // target, fall into one map entry with the same translation.
    for (const ExpectedWindow& row : pageRows(m, [](const char* text) { return wxString::FromUTF8(text); })) {
        std::vector<wxString> texts = row.items.value_or(std::vector<wxString>{});
        if (row.label) {
            texts.push_back(*row.label);
        }
        for (const wxString& text : texts) {
            catalogue[text.utf8_string()] = "de " + text.utf8_string();
        }
    }
    // The pane's label is not in the table's rows, so it has to be added by hand.
    catalogue["Show Advanced Controls"] = "de Show Advanced Controls";
    // Comes after the last entry, because the map is copied here, and before build(), because the
    // editor looks its texts up during construction.
    const ScopedCatalogue de(catalogue);
    build();
    EXPECT_EQ(describeMismatches(checkLayout(*editor, pageRows(m, german))), "");
    EXPECT_EQ(paneLabel(*editor->m_advancedPane), "de Show Advanced Controls");
}

TEST_P(VandrimelLayoutTest, RowsAndPaneRowsArePlacedAsTheOutlineSays) {
    const ModelPage& m = GetParam();
    {
        SCOPED_TRACE("offline");
        build();
        ASSERT_NE(editor->GetSizer(), nullptr);
        // Passing the base makes the ids in the outline relative: 22008 appears as 8 for the 220.
        EXPECT_EQ(sizerOutline(*editor->GetSizer(), m.base), pageOutline(m));
        ASSERT_NE(editor->m_advancedPane->GetPane()->GetSizer(), nullptr);
        EXPECT_EQ(sizerOutline(*editor->m_advancedPane->GetPane()->GetSizer(), m.base), paneOutline(m));
        // Every sizer of the page is the program's own box sizer.
        std::function<void(wxSizer&)> ownSizers = [&](wxSizer& sizer) {
            EXPECT_NE(dynamic_cast<wxtyBoxSizer*>(&sizer), nullptr);
            // Walks nested rows and columns as well. The recursion is the reason for
            // std::function, as a plain lambda cannot name itself.
            for (wxSizerItem* item : sizer.GetChildren()) {
                if (item->IsSizer()) {
                    ownSizers(*item->GetSizer());
                }
            }
        };
        ownSizers(*editor->GetSizer());
        ownSizers(*editor->m_advancedPane->GetPane()->GetSizer());
        // The second half builds another editor, so this one is deleted now, and clearing the
        // pointer keeps the fixture from destroying it again.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("behind the hub: the header above the rows");
        // One pedal of this model on port 0, channel 0. The hub is declared ahead of the build
        // because the editor is given a pointer to it.
        sim::EmulatedHub hub({{.port = 0, .productId = m.model, .midiChannel = 0}});
        build(&hub.hub());
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        wxSizer& top = *editor->GetSizer();
        // The header, the effect row, the knob rows, the control row, the pane.
        const std::size_t knobRows = m.knobs.size() > m.firstRowKnobs ? 2 : 1;
        // Four fixed items plus the knob rows: 5 for a six-knob page, 6 for a nine-knob one.
        ASSERT_EQ(top.GetItemCount(), 4 + knobRows);
        EXPECT_EQ(top.GetItem(std::size_t{0})->GetWindow(), static_cast<wxWindow*>(editor->GetHubHeader()));
        const std::string outline = sizerOutline(top, m.base);
        // Cuts off the first line, the header's, and expects the rest to equal the offline
        // outline. The header is thus the single difference between the two pages.
        EXPECT_EQ(outline.substr(outline.find('\n') + 1), pageOutline(m));
        // The frame goes while `hub` still exists. Left to the fixture's destructor, the editor
        // would outlive the device it was given.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

TEST_P(VandrimelLayoutTest, AdvancedRowsAreSizedAndSpinsTakeKeysEnterAndStartAsText) {
    const ModelPage& m = GetParam();
    build();
    const struct {
        // A pointer to member lets one loop check the six spins, each read from the editor just
        // built.
        wxtySpinCtrlDouble* VandrimelEditor::*member;
        int id;
        const char* text;
    } spins[] = {
        {&VandrimelEditor::m_assignMinSpin, m.base + advanced(m, 1), "0"},
        {&VandrimelEditor::m_assignMaxSpin, m.base + advanced(m, 2), "255"},
        {&VandrimelEditor::m_depthSpin, m.base + advanced(m, 4), "127"},
        {&VandrimelEditor::m_smoothingSpin, m.base + advanced(m, 5), "127"},
        {&VandrimelEditor::m_xCalibrationSpin, m.base + advanced(m, 6), "512"},
        {&VandrimelEditor::m_yCalibrationSpin, m.base + advanced(m, 7), "512"},
    };
    // Comparing the masked style with the whole mask demands the three flags together; a test for
    // non-zero would pass with one of them.
    const long keys = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER | wxWANTS_CHARS;
    for (const auto& row : spins) {
        wxtySpinCtrlDouble* spin = editor->*row.member;
        ASSERT_NE(spin, nullptr) << row.id;
        EXPECT_EQ(spin->GetId(), row.id);
        EXPECT_EQ(spin->GetWindowStyleFlag() & keys, keys) << row.id;
        EXPECT_DOUBLE_EQ(spin->GetIncrement(), 1) << row.id;
        EXPECT_EQ(spin->GetDigits(), 0u) << row.id;
        // Checks the text in the field, not the number behind it: "255" passes where "255.00"
        // would not.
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
        // Only the width is compared, unlike the label above, whose height of 20 is checked too.
        EXPECT_EQ(control->GetMinSize().x, 100) << control->GetId();
    }
}

TEST_P(VandrimelLayoutTest, MembersPointAtTheirWindowsAndThePaneStartsCollapsed) {
    const ModelPage& m = GetParam();
    build();
    // Pairs of member and id relative to the base. The gate is added for the models that have one;
    // in the others the member must be null.
    std::vector<std::pair<wxWindow*, int>> rowMembers = {{editor->m_effectChoice, 1}};
    if (m.gate) {
        rowMembers.emplace_back(editor->m_gateChoice, m.pane - 3);
    } else {
        EXPECT_EQ(editor->m_gateChoice, nullptr);
    }
    rowMembers.insert(
        rowMembers.end(),
        {{editor->m_modeChoice, m.pane - 2}, {editor->m_targetChoice, m.pane - 1}, {editor->m_advancedPane, m.pane}});
    const std::vector<std::pair<wxWindow*, int>> paneMembers = {
        {editor->m_optionChoice, advanced(m, 0)},        {editor->m_assignMinSpin, advanced(m, 1)},
        {editor->m_assignMaxSpin, advanced(m, 2)},       {editor->m_axisChoice, advanced(m, 3)},
        {editor->m_depthSpin, advanced(m, 4)},           {editor->m_smoothingSpin, advanced(m, 5)},
        {editor->m_xCalibrationSpin, advanced(m, 6)},    {editor->m_yCalibrationSpin, advanced(m, 7)},
        {editor->m_currentPresetChoice, advanced(m, 8)},
    };
    for (const auto& [window, n] : rowMembers) {
        ASSERT_NE(window, nullptr) << n;
        // The search by id goes down through nested windows, so it also finds the controls inside
        // the pane. The parent comparison is what tells whether a control sits on the page or in
        // the pane.
        EXPECT_EQ(window, editor->FindWindow(m.base + n)) << n;
        EXPECT_EQ(window->GetParent(), editor) << n;
    }
    ASSERT_EQ(editor->m_knobs.size(), m.knobs.size());
    for (std::size_t k = 0; k < m.knobs.size(); ++k) {
        EXPECT_EQ(editor->m_knobs[k], editor->FindWindow(m.base + 2 + static_cast<int>(k))) << k;
    }
    // The advanced controls live in the pane's own window.
    for (const auto& [window, n] : paneMembers) {
        ASSERT_NE(window, nullptr) << n;
        EXPECT_EQ(window, editor->FindWindow(m.base + n)) << n;
        EXPECT_EQ(window->GetParent(), editor->m_advancedPane->GetPane()) << n;
    }

    // Every control id in creation order; the one after the pane's belongs
    // to no window. The nine-knob members have no gate, so their pane and
    // advanced controls come two numbers later.
    const std::vector<int> sixKnobIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    const std::vector<int> nineKnobIds = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                          12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    std::vector<int> ids;
    std::vector<wxString> labels;
    std::function<void(const wxWindow&)> walk = [&](const wxWindow& parent) {
        for (const wxWindow* child : parent.GetChildren()) {
            // Keeps the ids from base + 1 to base + 99. Bases are at least 100 apart, so one
            // model's numbers cannot pass for another's, and captions with wxID_STATIC and windows
            // the toolkit numbers itself fall outside.
            if (child->GetId() > m.base && child->GetId() < m.base + 100) {
                ids.push_back(child->GetId() - m.base);
            }
            if (child->GetId() == wxID_STATIC) {
                labels.push_back(child->GetLabel());
            }
            // Descends into a child before going on to its next sibling, so the advanced controls
            // are listed right after the pane, which gives the order of the expected lists.
            walk(*child);
        }
    };
    walk(*editor);
    EXPECT_EQ(ids, m.knobs.size() == 6 ? sixKnobIds : nineKnobIds);
    // The gap is 12 for the six-knob pages and 14 for the nine-knob ones, the same numbers the two
    // lists above leave out.
    EXPECT_EQ(editor->FindWindow(m.base + m.pane + 1), nullptr);
    // No window of the noise gate where there is none.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), wxString("Noise Gate")), m.gate ? 1 : 0);

    EXPECT_TRUE(editor->m_advancedPane->IsCollapsed());
    EXPECT_TRUE(editor->m_advancedPane->HasFlag(wxTAB_TRAVERSAL));
    // With this flag absent the pane may resize the frame when it is opened or closed.
    EXPECT_FALSE(editor->m_advancedPane->HasFlag(wxCP_NO_TLW_RESIZE));
    // Knob captions are centred under their knobs; the row labels are not.
    for (wxtyColorKnob* knob : editor->m_knobs) {
        // A knob's column holds the knob at index 0 and its caption at index 1.
        const wxSizerItem* caption = knob->GetContainingSizer()->GetItem(std::size_t{1});
        ASSERT_NE(caption->GetWindow(), nullptr);
        EXPECT_TRUE(caption->GetWindow()->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) << knob->GetId();
    }
    for (const wxWindow* control :
         {static_cast<wxWindow*>(editor->m_effectChoice), static_cast<wxWindow*>(editor->m_modeChoice)}) {
        // The row's label stands just before its choice.
        const wxWindow* rowLabel = nullptr;
        // Remembers the last item seen before the control. On a gate page the mode choice comes
        // after the gate's label, choice and spacer, so the walk ends on "Control Input". A spacer
        // has no window and leaves null, which the label after it replaces.
        for (const wxSizerItem* item : control->GetContainingSizer()->GetChildren()) {
            if (item->GetWindow() == control) {
                break;
            }
            rowLabel = item->GetWindow();
        }
        ASSERT_NE(rowLabel, nullptr) << control->GetId();
        EXPECT_EQ(rowLabel->GetWindowStyleFlag() & (wxALIGN_CENTRE_HORIZONTAL | wxALIGN_RIGHT), 0)
            << rowLabel->GetLabel();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, VandrimelLayoutTest, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelPage>& model) {
                             // Names the cases by model number, such as 220, instead of by index.
                             // The names must be unique, so a model may stand in the table once.
                             return std::to_string(model.param.model);
                         });

}  // namespace
}  // namespace orvel::test
