#pragma once
// What the engine groups' handler tests share: the engine's conversions
// written out by hand (fixed-point word, one-pole coefficient, log step,
// angle, envelope time, log line, low-pass biquad design) and the biquad
// report a filter section goes out in, a fixture that builds the panel on an
// emulated pedal and selects a group's algorithm, and a runner for a table of
// changes that checks the words sent, the value text, the log line and the
// stored words.

#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvel::test {

inline std::uint32_t word(double x) { return fixedPoint(x); }
// The one-pole coefficient of corner f at sample rate fs.
inline double pole(double f, double fs) {
    const double w = 6.28318530718 * f / fs;
    return std::cos(w) / (1 + std::sin(w));
}
// Step `step` of 254 on a log scale from lo to hi.
inline double logStep(int step, double lo, double hi) { return lo * std::pow(hi / lo, step / 254.0); }
// Degrees in radians the way the engine's tools take them (π as 3.14159).
inline double radians(double degrees) { return degrees * 3.14159 / 180; }
// The envelope time of a knob fraction, in seconds.
inline double envelope(double x) { return 15.874 * std::log10(9 * x + 1) + 0.125; }
// The log line of a sent word: hex, then the word as a fraction of 2^23.
inline std::string logLine(std::uint32_t value) {
    char line[48];
    std::snprintf(line, sizeof line, "%x, %0.2f", value, value / 8388608.0);
    return line;
}

// The low-pass design worked out at sample rate fs, with the boost as the
// output gain in dB: the engine takes b0, b1, b2, -a1, -a2.
inline std::vector<std::uint32_t> lowPassWords(double f, double q, double gainDb, double fs) {
    const double w = 6.28318530718 * f / fs;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b1 = std::pow(10.0, gainDb / 20) * (1 - std::cos(w)) / a0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    return {word(b1 / 2), word(b1), word(b1 / 2), word(-a1), word(-a2)};
}

// The 0x73 report of a biquad section: the five indices from `base`, two
// bytes each, then the five words, each after a zero byte.
inline Bytes biquadReport(int base, const std::vector<std::uint32_t>& words) {
    Bytes report = {0x73, 0};
    for (int i = 0; i < 5; ++i) {
        report.insert(report.end(), {static_cast<std::uint8_t>((base + i) >> 8), static_cast<std::uint8_t>(base + i)});
    }
    for (const std::uint32_t w : words) {
        report.insert(report.end(), {0, static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16),
                                     static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)});
    }
    return report;
}

// A panel on a frame of its own, with the prompter scripted, so nothing a
// handler asks the user blocks the test.
class GroupControlsTest : public ::testing::Test {
protected:
    GroupControlsTest() : m_previous(orvel::installPrompter(&m_prompter)) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "engineering");
    }
    ~GroupControlsTest() override {
        m_frame->Destroy();
        orvel::installPrompter(m_previous);
    }

    TY261_Test_Editor* panelFor(wxtyUsbDevice* device) {
        return new TY261_Test_Editor(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device);
    }
    // A reverb's panel with `algorithm` picked in the algorithm choice, so
    // the group shows and the buffer holds the algorithm's words.
    TY261_Test_Editor* panelUnder(Pedal& reverb, int algorithm) {
        TY261_Test_Editor* panel = panelFor(&reverb.device());
        pick(*panel->m_program_type, algorithm);
        return panel;
    }

    orvel::test::ScriptedPrompter m_prompter;
    orvel::Prompter* m_previous;
    wxFrame* m_frame;
};

// One change, run after the rows before it on the same panel: the words that
// go out (in order), what the value text shows afterwards (nullopt:
// unchanged) and stored words the change must leave alone.
struct Change {
    const char* what;
    std::function<void(TY261_Test_Editor&)> act;
    std::vector<SentWord> words;
    std::optional<const char*> shown = std::nullopt;
    std::vector<SentWord> kept = {};
};

// Runs each change on `panel` and checks the words the pedal received, the
// value text, the log line (the last word) and the stored words.
inline void expectChanges(TY261_Test_Editor& panel, Pedal& pedal, const std::vector<Change>& changes) {
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        panel.valueText->ChangeValue("unchanged");
        panel.logText->ChangeValue("none");
        const std::size_t from = pedal.sent().size();
        c.act(panel);
        panel.WaitForSends();
        EXPECT_EQ(wordsSent(pedal, from), c.words);
        EXPECT_EQ(panel.valueText->GetValue(), wxString::FromUTF8(c.shown.value_or("unchanged")));
        for (const SentWord& w : c.words) {
            EXPECT_EQ(panel.configBuffer.word(w.index), w.value) << w.index;
        }
        for (const SentWord& w : c.kept) {
            EXPECT_EQ(panel.configBuffer.word(w.index), w.value) << w.index;
        }
        EXPECT_EQ(panel.logText->GetValue(), c.words.empty() ? "none" : logLine(c.words.back().value));
    }
}

}  // namespace orvel::test
