// The engineering panel as a window: made by its class name or by one of its
// constructors (with no device, a reverb, a spring pedal or a hub), the word
// sink through the panel, the routing and parameter-70 choices, the entries of
// its static event table, the commit of a number typed into a real-valued spin
// control, and the walk that collects control names. The pedals are emulated
// and answer on the GUI thread; reports are compared as the pedal receives
// them (without the report id).

#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::test::Bytes;
using orvel::test::kCreateSize;
using orvel::test::Pedal;
using orvel::test::tick;
using Reports = std::vector<orvel::sim::Report>;
using orvel::testing::outReport;
namespace ids = orvel::engineering::ids;

constexpr std::size_t kSpringSize = 688;

// The fourteen group boxes in panel order, with their captions.
struct PanelGroup {
    const char* caption;
    wxStaticBox* TY261_Test_Editor::*member;
};
const PanelGroup kPanelGroups[] = {
    {"Common Controls", &TY261_Test_Editor::m_common_box},
    {"Lo-Fi Controls - Duck and Swell", &TY261_Test_Editor::m_lofi_duck_swell_box},
    {"Lo-Fi Controls Destructive", &TY261_Test_Editor::m_lofi_destructive_box},
    {"Lo-Fi Controls - Vocal Formant", &TY261_Test_Editor::m_lofi_formant_box},
    {"Tremolo Controls", &TY261_Test_Editor::m_tremolo_box},
    {"Pitch Shift Controls - Detune", &TY261_Test_Editor::m_pitch_detune_box},
    {"Pitch Sequencer", &TY261_Test_Editor::m_pitch_sequencer_box},
    {"Double Pitch Shift Controls", &TY261_Test_Editor::m_pitch_double_box},
    {"Yelvin Controls", &TY261_Test_Editor::m_spring_box},
    {"Reverse Controls", &TY261_Test_Editor::m_reverse_box},
    {"Hall L Controls", &TY261_Test_Editor::m_hall_box},
    {"Laser Verb Controls", &TY261_Test_Editor::m_laser_box},
    {"Plate Controls", &TY261_Test_Editor::m_plate_box},
    {"Comb Controls", &TY261_Test_Editor::m_comb_box},
};

// The captions of the boxes that are shown, in panel order.
std::vector<std::string> shownGroups(const TY261_Test_Editor& panel) {
    std::vector<std::string> shown;
    for (const PanelGroup& g : kPanelGroups) {
        wxStaticBox* box = panel.*g.member;
        EXPECT_NE(box, nullptr) << g.caption;
        if (box == nullptr) {
            continue;
        }
        EXPECT_EQ(box->GetLabel(), g.caption);
        if (box->IsShown()) {
            shown.emplace_back(g.caption);
        }
    }
    return shown;
}

Bytes bytesOf(const TY261_Test_Editor& panel) {
    return Bytes(panel.configBuffer.bytes().begin(), panel.configBuffer.bytes().end());
}

// Writes `word` big-endian at 4 x index into an expected buffer.
void putWord(Bytes& buffer, int index, std::uint32_t word) {
    const auto at = static_cast<std::size_t>(index) * 4;
    buffer.at(at) = static_cast<std::uint8_t>(word >> 24);
    buffer.at(at + 1) = static_cast<std::uint8_t>(word >> 16);
    buffer.at(at + 2) = static_cast<std::uint8_t>(word >> 8);
    buffer.at(at + 3) = static_cast<std::uint8_t>(word);
}

std::uint8_t hi(unsigned v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); }
std::uint8_t lo(unsigned v) { return static_cast<std::uint8_t>(v & 0xFF); }

// 0x71 to a 26X-family reverb: extra byte 0, the id and the value big-endian.
orvel::sim::Report reverbWord(std::uint16_t id, std::uint32_t value) {
    return outReport({0x71, 0x00, hi(id), lo(id), lo(value >> 24), lo(value >> 16), lo(value >> 8), lo(value)});
}
// 0x71 to a 24X-family pedal: the id and the value big-endian.
orvel::sim::Report pedalWord(std::uint16_t id, std::uint32_t value) {
    return outReport({0x71, hi(id), lo(id), lo(value >> 24), lo(value >> 16), lo(value >> 8), lo(value)});
}
// 0x74 to a 26X-family reverb: the 8-bit id, the value little-endian, no
// acknowledgement asked.
orvel::sim::Report reverbParam(std::uint8_t id, std::uint32_t value) {
    return outReport({0x74, id, lo(value), lo(value >> 8), lo(value >> 16), lo(value >> 24), 0x00});
}

