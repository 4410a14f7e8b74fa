#pragma once
// What the tests of the extended pages share: a panel made on an emulated
// pedal inside a frame, a scripted prompter that records the bounds messages,
// the log line SendParam writes for a word, and a change of a row with the
// words it sends.

#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvel::test {

inline std::string exParamLogLine(std::uint32_t word) {
    char line[48];
    std::snprintf(line, sizeof line, "%x, %0.2f", word, word / 8388608.0);
    return line;
}

// One change of a page's rows and the words it sends, in order.
struct RowChange {
    const char* what;
    std::function<void(TY261_Test_Editor&)> act;
    std::vector<SentWord> words;
};

class ExParamPageFixture : public ::testing::Test {
protected:
    ExParamPageFixture() : m_previous(orvel::installPrompter(&prompter)) {
        frame = new wxFrame(nullptr, wxID_ANY, "engineering", wxDefaultPosition, wxSize(900, 700));
    }
    ~ExParamPageFixture() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        orvel::installPrompter(m_previous);
    }

    // One emulated pedal at a time: the emulators share the process's
    // transport, so the previous one goes first.
    TY261_Test_Editor* construct(const char* emulator) {
        pedal.reset();
        pedal = std::make_unique<Pedal>(orvel::sim::createEmulator(emulator));
        sentBeforePanel = pedal->sent().size();
        return new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                     &pedal->device());
    }

    // The bounds messages asked so far.
    std::size_t boundsMessages() const {
        std::size_t n = 0;
        for (const auto& r : prompter.requests()) {
            EXPECT_EQ(r.message, "Index outside bounds of config buffer");
            EXPECT_EQ(r.caption, "Message");
            EXPECT_EQ(r.style, wxOK | wxCENTRE);
            ++n;
        }
        return n;
    }

    ScriptedPrompter prompter;
    orvel::Prompter* m_previous;
    wxFrame* frame;
    std::unique_ptr<Pedal> pedal;
    std::size_t sentBeforePanel = 0;
};

}  // namespace orvel::test
