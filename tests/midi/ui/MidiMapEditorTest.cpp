// The MIDI map editor over emulated pedals: a 240 keeping its map in EEPROM
// and a 262 and a 270 keeping it as a flash block. What opening reads and
// shows, what every choice, Clear and Reset write (always the whole map, in
// the model's own form) and what the pedal then holds, and what happens
// without a map, without a device, when a write fails, when the map read is
// damaged, and under a fault at every step of a write; and that a row's
// toolkit list holds only its shown item until the user opens it.
//
// The dialog is built modelessly; user actions raise the events their
// controls raise. Each test builds one dialog, but for the tables and the
// sweep, which build one per case.

#include "device/DefaultMidiMap.h"
#include "editors/kit/DeviceDialogRegistry.h"
#include "formats/Checksums.h"
#include "midi/ui/MidiMapEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "sim/FaultSweep.h"
#include "sim/Reports.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "support/ScriptedPrompter.h"
#include "ui/AppearanceManager.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::sim::FlashDeviceEmulator;
using orvel::sim::Report;
using orvel::test::ScriptedPrompter;
using orvel::testing::outReport;
using Map = std::vector<std::uint8_t>;
using Bed = orvel::sim::EmulatedDevice<wxtyUsbDevice, FlashDeviceEmulator>;

constexpr int kRows = 128;
constexpr int kEepromMapAddress = 128;
constexpr int kUserBlock = 0x6000;
constexpr int kFactoryBlock = 0x5000;
constexpr int kBlockHeader = 32;
constexpr long kStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
const wxString kUnassigned = "--Unassigned--";
const wxColour kEvenRow(79, 129, 189);
const wxColour kOddRow(120, 170, 230);

// ---- The pedals and how each keeps its map ----

Report withData(Report head, const Map& data, std::size_t at) {
    std::copy(data.begin(), data.end(), head.begin() + static_cast<std::ptrdiff_t>(at));
    return head;
}