// The reports a pedal received since `from`.
Reports sentSince(const Pedal& pedal, std::size_t from) {
    const Reports all = pedal.sent();
    return Reports(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
}

// A pedal as the panel may be given one: an emulated model, open or closed.
struct PedalSpec {
    const char* emulator;  // nullptr: no device
    bool open = true;
};

class TestEditorPanel : public ::testing::Test {
protected:
    TestEditorPanel() : frame(new wxFrame(nullptr, wxID_ANY, "engineering", wxDefaultPosition, wxSize(900, 700))) {
        orvel::engineering::registerTestEditor();
    }
    ~TestEditorPanel() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The constructor with a device argument; `pedal` may be null.
    TY261_Test_Editor* construct(Pedal* pedal) {
        return new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                     pedal != nullptr ? &pedal->device() : nullptr);
    }

    // Makes the pedal of `spec` (none for no emulator) and a panel on it.
    TY261_Test_Editor* constructOn(const PedalSpec& spec, std::unique_ptr<Pedal>& pedal) {
        if (spec.emulator != nullptr) {
            pedal = std::make_unique<Pedal>(orvel::sim::createEmulator(spec.emulator));
        }
        TY261_Test_Editor* panel = construct(pedal.get());
        if (pedal != nullptr) {
            pedal->device().m_isOpen = spec.open;
        }
        return panel;
    }

    wxFrame* frame;
};

// ---- Creation ----

TEST_F(TestEditorPanel, MadeByClassNameHasNoWindowUntilCreateThenTheStateAfterCreate) {
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("TY261_Test_Editor"));
    auto* panel = dynamic_cast<TY261_Test_Editor*>(made.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(wxString(panel->GetClassInfo()->GetClassName()), "TY261_Test_Editor");
    EXPECT_TRUE(panel->IsKindOf(wxCLASSINFO(wxPanel)));
    EXPECT_EQ(panel->GetHandle(), nullptr) << "a window before Create";
    EXPECT_EQ(panel->GetParent(), nullptr);
    EXPECT_EQ(panel->m_program_type, nullptr);
    EXPECT_EQ(panel->device, nullptr);
    EXPECT_EQ(panel->configBuffer.size(), 0u);
    EXPECT_FALSE(panel->deviceIs24X);
    EXPECT_TRUE(panel->lastConfigPath.empty());

    ASSERT_TRUE(panel->Create(frame, 4711, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL));
    made.release();  // the frame owns it now
    EXPECT_NE(panel->GetHandle(), nullptr);
    EXPECT_EQ(panel->GetParent(), frame);
    EXPECT_EQ(panel->GetId(), 4711);
    EXPECT_EQ(panel->GetName(), "panel");
    EXPECT_EQ(shownGroups(*panel), std::vector<std::string>{"Common Controls"});
    EXPECT_EQ(bytesOf(*panel), Bytes(kCreateSize, 0xFF));
    ASSERT_NE(panel->m_program_type, nullptr);
    EXPECT_TRUE(panel->m_program_type->IsEnabled());
    EXPECT_EQ(panel->m_program_type->GetStringSelection().utf8_string(), "Orsolo");
    EXPECT_EQ(panel->device, nullptr);
    EXPECT_FALSE(panel->deviceIs24X);
    EXPECT_TRUE(panel->logText->GetValue().empty());
}

// Every constructor and device: which groups show, the buffer, the algorithm
// choice, and that building the panel sends the pedal nothing.
TEST_F(TestEditorPanel, EachConstructorSetsUpForItsDeviceAndSendsNothing) {
    const std::vector<std::string> common{"Common Controls"};
    const std::vector<std::string> spring{"Yelvin Controls"};
    const struct Case {
        const char* what;
        bool deviceArgument;
        const char* emulator;
        bool programTypeEnabled;
        std::size_t bufferSize;
        bool is24X;
        std::vector<std::string> shown;
        const char* algorithm;
    } cases[] = {
        {"no device argument", false, nullptr, true, kCreateSize, false, common, "Orsolo"},
        {"null device", true, nullptr, false, kCreateSize, false, common, "Orsolo"},
        {"262", true, "262", false, kCreateSize, false, common, "Orsolo"},
        {"263 (a 262)", true, "263", false, kCreateSize, false, common, "Orsolo"},
        {"hub 164", true, "164", false, kCreateSize, false, common, "Orsolo"},
        {"249", true, "249", false, kSpringSize, true, spring, "Outboard Spring"},
        {"247", true, "247", false, kSpringSize, true, spring, "Outboard Spring"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Pedal> pedal;
        std::size_t before = 0;
        if (c.emulator != nullptr) {
            pedal = std::make_unique<Pedal>(orvel::sim::createEmulator(c.emulator));
            before = pedal->sent().size();
        }
        TY261_Test_Editor* panel = c.deviceArgument ? construct(pedal.get())
                                                    : new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition,
                                                                            wxDefaultSize, wxTAB_TRAVERSAL);
        EXPECT_EQ(shownGroups(*panel), c.shown);
        EXPECT_EQ(bytesOf(*panel), Bytes(c.bufferSize, 0xFF));
        EXPECT_EQ(panel->deviceIs24X, c.is24X);
        EXPECT_EQ(panel->m_program_type->IsEnabled(), c.programTypeEnabled);
        EXPECT_EQ(panel->m_program_type->GetStringSelection().utf8_string(), c.algorithm);
        EXPECT_EQ(panel->device, pedal != nullptr ? &pedal->device() : nullptr);
        EXPECT_TRUE(panel->logText->GetValue().empty());
        if (pedal != nullptr) {
            EXPECT_EQ(sentSince(*pedal, before), Reports{}) << "sent while being built";
        }
        panel->Destroy();
    }
}

