#pragma once
// The foot controller's editor opened on an emulated model-165 controller
// whose memory holds the programmed image, in a frame of its own, with the
// prompts scripted. Tests choose records as the toolkit reports a choice and
// can make the controller stop answering memory reads.

#include "device/models/TY165_USB.h"
#include "midi/ui/GandrelMain.h"
#include "sim/ControllerMemoryImage.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY165Emulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvel::test {

inline constexpr std::uint8_t kReadMemory = 0xB0;
inline constexpr std::uint8_t kIdentify = 0x45;

// Sends a selector's choice of `item` as the toolkit does.
inline void choose(wxComboBox* selector, int item) {
    selector->SetSelection(item);
    wxCommandEvent event(wxEVT_COMBOBOX, selector->GetId());
    event.SetEventObject(selector);
    event.SetInt(item);
    selector->GetEventHandler()->ProcessEvent(event);
}

class GandrelDeviceBed : public ::testing::Test {
protected:
    void SetUp() override {
        orvel::sim::controller_image::fill(*emulator);
        frame = new wxFrame(nullptr, wxID_ANY, "foot controller", wxDefaultPosition, wxSize(1200, 900));
        frame->Show();
    }
    void TearDown() override {
        frame->Destroy();
        flushToolkitEvents();
    }

    void open() {
        openedAt = bed.sent().size();
        editor = new GandrelMain(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
        flushToolkitEvents();
    }
    // The reports sent since the editor was opened.
    std::vector<orvel::sim::Report> sentSinceOpen() const {
        const std::vector<orvel::sim::Report> all = bed.sent();
        return {all.begin() + static_cast<std::ptrdiff_t>(openedAt), all.end()};
    }
    // From now on the controller answers no memory read after the `answered`-th.
    void stopAnsweringAfter(int answered) {
        auto seen = std::make_shared<std::atomic<int>>(0);
        emulator->setReplyFilter([=](const orvel::sim::Report& request, std::vector<orvel::sim::Report>& replies) {
            if (!request.empty() && request[0] == kReadMemory && ++*seen > answered) {
                replies.clear();
            }
        });
    }
    void answerAgain() { emulator->setReplyFilter({}); }

    ScriptedPrompter prompter;
    orvel::sim::EmulatedDevice<TY165_USB, orvel::sim::TY165Emulator> bed{std::make_shared<orvel::sim::TY165Emulator>()};
    orvel::sim::TY165Emulator* const emulator = &bed.emulator();
    wxFrame* frame = nullptr;
    GandrelMain* editor = nullptr;
    std::size_t openedAt = 0;
};

}  // namespace orvel::test
