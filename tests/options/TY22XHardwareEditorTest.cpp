// The 22X-line pedal's hardware options over an emulated hub: what it shows
// of the port record it is given, the channel request a choice sends to the
// hub (byte-exact, since the request is the wire format), that nothing else
// is ever sent, and that the dialog takes the size of its contents.

#include "device/models/TY164_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY22X_Hardware_Editor.h"
#include "sim/EmulatedHub.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/choice.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::Report;
using orvel::test::ExpectedWindow;

constexpr int kTY22XChannelChoice = 10001;

using Dialog = std::unique_ptr<TY22X_Hardware_Editor, DialogDeleter<TY22X_Hardware_Editor>>;

// As the main window makes it for a pedal on a hub port.
Dialog open(wxtyUsbDevice* device, int productId, int port, int channel, int firmware,
            const wxSize& size = wxSize(400, 300)) {
    Dialog dialog(new TY22X_Hardware_Editor(nullptr, device, productId, port, channel, firmware, 10000,
                                            "TY22X_Hardware_Editor", wxDefaultPosition, size,
                                            orvel::kHardwareOptionsStyle));
    dialog->Show();
    return dialog;
}

std::vector<ExpectedWindow> ty22xLayout(const wxString& selection, const wxString& firmwareText) {
    std::vector<ExpectedWindow> rows;
    const auto text = [&](const wxString& label) {
        ExpectedWindow r;
        r.id = wxID_STATIC;
        r.className = "wxtyStaticText";
        r.name = "staticText";
        r.label = label;
        rows.push_back(r);
    };
    text("Hardware Options (Global)");
    text("MIDI/Scene Channel");
    ExpectedWindow choice;
    choice.id = kTY22XChannelChoice;
    choice.className = "wxtyChoice";
    choice.name = "choice";
    choice.items = midiChannels();
    choice.selection = selection;
    rows.push_back(choice);
    text(firmwareText);
    return rows;
}

// ---- What it shows --------------------------------------------------------------

TEST(TY22XHardwareEditorTest, ShowsThePortsChannelAndFirmwareAndReadsNothing) {
    struct Case {
        int channel;
        int firmware;
        const char* selection;  // "" for none
        const char* firmwareText;
    };
    const Case cases[] = {
        {0, 12, "1", "Firmware Version: 12"},
        {15, 7, "16", "Firmware Version: 7"},  // one plain decimal number, no leading zero
        {9, 0, "10", "Firmware Version: 0"},
        // A channel byte the list has no entry for selects nothing.
        {16, 12, "", "Firmware Version: 12"},
        {-1, 12, "", "Firmware Version: 12"},
        {255, 12, "", "Firmware Version: 12"},
    };
    orvel::sim::EmulatedHub bed({{.port = 3, .productId = 227, .midiChannel = 4}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const std::size_t before = bed.sent().size();
        Dialog dialog = open(&bed.hub(), 227, 3, c.channel, c.firmware);
        EXPECT_EQ(orvel::test::describeMismatches(
                      orvel::test::checkLayout(*dialog, ty22xLayout(c.selection, c.firmwareText))),
                  "");
        EXPECT_TRUE(sentSince(bed.sent(), before).empty()) << "opening neither reads nor sends";
    }
}

TEST(TY22XHardwareEditorTest, IsADialogOfItsOwnClassBuiltInTwoSteps) {
    Dialog dialog = open(nullptr, 225, 0, 0, 1);
    EXPECT_EQ(wxString(dialog->GetClassInfo()->GetClassName()), "TY22X_Hardware_Editor");
    EXPECT_TRUE(dialog->IsKindOf(wxCLASSINFO(wxDialog)));
    EXPECT_EQ(dialog->GetId(), 10000);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));

    // Made by name, it is an empty dialog with no window yet.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("TY22X_Hardware_Editor"));
    auto* empty = dynamic_cast<TY22X_Hardware_Editor*>(made.get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetHandle(), nullptr);
    EXPECT_TRUE(empty->GetChildren().empty());
}

