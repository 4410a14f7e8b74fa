#pragma once
// The lo-fi pedal's editor (model 253) in a shown frame, made as the frame
// makes it, on an emulated model-253 pedal or offline, with what its tests
// need: the check box, the user's actions on its controls, and the pedal's
// side of a send as a readable stream of steps, pauses included.
//
// The stream: each report the pedal got since the last clear, decoded, with
// "pause N" where the editor's sender took a pause of N ms:
//   "user P V E"        0x70: parameter, 16-bit value, extra byte (decimal)
//   "userLong P V"      0x74: parameter, 32-bit value (decimal)
//   "dsp I WWWWWWWW"    0x71: index (decimal), word (hex)
//   "biquad A W W W W W"  0x72: address (decimal), five words (hex)
//   "words4 A W W W W"    0x73: address (decimal), four words (hex)
//   "readDsp A"         0x3B: address (decimal)
//   "info", "read O N"  identification, an edit-buffer chunk
// streamOf turns a Sequence into the same strings, so a test can state what
// it expects with the editor's own step types and independent numbers.

#include "device/models/TY253_USB.h"
#include "editors/kit/KitTestBed.h"
#include "editors/quintar/QuintarControlRows.h"
#include "editors/quintar/QuintarSequence.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "formats/FixedPoint.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/TempHome.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace orvel::test {

// A model-253 pedal on the fake bus, identified.
class Emulated253 : public sim::EmulatedDevice<TY253_USB, sim::TY24XEmulator> {
public:
    Emulated253() : EmulatedDevice(std::make_shared<sim::TY24XEmulator>(253)) { device().queryDeviceInfo(); }
    // A pedal declared in a test body goes before the rig's editor: the
    // editor's sender and poll are closed first, so nothing still queued
    // reaches a device object that is gone.
    ~Emulated253() {
        if (beforeGone) {
            beforeGone();
        }
    }
    Emulated253(const Emulated253&) = delete;
    Emulated253& operator=(const Emulated253&) = delete;
    static inline std::function<void()> beforeGone;
};

inline std::string hexWord(std::uint32_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(word));
    return text;
}

inline std::uint32_t bigEndian32(const std::vector<std::uint8_t>& r, std::size_t at) {
    return (std::uint32_t{r[at]} << 24) | (std::uint32_t{r[at + 1]} << 16) | (std::uint32_t{r[at + 2]} << 8) |
           std::uint32_t{r[at + 3]};
}

// One output report (without report id) as a stream step.
inline std::string decodeReport(const std::vector<std::uint8_t>& r) {
    if (r.empty()) {
        return "empty";
    }
    const auto at = [&](std::size_t i) -> unsigned { return i < r.size() ? r[i] : 0u; };
    std::string words;
    switch (r[0]) {
        case 0x70:
            return "user " + std::to_string(at(1)) + " " + std::to_string((at(2) << 8) | at(3)) + " " +
                   std::to_string(at(4));
        case 0x74:
            return "userLong " + std::to_string(at(1)) + " " +
                   std::to_string(static_cast<std::int32_t>(at(2) | (at(3) << 8) | (at(4) << 16) | (at(5) << 24)));
        case 0x71:
            return "dsp " + std::to_string((at(1) << 8) | at(2)) + " " + hexWord(bigEndian32(r, 3));
        case 0x72:
        case 0x73: {
            const int count = r[0] == 0x72 ? 5 : 4;
            std::string text = (r[0] == 0x72 ? "biquad " : "words4 ") + std::to_string((at(1) << 8) | at(2));
            for (int k = 0; k < count; ++k) {
                text += " " + hexWord(bigEndian32(r, 3 + 4 * static_cast<std::size_t>(k)));
            }
            return text;
        }
        case 0x3B:
            return "readDsp " + std::to_string((at(1) << 16) | (at(2) << 8) | at(3));
        case 0x45:
            return "info";
        case 0x75:
            return "read " + std::to_string(at(2)) + " " + std::to_string(at(3));
        default:
            return "command " + std::to_string(r[0]);
    }
}