Map mapSlice(const Map& bytes, std::size_t from, std::size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// The flash block of a map: id CF 92, length and byte sum low byte first.
Map mapBlock(const Map& map) {
    Map block(kBlockHeader, 0);
    int sum = 0;
    for (std::uint8_t byte : map) {
        sum += byte;
    }
    block[0] = 0xCF;
    block[1] = 0x92;
    block[2] = static_cast<std::uint8_t>(map.size());
    block[3] = static_cast<std::uint8_t>(map.size() >> 8);
    block[4] = static_cast<std::uint8_t>(sum);
    block[5] = static_cast<std::uint8_t>(sum >> 8);
    block.insert(block.end(), map.begin(), map.end());
    return block;
}

Report flashRead(int address) {
    return outReport({0x36, static_cast<std::uint8_t>(address >> 16), static_cast<std::uint8_t>(address >> 8),
                      static_cast<std::uint8_t>(address)});
}

struct Pedal {
    const char* name;
    int model;
};

void PrintTo(const Pedal& pedal, std::ostream* os) { *os << pedal.name; }

const Pedal kPedals[] = {{"Eeprom240", 240}, {"Flash262", 262}, {"Flash270", 270}};
const Pedal kFlashPedals[] = {{"Flash262", 262}, {"Flash270", 270}};

std::shared_ptr<FlashDeviceEmulator> makeEmulator(int model) {
    if (model == 262) {
        return std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    }
    return std::make_shared<orvel::sim::TY24XEmulator>(model);
}

// Puts a map where the pedal keeps its own, as if the user had stored it.
void keepMap(FlashDeviceEmulator& emulator, int model, const Map& map) {
    if (model == 240) {
        static_cast<orvel::sim::TY24XEmulator&>(emulator).loadEeprom(kEepromMapAddress, map);
    } else {
        emulator.flash().eraseSector(kUserBlock / 4096);
        emulator.flash().load(kUserBlock, mapBlock(map));
    }
}

// The map the pedal holds now; for flash only a whole block with the right
// header counts, anything else is empty.
Map heldMap(const FlashDeviceEmulator& emulator, int model) {
    if (model == 240) {
        const auto eeprom = static_cast<const orvel::sim::TY24XEmulator&>(emulator).eeprom();
        return mapSlice(Map(eeprom.begin(), eeprom.end()), kEepromMapAddress, kRows);
    }
    const Map block = emulator.flash().read(kUserBlock, kBlockHeader + kRows);
    const Map map = mapSlice(block, kBlockHeader, kRows);
    return block == mapBlock(map) ? map : Map{};
}

// How often a flash pedal was told to take the stored map.
int timesTold(FlashDeviceEmulator& emulator, int model) {
    switch (model) {
        case 262:
            return static_cast<orvel::sim::Family26xEmulator&>(emulator).midiMapReloads();
        case 270:
            return static_cast<orvel::sim::TY24XEmulator&>(emulator).midiMapNotifications();
        default:
            return 0;
    }
}

// The reports that read the map once.
std::vector<Report> mapRead(int model) {
    std::vector<Report> reports;
    if (model == 240) {
        for (int at = kEepromMapAddress; at < kEepromMapAddress + kRows; at += 32) {
            reports.push_back(outReport({0x80, static_cast<std::uint8_t>(at), 32}));
        }
        return reports;
    }
    for (int at = kUserBlock; at < kUserBlock + kBlockHeader + kRows; at += 32) {
        reports.push_back(flashRead(at));
    }
    return reports;
}

// The reports of one checked write of the whole map. EEPROM: four 32-byte
// writes, then the map read back. Flash: the sector erased, header and data
// written, the block read back, then the model's command to take it.
std::vector<Report> mapWrite(int model, const Map& map) {
    std::vector<Report> reports;
    if (model == 240) {
        for (int q = 0; q < 4; ++q) {
            const auto at = static_cast<std::uint8_t>(kEepromMapAddress + 32 * q);
            reports.push_back(withData(outReport({0x81, at, 32}), mapSlice(map, 32 * q, 32), 3));
        }
        const std::vector<Report> readBack = mapRead(model);
        reports.insert(reports.end(), readBack.begin(), readBack.end());
        return reports;
    }
    reports.push_back(outReport({0x38, kUserBlock / 4096, 0x00}));
    const Map block = mapBlock(map);
    for (int offset = 0; offset < kBlockHeader + kRows; offset += 32) {
        const int at = kUserBlock + offset;
        const Report head = outReport({0x35, static_cast<std::uint8_t>(at >> 16), static_cast<std::uint8_t>(at >> 8),
                                       static_cast<std::uint8_t>(at), 32});
        reports.push_back(withData(head, mapSlice(block, static_cast<std::size_t>(offset), 32), 5));
    }
    const std::vector<Report> readBack = mapRead(model);
    reports.insert(reports.end(), readBack.begin(), readBack.end());
    reports.push_back(outReport({static_cast<std::uint8_t>(model == 270 ? 0x79 : 0x78)}));
    return reports;
}

// ---- What the toolkit's own list behind a row holds ----

// GTK's list behind a choice, read through the GTK stack the toolkit has
// loaded (the tests build without GTK's development headers).
class ToolkitList {
public:
    explicit ToolkitList(wxChoice& choice) : m_combo(choice.GetHandle()) {}

    bool readable() const {
        const Calls& gtk = calls();
        return m_combo != nullptr && gtk.model != nullptr && gtk.children != nullptr && gtk.active != nullptr &&
               gtk.activeText != nullptr && gtk.free != nullptr && gtk.get != nullptr && gtk.menusOf != nullptr &&
               gtk.childrenOf != nullptr && gtk.length != nullptr && gtk.freeList != nullptr && gtk.popDown != nullptr;
    }
    // The items the toolkit holds, and so measures and makes menu entries of.
    int itemCount() const { return calls().children(calls().model(m_combo), nullptr); }
    int active() const { return calls().active(m_combo); }
    wxString activeText() const {
        char* text = calls().activeText(m_combo);
        const wxString shown = text != nullptr ? wxString::FromUTF8(text) : wxString();
        calls().free(text);
        return shown;
    }
    bool popupShown() const {
        int shown = 0;
        calls().get(m_combo, "popup-shown", &shown, nullptr);
        return shown != 0;
    }
    // The entries of the menu the list pops up.
    int menuEntries() const {
        const Calls& gtk = calls();
        GList* menus = gtk.menusOf(m_combo);
        if (menus == nullptr) {
            return 0;
        }
        GList* entries = gtk.childrenOf(menus->data);
        const int count = static_cast<int>(gtk.length(entries));
        gtk.freeList(entries);
        return count;
    }
    void popDown() const { calls().popDown(m_combo); }

private:
    struct GList {
        void* data;
        GList* next;
        GList* prev;
    };
    struct Calls {
        template <class F>
        static F find(const char* name) {
            return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        }
        void* (*model)(void*) = find<void* (*)(void*)>("gtk_combo_box_get_model");
        int (*children)(void*, void*) = find<int (*)(void*, void*)>("gtk_tree_model_iter_n_children");
        int (*active)(void*) = find<int (*)(void*)>("gtk_combo_box_get_active");
        char* (*activeText)(void*) = find<char* (*)(void*)>("gtk_combo_box_text_get_active_text");
        void (*free)(void*) = find<void (*)(void*)>("g_free");
        void (*get)(void*, const char*, ...) = find<void (*)(void*, const char*, ...)>("g_object_get");
        GList* (*menusOf)(void*) = find<GList* (*)(void*)>("gtk_menu_get_for_attach_widget");
        GList* (*childrenOf)(void*) = find<GList* (*)(void*)>("gtk_container_get_children");
        unsigned (*length)(GList*) = find<unsigned (*)(GList*)>("g_list_length");
        void (*freeList)(GList*) = find<void (*)(GList*)>("g_list_free");
        void (*popDown)(void*) = find<void (*)(void*)>("gtk_combo_box_popdown");
    };
    static const Calls& calls() {
        static const Calls found;
        return found;
    }

    void* m_combo;
};

// ---- Driving the dialog ----

// The user's pick as the row then stands: it shows the item and raises the
// toolkit's event (MidiMapRowOpening picks from a list really popped up).
void pick(wxChoice& choice, int item) {
    choice.SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetEventObject(&choice);
    event.SetInt(item);
    choice.GetEventHandler()->ProcessEvent(event);
}

void click(wxDialog& dialog, int id) {
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// A map that reaches into the whole table: controller 0 the last parameter,
// 1 unassigned, 2 an id the table lacks, 3 the first parameter, the others
// spread over the table.
Map spreadMap(const std::vector<TYParamInfo*>& table) {
    std::set<int> ids;
    for (const TYParamInfo* row : table) {
        ids.insert(row->paramId);
    }
    int lacking = 0;
    while (ids.count(lacking) != 0) {
        ++lacking;
    }
    const auto n = static_cast<int>(table.size());
    Map map(kRows);
    for (int cc = 0; cc < kRows; ++cc) {
        map[static_cast<std::size_t>(cc)] =
            static_cast<std::uint8_t>(table[static_cast<std::size_t>(cc * 7 % n)]->paramId);
    }
    map[0] = static_cast<std::uint8_t>(table.back()->paramId);
    map[1] = 255;
    map[2] = static_cast<std::uint8_t>(lacking);
    map[3] = static_cast<std::uint8_t>(table.front()->paramId);
    return map;
}

class EditorBed {
public:
    explicit EditorBed(int model) : m_model(model) {
        AppearanceManager::getInstance().appearanceChanged(false);
        m_frame = new wxFrame(nullptr, wxID_ANY, "MIDI map", wxDefaultPosition, wxSize(600, 700));
        m_bed.plug(makeEmulator(model));
        m_bed.device().queryDeviceInfo();  // the one-knob pedals build their parameter list here
    }
    ~EditorBed() {
        if (m_editor != nullptr) {
            m_editor->Destroy();
        }
        m_frame->Destroy();
        orvel::test::flushToolkitEvents();
    }
    EditorBed(const EditorBed&) = delete;
    EditorBed& operator=(const EditorBed&) = delete;

    wxtyUsbDevice& device() { return m_bed.device(); }
    FlashDeviceEmulator& pedal() { return m_bed.emulator(); }
    Bed& bed() { return m_bed; }
    const std::vector<TYParamInfo*>& table() { return device().m_paramInfos; }
    // Keeps the model's first `count` parameters: for tests about how the map
    // is stored, where 128 choices of the whole list only cost time.
    void keepFirstParameters(std::size_t count) {
        std::vector<TYParamInfo*>& list = device().m_paramInfos;
        for (std::size_t j = count; j < list.size(); ++j) {
            delete list[j];
        }
        list.resize(std::min(count, list.size()));
    }

    // Builds the dialog over the pedal as it is now, in place of the one
    // built before.
    MidiMapEditor& open() {
        close();
        m_before = m_bed.sent().size();
        m_editor = new MidiMapEditor(m_frame, &device(), 31000, "Test MIDI Map Editor", wxDefaultPosition,
                                     wxSize(430, 550), kStyle);
        m_opened = m_bed.sent().size();
        return *m_editor;
    }
    MidiMapEditor& open(const Map& held) {
        keepMap(pedal(), m_model, held);
        return open();
    }
    MidiMapEditor& editor() { return *m_editor; }
    void close() {
        if (m_editor != nullptr) {
            m_editor->Destroy();
            m_editor = nullptr;
            orvel::test::flushToolkitEvents();
        }
    }
    // A new device object on the same pedal, as after the pedal left and came
    // back; the dialog over the old one is closed first. The parameter list
    // is cut to the same length again.
    void replug(std::size_t parameters) {
        close();
        m_bed.plug(m_bed.sharedEmulator(), m_bed.path());
        m_bed.device().queryDeviceInfo();
        keepFirstParameters(parameters);
    }

    std::vector<Report> sentWhileOpening() const { return between(m_before, m_opened); }
    // The reports since the dialog was built or since the last call.
    std::vector<Report> sentSinceLast() {
        const std::size_t now = m_bed.sent().size();
        std::vector<Report> reports = between(m_opened, now);
        m_opened = now;
        return reports;
    }
    Map held() const { return heldMap(m_bed.emulator(), m_model); }
    int told() { return timesTold(pedal(), m_model); }

    // A second dialog over the pedal as it is now, beside the one open; the
    // caller destroys it.
    MidiMapEditor* openBeside() {
        return new MidiMapEditor(m_frame, &device(), 31000, "Test MIDI Map Editor", wxDefaultPosition, wxSize(430, 550),
                                 kStyle);
    }

    wxtyChoice& row(int cc) { return rowOf(*m_editor, cc); }
    std::vector<int> shown() { return shownBy(*m_editor); }
    static wxtyChoice& rowOf(MidiMapEditor& editor, int cc) {
        auto* choice = dynamic_cast<wxtyChoice*>(editor.FindWindow(MidiMapEditor::kFirstChoiceId + cc));
        EXPECT_NE(choice, nullptr) << "no row choice for CC " << cc;
        return *choice;
    }
    static std::vector<int> shownBy(MidiMapEditor& editor) {
        std::vector<int> items;
        for (int cc = 0; cc < kRows; ++cc) {
            items.push_back(rowOf(editor, cc).GetSelection());
        }
        return items;
    }
    wxWindow* rowArea() { return m_editor->FindWindow(MidiMapEditor::kRowAreaId); }

private:
    std::vector<Report> between(std::size_t from, std::size_t to) const {
        const std::vector<Report> all = m_bed.sent();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
    }

    int m_model;
    Bed m_bed;
    wxFrame* m_frame = nullptr;
    MidiMapEditor* m_editor = nullptr;
    std::size_t m_before = 0;
    std::size_t m_opened = 0;
};

// The item a row shows for a byte: the first parameter with that id, else
// "--Unassigned--".
int itemFor(const std::vector<TYParamInfo*>& table, std::uint8_t byte) {
    if (byte == 255) {
        return 0;
    }
    for (std::size_t j = 0; j < table.size(); ++j) {
        if (table[j]->paramId == byte) {
            return static_cast<int>(j) + 1;
        }
    }
    return 0;
}

std::vector<int> itemsFor(const std::vector<TYParamInfo*>& table, const Map& map) {
    std::vector<int> items;
    for (std::uint8_t byte : map) {
        items.push_back(itemFor(table, byte));
    }
    return items;
}

// ---- Every model ----

class MidiMapEditorTest : public ::testing::TestWithParam<Pedal> {
protected:
    int model() const { return GetParam().model; }
    EditorBed bed{GetParam().model};
};

TEST_P(MidiMapEditorTest, RowsShowTheStoredMapInTheModelsParameterList) {
    ASSERT_GT(bed.table().size(), 8u);
    const Map held = spreadMap(bed.table());
    MidiMapEditor& editor = bed.open(held);

    EXPECT_EQ(bed.sentWhileOpening(), mapRead(model())) << "the map is read once and nothing is written";
    EXPECT_EQ(editor.map(), held);
    EXPECT_EQ(editor.GetSize(), wxSize(430, 550));
    // The row area scrolls over all 128 rows: its virtual height holds them.
    wxWindow* area = bed.rowArea();
    EXPECT_GE(area->GetVirtualSize().y, kRows * 20);
    EXPECT_GT(area->GetVirtualSize().y, area->GetClientSize().y);

    std::vector<wxString> expectedItems{kUnassigned};
    for (const TYParamInfo* row : bed.table()) {
        expectedItems.push_back(row->name);
    }
    const wxWindowList& children = bed.rowArea()->GetChildren();
    ASSERT_EQ(children.size(), 2u * kRows) << "a label and a choice per controller";
    auto child = children.begin();
    int above = -1;
    for (int cc = 0; cc < kRows; ++cc) {
        SCOPED_TRACE("CC " + std::to_string(cc));
        auto* label = dynamic_cast<wxtyStatusLabel*>(*child++);
        auto* choice = dynamic_cast<wxtyChoice*>(*child++);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(label->GetLabel(), wxString::Format("CC %d", cc));
        EXPECT_EQ(label->GetSize(), wxSize(150, 20));
        EXPECT_EQ(label->GetBackgroundColour(), cc % 2 == 0 ? kEvenRow : kOddRow);
        EXPECT_EQ(label->GetForegroundColour(), *wxWHITE);
        EXPECT_GT(label->GetPosition().y, above) << "each row below the one before";
        above = label->GetPosition().y;
        EXPECT_EQ(choice->GetId(), MidiMapEditor::kFirstChoiceId + cc);
        EXPECT_EQ(choice->GetSize().x, 200);
        // A list squeezed below the toolkit's own height shows its text cut
        // in half.
        EXPECT_GE(choice->GetSize().y, choice->GetBestSize().y);
        EXPECT_TRUE(choice->IsEnabled());
        EXPECT_EQ(choice->GetStrings(), wxArrayString(expectedItems.size(), expectedItems.data()));
    }
    std::vector<int> expected = itemsFor(bed.table(), held);
    EXPECT_EQ(expected[0], static_cast<int>(bed.table().size()));
    EXPECT_EQ(expected[1], 0) << "255";
    EXPECT_EQ(expected[2], 0) << "an id the table lacks";
    EXPECT_EQ(expected[3], 1);
    EXPECT_EQ(bed.shown(), expected);
}

TEST_P(MidiMapEditorTest, EveryChoiceWritesTheWholeMapAndThePedalHoldsIt) {
    Map map = spreadMap(bed.table());
    bed.open(map);
    const int last = static_cast<int>(bed.table().size());
    struct Case {
        int cc;
        int item;
        const char* what;
    };
    const Case cases[] = {
        {5, last / 2, "a parameter from the middle of the table"},
        {127, last, "the last parameter on the last controller"},
        {0, 0, "--Unassigned-- stores 255 on every model"},
        {1, 1, "the first parameter where nothing was assigned"},
        {1, 0, "and unassigned again"},
    };
    int told = bed.told();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pick(bed.row(c.cc), c.item);
        map[static_cast<std::size_t>(c.cc)] =
            c.item == 0 ? 255 : static_cast<std::uint8_t>(bed.table()[static_cast<std::size_t>(c.item) - 1]->paramId);
        EXPECT_EQ(bed.sentSinceLast(), mapWrite(model(), map));
        EXPECT_EQ(bed.held(), map);
        EXPECT_EQ(bed.editor().map(), map);
        EXPECT_EQ(bed.row(c.cc).GetSelection(), c.item);
        if (model() != 240) {
            EXPECT_EQ(bed.told(), ++told) << "the pedal is told of each stored map";
        }
    }
}

TEST_P(MidiMapEditorTest, ClearAsksFirstAndOnlyOKUnassignsEveryController) {
    bed.keepFirstParameters(4);
    const Map map = spreadMap(bed.table());
    bed.open(map);
    const std::vector<int> before = bed.shown();
    ScriptedPrompter prompts;
    prompts.answerMessage(wxCANCEL);
    prompts.answerMessage(wxOK);

    click(bed.editor(), MidiMapEditor::kClearId);
    EXPECT_TRUE(bed.sentSinceLast().empty()) << "Cancel sends nothing";
    EXPECT_EQ(bed.held(), map);
    EXPECT_EQ(bed.editor().map(), map);
    EXPECT_EQ(bed.shown(), before);

    click(bed.editor(), MidiMapEditor::kClearId);
    const Map cleared(kRows, 255);
    EXPECT_EQ(bed.sentSinceLast(), mapWrite(model(), cleared));
    EXPECT_EQ(bed.held(), cleared);
    EXPECT_EQ(bed.shown(), std::vector<int>(kRows, 0));

    ASSERT_EQ(prompts.requests().size(), 2u);
    for (const ScriptedPrompter::Request& request : prompts.requests()) {
        EXPECT_EQ(request.kind, ScriptedPrompter::Kind::Message);
        EXPECT_EQ(request.message, "This will clear all user MIDI mapping. Press OK to continue.");
        EXPECT_EQ(request.caption, "Clear MIDI Map");
        EXPECT_EQ(request.style, wxOK | wxCANCEL);
    }
}

TEST_P(MidiMapEditorTest, ResetAsksFirstAndOnlyOKStoresTheModelsDefaults) {
    const Map map = spreadMap(bed.table());
    bed.open(map);
    const std::vector<int> before = bed.shown();
    ScriptedPrompter prompts;
    prompts.answerMessage(wxCANCEL);
    prompts.answerMessage(wxOK);

    click(bed.editor(), MidiMapEditor::kResetId);
    EXPECT_TRUE(bed.sentSinceLast().empty()) << "Cancel sends nothing";
    EXPECT_EQ(bed.held(), map);
    EXPECT_EQ(bed.shown(), before);

    click(bed.editor(), MidiMapEditor::kResetId);
    // Controller n: the first parameter in table order whose default is n.
    Map defaults(kRows, 255);
    std::vector<int> items(kRows, 0);
    for (std::size_t j = bed.table().size(); j-- > 0;) {
        const TYParamInfo& row = *bed.table()[j];
        if (row.defaultCC >= 0) {
            defaults[static_cast<std::size_t>(row.defaultCC)] = static_cast<std::uint8_t>(row.paramId);
            items[static_cast<std::size_t>(row.defaultCC)] = static_cast<int>(j) + 1;
        }
    }
    EXPECT_EQ(defaults, orvel::defaultMidiMap(bed.table()));
    EXPECT_EQ(bed.sentSinceLast(), mapWrite(model(), defaults));
    EXPECT_EQ(bed.held(), defaults);
    EXPECT_EQ(bed.shown(), items);

    ASSERT_EQ(prompts.requests().size(), 2u);
    for (const ScriptedPrompter::Request& request : prompts.requests()) {
        EXPECT_EQ(request.message, "This will reset all user MIDI mapping to default value. Presss OK to continue.");
        EXPECT_EQ(request.caption, "Reset MIDI Map");
        EXPECT_EQ(request.style, wxOK | wxCANCEL);
    }
}

// A map that could not be read leaves nothing a row could store into: the
// rows are disabled, and neither Clear nor Reset may put a made-up map over
// the one the pedal may still hold.
TEST_P(MidiMapEditorTest, AFailedMapReadDisablesTheRowsAndWritesNothing) {
    bed.keepFirstParameters(4);
    const Map map = spreadMap(bed.table());
    keepMap(bed.pedal(), model(), map);
    bed.bed().injectFault(orvel::sim::Fault::noReply());
    {
        ScriptedPrompter opening;
        bed.open();
        EXPECT_TRUE(opening.requests().empty()) << "a failed read is no damaged map";
    }
    ASSERT_TRUE(bed.editor().map().empty());

    EXPECT_EQ(bed.rowArea()->GetChildren().size(), 2u * kRows) << "the rows are still there";
    for (int cc = 0; cc < kRows; ++cc) {
        EXPECT_FALSE(bed.row(cc).IsEnabled()) << "CC " << cc;
    }
    EXPECT_EQ(bed.shown(), std::vector<int>(kRows, 0));

    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    prompts.answerMessage(wxOK);
    click(bed.editor(), MidiMapEditor::kClearId);
    click(bed.editor(), MidiMapEditor::kResetId);
    pick(bed.row(4), 1);  // a choice event reaching a disabled row
    EXPECT_TRUE(bed.sentSinceLast().empty());
    EXPECT_EQ(bed.held(), map);
    EXPECT_TRUE(bed.editor().map().empty());
}

TEST_P(MidiMapEditorTest, AFailedWriteIsToldAndTheRowKeepsTheUsersChoice) {
    bed.keepFirstParameters(4);
    Map map = spreadMap(bed.table());
    bed.open(map);
    const int item = static_cast<int>(bed.table().size()) / 3;
    const auto id = static_cast<std::uint8_t>(bed.table()[static_cast<std::size_t>(item) - 1]->paramId);

    bed.bed().injectFault(orvel::sim::Fault::noReply());  // the read-back, or the erase on flash
    {
        ScriptedPrompter prompts;
        prompts.answerMessage(wxOK);
        pick(bed.row(10), item);
        ASSERT_EQ(prompts.requests().size(), 1u);
        EXPECT_EQ(prompts.requests()[0].message, "Unable to Write Data to Device.");
        EXPECT_EQ(prompts.requests()[0].caption, "MIDI Map");
    }
    EXPECT_EQ(bed.row(10).GetSelection(), item);
    map[10] = id;
    EXPECT_EQ(bed.editor().map(), map);
    EXPECT_EQ(bed.told(), 0) << "a pedal is not told of a map that was not stored";

    // The next change writes the whole map again, this one included.
    bed.sentSinceLast();
    ScriptedPrompter silent;
    pick(bed.row(11), 0);
    EXPECT_TRUE(silent.requests().empty()) << "a write that went says nothing";
    map[11] = 255;
    // Apart from the probe the pedal is sent once, after the missed reply,
    // to be sure no late reply answers a later request.
    auto sent = bed.sentSinceLast();
    std::erase_if(sent, [](const auto& report) {
        return !report.empty() && report[0] == 0x39 &&
               std::all_of(report.begin() + 1, report.end(), [](std::uint8_t b) { return b == 0; });
    });
    EXPECT_EQ(sent, mapWrite(model(), map));
    EXPECT_EQ(bed.held(), map);
}

// The map's read on opening and every write (a choice, Clear, Reset) talk to
// the pedal from a worker: the window writes no report itself.
TEST_P(MidiMapEditorTest, TheMapIsReadAndWrittenOnAWorkerAndThePedalHoldsIt) {
    bed.keepFirstParameters(4);
    Map map = spreadMap(bed.table());
    const orvel::sim::FakeHidTransport& transport = bed.bed().transport();
    const std::uint64_t before = transport.guiThreadReportCount();
    // Opened alone (under the busy indicator) and as the main window opens
    // it, under its own progress window.
    for (const bool underWindow : {false, true}) {
        SCOPED_TRACE(underWindow ? "under the caller's window" : "alone");
        const std::unique_ptr<orvel::Progress> window = orvel::silentProgress();
        std::optional<orvel::MidiMapReadProgress> readProgress;
        if (underWindow) {
            readProgress.emplace(*window);
        }
        bed.open(map);
        readProgress.reset();
        EXPECT_EQ(bed.shown(), itemsFor(bed.table(), map));
    }
    pick(bed.row(7), 2);
    map[7] = static_cast<std::uint8_t>(bed.table()[1]->paramId);
    EXPECT_EQ(bed.held(), map);
    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    click(bed.editor(), MidiMapEditor::kResetId);
    EXPECT_EQ(bed.held(), orvel::defaultMidiMap(bed.table()));
    prompts.answerMessage(wxOK);
    click(bed.editor(), MidiMapEditor::kClearId);
    EXPECT_EQ(bed.held(), Map(kRows, 255));
    EXPECT_EQ(transport.guiThreadReportCount(), before) << "a report was written from the GUI thread";
}

// A pedal unplugged in the middle of a write: the write stops at its next
// step and the user is told as of any failed write, at once.
TEST_P(MidiMapEditorTest, AnUnplugDuringAWriteEndsItWithTheWriteErrorText) {
    bed.keepFirstParameters(4);
    bed.open(spreadMap(bed.table()));
    bed.bed().transport().unplugAfter(bed.bed().path(), 2);
    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    const auto start = std::chrono::steady_clock::now();
    pick(bed.row(3), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(prompts.requests().size(), 1u);
    EXPECT_EQ(prompts.requests()[0].message, "Unable to Write Data to Device.");
    EXPECT_EQ(prompts.requests()[0].caption, "MIDI Map");
    EXPECT_EQ(bed.row(3).GetSelection(), 1) << "the row keeps the user's choice";
}

// GTK measures every item of a list before laying it out and makes a menu
// entry of each: a dialog of 128 lists of the whole parameter list took
// seconds to show. Each row's toolkit list holds only the item it shows,
// through building and through Clear and Reset, while the row answers for
// the whole list; the list a row's focus opens holds every item, with the
// shown one still shown.
TEST_P(MidiMapEditorTest, EachRowsToolkitListHoldsOnlyItsShownItemUntilTheRowIsOpened) {
    const Map held = spreadMap(bed.table());
    bed.open(held);
    std::vector<wxString> names{kUnassigned};
    for (const TYParamInfo* row : bed.table()) {
        names.push_back(row->name);
    }
    const auto expectShown = [&](const std::vector<int>& items, const char* when) {
        SCOPED_TRACE(when);
        for (int cc = 0; cc < kRows; ++cc) {
            SCOPED_TRACE("CC " + std::to_string(cc));
            wxtyChoice& row = bed.row(cc);
            const ToolkitList list(row);
            ASSERT_TRUE(list.readable());
            const auto item = static_cast<std::size_t>(items[static_cast<std::size_t>(cc)]);
            EXPECT_EQ(list.itemCount(), 1) << "a list measured whole";
            EXPECT_EQ(list.active(), 0);
            EXPECT_EQ(list.activeText(), names[item]);
            EXPECT_EQ(row.GetSelection(), static_cast<int>(item));
            EXPECT_EQ(row.GetStringSelection(), names[item]);
            EXPECT_EQ(row.GetCount(), names.size());
            EXPECT_EQ(row.FindString(names.back()), static_cast<int>(names.size()) - 1);
        }
    };
    expectShown(itemsFor(bed.table(), held), "built");

    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    click(bed.editor(), MidiMapEditor::kResetId);
    const Map defaults = orvel::defaultMidiMap(bed.table());
    ASSERT_EQ(bed.held(), defaults);
    bed.sentSinceLast();
    expectShown(itemsFor(bed.table(), defaults), "reset");

    // The last row, showing the last parameter after a refresh, opened by
    // taking the focus, as the keys that step a list need it.
    wxtyChoice& last = bed.row(kRows - 1);
    const auto lastItem = static_cast<int>(names.size()) - 1;
    last.SetSelection(lastItem);
    bed.editor().Show();
    bed.editor().Raise();
    last.SetFocus();
    const ToolkitList list(last);
    // The toolkit tells the row of the focus after the focus is set.
    ASSERT_TRUE(orvel::test::waitForToolkit([&] {
        return last.HasFocus() && list.itemCount() == static_cast<int>(names.size());
    })) << "the focused row's list holds "
        << list.itemCount() << " items";
    EXPECT_EQ(list.active(), lastItem) << "the toolkit's index is the row's item";
    EXPECT_EQ(list.activeText(), names.back());
    EXPECT_EQ(last.GetSelection(), lastItem);
    EXPECT_EQ(last.GetStrings(), wxArrayString(names.size(), names.data()));
    EXPECT_TRUE(bed.sentSinceLast().empty()) << "opening sent the pedal something";
    EXPECT_EQ(ToolkitList(bed.row(0)).itemCount(), 1) << "the other rows stay as they were";
}

INSTANTIATE_TEST_SUITE_P(Pedals, MidiMapEditorTest, ::testing::ValuesIn(kPedals),
                         [](const ::testing::TestParamInfo<Pedal>& testCase) {
                             return std::string(testCase.param.name);
                         });

// ---- A damaged map read, and a fault at every step of a write ----

constexpr const char* kDamagedText = "The MIDI map read from the device is damaged; the default map is shown.";
constexpr const char* kWriteFailedText = "Unable to Write Data to Device.";

void setLe16(Map& block, std::size_t at, int value) {
    block[at] = static_cast<std::uint8_t>(value);
    block[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A map unlike spreadMap's, for the factory block: controller n the table's
// parameter n from the end, where there is one.
Map factoryMapOf(const std::vector<TYParamInfo*>& table) {
    Map map(kRows, 255);
    for (std::size_t n = 0; n < table.size() && n < map.size(); ++n) {
        map[n] = static_cast<std::uint8_t>(table[table.size() - 1 - n]->paramId);
    }
    return map;
}

void putFactoryMap(FlashDeviceEmulator& pedal, const Map* map) {
    pedal.flash().eraseSector(kFactoryBlock / 4096);
    if (map != nullptr) {
        pedal.flash().load(kFactoryBlock, mapBlock(*map));
    }
}

// Answers every message box with OK and keeps its texts: for the sweep,
// where whether a write fails at a given step is what is checked.
class MessageLog final : public orvel::Prompter {
public:
    MessageLog() : m_previous(orvel::installPrompter(this)) {}
    ~MessageLog() override { orvel::installPrompter(m_previous); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // The texts of the message boxes since the last call.
    std::vector<wxString> take() { return std::exchange(m_texts, {}); }

    int message(const wxString& message, const wxString& caption, long style) override {
        EXPECT_EQ(caption, "MIDI Map") << message;
        m_texts.push_back(message);
        return orvel::cancelAnswer(style);
    }
    std::optional<wxString> textEntry(const wxString&, const wxString&, const wxString&, long) override {
        ADD_FAILURE() << "a text entry";
        return std::nullopt;
    }
    int singleChoice(const wxString&, const wxString&, const wxArrayString&, int, long) override {
        ADD_FAILURE() << "a single choice";
        return -1;
    }
    wxString openFile(const wxString&, const wxString&, const wxString&, const wxString&, long) override {
        ADD_FAILURE() << "a file dialog";
        return {};
    }
    wxString saveFile(const wxString&, const wxString&, const wxString&, const wxString&, long) override {
        ADD_FAILURE() << "a file dialog";
        return {};
    }
    std::unique_ptr<orvel::Progress> progress(const wxString&, const wxString&, int, long) override {
        ADD_FAILURE() << "a progress window";
        return nullptr;
    }
    void aboutBox(const orvel::AboutBox&) override { ADD_FAILURE() << "an about box"; }

private:
    orvel::Prompter* m_previous = nullptr;
    std::vector<wxString> m_texts;
};

class DamagedMapTest : public ::testing::TestWithParam<Pedal> {};

// A user block whose header and map disagree is the user's map no more: the
// editor says so, shows the default map (the pedal's factory map, or the
// model's defaults where the pedal keeps none) in rows that take a change,
// and writes nothing until the user changes a row. A block that is simply
// missing is no damage: the factory map or no rows to edit, and no message.
TEST_P(DamagedMapTest, ADamagedMapIsToldAndTheDefaultMapShownInItsPlace) {
    struct Case {
        const char* what;
        std::function<void(Map& block)> damage;  // null: no user block at all
        bool factoryKept;
        bool damaged;
    };
    const auto cut = [](Map& block) { std::fill(block.begin() + kBlockHeader, block.end(), std::uint8_t{0xFF}); };
    const auto length = [](Map& block) { setLe16(block, 2, kRows - 1); };
    const auto sum = [](Map& block) { setLe16(block, 4, byteSum16(mapSlice(block, kBlockHeader, kRows)) + 1); };
    const Case cases[] = {
        {"a write cut after the header", cut, true, true},
        {"a length other than the map's", length, true, true},
        {"a sum that does not add up", sum, true, true},
        {"a write cut after the header, no factory map", cut, false, true},
        {"a sum that does not add up, no factory map", sum, false, true},
        {"no user map", nullptr, true, false},
        {"no user map, no factory map", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorBed bed(GetParam().model);
        bed.keepFirstParameters(6);
        const Map factory = factoryMapOf(bed.table());
        putFactoryMap(bed.pedal(), c.factoryKept ? &factory : nullptr);
        bed.pedal().flash().eraseSector(kUserBlock / 4096);
        Map block;
        if (c.damage) {
            block = mapBlock(spreadMap(bed.table()));
            c.damage(block);
            bed.pedal().flash().load(kUserBlock, block);
        }
        const Map defaults = orvel::defaultMidiMap(bed.table());
        ASSERT_NE(defaults, Map(kRows, 255)) << "the model's defaults must show";

        Map shown;
        if (c.factoryKept) {
            shown = factory;
        } else if (c.damaged) {
            shown = defaults;
        }
        ScriptedPrompter prompts;
        if (c.damaged) {
            prompts.answerMessage(wxOK);
        }
        MidiMapEditor& editor = bed.open();
        if (c.damaged) {
            ASSERT_EQ(prompts.requests().size(), 1u);
            EXPECT_EQ(prompts.requests()[0].message, kDamagedText);
            EXPECT_EQ(prompts.requests()[0].caption, "MIDI Map");
            EXPECT_EQ(prompts.requests()[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
        } else {
            EXPECT_TRUE(prompts.requests().empty());
        }
        EXPECT_EQ(editor.map(), shown);
        const std::vector<Report> opening = bed.sentWhileOpening();
        EXPECT_TRUE(std::all_of(opening.begin(), opening.end(), [](const Report& r) { return r[0] == 0x36; }))
            << "opening wrote to the pedal";
        EXPECT_EQ(bed.pedal().flash().read(kUserBlock, kBlockHeader + kRows),
                  c.damage ? block : Map(kBlockHeader + kRows, 0xFF));
        if (shown.empty()) {
            EXPECT_FALSE(bed.row(0).IsEnabled()) << "nothing to store into";
            continue;
        }
        EXPECT_EQ(bed.shown(), itemsFor(bed.table(), shown));
        EXPECT_TRUE(bed.row(0).IsEnabled());
        EXPECT_TRUE(bed.row(kRows - 1).IsEnabled());

        // The next change writes the map shown, whole, over the damaged block.
        pick(bed.row(7), 1);
        Map written = shown;
        written[7] = static_cast<std::uint8_t>(bed.table()[0]->paramId);
        EXPECT_EQ(bed.held(), written);
        EXPECT_EQ(prompts.requests().size(), c.damaged ? 1u : 0u) << "the write went";
    }
}

// The write made from a row under a fault at every step: unless the pedal
// holds the whole new map, the user is told the write failed, and the row
// keeps the choice. Opening the editor afterwards shows what the pedal
// holds: the old map, the new one, the factory map for an erased block, and
// for a block cut short the damaged message with the factory map.
TEST_P(DamagedMapTest, AFaultAtEveryStepOfAWriteIsToldAndItsCutMapOpensAsDamaged) {
    constexpr std::size_t kParameters = 4;
    const int model = GetParam().model;
    EditorBed bed(model);
    bed.keepFirstParameters(kParameters);
    const Map factory = factoryMapOf(bed.table());
    putFactoryMap(bed.pedal(), &factory);
    const Map old = spreadMap(bed.table());
    constexpr int kRow = 100;  // in the last map chunk, so every cut leaves it unwritten
    const int item = itemFor(bed.table(), old[kRow]) == 2 ? 3 : 2;
    Map now = old;
    now[kRow] = static_cast<std::uint8_t>(bed.table()[static_cast<std::size_t>(item) - 1]->paramId);
    ASSERT_NE(now, old);
    const Map oldBlock = mapBlock(old);
    const Map newBlock = mapBlock(now);

    MessageLog log;
    orvel::sim::FakeHidTransport& transport = bed.bed().transport();
    const auto userBlock = [&] { return bed.pedal().flash().read(kUserBlock, kBlockHeader + kRows); };
    const auto openOnOld = [&] {
        keepMap(bed.pedal(), model, old);
        bed.open();
        ASSERT_EQ(bed.editor().map(), old);
        ASSERT_TRUE(log.take().empty());
    };
    openOnOld();
    const orvel::sim::OperationSize size = orvel::sim::measure(transport, [&] { pick(bed.row(kRow), item); });
    ASSERT_EQ(userBlock(), newBlock);
    ASSERT_TRUE(log.take().empty()) << "a clean write says nothing";

    // What opening showed for each state the block was left in.
    std::map<Map, Map> reopened;
    int cutBlocks = 0;
    bool writerOpen = true;
    for (const orvel::sim::SweepPoint& point : orvel::sim::sweepPoints(size)) {
        SCOPED_TRACE(orvel::sim::describe(point));
        if (!writerOpen) {
            openOnOld();
            writerOpen = true;
        }
        keepMap(bed.pedal(), model, old);
        orvel::sim::inject(transport, bed.bed().path(), point);
        pick(bed.row(kRow), item);
        const Map held = userBlock();
        const std::vector<wxString> told = log.take();
        ASSERT_LE(told.size(), 1u);
        if (held != newBlock) {
            ASSERT_EQ(told, std::vector<wxString>{kWriteFailedText}) << "a write the pedal does not hold went untold";
        } else if (!told.empty()) {
            EXPECT_EQ(told[0], kWriteFailedText);
        }
        EXPECT_EQ(bed.row(kRow).GetSelection(), item);
        EXPECT_EQ(bed.editor().map(), now);

        transport.clearFaults(bed.bed().path());
        if (point.fault == orvel::sim::SweepFault::UnplugAfter) {
            bed.replug(kParameters);
            writerOpen = false;
        }
        if (reopened.count(held) != 0) {
            continue;
        }
        // Opening on what the pedal holds now.
        Map expected = old;
        bool damaged = false;
        if (held == newBlock) {
            expected = now;
        } else if (held == Map(held.size(), 0xFF)) {
            expected = factory;
        } else if (held != oldBlock) {
            expected = factory;
            damaged = true;
            ++cutBlocks;
        }
        MidiMapEditor* reader = bed.openBeside();
        EXPECT_EQ(log.take(), damaged ? std::vector<wxString>{kDamagedText} : std::vector<wxString>{});
        EXPECT_EQ(reader->map(), expected);
        EXPECT_EQ(EditorBed::shownBy(*reader), itemsFor(bed.table(), expected));
        reader->Destroy();
        reopened[held] = expected;
    }
    EXPECT_GT(cutBlocks, 0) << "no point of the sweep left a block cut short";
    EXPECT_GE(reopened.size(), 4u) << "the old block, the erased one, a cut one and the new one";
}

INSTANTIATE_TEST_SUITE_P(Pedals, DamagedMapTest, ::testing::ValuesIn(kFlashPedals),
                         [](const ::testing::TestParamInfo<Pedal>& testCase) {
                             return std::string(testCase.param.name);
                         });

// ---- A parameter list with shared ids and shared default controllers ----

// The 262 with a small list instead of its own: "Level" and "Level Again"
// share id 9, "Mix" and "Tone" default controller 20 (the first of them has
// the higher id), "No Default" has none.
class SharedAssignments : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<TYParamInfo*>& list = bed.device().m_paramInfos;
        for (TYParamInfo* row : list) {
            delete row;
        }
        list = {new TYParamInfo("Level", 9, 21), new TYParamInfo("Mix", 7, 20), new TYParamInfo("Tone", 3, 20),
                new TYParamInfo("Level Again", 9, 22), new TYParamInfo("No Default", 12, -1)};
        held[0] = 9;
        held[1] = 3;
        held[2] = 12;
        held[3] = 200;
        held[20] = 3;
    }

    EditorBed bed{262};
    Map held = Map(kRows, 255);
};

TEST_F(SharedAssignments, ARowShowsTheFirstParameterWithItsByte) {
    bed.open(held);
    EXPECT_EQ(bed.row(0).GetStrings(),
              wxArrayString(
                  6, std::vector<wxString>{kUnassigned, "Level", "Mix", "Tone", "Level Again", "No Default"}.data()));
    std::vector<int> expected(kRows, 0);
    expected[0] = 1;  // id 9: "Level", not "Level Again"
    expected[1] = 3;
    expected[2] = 5;
    expected[3] = 0;  // 200: no such id
    expected[20] = 3;
    EXPECT_EQ(bed.shown(), expected);

    // Choosing the second copy stores the shared id; the row keeps the choice.
    pick(bed.row(5), 4);
    EXPECT_EQ(bed.held()[5], 9);
    EXPECT_EQ(bed.row(5).GetSelection(), 4);
}

TEST_F(SharedAssignments, ResetGivesAControllerToTheFirstParameterClaimingIt) {
    bed.open(held);
    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    click(bed.editor(), MidiMapEditor::kResetId);

    Map defaults(kRows, 255);
    defaults[20] = 7;  // "Mix" before "Tone", though Tone's id is lower
    defaults[21] = 9;
    defaults[22] = 9;  // "Level Again" claims 22 with the shared id
    EXPECT_EQ(bed.held(), defaults) << "id 12 (no default) is nowhere";
    std::vector<int> expected(kRows, 0);
    expected[20] = 2;
    expected[21] = 1;
    expected[22] = 1;  // the row shows the first parameter with id 9
    EXPECT_EQ(bed.shown(), expected);
}

// The row the user is operating keeps what it shows; the map and the pedal
// still take the defaults, and the other rows show them.
TEST_F(SharedAssignments, AFocusedRowKeepsItsSelectionThroughReset) {
    MidiMapEditor& editor = bed.open(held);
    editor.Show();
    editor.Raise();
    wxtyChoice& focused = bed.row(20);
    focused.SetFocus();
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return focused.HasFocus(); })) << "the row did not get the focus";

    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    click(editor, MidiMapEditor::kResetId);
    EXPECT_EQ(focused.GetSelection(), 3) << "still Tone";
    EXPECT_EQ(bed.held()[20], 7);
    EXPECT_EQ(bed.row(21).GetSelection(), 1);
    EXPECT_EQ(bed.row(0).GetSelection(), 0);
}

// Only the rows' own lists store anything. A list elsewhere in the dialog,
// even one with the id of the first row, changes nothing.
TEST_F(SharedAssignments, AChoiceEventFromAnotherWindowChangesNothing) {
    MidiMapEditor& editor = bed.open(held);
    const wxString items[] = {"a", "b", "c"};
    auto* stranger = new wxChoice(&editor, MidiMapEditor::kFirstChoiceId, wxDefaultPosition, wxDefaultSize, 3, items);
    pick(*stranger, 2);

    wxCommandEvent orphan(wxEVT_CHOICE, MidiMapEditor::kFirstChoiceId + 1);  // no window at all
    orphan.SetInt(2);
    editor.GetEventHandler()->ProcessEvent(orphan);

    EXPECT_TRUE(bed.sentSinceLast().empty());
    EXPECT_EQ(editor.map(), held);
    EXPECT_EQ(bed.row(0).GetSelection(), 1);
    EXPECT_EQ(bed.row(1).GetSelection(), 3);
}

// The wheel over a row's list scrolls the rows: scrolling past a list must
// not step it and rewrite the pedal's map.
TEST_F(SharedAssignments, TheWheelOverARowScrollsTheRowsAndAssignsNothing) {
    MidiMapEditor& editor = bed.open(held);
    auto* area = dynamic_cast<wxScrolledWindow*>(editor.FindWindow(MidiMapEditor::kRowAreaId));
    ASSERT_NE(area, nullptr);
    wxtyChoice& row = bed.row(0);
    for (const int rotation : {-120, -120, 120}) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(&row);
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        row.GetEventHandler()->ProcessEvent(wheel);
    }
    int x = 0;
    int y = 0;
    area->GetViewStart(&x, &y);
    EXPECT_EQ(y, 3) << "down twice, up once, three lines a notch";
    EXPECT_EQ(row.GetSelection(), 1);
    EXPECT_TRUE(bed.sentSinceLast().empty());
    EXPECT_EQ(editor.map(), held);
}

// ---- A row opened by the user's own press ----

// A real press on a row (from the X server, as the user's mouse sends it)
// pops up its list with every item, the shown one selected; two steps down
// and Return then pick the parameter two below it, which the pedal stores.
TEST(MidiMapRowOpening, APressPopsUpTheWholeListAndAPickFromItIsStored) {
    orvel::test::GtkWarnings gtk;
    EditorBed bed(270);
    const Map held = spreadMap(bed.table());
    MidiMapEditor& editor = bed.open(held);
    constexpr int kRow = 3;  // spreadMap's first parameter
    wxtyChoice& row = bed.row(kRow);
    ASSERT_EQ(row.GetSelection(), 1);
    const ToolkitList list(row);
    ASSERT_TRUE(list.readable());
    ASSERT_EQ(list.itemCount(), 1);
    editor.Show();
    editor.Raise();
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return row.IsShownOnScreen(); }));
    orvel::test::flushToolkitEvents();

    wxUIActionSimulator input;
    const wxRect at = row.GetScreenRect();
    input.MouseMove(at.GetLeft() + at.GetWidth() / 2, at.GetTop() + at.GetHeight() / 2);
    input.MouseClick();
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return list.popupShown(); })) << "the list did not pop up";
    const int items = static_cast<int>(bed.table().size()) + 1;
    EXPECT_EQ(list.itemCount(), items);
    EXPECT_EQ(list.menuEntries(), items) << "the popup lacks items";
    EXPECT_EQ(list.active(), 1);
    EXPECT_EQ(row.GetSelection(), 1);
    EXPECT_TRUE(bed.sentSinceLast().empty()) << "opening sent the pedal something";

    input.Char(WXK_DOWN);
    input.Char(WXK_DOWN);
    input.Char(WXK_RETURN);
    const auto stored = static_cast<std::uint8_t>(bed.table()[2]->paramId);
    const bool taken =
        orvel::test::waitForToolkit([&] { return !list.popupShown() && bed.editor().map()[kRow] == stored; });
    if (list.popupShown()) {
        list.popDown();
    }
    ASSERT_TRUE(taken) << "the pick was not taken";
    Map written = held;
    written[kRow] = stored;
    EXPECT_EQ(bed.held(), written);
    EXPECT_EQ(row.GetSelection(), 3);
    EXPECT_EQ(list.activeText(), bed.table()[2]->name);
    EXPECT_TRUE(gtk.messages().empty()) << gtk.messages().front();
}

