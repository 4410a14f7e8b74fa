// Every hardware options dialog over its emulated device, made the way the
// main window makes it: its read on opening, a change the user makes and the
// calibration runs talk to the device from workers, never from the window's
// own thread, and what was changed is what the device holds when the dialog
// opens again. A calibrating dialog closed while a tick's read is on its way
// waits for that read and takes no reading afterwards.

#include "device/wxtyUsbDevice.h"
#include "options/CalibratedOptionsDialog.h"
#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY163_Hardware_Options.h"
#include "options/TY164_Hardware_Options.h"
#include "options/TY165_Hardware_Options.h"
#include "options/TY247_Hardware_Options.h"
#include "options/TY249_Hardware_Options.h"
#include "options/TY24X_Hardware_Options.h"
#include "options/TY250_Hardware_Options.h"
#include "options/TY252_Hardware_Options.h"
#include "options/TY260_Hardware_Options.h"
#include "options/TY262_Hardware_Options.h"
#include "options/TY263_Hardware_Options.h"
#include "options/TY270_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/dialog.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Named, not anonymous: the test files are built together.
namespace orvel::test::options::worker_exchange {

using Bed = orvel::sim::EmulatedDevice<wxtyUsbDevice, orvel::sim::DeviceEmulator>;
using Groups = std::vector<orvel::CalibrationBinding*>;

// A dialog's calibration groups; empty for a dialog without calibration.
using GroupsOf = std::function<Groups(wxDialog&)>;

Groups calibratedGroups(wxDialog& dialog) {
    auto& calibrated = dynamic_cast<orvel::CalibratedOptionsDialog&>(dialog);
    return {calibrated.expressionCalibration(), calibrated.controlInputCalibration()};
}

template <class Dialog>
Groups pointerGroups(wxDialog& dialog) {
    auto& options = dynamic_cast<Dialog&>(dialog);
    return {options.expressionCalibration(), options.controlInputCalibration()};
}

Groups groups270(wxDialog& dialog) {
    auto& options = dynamic_cast<TY270_Hardware_Options&>(dialog);
    return {&options.expressionCalibration(), &options.controlInputCalibration()};
}

// Where the emulator keeps a change of the dialog's first list: in the
// settings it reports (the dialog made again shows it), or, for the pedals
// whose emulator only notes the option writes, as the last write of that
// list's option (its first row's, option 0).
enum class Keeps { settings, optionWrites };

struct Case {
    const char* emulator;  // its name in the emulator catalog
    GroupsOf groups;
    Keeps keeps = Keeps::settings;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.emulator; }

const Case kCases[] = {
    {"163", {}},
    {"164", {}},
    {"165", {}},
    {"240", {}},
    {"247", {}},
    {"248", calibratedGroups},
    {"249", calibratedGroups},
    {"250", calibratedGroups},
    {"252", calibratedGroups},
    {"260", {}},
    {"262", pointerGroups<TY262_Hardware_Options>, Keeps::optionWrites},
    {"263", pointerGroups<TY263_Hardware_Options>, Keeps::optionWrites},
    {"270", groups270},
};

std::vector<Case> calibratingCases() {
    std::vector<Case> cases;
    for (const Case& c : kCases) {
        if (c.groups) {
            cases.push_back(c);
        }
    }
    return cases;
}

void registerDialogs() {
    orvel::registerTY163HardwareOptions();
    orvel::registerTY164HardwareOptions();
    orvel::registerTY165HardwareOptions();
    orvel::registerTY247HardwareOptions();
    orvel::registerTY249HardwareOptions();
    orvel::registerTY24XHardwareOptions();
    orvel::registerTY250HardwareOptions();
    orvel::registerTY252HardwareOptions();
    orvel::registerTY260HardwareOptions();
    orvel::registerTY262HardwareOptions();
    orvel::registerTY263HardwareOptions();
    orvel::registerTY270HardwareOptions();
}

// The first enabled list of the dialog's own rows (not the calibration
// pane's) that offers a choice.
wxChoice* firstList(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (dynamic_cast<wxCollapsiblePane*>(child) != nullptr) {
            continue;
        }
        if (auto* choice = dynamic_cast<wxChoice*>(child);
            choice != nullptr && choice->IsEnabled() && choice->IsShown() && choice->GetCount() >= 2) {
            return choice;
        }
        if (wxChoice* inner = firstList(*child)) {
            return inner;
        }
    }
    return nullptr;
}

void choose(wxChoice& choice, int item) {
    choice.wxChoice::SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetEventObject(&choice);
    event.SetInt(item);
    choice.GetEventHandler()->ProcessEvent(event);
}