// What the pedal gets for a sequence, in the stream's words.
inline std::vector<std::string> streamOf(const quintar::Sequence& sequence) {
    using namespace quintar;
    const auto word = [](double x) { return hexWord(static_cast<std::uint32_t>(encodeFixed28(x))); };
    std::vector<std::string> out;
    for (const SequenceStep& step : sequence.steps()) {
        if (const auto* s = std::get_if<UserParamStep>(&step)) {
            out.push_back(s->longForm ? "userLong " + std::to_string(s->parameter) + " " + std::to_string(s->value)
                                      : "user " + std::to_string(s->parameter) + " " +
                                            std::to_string(s->value & 0xFFFF) + " " + std::to_string(s->extra));
        } else if (const auto* d = std::get_if<DspStep>(&step)) {
            out.push_back("dsp " + std::to_string(d->index & 0xFFFF) + " " + hexWord(d->word));
        } else if (const auto* b = std::get_if<BiquadStep>(&step)) {
            const auto& c = b->coefficients;
            out.push_back("biquad " + std::to_string(b->address & 0xFFFF) + " " + word(c.a1) + " " + word(c.a2) + " " +
                          word(c.b0) + " " + word(c.b1) + " " + word(c.b2));
        } else if (const auto* w = std::get_if<Words4Step>(&step)) {
            const auto& c = w->coefficients;
            out.push_back("words4 " + std::to_string(w->address & 0xFFFF) + " " + word(c.a1) + " " + word(c.a2) + " " +
                          word(c.b0) + " " + word(c.b2));
        } else if (const auto* v = std::get_if<Words4ValuesStep>(&step)) {
            out.push_back("words4 " + std::to_string(v->address & 0xFFFF) + " " + word(v->values[0]) + " " +
                          word(v->values[1]) + " " + word(v->values[2]) + " " + word(v->values[3]));
        } else if (const auto* p = std::get_if<PauseStep>(&step)) {
            out.push_back("pause " + std::to_string(p->milliseconds));
        }
    }
    return out;
}

// One step of the stream, written out: a user-control parameter (16-bit
// value, extra byte 0) and a processor word.
inline std::string userStep(int parameter, int value) {
    return "user " + std::to_string(parameter) + " " + std::to_string(value & 0xFFFF) + " 0";
}
inline std::string dspStep(int index, std::uint32_t word) {
    return "dsp " + std::to_string(index) + " " + hexWord(word);
}

// A sequence of one step, to start an expectation or to chain more onto.
inline quintar::Sequence userSeq(int parameter, int value) { return quintar::Sequence().user(parameter, value); }
inline quintar::Sequence dspSeq(int index, std::uint32_t word) { return quintar::Sequence().dsp(index, word); }

// Ids of controls that the tests of more than one group use.
inline constexpr int kForceAllId = 25304;     // the bar's "Force All" button
inline constexpr int kGrunge = 25426;         // the time-based group's grunge knob
inline constexpr int kGlitchPanel = 25433;    // the glitch group's switch
inline constexpr int kEnvelopePanel = 25452;  // the envelope group's switch

class QuintarRig : public ::testing::Test {
protected:
    void TearDown() override {
        Emulated253::beforeGone = nullptr;
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // As the frame makes it: the constructor with the device (null:
    // offline). Pauses are recorded into the stream, not slept.
    TY253_Quintar_Editor* construct(Emulated253* pedal) {
        m_pedal = pedal;
        frame = new wxFrame(nullptr, wxID_ANY, "quintar", wxDefaultPosition, wxSize(1400, 900));
        editor = new TY253_Quintar_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                          pedal != nullptr ? &pedal->device() : nullptr);
        // Tracked: a test may destroy this editor itself and make another.
        Emulated253::beforeGone = [this, made = wxWeakRef<TY253_Quintar_Editor>(editor)] {
            if (made) {
                made->StopEnvelopeMeter();
                made->CloseKit();
            }
            m_pedal = nullptr;
        };
        editor->SetPauseFunction([this](int milliseconds) {
            std::lock_guard lock(m_pausesMutex);
            const std::uint64_t sent = m_pedal != nullptr ? m_pedal->transport().outputReportCount() : 0;
            m_pauses.push_back({sent, milliseconds});
        });
        frame->Show();
        clearStream();
        return editor;
    }