// ---- The word sink ----

class TestEditorPanelSend : public TestEditorPanel {
protected:
    // Every bounds message so far; each must be the one the buffer shows.
    std::size_t boundsMessages() const {
        std::size_t n = 0;
        for (const auto& r : prompter.requests()) {
            EXPECT_EQ(r.kind, orvel::test::ScriptedPrompter::Kind::Message);
            EXPECT_EQ(r.message, "Index outside bounds of config buffer");
            EXPECT_EQ(r.caption, "Message");
            EXPECT_EQ(r.style, wxOK | wxCENTRE);
            ++n;
        }
        return n;
    }

    orvel::test::ScriptedPrompter prompter;
};

// Whatever the device, every word is logged and (when it fits) stored; an
// open reverb takes it at its index, an open spring pedal eight further on,
// anything else nothing. A word outside the buffer still goes out and is
// logged, with one message.
TEST_F(TestEditorPanelSend, EveryWordIsLoggedAndStoredAndReachesOnlyAnOpenPedalOfEitherFamily) {
    enum class Family { None, Reverb, Spring };
    const struct Case {
        PedalSpec pedal;
        Family family;
        std::size_t bufferSize;
    } cases[] = {
        {{"262"}, Family::Reverb, kCreateSize},      {{"263"}, Family::Reverb, kCreateSize},
        {{"249"}, Family::Spring, kSpringSize},      {{"247"}, Family::Spring, kSpringSize},
        {{"164"}, Family::None, kCreateSize},        {{"262", false}, Family::None, kCreateSize},
        {{"249", false}, Family::None, kSpringSize}, {{nullptr}, Family::None, kCreateSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pedal.emulator != nullptr ? c.pedal.emulator : "no device") +
                     (c.pedal.open ? "" : " closed"));
        std::unique_ptr<Pedal> pedal;
        TY261_Test_Editor* panel = constructOn(c.pedal, pedal);
        const std::size_t sentBefore = pedal != nullptr ? pedal->sent().size() : 0;
        const std::size_t messagesBefore = boundsMessages();
        const int last = static_cast<int>(c.bufferSize / 4) - 1;

        const struct WordCase {
            int index;
            std::uint32_t word;
            const char* logged;
            bool fits;
        } words[] = {
            {0, 0x800000, "800000, 1.00", true},         {5, 0x400000, "400000, 0.50", true},
            {last, 0x0FC00000, "fc00000, 31.50", true},  {last + 1, 0x12345678, "12345678, 36.41", false},
            {-1, 0xFFFFFFFF, "ffffffff, 512.00", false},
        };
        Bytes expectedBuffer(c.bufferSize, 0xFF);
        Reports expectedReports;
        for (const WordCase& w : words) {
            SCOPED_TRACE(w.index);
            if (!w.fits) {
                prompter.answerMessage(wxOK);
            }
            const std::size_t messages = boundsMessages();
            panel->SendParam(w.index, w.word);
            EXPECT_EQ(panel->logText->GetValue().utf8_string(), w.logged);
            EXPECT_EQ(boundsMessages() - messages, w.fits ? 0u : 1u);
            if (w.fits) {
                putWord(expectedBuffer, w.index, w.word);
            }
            EXPECT_EQ(bytesOf(*panel), expectedBuffer);
            if (c.family == Family::Reverb) {
                expectedReports.push_back(reverbWord(static_cast<std::uint16_t>(w.index), w.word));
            } else if (c.family == Family::Spring) {
                expectedReports.push_back(pedalWord(static_cast<std::uint16_t>(w.index + 8), w.word));
            }
        }
        EXPECT_EQ(boundsMessages() - messagesBefore, 2u);
        EXPECT_TRUE(panel->valueText->GetValue().empty()) << "SendParam shows no derived value";
        panel->WaitForSends();
        if (pedal != nullptr) {
            EXPECT_EQ(sentSince(*pedal, sentBefore), expectedReports);
            pedal->device().m_isOpen = true;
        }
        panel->Destroy();
    }
}

