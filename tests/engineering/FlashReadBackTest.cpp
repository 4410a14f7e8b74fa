// The flash read-back panel: its controls, and the requests its buttons queue
// to the parent window.

#include "engineering/FlashReadBack.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// Builds the panel inside a hidden frame and tests it from two sides: its controls are looked up
// among the panel's children and compared with its accessors, and its buttons are clicked with
// made-up events. What a click sends to the parent is caught by handlers bound on the frame, which
// append to a list the tests compare. A request arrives only once pending toolkit events are
// flushed, so each button test clicks, flushes and then compares. The last test makes its own
// panels, because the fixture has already built the controls.
constexpr int kPanelId = 20002;

// Looks at direct children only and returns the first whose type and whole label both match, or
// null. The whole label counts, so "Read" does not find "Read To File".
template <typename T>
T* childLabelled(wxWindow& parent, const wxString& label) {
    for (wxWindow* child : parent.GetChildren()) {
        if (auto* typed = dynamic_cast<T*>(child); typed != nullptr && child->GetLabel() == label) {
            return typed;
        }
    }
    return nullptr;
}

// Counts classes derived from T as well, since the cast accepts them.
template <typename T>
int countChildren(wxWindow& parent) {
    int count = 0;
    for (wxWindow* child : parent.GetChildren()) {
        count += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
    }
    return count;
}

struct Request {
    wxEventType type;
    int value;
    // Lets EXPECT_EQ compare whole vectors of requests.
    bool operator==(const Request&) const = default;
};

class FlashReadBackTest : public ::testing::Test {
protected:
    FlashReadBackTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "test parent", wxDefaultPosition, wxSize(300, 700));
        panel = new FlashReadBack(frame, kPanelId);
        // A new panel has no children, so without this call the lookups in the tests would find
        // nothing.
        panel->EnsureControls();
        for (wxEventType type :
             {wxEVT_FLASH_READBACK_READ, wxEVT_FLASH_READBACK_ERASE, wxEVT_FLASH_READBACK_ERASE_ALL,
              wxEVT_FLASH_READBACK_READ_RANGE, wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, wxEVT_FLASH_READBACK_TEST}) {
            // The tag gives the run-time event type its event class, which Bind needs to accept
            // the handler. The request must carry the panel's id and object, not those of the
            // clicked button.
            frame->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
                EXPECT_EQ(event.GetId(), kPanelId);
                EXPECT_EQ(event.GetEventObject(), panel);
                received.push_back({event.GetEventType(), event.GetInt()});
            });
        }
    }
    ~FlashReadBackTest() override {
        // Destroying a frame only schedules its deletion, and the panel goes with it as its child.
        // Flushing here handles what is pending while the members the handlers write to still
        // exist.
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }

    // A click as the toolkit delivers it to the button.
    void click(const wxString& label) {
        wxButton* button = childLabelled<wxButton>(*panel, label);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(button, nullptr) << label;
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        // ProcessEvent runs the handlers before it returns, so anything missing from the list
        // after click() was not delivered during it.
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;
    FlashReadBack* panel = nullptr;
    std::vector<Request> received;
};

TEST_F(FlashReadBackTest, HasItsControlsWithTheirTexts) {
    EXPECT_EQ(panel->GetId(), kPanelId);
    for (const char* label : {"Read", "Erase", "Erase All", "Read To File", "Read DSP Address", "Test"}) {
        EXPECT_NE(childLabelled<wxButton>(*panel, label), nullptr) << label;
    }
    // With the six labels found above, this count rules out any further button.
    EXPECT_EQ(countChildren<wxButton>(*panel), 6);
    for (const char* label : {"Separate with Commas", "Show Line Numbers", "Format for program memory"}) {
        EXPECT_NE(childLabelled<wxCheckBox>(*panel, label), nullptr) << label;
    }
    for (const char* label : {"Flash", "Chip", "Bytes To Read", "Format"}) {
        EXPECT_NE(childLabelled<wxStaticText>(*panel, label), nullptr) << label;
    }
    EXPECT_EQ(countChildren<wxSpinCtrl>(*panel), 6) << "sector, first and last sector, DSP address, chip, bytes";

    wxChoice* format = nullptr;
    for (wxWindow* child : panel->GetChildren()) {
        // Keeps the first choice found; later ones are passed over.
        format = format != nullptr ? format : dynamic_cast<wxChoice*>(child);
    }
    ASSERT_NE(format, nullptr);
    ASSERT_EQ(format->GetCount(), 3u);
    EXPECT_EQ(format->GetString(0), "Parameter RAM (4 byte)");
    EXPECT_EQ(format->GetString(1), "Program Memory (5 byte)");
    EXPECT_EQ(format->GetString(2), "Program Memory (6 byte)");
    EXPECT_EQ(panel->GetFormatSelection(), 0);

    ASSERT_NE(panel->GetOutput(), nullptr);
    EXPECT_EQ(panel->GetOutput()->GetParent(), panel);
    EXPECT_TRUE(panel->GetOutput()->IsMultiLine());
    EXPECT_TRUE(panel->GetOutput()->IsEmpty());
}

