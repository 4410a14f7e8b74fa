#pragma once
// What the Skarvo editor's behaviour tests stand on: the editor in a shown
// frame, connected to an emulated model 250 or 251 (identified, as the device
// list leaves it) or offline; the pedal's requests of one command; one poll
// run on the test's thread as the polling thread runs it, with its hand-over
// to the GUI thread; and a count of the change events of the program's
// controls. Nothing here waits in real time: the bed's clock is the fake one.

#include "device/models/TY250_USB.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test::skarvo {

using Bed = sim::EmulatedDevice<TY250_USB, sim::TY24XEmulator>;

inline constexpr std::uint8_t kIdentify = 0x45;
inline constexpr std::uint8_t kSetParam = 0x70;
inline constexpr std::uint8_t kSetDspWord = 0x71;
inline constexpr std::uint8_t kSetParam32 = 0x74;
inline constexpr std::uint8_t kReadEditBuffer = 0x75;
inline constexpr std::uint8_t kWriteEditBuffer = 0x76;
// The 236-byte edit buffer travels in pieces of 32.
inline constexpr std::size_t kPieces = 8;

enum class Connection { model250, model251, offline };

class SkarvoRig {
public:
    explicit SkarvoRig(Connection connection) {
        wxtyUsbDevice* device = nullptr;
        if (connection != Connection::offline) {
            const int model = connection == Connection::model251 ? 251 : 250;
            bed = std::make_unique<Bed>(std::make_shared<sim::TY24XEmulator>(model));
            bed->device().queryDeviceInfo();
            device = &bed->device();
        }
        frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
        editor = new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        frame->SetClientSize(editor->GetBestSize());
        frame->Show();
        flushToolkitEvents();
        if (bed) {
            bed->transport().clearRecord();
        }
    }
    // The editor goes first: its sender and poll end while the pedal exists.
    ~SkarvoRig() {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    SkarvoRig(const SkarvoRig&) = delete;
    SkarvoRig& operator=(const SkarvoRig&) = delete;

    sim::TY24XEmulator& pedal() const { return bed->emulator(); }

    // The requests of a command the pedal received since the record was cleared.
    std::vector<sim::Report> requests(std::uint8_t command) const {
        std::vector<sim::Report> found;
        if (bed) {
            for (const auto& report : bed->sent()) {
                if (!report.empty() && report[0] == command) {
                    found.push_back(report);
                }
            }
        }
        return found;
    }
    std::size_t reportCount() const { return bed ? bed->sent().size() : 0; }

    // One poll and its hand-over to the GUI thread (the read block, then the
    // refresh it posts), recorded afresh.
    void poll() {
        if (bed) {
            bed->transport().clearRecord();
        }
        editor->ReadDevicePreset();
        flushToolkitEvents();
    }

    std::vector<std::uint8_t> block() const {
        const auto bytes = editor->GetBlock();
        return {bytes.begin(), bytes.end()};
    }

    std::unique_ptr<Bed> bed;  // outlives the editor
    wxFrame* frame = nullptr;
    TY250_Skarvo_Editor* editor = nullptr;
};

// A whole block, different for each seed, every byte below 100 so that each
// lies inside every control's range and no channel-select bit is set.
inline std::vector<std::uint8_t> sound(int seed) {
    std::vector<std::uint8_t> bytes(236);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>((seed * 31 + static_cast<int>(i) * 7) % 100);
    }
    return bytes;
}

// A few controls of each kind against the channel the block selects: knobs,
// the spin that shows its byte plus 25, both thumbs of band sliders (the
// level's without the band's enable bit) and a common knob.
inline void expectControlsShow(const TY250_Skarvo_Editor& e, const std::vector<std::uint8_t>& b) {
    const std::size_t c = (b[234] & 0x80) != 0 ? 102 : 0;
    EXPECT_EQ(e.m_drive->GetValue(), b[c + 0]);
    EXPECT_EQ(e.m_level->GetValue(), b[c + 1]);
    EXPECT_EQ(e.m_bass_frequency->GetValue(), b[c + 3] + 25);
    EXPECT_EQ(e.m_comp_threshold->GetValue(), b[c + 14]);
    EXPECT_EQ(e.driveSliders[4]->GetValue(0), b[c + 32]);
    EXPECT_EQ(e.levelSliders[2]->GetValue(0), b[c + 50] & 0x7F);
    EXPECT_EQ(e.eqSliders[7]->GetValue(1), b[c + 83]);
    EXPECT_EQ(e.m_env_gain->GetValue(), b[206]);
}

// Counts the change events of the program's controls and the edited-state
// events, wherever they are sent, while it lives.
class ChangeEventCounter : public wxEventFilter {
public:
    ChangeEventCounter() { wxEvtHandler::AddFilter(this); }
    ~ChangeEventCounter() override { wxEvtHandler::RemoveFilter(this); }
    ChangeEventCounter(const ChangeEventCounter&) = delete;
    ChangeEventCounter& operator=(const ChangeEventCounter&) = delete;

    int FilterEvent(wxEvent& event) override {
        static const std::pair<wxEventType, const char*> watched[] = {
            {wxEVT_COLOR_KNOB_CHANGED, "knob"},
            {wxEVT_CUSTOM_CHOICE_CHANGED, "choice"},
            {wxEVT_CUSTOM_TOGGLE_CHANGED, "toggle"},
            {wxEVT_CUSTOM_SPIN_CHANGED, "spin"},
            {wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, "dual slider"},
            {wxEVT_CUSTOM_PANEL_SWITCH, "panel switch"},
            {wxEVT_CUSTOM_PANEL_RESET, "panel reset"},
            {wxEVT_EDITOR_PRESET_EDITED, "preset edited"},
        };
        for (const auto& [type, name] : watched) {
            if (event.GetEventType() == type) {
                ++counts[name];
            }
        }
        return Event_Skip;
    }

    std::map<std::string, int> counts;
};

// How the editor reaches its pedal in a case.
enum class Reach { open, closed, offline };

inline const char* nameOf(Reach reach) {
    switch (reach) {
        case Reach::open:
            return "open pedal";
        case Reach::closed:
            return "closed pedal";
        case Reach::offline:
            return "offline";
    }
    return "?";
}

// A rig for a case: offline, or with a pedal that the case closes once the
// test has put its sound on it; the pedal is opened again before the rig
// goes, so its handle closes as usual.
class ReachRig {
public:
    explicit ReachRig(Reach reach)
        : rig(reach == Reach::offline ? Connection::offline : Connection::model250), m_reach(reach) {}
    // The device object closed, as the case says.
    void applyReach() {
        if (m_reach == Reach::closed) {
            rig.bed->device().m_isOpen = false;
        }
    }
    ~ReachRig() {
        if (rig.bed) {
            rig.editor->WaitForSends();
            rig.bed->device().m_isOpen = true;
        }
    }
    ReachRig(const ReachRig&) = delete;
    ReachRig& operator=(const ReachRig&) = delete;

    SkarvoRig rig;

private:
    Reach m_reach;
};

}  // namespace orvel::test::skarvo