// ---- Without a device ----

TEST(MidiMapEditorWithoutDevice, HeadersAnEmptyRowAreaAndTheTwoButtons) {
    struct Case {
        const char* how;
        bool withDeviceConstructor;
    };
    for (const Case& c : {Case{"no device given", true}, Case{"the window alone", false}}) {
        SCOPED_TRACE(c.how);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "no device");
        auto* editor =
            c.withDeviceConstructor
                ? new MidiMapEditor(frame, nullptr, 31000, "MIDI Map", wxDefaultPosition, wxSize(430, 550), kStyle)
                : new MidiMapEditor(frame, 31000, "MIDI Map", wxDefaultPosition, wxSize(430, 550), kStyle);
        EXPECT_EQ(editor->GetName(), "dialog");
        EXPECT_EQ(editor->GetSize(), wxSize(430, 550)) << "the size asked for, not fitted";

        std::vector<wxtyStatusLabel*> headers;
        std::vector<wxButton*> buttons;
        for (wxWindow* child : editor->GetChildren()) {
            if (auto* label = dynamic_cast<wxtyStatusLabel*>(child)) {
                headers.push_back(label);
            } else if (auto* button = dynamic_cast<wxButton*>(child)) {
                buttons.push_back(button);
            }
        }
        ASSERT_EQ(headers.size(), 2u);
        EXPECT_EQ(headers[0]->GetLabel(), "Continuous Controller");
        EXPECT_EQ(headers[0]->GetSize(), wxSize(150, 25));
        EXPECT_EQ(headers[1]->GetLabel(), "Assigned Parameter");
        EXPECT_EQ(headers[1]->GetSize(), wxSize(200, 25));
        for (const wxtyStatusLabel* header : headers) {
            EXPECT_EQ(header->GetForegroundColour(), *wxWHITE);
            EXPECT_EQ(header->GetBackgroundColour(), wxColour(102, 102, 102));
        }

        wxWindow* rows = editor->FindWindow(MidiMapEditor::kRowAreaId);
        ASSERT_NE(dynamic_cast<wxtyScrolledWindow*>(rows), nullptr);
        EXPECT_TRUE(rows->GetChildren().empty());

        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->GetId(), MidiMapEditor::kClearId);
        EXPECT_EQ(buttons[0]->GetLabel(), "Clear MIDI Map");
        EXPECT_EQ(buttons[1]->GetId(), MidiMapEditor::kResetId);
        EXPECT_EQ(buttons[1]->GetLabel(), "Reset To Default");
        EXPECT_TRUE(editor->map().empty());

        editor->Destroy();
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }
}