    // "Use User Controls".
    void useUserControls(bool ticked) {
        auto* box = editor->ControlAs<wxCheckBox>(TY253_Quintar_Editor::kCheckBoxId);
        ASSERT_NE(box, nullptr);
        box->SetValue(ticked);
    }

    template <class T>
    T& control(int id) {
        T* window = editor->ControlAs<T>(id);
        if (window == nullptr) {
            throw std::logic_error("no control " + std::to_string(id) + " of the expected class");
        }
        return *window;
    }

    // The user's actions: the control changes, then raises its event.
    void turnKnob(int id, double value) { turn(control<wxtyColorKnob>(id), value); }
    void chooseItem(int id, int index) { choose(control<wxtyCustomChoice>(id), index); }
    void flipToggle(int id, bool on) { flip(control<wxtyCustomToggle>(id), on); }
    void switchPanel(int id, bool on) {
        auto& panel = control<wxtyCustomPanel>(id);
        panel.SetOn(on);
        raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
    }
    void spinTo(int id, double value) {
        auto& spin = control<wxtyCustomSpin>(id);
        spin.SetValue(value);
        wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, id, spin.GetValue());
        raiseControlEvent(spin, event);
    }
    void slideTo(int id, int value) {
        auto& slider = control<wxtyCustomSingleSlider>(id);
        slider.SetValue(value, true);
        raiseControlEvent(slider, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, slider.GetValue());
    }
    // One of a range knob's three handles (value, start or end).
    void moveRange(int id, quintar::ControlKind part, double value) {
        auto& knob = control<wxtyRangeKnob>(id);
        wxEventType type = wxEVT_RANGE_KNOB_VALUE;
        if (part == quintar::ControlKind::rangeStart) {
            knob.SetRangeStart(value);
            type = wxEVT_RANGE_KNOB_RANGE_START;
        } else if (part == quintar::ControlKind::rangeEnd) {
            knob.SetRangeEnd(value);
            type = wxEVT_RANGE_KNOB_RANGE_END;
        } else {
            knob.SetValue(value);
        }
        wxSpinDoubleEvent event(type, id, value);
        raiseControlEvent(knob, event);
    }

    // What the pedal got since the last clear, with the pauses in place;
    // waits for the editor's sends first.
    std::vector<std::string> stream() {
        editor->WaitForSends();
        std::vector<std::string> out;
        if (m_pedal == nullptr) {
            std::lock_guard lock(m_pausesMutex);
            for (const auto& pause : m_pauses) {
                out.push_back("pause " + std::to_string(pause.milliseconds));
            }
            return out;
        }
        const std::vector<sim::Report> reports = m_pedal->transport().outputReports(m_pedal->path());
        std::lock_guard lock(m_pausesMutex);
        std::size_t nextPause = 0;
        for (std::size_t i = m_reportsAtClear; i <= reports.size(); ++i) {
            while (nextPause < m_pauses.size() && m_pauses[nextPause].reportsBefore <= i) {
                out.push_back("pause " + std::to_string(m_pauses[nextPause].milliseconds));
                ++nextPause;
            }
            if (i < reports.size()) {
                out.push_back(decodeReport(reports[i]));
            }
        }
        return out;
    }
    void clearStream() {
        if (editor != nullptr) {
            editor->WaitForSends();
        }
        std::lock_guard lock(m_pausesMutex);
        m_pauses.clear();
        m_reportsAtClear = m_pedal != nullptr ? m_pedal->transport().outputReports(m_pedal->path()).size() : 0;
    }

    ScopedTempHome home;  // the coefficient files go into the user's data folder
    wxFrame* frame = nullptr;
    TY253_Quintar_Editor* editor = nullptr;

private:
    struct Pause {
        std::uint64_t reportsBefore;
        int milliseconds;
    };
    Emulated253* m_pedal = nullptr;
    std::mutex m_pausesMutex;
    std::vector<Pause> m_pauses;
    std::size_t m_reportsAtClear = 0;
};

}  // namespace orvel::test