// The cases the word sink is known by, written out: the log line's digits and
// value, the bytes of the word, and the spring pedal's id eight further on.
TEST_F(TestEditorPanelSend, KnownWordsLandWhereTheyShould) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    TY261_Test_Editor* panel = construct(&reverb);
    const std::size_t before = reverb.sent().size();
    panel->SendParam(5, 0x400000);
    panel->WaitForSends();
    EXPECT_EQ(panel->logText->GetValue().utf8_string(), "400000, 0.50");
    const Bytes buffer = bytesOf(*panel);
    EXPECT_EQ(Bytes(buffer.begin() + 20, buffer.begin() + 24), (Bytes{0x00, 0x40, 0x00, 0x00}));
    EXPECT_EQ(sentSince(reverb, before), (Reports{outReport({0x71, 0x00, 0x00, 0x05, 0x00, 0x40, 0x00, 0x00})}));

    Pedal spring(orvel::sim::createEmulator("249"));
    TY261_Test_Editor* springPanel = construct(&spring);
    const std::size_t springBefore = spring.sent().size();
    springPanel->SendParam(0, 0x0FC00000);
    springPanel->WaitForSends();
    EXPECT_EQ(springPanel->logText->GetValue().utf8_string(), "fc00000, 31.50");
    const Bytes springBuffer = bytesOf(*springPanel);
    EXPECT_EQ(Bytes(springBuffer.begin(), springBuffer.begin() + 4), (Bytes{0x0F, 0xC0, 0x00, 0x00}));
    EXPECT_EQ(sentSince(spring, springBefore), (Reports{outReport({0x71, 0x00, 0x08, 0x0F, 0xC0, 0x00, 0x00})}));
    EXPECT_EQ(prompter.requests().size(), 0u);
}

// ---- Choices and the static event table ----

// The user picks an item: the selection changes, then the control raises its
// event, which rises through the parents.
void pickEntry(wxChoice& choice, int index) {
    choice.SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetEventObject(&choice);
    event.SetInt(index);
    event.SetString(choice.GetString(static_cast<unsigned>(index)));
    choice.GetEventHandler()->ProcessEvent(event);
    orvel::test::waitForPanelSends(choice);
}

// Only an open reverb (the 262 or a model derived from it) hears the routing
// and parameter-70 choices, as parameters 63 and 70 with the item's position;
// none of it is logged or stored.
TEST_F(TestEditorPanel, RoutingAndParam70ChoicesReachOnlyAnOpenReverb) {
    const struct Case {
        PedalSpec pedal;
        bool hears;
    } cases[] = {
        {{"262"}, true},  {{"263"}, true},  {{"262", false}, false}, {{"249"}, false},
        {{"247"}, false}, {{"164"}, false}, {{nullptr}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pedal.emulator != nullptr ? c.pedal.emulator : "no device") +
                     (c.pedal.open ? "" : " closed"));
        std::unique_ptr<Pedal> pedal;
        TY261_Test_Editor* panel = constructOn(c.pedal, pedal);
        const Bytes buffer = bytesOf(*panel);
        const std::size_t before = pedal != nullptr ? pedal->sent().size() : 0;

        pickEntry(*panel->routingChoice, 3);
        pickEntry(*panel->param70Choice, 10);
        pickEntry(*panel->routingChoice, 6);
        pickEntry(*panel->routingChoice, 0);
        pickEntry(*panel->param70Choice, 1);

        const Reports heard = c.hears ? Reports{reverbParam(0x3F, 3), reverbParam(0x46, 10), reverbParam(0x3F, 6),
                                                reverbParam(0x3F, 0), reverbParam(0x46, 1)}
                                      : Reports{};
        if (pedal != nullptr) {
            EXPECT_EQ(sentSince(*pedal, before), heard);
            pedal->device().m_isOpen = true;
        }
        EXPECT_TRUE(panel->logText->GetValue().empty());
        EXPECT_TRUE(panel->valueText->GetValue().empty());
        EXPECT_EQ(bytesOf(*panel), buffer);
        panel->Destroy();
    }
}