// Whatever size the caller asks for, the dialog takes the size of its
// contents, keeps it as its minimum and can still be made larger.
TEST(TY22XHardwareEditorTest, TakesTheSizeOfItsContentsWhateverSizeIsPassed) {
    std::vector<wxSize> sizes;
    for (const wxSize& asked : {wxSize(400, 300), wxSize(40, 30), wxDefaultSize}) {
        SCOPED_TRACE(testing::Message() << asked.x << "x" << asked.y);
        Dialog dialog = open(nullptr, 225, 0, 0, 12, asked);
        const wxSize size = dialog->GetSize();
        sizes.push_back(size);
        EXPECT_EQ(dialog->GetMinSize(), size);
        EXPECT_EQ(dialog->GetMaxSize(), wxDefaultSize) << "no upper bound: the user may enlarge it";
        EXPECT_NE(dialog->GetWindowStyleFlag() & wxRESIZE_BORDER, 0);
        const wxSize client = dialog->GetClientSize();
        for (const wxWindow* child : dialog->GetChildren()) {
            const wxRect rect = child->GetRect();
            EXPECT_GE(rect.GetLeft(), 0) << child->GetLabel();
            EXPECT_LE(rect.GetRight(), client.x) << child->GetLabel();
            EXPECT_LE(rect.GetBottom(), client.y) << child->GetLabel();
            EXPECT_GE(rect.width, child->GetBestSize().x) << child->GetLabel() << " is cut";
        }
    }
    EXPECT_EQ(sizes[0], sizes[1]);
    EXPECT_EQ(sizes[0], sizes[2]);
    EXPECT_NE(sizes[0], wxSize(400, 300));
}

// ---- What it sends ----------------------------------------------------------------

TEST(TY22XHardwareEditorTest, AChoiceSendsTheChannelThroughTheHubToThePedalsPort) {
    struct Case {
        int port;
        int productId;
        int chosen;
        Report request;  // the first four bytes
    };
    const Case cases[] = {
        {3, 227, 15, {0x58, 0x03, 0x1B, 0x0F}},
        {0, 220, 0, {0x58, 0x00, 0x14, 0x00}},
        {4, 228, 9, {0x58, 0x04, 0x1C, 0x09}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        orvel::sim::EmulatedHub bed({{.port = c.port, .productId = c.productId, .midiChannel = 5}});
        Dialog dialog = open(&bed.hub(), c.productId, c.port, 5, 12);
        const std::size_t before = bed.sent().size();
        choose(*dialog, kTY22XChannelChoice, c.chosen);
        const std::vector<Report> sent = sentSince(bed.sent(), before);
        ASSERT_EQ(sent.size(), 1u) << "one request per choice, no reply awaited";
        EXPECT_EQ(Report(sent[0].begin(), sent[0].begin() + 4), c.request);
        EXPECT_EQ(bed.pedal(c.port).midiChannel, c.chosen) << "the hub passed it to the pedal";
        EXPECT_EQ(dynamic_cast<wxChoice&>(*dialog->FindWindow(kTY22XChannelChoice)).GetSelection(), c.chosen);
    }
}

// Only the hub's device class carries the request: any other device, or
// none, receives nothing and nothing breaks.
TEST(TY22XHardwareEditorTest, ADeviceThatIsNotTheHubGetsNothing) {
    orvel::sim::EmulatedDevice<wxtyUsbDevice, orvel::sim::TY24XEmulator> pedal(
        std::make_shared<orvel::sim::TY24XEmulator>(244));
    Dialog dialog = open(&pedal.device(), 227, 3, 0, 12);
    const std::size_t before = pedal.sent().size();
    choose(*dialog, kTY22XChannelChoice, 15);
    EXPECT_TRUE(sentSince(pedal.sent(), before).empty());

    Dialog without = open(nullptr, 227, 3, 0, 12);
    choose(*without, kTY22XChannelChoice, 15);
    EXPECT_EQ(dynamic_cast<wxChoice&>(*without->FindWindow(kTY22XChannelChoice)).GetSelection(), 15);
}

}  // namespace