TEST(MidiMapEditorAppearance, TheRowAreaIsDarkInTheDarkAppearance) {
    struct Case {
        bool dark;
        wxColour background;
    };
    for (const Case& c : {Case{false, *wxWHITE}, Case{true, wxColour(50, 50, 50)}, Case{false, *wxWHITE}}) {
        SCOPED_TRACE(c.dark ? "dark" : "light");
        AppearanceManager::getInstance().appearanceChanged(c.dark);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "appearance");
        auto* editor =
            new MidiMapEditor(frame, nullptr, 31000, "MIDI Map", wxDefaultPosition, wxSize(430, 550), kStyle);
        EXPECT_EQ(editor->FindWindow(MidiMapEditor::kRowAreaId)->GetBackgroundColour(), c.background);
        editor->Destroy();
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }
    AppearanceManager::getInstance().appearanceChanged(false);
}

// ---- Made by class name ----

TEST(MidiMapEditorRegistration, TheFramesCreationByClassNameMakesThisEditorOverTheDevice) {
    EditorBed bed(262);
    bed.keepFirstParameters(4);
    orvel::registerMidiMapEditor();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "registry");
    orvel::DeviceDialogCreation creation;
    creation.parent = frame;
    creation.device = &bed.device();
    creation.id = 31000;
    creation.caption = "Oskaran Reverb MIDI Map Editor";
    creation.size = wxSize(430, 550);
    creation.style = kStyle;
    wxDialog* dialog = orvel::createDeviceDialog(orvel::kMidiMapEditorClass, creation);
    auto* editor = dynamic_cast<MidiMapEditor*>(dialog);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetId(), 31000);
    EXPECT_EQ(editor->GetTitle(), "Oskaran Reverb MIDI Map Editor");
    EXPECT_EQ(editor->GetSize(), wxSize(430, 550));
    EXPECT_EQ(editor->GetParent(), frame);
    EXPECT_EQ(editor->map().size(), static_cast<std::size_t>(kRows)) << "its map was read from the device";
    std::unique_ptr<wxObject> byToolkit(wxCreateDynamicObject("MidiMapEditor"));
    EXPECT_NE(dynamic_cast<MidiMapEditor*>(byToolkit.get()), nullptr);
    orvel::registerDeviceDialogFactory(orvel::kMidiMapEditorClass, {});
    dialog->Destroy();
    frame->Destroy();
    orvel::test::flushToolkitEvents();
}

}  // namespace