// The two assignment choices of the footswitch and the hold pass their event
// on to the panel's parent; the two knob assignments and "Run Timer" end it at
// the panel. None of them sends, logs or stores anything.
TEST_F(TestEditorPanel, AssignmentChoicesAndRunTimerSendNothingAndOnlyTwoReachTheParent) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    TY261_Test_Editor* panel = construct(&pedal);
    std::vector<int> seenByParent;
    frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent& event) { seenByParent.push_back(event.GetId()); });
    frame->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent& event) { seenByParent.push_back(event.GetId()); });
    const Bytes buffer = bytesOf(*panel);
    const std::size_t before = pedal.sent().size();

    const struct Case {
        const char* what;
        wxChoice* choice;  // nullptr: the "Run Timer" check box
        int id;
        bool reachesParent;
    } cases[] = {
        {"footswitch", panel->m_footswitch_assign, ids::kFootswitchAssign, true},
        {"hold", panel->m_hold_assign, ids::kHoldAssign, true},
        {"control 1", panel->m_control1_assign, ids::kControl1Assign, false},
        {"control 2", panel->m_control2_assign, ids::kControl2Assign, false},
        {"run timer", nullptr, ids::kRunTimer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seenByParent.clear();
        if (c.choice != nullptr) {
            ASSERT_EQ(c.choice->GetId(), c.id);
            pickEntry(*c.choice, 2);
        } else {
            ASSERT_EQ(panel->m_run_timer->GetId(), c.id);
            tick(*panel->m_run_timer, true);
            tick(*panel->m_run_timer, false);
        }
        EXPECT_EQ(seenByParent, c.reachesParent ? std::vector<int>{c.id} : std::vector<int>{});
    }
    EXPECT_EQ(sentSince(pedal, before), Reports{});
    EXPECT_TRUE(panel->logText->GetValue().empty());
    EXPECT_TRUE(panel->valueText->GetValue().empty());
    EXPECT_EQ(bytesOf(*panel), buffer);
}

// ---- Sends off the GUI thread ----

// A reverb whose first wide-parameter word waits until the test lets it go
// (at most 30 s), so a test sees what the panel does while the pedal is busy
// with a send.
class HeldWordReverb : public orvel::sim::Family26xEmulator {
public:
    HeldWordReverb() : Family26xEmulator(Model::Oskaran) {}