void click(wxDialog& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

struct Destroyer {
    void operator()(wxDialog* dialog) const {
        dialog->Destroy();
        orvel::test::flushToolkitEvents();
    }
};
using DialogPtr = std::unique_ptr<wxDialog, Destroyer>;

class OptionsWorkerExchange : public ::testing::TestWithParam<Case> {
protected:
    OptionsWorkerExchange() {
        registerDialogs();
        bed.plug(orvel::sim::createEmulator(GetParam().emulator));
        bed.device().queryDeviceInfo();
    }

    // Made as the main window makes it.
    DialogPtr open() {
        const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.device());
        EXPECT_NE(row, nullptr) << "no options dialog for the device";
        if (row == nullptr) {
            return nullptr;
        }
        DialogPtr dialog(
            orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &bed.device())));
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            dialog->Show();
        }
        return dialog;
    }

    std::uint64_t guiReports() const { return bed.transport().guiThreadReportCount(); }

    Bed bed;
};

TEST_P(OptionsWorkerExchange, OpeningChangingAndCalibratingWriteNothingFromTheGuiThread) {
    const std::uint64_t before = guiReports();
    const std::uint64_t requestsBefore = bed.transport().answeredRequestCount();
    int id = 0;
    int item = 0;
    {
        DialogPtr dialog = open();
        ASSERT_TRUE(dialog);
        EXPECT_GT(bed.transport().answeredRequestCount(), requestsBefore) << "opening read nothing";
        wxChoice* list = firstList(*dialog);
        ASSERT_NE(list, nullptr) << "no list to change";
        id = list->GetId();
        item = (list->GetSelection() + 1) % static_cast<int>(list->GetCount());
        choose(*list, item);

        const Groups groups = GetParam().groups ? GetParam().groups(*dialog) : Groups{};
        for (orvel::CalibrationBinding* group : groups) {
            ASSERT_NE(group, nullptr);
            click(*dialog, group->group().spec().calibrateId);
            ASSERT_TRUE(group->group().running());
            for (int tick = 0; tick < 3; ++tick) {
                orvel::test::options::fire(*group);
            }
            click(*dialog, group->group().spec().calibrateId);  // "Stop and Set"
            EXPECT_FALSE(group->group().running());
        }
        EXPECT_EQ(guiReports(), before) << "a report was written from the GUI thread";
    }
    if (GetParam().keeps == Keeps::optionWrites) {
        const auto writes = dynamic_cast<orvel::sim::Family26xEmulator&>(bed.emulator()).globalWrites();
        std::vector<std::pair<int, int>> listWrites;
        std::copy_if(writes.begin(), writes.end(), std::back_inserter(listWrites),
                     [](const std::pair<int, int>& w) { return w.first == 0; });
        ASSERT_FALSE(listWrites.empty());
        EXPECT_EQ(listWrites.back().second, item);
        return;
    }
    // The device holds the change: the dialog made again shows it.
    DialogPtr again = open();
    ASSERT_TRUE(again);
    auto* list = dynamic_cast<wxChoice*>(again->FindWindow(id));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSelection(), item);
    EXPECT_EQ(guiReports(), before) << "a report was written from the GUI thread";
}

// Closed while a tick's read is on its way: the close waits for the read
// (the sanitizer sees no thread left touching the dialog), the run ends
// without sending, and no reading arrives afterwards.
class CalibratingDialogClose : public OptionsWorkerExchange {};

TEST_P(CalibratingDialogClose, ClosingMidReadEndsTheRunAndItsRead) {
    DialogPtr dialog = open();
    ASSERT_TRUE(dialog);
    const Groups groups = GetParam().groups(*dialog);
    ASSERT_FALSE(groups.empty());
    orvel::CalibrationBinding& group = *groups.front();
    click(*dialog, group.group().spec().calibrateId);
    const std::size_t sentBefore = bed.sent().size();
    wxTimerEvent event(group.timer());
    group.timer().GetOwner()->ProcessEvent(event);
    ASSERT_TRUE(group.reading()) << "the tick started no read";
    dialog->Close();
    EXPECT_FALSE(group.reading());
    EXPECT_FALSE(group.group().running());
    EXPECT_FALSE(group.timer().IsRunning());
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(group.group().ticks(), 0) << "a reading reached the closed dialog";
    for (const orvel::sim::Report& report : orvel::test::options::sentSince(bed.sent(), sentBefore)) {
        EXPECT_NE(report.at(0), 0x6F) << "the close sent an option";
    }
    dialog.reset();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OptionsWorkerExchange, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& testCase) {
                             return std::string("Model") + testCase.param.emulator;
                         });

INSTANTIATE_TEST_SUITE_P(Dialogs, CalibratingDialogClose, ::testing::ValuesIn(calibratingCases()),
                         [](const ::testing::TestParamInfo<Case>& testCase) {
                             return std::string("Model") + testCase.param.emulator;
                         });

}  // namespace orvel::test::options::worker_exchange