TEST_F(FlashReadBackTest, AccessorsReadTheirOwnControls) {
    // Each spin set to a different value: an accessor reading the wrong spin shows.
    std::vector<wxSpinCtrl*> spins;
    for (wxWindow* child : panel->GetChildren()) {
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(child)) {
            spins.push_back(spin);
        }
    }
    // Stops before the loop below could index past the six values.
    ASSERT_EQ(spins.size(), 6u);
    // In creation order: sector, first, last, DSP address, chip, bytes.
    const int values[] = {11, 12, 13, 1234, 3, 512};
    for (std::size_t i = 0; i < spins.size(); ++i) {
        spins[i]->SetValue(values[i]);
    }
    EXPECT_EQ(panel->GetSector(), 11);
    EXPECT_EQ(panel->GetFirstSector(), 12);
    EXPECT_EQ(panel->GetLastSector(), 13);
    EXPECT_EQ(panel->GetDspAddress(), 1234);
    EXPECT_EQ(panel->GetChip(), 3);
    EXPECT_EQ(panel->GetBytesToRead(), 512);

    EXPECT_FALSE(panel->SeparateWithCommas());
    EXPECT_FALSE(panel->ShowLineNumbers());
    EXPECT_FALSE(panel->FormatForProgramMemory());
    // One box is ticked alone first, so an accessor reading this box instead of its own would
    // show.
    childLabelled<wxCheckBox>(*panel, "Show Line Numbers")->SetValue(true);
    EXPECT_FALSE(panel->SeparateWithCommas());
    EXPECT_TRUE(panel->ShowLineNumbers());
    EXPECT_FALSE(panel->FormatForProgramMemory());
    childLabelled<wxCheckBox>(*panel, "Separate with Commas")->SetValue(true);
    childLabelled<wxCheckBox>(*panel, "Format for program memory")->SetValue(true);
    EXPECT_TRUE(panel->SeparateWithCommas());
    EXPECT_TRUE(panel->FormatForProgramMemory());
}

struct ButtonCase {
    const char* label;
    int format;  // the "Format" choice's selection at the click
    Request request;
};

// Reuses the fixture, so each case gets a new frame, panel and empty list.
class FlashReadBackButtonTest : public FlashReadBackTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(FlashReadBackButtonTest, QueuesItsOwnRequestToTheParent) {
    const ButtonCase& c = GetParam();
    wxChoice* format = nullptr;
    for (wxWindow* child : panel->GetChildren()) {
        format = format != nullptr ? format : dynamic_cast<wxChoice*>(child);
    }
    ASSERT_NE(format, nullptr);
    // wxNOT_FOUND clears the selection, which gives the case with no format chosen.
    format->SetSelection(c.format);

    click(c.label);
    EXPECT_TRUE(received.empty()) << "queued, not handled during the click";
    orvel::test::flushToolkitEvents();
    // Comparing the whole list also fails on a second or a foreign request.
    EXPECT_EQ(received, std::vector<Request>{c.request});
}

// Only "Read DSP Address" depends on the format: its request carries the bytes per word, so
// selections 0, 1 and 2 give 4, 5 and 6, and no selection gives 4 like the first entry. "Read" is
// run with formats 0 and 2 to show that its value stays 0.
INSTANTIATE_TEST_SUITE_P(
    Buttons, FlashReadBackButtonTest,
    ::testing::Values(ButtonCase{"Read", 0, {wxEVT_FLASH_READBACK_READ, 0}},
                      ButtonCase{"Read", 2, {wxEVT_FLASH_READBACK_READ, 0}},
                      ButtonCase{"Erase", 0, {wxEVT_FLASH_READBACK_ERASE, 0}},
                      ButtonCase{"Erase All", 0, {wxEVT_FLASH_READBACK_ERASE_ALL, 0}},
                      ButtonCase{"Read To File", 1, {wxEVT_FLASH_READBACK_READ_RANGE, 0}},
                      ButtonCase{"Test", 0, {wxEVT_FLASH_READBACK_TEST, 0}},
                      ButtonCase{"Read DSP Address", 0, {wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, 4}},
                      ButtonCase{"Read DSP Address", 1, {wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, 5}},
                      ButtonCase{"Read DSP Address", 2, {wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, 6}},
                      ButtonCase{"Read DSP Address", wxNOT_FOUND, {wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, 4}}),
    [](const auto& testCase) {
        // Test names may hold no spaces or minus signs and must be unique. "Read DSP Address" with
        // format 2 becomes ReadDSPAddress_format2, and with wxNOT_FOUND, which is -1,
        // ReadDSPAddress_noFormat.
        std::string name;
        for (const char* p = testCase.param.label; *p != '\0'; ++p) {
            if (*p != ' ') {
                name += *p;
            }
        }
        return name + (testCase.param.format < 0 ? std::string("_noFormat")
                                                 : "_format" + std::to_string(testCase.param.format));
    });

// The panel starts without its controls (they are dear to make and the main
// window keeps the panel hidden); showing it or reading it builds them once.
TEST(FlashReadBackBuild, BuildsItsControlsWhenFirstShownOrRead) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "test parent", wxDefaultPosition, wxSize(300, 700));
    auto* shown = new FlashReadBack(frame, kPanelId);
    auto* read = new FlashReadBack(frame, kPanelId + 1);
    EXPECT_TRUE(shown->GetChildren().empty());
    EXPECT_TRUE(read->GetChildren().empty());

    // A child window counts as shown from its creation, so it is hidden first to make Show a real
    // change.
    shown->Hide();
    shown->Show();
    EXPECT_EQ(countChildren<wxButton>(*shown), 6);
    // This panel has not been through Show yet, so the accessor itself must build the controls
    // before it can return the starting value.
    EXPECT_EQ(read->GetBytesToRead(), 256);
    // Taken after the build, so a second build on Show would raise the count.
    const std::size_t children = read->GetChildren().size();
    EXPECT_EQ(countChildren<wxSpinCtrl>(*read), 6);
    read->Hide();
    read->Show();
    EXPECT_EQ(read->GetChildren().size(), children) << "built once";
    frame->Destroy();
    orvel::test::flushToolkitEvents();
}

}  // namespace