    std::vector<orvel::sim::Report> handleOutputReport(const orvel::sim::Report& report) override {
        if (!report.empty() && report[0] == 0x71 && !m_held.exchange(true)) {
            std::unique_lock lock(m_mutex);
            m_holding = true;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_released; });
            m_holding = false;
        }
        return Family26xEmulator::handleOutputReport(report);
    }
    bool waitUntilHolding() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_holding; });
    }
    bool holding() {
        const std::lock_guard lock(m_mutex);
        return m_holding;
    }
    void release() {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

private:
    std::atomic<bool> m_held{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_released = false;
};

// The user's change as the control raises it, without waiting for the
// panel's sends.
void turnOnly(wxtyColorKnob& knob, double v) {
    knob.SetValue(v);
    wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
    event.SetEventObject(&knob);
    knob.GetEventHandler()->ProcessEvent(event);
}
void tickOnly(wxCheckBox& box, bool on) {
    box.SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box.GetId());
    event.SetInt(on ? 1 : 0);
    event.SetEventObject(&box);
    box.GetEventHandler()->ProcessEvent(event);
}
void clickOnly(TY261_Test_Editor& panel, int id) {
    wxWindow* button = panel.FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// A knob drag, a tick and Force All made while the pedal still takes the
// drag's first word: every handler returns at once, and the pedal gets
// their words in the order made, as a panel whose pedal answers at once
// sends them.
TEST_F(TestEditorPanelSend, ChangesMadeWhileThePedalIsBusyReachItInTheOrderMade) {
    auto held = std::make_shared<HeldWordReverb>();
    Pedal reverb(held);
    Pedal reference(orvel::sim::createEmulator("262"));
    TY261_Test_Editor* panel = construct(&reverb);
    TY261_Test_Editor* referencePanel = construct(&reference);
    const std::size_t from = reverb.sent().size();
    const std::size_t referenceFrom = reference.sent().size();
    const std::uint64_t fromGuiThread = reverb.transport().guiThreadReportCount();

    const std::function<void(TY261_Test_Editor&)> steps[] = {
        [](TY261_Test_Editor& p) { turnOnly(*p.m_time, 10); },
        [](TY261_Test_Editor& p) { turnOnly(*p.m_time, 40); },
        [](TY261_Test_Editor& p) { turnOnly(*p.m_time, 90); },
        [](TY261_Test_Editor& p) { turnOnly(*p.m_mix, 200); },
        [](TY261_Test_Editor& p) { tickOnly(*p.m_kill_dry, true); },
        [](TY261_Test_Editor& p) { clickOnly(p, ids::kForceAll); },
        [](TY261_Test_Editor& p) { turnOnly(*p.m_time, 120); },
    };
    steps[0](*panel);
    ASSERT_TRUE(held->waitUntilHolding()) << "the first word goes out on its own";
    for (std::size_t i = 1; i < std::size(steps); ++i) {
        steps[i](*panel);
    }
    EXPECT_TRUE(held->holding()) << "no handler waited for the pedal";
    EXPECT_EQ(panel->logText->GetValue(), orvel::engineering::wordLogLine(panel->configBuffer.word(1)))
        << "the log line follows the changes at once";
    held->release();
    panel->WaitForSends();

    for (const auto& step : steps) {
        step(*referencePanel);
        referencePanel->WaitForSends();
    }
    const auto words = orvel::test::wordsSent(reverb, from);
    EXPECT_GT(words.size(), 20u);
    EXPECT_EQ(words, orvel::test::wordsSent(reference, referenceFrom));
    EXPECT_EQ(reverb.transport().guiThreadReportCount(), fromGuiThread);
}

// Closing the panel while the pedal is still taking its changes loses none
// of them: the close waits for the queued words, and the sender thread ends
// with the panel (a send outliving the panel would read freed state).
TEST_F(TestEditorPanelSend, ClosingThePanelWhileItsChangesAreQueuedSendsThemAllFirst) {
    auto held = std::make_shared<HeldWordReverb>();
    Pedal reverb(held);
    Pedal reference(orvel::sim::createEmulator("262"));
    TY261_Test_Editor* panel = construct(&reverb);
    TY261_Test_Editor* referencePanel = construct(&reference);
    const std::size_t from = reverb.sent().size();
    const std::size_t referenceFrom = reference.sent().size();

    const std::function<void(TY261_Test_Editor&)> steps[] = {
        [](TY261_Test_Editor& p) { turnOnly(*p.m_time, 10); },
        [](TY261_Test_Editor& p) { clickOnly(p, ids::kForceAll); },
        [](TY261_Test_Editor& p) { turnOnly(*p.m_mix, 200); },
    };
    steps[0](*panel);
    ASSERT_TRUE(held->waitUntilHolding());
    for (std::size_t i = 1; i < std::size(steps); ++i) {
        steps[i](*panel);
    }
    // The pedal lets the first word through while the close is on its way.
    std::thread releaser([&held] { held->release(); });
    delete panel;
    releaser.join();

    for (const auto& step : steps) {
        step(*referencePanel);
        referencePanel->WaitForSends();
    }
    const auto words = orvel::test::wordsSent(reverb, from);
    EXPECT_GT(words.size(), 20u);
    EXPECT_EQ(words, orvel::test::wordsSent(reference, referenceFrom));
}

// Every kind of change the panel sends goes out from its sender thread:
// the pedal gets it, and none of it is written from the GUI thread.
TEST_F(TestEditorPanelSend, EveryKindOfChangeWritesNothingFromTheGuiThread) {
    struct Flow {
        const char* what;
        const char* emulator;
        std::uint8_t command;  // the report the change sends
        std::function<void(TY261_Test_Editor&)> act;
    };
    const Flow flows[] = {
        {"a knob", "262", 0x71, [](TY261_Test_Editor& p) { orvel::test::turn(*p.m_time, 60); }},
        {"a check box", "262", 0x71, [](TY261_Test_Editor& p) { tick(*p.m_kill_dry, true); }},
        {"a filter section", "262", 0x73, [](TY261_Test_Editor& p) { orvel::test::spin(*p.m_biquad_freq, 2500); }},
        {"the analog dry level", "262", 0x79, [](TY261_Test_Editor& p) { orvel::test::turn(*p.m_analog_dry, 100); }},
        {"the routing", "262", 0x74, [](TY261_Test_Editor& p) { orvel::test::pick(*p.routingChoice, 2); }},
        {"parameter 70", "262", 0x74, [](TY261_Test_Editor& p) { orvel::test::pick(*p.param70Choice, 4); }},
        {"an algorithm change", "262", 0x7B,
         [](TY261_Test_Editor& p) {
             p.forceOnAlgChangeCheck->SetValue(false);
             orvel::test::pick(*p.m_program_type, 9);
         }},
        {"Force All", "262", 0x71,
         [](TY261_Test_Editor& p) {
             clickOnly(p, ids::kForceAll);
             p.WaitForSends();
         }},
        {"Force All to a spring pedal", "249", 0x71,
         [](TY261_Test_Editor& p) {
             clickOnly(p, ids::kForceAll);
             p.WaitForSends();
         }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.what);
        Pedal pedal(orvel::sim::createEmulator(flow.emulator));
        TY261_Test_Editor* panel = construct(&pedal);
        const std::size_t from = pedal.sent().size();
        const std::uint64_t fromGuiThread = pedal.transport().guiThreadReportCount();
        flow.act(*panel);
        EXPECT_FALSE(orvel::test::reportsWith(pedal, from, flow.command).empty());
        EXPECT_EQ(pedal.transport().guiThreadReportCount(), fromGuiThread);
        panel->Destroy();
    }
}

// The pedal leaves in the middle of Force All: what was sent before stays,
// the rest goes nowhere, nothing hangs, and the panel goes on taking changes
// and another Force All.
TEST_F(TestEditorPanelSend, AnUnplugDuringForceAllEndsItAndLeavesThePanelWorking) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    TY261_Test_Editor* panel = construct(&reverb);
    panel->forceOnAlgChangeCheck->SetValue(false);
    orvel::test::pick(*panel->m_program_type, 8);
    const std::size_t from = reverb.sent().size();
    const std::uint64_t fromGuiThread = reverb.transport().guiThreadReportCount();

    reverb.transport().unplugAfter(reverb.path(), 25);
    clickOnly(*panel, ids::kForceAll);
    panel->WaitForSends();
    EXPECT_FALSE(reverb.transport().isPlugged(reverb.path()));
    EXPECT_EQ(reverb.sent().size() - from, 25u) << "the words before the unplug reached the pedal";

    orvel::test::turn(*panel->m_time, 33);
    EXPECT_EQ(panel->logText->GetValue(), orvel::engineering::wordLogLine(panel->configBuffer.word(1)));
    clickOnly(*panel, ids::kForceAll);
    panel->WaitForSends();
    EXPECT_EQ(reverb.sent().size() - from, 25u);
    EXPECT_EQ(reverb.transport().guiThreadReportCount(), fromGuiThread);
    panel->Destroy();
}

