// The main window at 1280x800 with each editor open, on its emulated pedal
// and offline: every text and number whole, every control in reach, no two
// controls on top of each other, and no complaint from GTK about sizes.

#include "FrameWithDevices.h"

#include "editors/kit/EditorRegistry.h"
#include "sim/EmulatorCatalog.h"
#include "support/LayoutAudit.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Models, LayoutAudit, ::testing::ValuesIn(modelsWithEditors()),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

}  // namespace
