// The main window at 1280x800 with each editor open, on its emulated pedal
// and offline, the hub's editor, and each device's hardware options: every
// text and number whole, every control in reach, no two controls on top of
// each other, and no complaint from GTK about sizes.

#include "FrameWithDevices.h"

#include "editors/kit/EditorRegistry.h"
#include "hub/TY164_Hub_Editor.h"
#include "options/HardwareOptionsRegistry.h"
#include "sim/EmulatorCatalog.h"
#include "sim/TY164Emulator.h"
#include "support/LayoutAudit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::test::FrameWithDevices;

// Every model with an editor of its own and an emulator of the same name.
std::vector<int> modelsWithEditors() {
    std::vector<int> models;
    for (int model = 200; model < 300; ++model) {
        if (orvel::editorRowFor(model, false) != nullptr && orvel::sim::createEmulator(std::to_string(model))) {
            models.push_back(model);
        }
    }
    return models;
}

class LayoutAudit : public FrameWithDevices, public ::testing::WithParamInterface<int> {
protected:
    // The frame at the size of the test display, the editor opened the way
    // the device menu opens it, and everything laid out and painted once.
    void audit(wxtyUsbDevice* pedal) {
        frame->SetSize(wxSize(1280, 800));
        orvel::test::flushToolkitEvents();
        wxtyEditorBase* editor = frame->OpenDeviceEditor(frame, pedal, GetParam(), -1);
        ASSERT_NE(editor, nullptr);
        orvel::test::flushToolkitEvents();
        editor->StopPolling();
        frame->Layout();
        orvel::test::flushToolkitEvents();
        const std::vector<std::string> faults = orvel::test::auditLayout(*frame);
        EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
    }
};

TEST_P(LayoutAudit, EditorOnItsPedal) {
    orvel::test::GtkWarnings gtk;
    open(std::vector<std::string>{std::to_string(GetParam())});
    audit(device(GetParam()));
    EXPECT_TRUE(gtk.messages().empty()) << orvel::test::joinLines(gtk.messages());
}

TEST_P(LayoutAudit, EditorOffline) {
    orvel::test::GtkWarnings gtk;
    open(std::vector<std::string>{});
    audit(nullptr);
    EXPECT_TRUE(gtk.messages().empty()) << orvel::test::joinLines(gtk.messages());
}

// Every emulated device with hardware options of its own.
std::vector<std::string> devicesWithOptions() {
    std::vector<std::string> names;
    for (const char* name : {"163", "164", "165", "230", "240", "244", "247", "248", "249", "250", "251", "252", "253",
                             "260", "262", "263", "270"}) {
        if (orvel::sim::createEmulator(name)) {
            names.emplace_back(name);
        }
    }
    return names;
}

class LayoutAuditOptions : public FrameWithDevices, public ::testing::WithParamInterface<std::string> {};

TEST_P(LayoutAuditOptions, HardwareOptionsDialog) {
    orvel::test::GtkWarnings gtk;
    open(std::vector<std::string>{GetParam()});
    frame->SetSize(wxSize(1280, 800));
    wxtyUsbDevice* pedal = manager->GetDeviceList().front();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(*pedal);
    if (row == nullptr) {
        GTEST_SKIP() << "no hardware options for " << GetParam();
    }
    // Shown as the device card's button shows it, without waiting for it.
    wxDialog* dialog = orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, frame, pedal));
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    orvel::test::flushToolkitEvents();
    const std::vector<std::string> faults = orvel::test::auditLayout(*dialog);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
    EXPECT_TRUE(gtk.messages().empty()) << orvel::test::joinLines(gtk.messages());
    dialog->Destroy();
}

class LayoutAuditHub : public FrameWithDevices {
protected:
    void TearDown() override {
        FrameWithDevices::TearDown();
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
    }
};

TEST_F(LayoutAuditHub, HubEditorWithFourPedals) {
    orvel::test::GtkWarnings gtk;
    orvel::registerHubEditor();
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    hub->plugPedal(0, 244, 3);
    hub->plugPedal(1, 262, 4);
    hub->plugPedal(2, 263, 5);
    hub->plugPedal(3, 250, 6);
    hub->storeScene(1, "Four Pedals", {hub->pedal(0), hub->pedal(1), hub->pedal(2), hub->pedal(3)});
    open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{hub});
    frame->SetSize(wxSize(1280, 800));
    manager->SelectDevice(device(orvel::test::kHubModel));
    ASSERT_NE(frame->OpenHubEditor(device(orvel::test::kHubModel)), nullptr);
    orvel::test::flushToolkitEvents();
    frame->Layout();
    orvel::test::flushToolkitEvents();
    const std::vector<std::string> faults = orvel::test::auditLayout(*frame);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
    EXPECT_TRUE(gtk.messages().empty()) << orvel::test::joinLines(gtk.messages());
}

INSTANTIATE_TEST_SUITE_P(Devices, LayoutAuditOptions, ::testing::ValuesIn(devicesWithOptions()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

INSTANTIATE_TEST_SUITE_P(Models, LayoutAudit, ::testing::ValuesIn(modelsWithEditors()),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

}  // namespace