// ---- Enter in a spin control ----

// The groups' spin controls come later; a real-valued spin of the panel's
// own stands for them: range 0 to 2 in steps of 0.01 (two decimals), with a
// counting handler bound on the panel for its id, as the groups bind theirs.
class TestEditorPanelSpin : public TestEditorPanel {
protected:
    static constexpr int kSpinId = 26999;

    void SetUp() override {
        pedal = std::make_unique<Pedal>(orvel::sim::createEmulator("262"));
        panel = construct(pedal.get());
        spin = new wxtySpinCtrlDouble(panel, kSpinId, "1", wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 0, 2, 1, 0.01, "m_time_scale_probe");
        panel->Bind(
            wxEVT_SPINCTRLDOUBLE,
            [this](wxSpinDoubleEvent& event) {
                runs.push_back(event.GetValue());
                heldAtRun.push_back(spin->GetValue());
                EXPECT_EQ(event.GetEventObject(), spin);
            },
            kSpinId);
        // Any other spin event would be a handler run too.
        panel->Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent& event) {
            ++anySpinEvents;
            event.Skip();
        });
        panel->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
            ++anySpinEvents;
            event.Skip();
        });
        frame->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ++enterReachedParent; });
        sentBefore = pedal->sent().size();
    }
    // The pedal goes before the panel: what the panel's sender still has
    // on its way must have reached it first.
    void TearDown() override { panel->WaitForSends(); }

    void clearCounts() {
        runs.clear();
        heldAtRun.clear();
        anySpinEvents = 0;
        enterReachedParent = 0;
    }

    // Enter in `window`'s text, as the control raises it: its id, itself as
    // the object, processed from the control up.
    void enter(wxWindow& window) {
        wxCommandEvent event(wxEVT_TEXT_ENTER, window.GetId());
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
    }

    // Replaces the spin's text with `text` by key presses; the spin itself
    // commits nothing while the user types.
    void type(const wxString& text) {
        if (!frame->IsShown()) {
            frame->Show();
            frame->Raise();
        }
        spin->SetFocus();
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return spin->HasFocus(); })) << "the spin got no focus";
        spin->SetSelection(-1, -1);
        input.Char(WXK_BACK);
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return spin->GetTextValue().empty(); }))
            << "the text was not cleared";
        if (!text.empty()) {
            input.Text(text.utf8_str());
        }
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return spin->GetTextValue() == text; }))
            << "typed text: " << spin->GetTextValue();
    }

    std::unique_ptr<Pedal> pedal;
    TY261_Test_Editor* panel = nullptr;
    wxtySpinCtrlDouble* spin = nullptr;
    wxUIActionSimulator input;
    std::vector<double> runs;
    std::vector<double> heldAtRun;
    int anySpinEvents = 0;
    int enterReachedParent = 0;
    std::size_t sentBefore = 0;
};

// A number is set (held to the range) and runs the spin's handler once, with
// the value the control then holds; the text-enter event ends at the panel.
TEST_F(TestEditorPanelSpin, EnterCommitsATypedNumberOnceHeldToTheRange) {
    const struct Case {
        const char* typed;
        double value;
        const char* shown;
    } cases[] = {
        {"2.5", 2.0, "2.00"}, {"0.5", 0.5, "0.50"}, {"-3", 0.0, "0.00"}, {"1.25", 1.25, "1.25"}, {"2", 2.0, "2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        clearCounts();
        type(c.typed);
        ASSERT_TRUE(runs.empty()) << "typing alone ran the handler";
        enter(*spin);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_DOUBLE_EQ(runs[0], c.value);
        EXPECT_DOUBLE_EQ(heldAtRun[0], c.value) << "the handler reads the committed value";
        EXPECT_EQ(anySpinEvents, 1);
        EXPECT_DOUBLE_EQ(spin->GetValue(), c.value);
        EXPECT_EQ(spin->GetTextValue().utf8_string(), c.shown);
        EXPECT_EQ(enterReachedParent, 0) << "the text-enter event was passed on";
    }
    EXPECT_EQ(sentSince(*pedal, sentBefore), Reports{});
    EXPECT_TRUE(panel->logText->GetValue().empty());
    EXPECT_EQ(bytesOf(*panel), Bytes(kCreateSize, 0xFF));
}

// The panel's own spins, with the real Enter key: the panel takes Enter
// from the toolkit, so a typed number commits exactly once (no second run
// from the toolkit's own commit), and text that is no number (a lone minus,
// nothing, a lone point) puts the last committed value back and runs nothing.
TEST_F(TestEditorPanelSpin, RealEnterInThePanelsOwnSpinCommitsOnceOrPutsTheLastValueBack) {
    spin = panel->m_time_scale;  // 0..2, two decimals after Create
    const auto timeScaleWords = [this] {
        std::size_t n = 0;
        for (const auto& report : sentSince(*pedal, sentBefore)) {
            if (report.size() >= 5 && report[0] == 0x71 && report[2] == 0 && report[3] == 2) {
                ++n;
            }
        }
        return n;
    };
    type("1.5");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return timeScaleWords() == 1; }));
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(timeScaleWords(), 1u) << "one Enter ran the handler more than once";
    EXPECT_DOUBLE_EQ(spin->GetValue(), 1.5);
    EXPECT_EQ(panel->logText->GetValue(), "c00000, 1.50");
    for (const char* typed : {"-", "", "."}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        type(typed);
        input.Char(WXK_RETURN);
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return spin->GetTextValue() == "1.50"; }))
            << "shows " << spin->GetTextValue();
        orvel::test::flushToolkitEvents();
        EXPECT_DOUBLE_EQ(spin->GetValue(), 1.5);
        EXPECT_EQ(timeScaleWords(), 1u);
    }
}

// Enter in the integer "Effect Number" spin or in a text field is no typed
// spin value: nothing runs, nothing changes.
TEST_F(TestEditorPanelSpin, EnterInAnIntegerSpinOrATextFieldRunsNothing) {
    panel->effectNumberSpin->SetValue(42);
    panel->logText->ChangeValue("kept");
    const struct Case {
        const char* what;
        wxWindow* window;
    } cases[] = {
        {"effect number", panel->effectNumberSpin},
        {"log text", panel->logText},
        {"value text", panel->valueText},
        {"configuration text", panel->configText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(*c.window);
        EXPECT_EQ(anySpinEvents, 0);
        EXPECT_TRUE(runs.empty());
        EXPECT_EQ(enterReachedParent, 0);
    }
    EXPECT_EQ(panel->effectNumberSpin->GetValue(), 42);
    EXPECT_EQ(panel->logText->GetValue().utf8_string(), "kept");
    EXPECT_DOUBLE_EQ(spin->GetValue(), 1.0);
    EXPECT_EQ(sentSince(*pedal, sentBefore), Reports{});
}

// ---- Collecting control names ----

// A small tree: named and unnamed windows nested two deep, knobs and other
// windows, names that only look like control names.
TEST(TestEditorCollectNames, DepthFirstInChildOrderByCaseSensitivePrefixAndClass) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "names");
    auto* root = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "root");
    auto knob = [](wxWindow* parent, const char* name) {
        auto* k = new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, wxSize(30, 30), 0, 0, 255, 127);
        k->SetName(name);
        return k;
    };
    auto button = [](wxWindow* parent, const char* name) {
        return new wxtyButton(parent, wxID_ANY, name, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    };
    auto* a = new wxPanel(root, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "m_a");
    knob(a, "m_b");
    auto* x = new wxPanel(a, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "x");
    knob(x, "m_c");
    button(x, "M_d");
    knob(root, "knob");
    button(root, "am_e");
    button(root, "m_f");
    knob(root, "m_");

    const struct Case {
        const char* what;
        wxClassInfo* classInfo;
        std::vector<wxString> names;
    } cases[] = {
        {"every window", wxCLASSINFO(wxWindow), {"m_a", "m_b", "m_c", "m_f", "m_"}},
        {"knobs", wxCLASSINFO(wxtyColorKnob), {"m_b", "m_c", "m_"}},
        {"buttons", wxCLASSINFO(wxButton), {"m_f"}},
        {"panels", wxCLASSINFO(wxPanel), {"m_a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxArrayString names;
        names.push_back("earlier");
        TY261_Test_Editor::CollectControlNames(root, names, c.classInfo);
        std::vector<wxString> expected{"earlier"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), expected) << "appended, in walk order";
    }

    // The root itself is not looked at, only what is below it.
    wxArrayString below;
    TY261_Test_Editor::CollectControlNames(a, below, wxCLASSINFO(wxWindow));
    EXPECT_EQ(std::vector<wxString>(below.begin(), below.end()), (std::vector<wxString>{"m_b", "m_c"}));
    frame->Destroy();
}

}  // namespace
