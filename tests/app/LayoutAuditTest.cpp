// The main window at 1280x800 with each editor open, on its emulated pedal
// and offline, the hub's editor, and each device's hardware options: every
// text and number whole, every control in reach, no two controls on top of
// each other, and no complaint from GTK about sizes.

#include "CloudSaveStandIns.h"
#include "FrameWithDevices.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"

#include "app/ProductEditors.h"
#include "base/ResourceFolder.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "editors/kit/DeviceDialogRegistry.h"
#include "editors/kit/EditorRegistry.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "hub/TY164_Hub_Editor.h"
#include "options/HardwareOptionsRegistry.h"
#include "sim/EmulatorCatalog.h"
#include "sim/TY164Emulator.h"
#include "sim/launcher/StartupOpen.h"
#include "support/LayoutAudit.h"
#include "ui/AppearanceManager.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using orvel::test::FrameWithDevices;

// Every model with an editor of its own and an emulator of the same name
// (the foot controller's included).
std::vector<int> modelsWithEditors() {
    std::vector<int> models;
    for (int model = 160; model < 300; ++model) {
        if (orvel::editorRowFor(model, false) != nullptr && orvel::sim::createEmulator(std::to_string(model))) {
            models.push_back(model);
        }
    }
    return models;
}

// The frame resized to the test display and the X server's answer in, so
// the panes are laid out at that size whatever the machine's load.
void atScreenSize(wxFrame& frame) {
    frame.SetSize(wxSize(1280, 800));
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return frame.GetSize() == wxSize(1280, 800); }))
        << "the frame is " << frame.GetSize().x << "x" << frame.GetSize().y;
    orvel::test::flushToolkitEvents();
}

constexpr int kFootController = 165;

enum class Look { light, dark };

std::string lookName(Look look) { return look == Look::dark ? "dark" : "light"; }

// The frame in the program's light or dark colours (the toolkit's own theme
// stays the test display's).
class InLook {
public:
    explicit InLook(Look look) { AppearanceManager::getInstance().appearanceChanged(look == Look::dark); }
    ~InLook() { AppearanceManager::getInstance().appearanceChanged(false); }
    InLook(const InLook&) = delete;
    InLook& operator=(const InLook&) = delete;
};

// The Presets pane with the cloud side the program builds (on a scripted
// service nobody is logged in to), so the pane and the editors get the
// widths they get in the program.
class ProgramPane {
public:
    ProgramPane() {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        orvel::cloud::installSessionStore(m_store);
        m_http->setHandler([](const HttpRequest&) {
            return ScriptedHttpClient::Reply::answer(404, R"({"code":101,"error":"Object not found."})");
        });
        // The test's own home, which the frame fixture has set.
        const std::string cache = std::string(std::getenv("HOME")) + "/cloud-cache/";
        std::filesystem::create_directories(cache);
        m_client = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{"http://127.0.0.1:9/parse/", "app", "rest"},
            WebPresetManager::ManagerOptions{m_http, m_http, cache, &m_clock, orvel::cloud::LoadGate::kCapacity});
    }
    ~ProgramPane() {
        m_client->shutdown();
        orvel::cloud::installSessionStore(nullptr);
        orvel::setResourceFolderOverride({});
    }
    ProgramPane(const ProgramPane&) = delete;
    ProgramPane& operator=(const ProgramPane&) = delete;

    void open(const std::function<void()>& openFrame) { orvel::test::openWithCloudSide(m_client.get(), openFrame); }

private:
    std::shared_ptr<MemorySessionStore> m_store = std::make_shared<MemorySessionStore>();
    RecordingClock m_clock;
    std::shared_ptr<ScriptedHttpClient> m_http = std::make_shared<ScriptedHttpClient>();
    std::unique_ptr<WebPresetManager::Manager> m_client;
};

// How many windows a window holds, itself included.
int windowCount(const wxWindow& window) {
    int count = 1;
    for (const wxWindow* child : window.GetChildren()) {
        count += windowCount(*child);
    }
    return count;
}

// The main window closed, and GTK's complaints while the test ran, if any.
void closeFrame(OrvelDesktopFrame*& frame, const orvel::test::GtkWarnings& gtk) {
    frame->Close(true);
    frame = nullptr;
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(gtk.messages().empty()) << orvel::test::joinLines(gtk.messages());
}

// A dialog shown as the program shows it (without waiting for it), walked,
// then destroyed.
void auditDialog(wxDialog& dialog, bool dark) {
    dialog.Show();
    orvel::test::flushToolkitEvents();
    const std::vector<std::string> faults = orvel::test::auditLayout(dialog, dark);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
    dialog.Destroy();
}

// The editor opened the way the program opens it (`port` -1 for the device
// itself from the device menu, else the pedal on that port of the hub from
// its card), and everything laid out and painted once before the walk.
void auditEditorPage(OrvelDesktopFrame& frame, wxtyUsbDevice* device, int model, int port, bool dark) {
    wxtyEditorBase* editor = nullptr;
    if (port < 0) {
        editor = frame.OpenDeviceEditor(&frame, device, model, port);
    } else {
        // As a press on the pedal's card behind the hub opens it: linked to
        // the scene, whose name the editor's header then shows.
        wxCommandEvent press(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, OrvelDesktopFrame::kUsbManagerId);
        press.SetInt(port);
        frame.OnSubDeviceOpenEditor(press);
        editor = frame.findEditorForDevice(device, model);
    }
    ASSERT_NE(editor, nullptr);
    ASSERT_GT(windowCount(*editor), 20) << "the editor opened without its controls";
    orvel::test::flushToolkitEvents();
    editor->StopPolling();
    frame.Layout();
    orvel::test::flushToolkitEvents();
    const std::vector<std::string> faults = orvel::test::auditLayout(frame, dark);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
}

class LayoutAudit : public FrameWithDevices, public ::testing::WithParamInterface<std::tuple<int, Look>> {
protected:
    // Every editor and dialog made as the program makes it: a class nobody
    // registered would open as an empty page, and the audit would walk nothing.
    void SetUp() override { orvel::registerProductEditors(); }

    // Outlives the frame, which the fixture closes.
    std::optional<ProgramPane> presets;

    int model() const { return std::get<0>(GetParam()); }
    Look look() const { return std::get<1>(GetParam()); }

    // The frame at the size of the test display, then the editor audited.
    void audit(wxtyUsbDevice* pedal) {
        atScreenSize(*frame);
        if (HasFatalFailure()) {
            return;
        }
        auditEditorPage(*frame, pedal, model(), -1, look() == Look::dark);
    }
};

TEST_P(LayoutAudit, EditorOnItsPedal) {
    orvel::test::GtkWarnings gtk;
    const InLook colours(look());
    presets.emplace();
    presets->open([&] { open(std::vector<std::string>{std::to_string(model())}); });
    audit(device(model()));
    closeFrame(frame, gtk);
}

TEST_P(LayoutAudit, EditorOffline) {
    if (model() == kFootController) {
        GTEST_SKIP() << "the foot controller's editor opens only on the controller";
    }
    orvel::test::GtkWarnings gtk;
    const InLook colours(look());
    presets.emplace();
    presets->open([&] { open(std::vector<std::string>{}); });
    audit(nullptr);
    closeFrame(frame, gtk);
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

class LayoutAuditOptions : public FrameWithDevices,
                           public ::testing::WithParamInterface<std::tuple<std::string, Look>> {
protected:
    void SetUp() override { orvel::registerProductEditors(); }
};

TEST_P(LayoutAuditOptions, HardwareOptionsDialog) {
    orvel::test::GtkWarnings gtk;
    const InLook colours(std::get<1>(GetParam()));
    open(std::vector<std::string>{std::get<0>(GetParam())});
    wxtyUsbDevice* pedal = manager->GetDeviceList().front();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(*pedal);
    if (row == nullptr) {
        GTEST_SKIP() << "no hardware options for " << std::get<0>(GetParam());
    }
    // Shown as the device card's button shows it, without waiting for it.
    wxDialog* dialog = orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, frame, pedal));
    ASSERT_NE(dialog, nullptr);
    ASSERT_GT(windowCount(*dialog), 3) << "the dialog opened without its controls";
    auditDialog(*dialog, std::get<1>(GetParam()) == Look::dark);
    closeFrame(frame, gtk);
}

class LayoutAuditHub : public FrameWithDevices, public ::testing::WithParamInterface<Look> {
protected:
    void TearDown() override {
        FrameWithDevices::TearDown();
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
    }
};

TEST_P(LayoutAuditHub, HubEditorWithFourPedals) {
    orvel::test::GtkWarnings gtk;
    const InLook colours(GetParam());
    orvel::registerHubEditor();
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    hub->plugPedal(0, 244, 3);
    hub->plugPedal(1, 262, 4);
    hub->plugPedal(2, 263, 5);
    hub->plugPedal(3, 250, 6);
    hub->storeScene(1, "Four Pedals", {hub->pedal(0), hub->pedal(1), hub->pedal(2), hub->pedal(3)});
    open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{hub});
    atScreenSize(*frame);
    ASSERT_FALSE(HasFatalFailure());
    manager->SelectDevice(device(orvel::test::kHubModel));
    ASSERT_NE(frame->OpenHubEditor(device(orvel::test::kHubModel)), nullptr);
    orvel::test::flushToolkitEvents();
    frame->Layout();
    orvel::test::flushToolkitEvents();
    const std::vector<std::string> faults = orvel::test::auditLayout(*frame, GetParam() == Look::dark);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
    closeFrame(frame, gtk);
}

// The engineering panel in its own window, as the launcher opens it, on each
// reverb algorithm in turn: one panel, the algorithm chosen as the user
// chooses it.
class LayoutAuditEngineering : public FrameWithDevices, public ::testing::WithParamInterface<Look> {
protected:
    static TY261_Test_Editor* findPanel(wxWindow& parent) {
        for (wxWindow* child : parent.GetChildren()) {
            if (auto* panel = dynamic_cast<TY261_Test_Editor*>(child)) {
                return panel;
            }
            if (TY261_Test_Editor* inner = findPanel(*child)) {
                return inner;
            }
        }
        return nullptr;
    }
};

TEST_P(LayoutAuditEngineering, PanelOnEachAlgorithm) {
    orvel::test::GtkWarnings gtk;
    const InLook colours(GetParam());
    open(std::vector<std::string>{});
    orvel::sim::StartupOpenRequest request;
    request.what = orvel::sim::StartupOpenRequest::What::engineeringPanel;
    request.reach = orvel::sim::StartupOpenRequest::Reach::noDevice;
    std::optional<int> exitCode;
    orvel::sim::StartupOpener opener(*frame, request, 0, [&](int code, const std::string&) { exitCode = code; });
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return exitCode.has_value(); }));
    ASSERT_EQ(*exitCode, 0);
    wxWindow* window = nullptr;
    for (wxWindow* w : wxTopLevelWindows) {
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(w);
            top != nullptr && top->GetTitle() == orvel::sim::kEngineeringPanelTitle) {
            window = top;
        }
    }
    ASSERT_NE(window, nullptr);
    TY261_Test_Editor* panel = findPanel(*window);
    ASSERT_NE(panel, nullptr);
    wxWindow* host = panel->GetParent();
    const int algorithms = static_cast<int>(panel->m_program_type->GetCount());
    ASSERT_GT(algorithms, 0);
    for (int algorithm = 0; algorithm < algorithms; ++algorithm) {
        SCOPED_TRACE("algorithm " + panel->m_program_type->GetString(static_cast<unsigned>(algorithm)).utf8_string());
        orvel::test::pick(*panel->m_program_type, algorithm);
        host->FitInside();
        window->Layout();
        orvel::test::flushToolkitEvents();
        const std::vector<std::string> faults = orvel::test::auditLayout(*window, GetParam() == Look::dark);
        EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
    }
    closeFrame(frame, gtk);
}

INSTANTIATE_TEST_SUITE_P(Looks, LayoutAuditEngineering, ::testing::Values(Look::light, Look::dark),
                         [](const ::testing::TestParamInfo<Look>& row) { return lookName(row.param); });

INSTANTIATE_TEST_SUITE_P(Looks, LayoutAuditHub, ::testing::Values(Look::light, Look::dark),
                         [](const ::testing::TestParamInfo<Look>& row) { return lookName(row.param); });

INSTANTIATE_TEST_SUITE_P(Devices, LayoutAuditOptions,
                         ::testing::Combine(::testing::ValuesIn(devicesWithOptions()),
                                            ::testing::Values(Look::light, Look::dark)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, Look>>& row) {
                             return std::get<0>(row.param) + "_" + lookName(std::get<1>(row.param));
                         });

// Every model whose editor opens behind the hub and that the emulated hub
// can hold, in turn light and dark: most are the classes the direct cases
// open in both.
std::vector<std::tuple<int, Look>> pedalsBehindTheHub() {
    std::vector<std::tuple<int, Look>> pedals;
    for (int model = 200; model < 300; ++model) {
        if (orvel::editorRowFor(model, true) != nullptr && orvel::sim::TY164Emulator::settingsSize(model) > 0) {
            pedals.emplace_back(model, pedals.size() % 2 == 0 ? Look::light : Look::dark);
        }
    }
    return pedals;
}

// A pedal behind the hub, in a scene of the hub's, opened as the scene's
// page opens it: the model's editor for the hub port.
class LayoutAuditBehindHub : public FrameWithDevices, public ::testing::WithParamInterface<std::tuple<int, Look>> {
protected:
    void SetUp() override { orvel::registerProductEditors(); }

    // Outlives the frame, which the fixture closes.
    std::optional<ProgramPane> presets;
};

TEST_P(LayoutAuditBehindHub, EditorOfAScenePedal) {
    const int model = std::get<0>(GetParam());
    const Look look = std::get<1>(GetParam());
    orvel::test::GtkWarnings gtk;
    const InLook colours(look);
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    hub->plugPedal(0, model, 3);
    hub->storeScene(1, "One Pedal", {hub->pedal(0)});
    presets.emplace();
    presets->open([&] { open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{hub}); });
    atScreenSize(*frame);
    ASSERT_FALSE(HasFatalFailure());
    wxtyUsbDevice* hubDevice = device(orvel::test::kHubModel);
    manager->SelectDevice(hubDevice);
    auditEditorPage(*frame, hubDevice, model, 0, look == Look::dark);
    closeFrame(frame, gtk);
}

INSTANTIATE_TEST_SUITE_P(Pedals, LayoutAuditBehindHub, ::testing::ValuesIn(pedalsBehindTheHub()),
                         [](const ::testing::TestParamInfo<std::tuple<int, Look>>& row) {
                             return std::to_string(std::get<0>(row.param)) + "_" + lookName(std::get<1>(row.param));
                         });

// The MIDI map editor of each pedal that keeps a MIDI map, made as the
// Device menu's command makes it and shown without waiting for it.
class LayoutAuditMidiMap : public FrameWithDevices, public ::testing::WithParamInterface<std::tuple<int, Look>> {
protected:
    void SetUp() override { orvel::registerProductEditors(); }
};

TEST_P(LayoutAuditMidiMap, EditorOfThePedalsMap) {
    const int model = std::get<0>(GetParam());
    const Look look = std::get<1>(GetParam());
    orvel::test::GtkWarnings gtk;
    const InLook colours(look);
    open(std::vector<std::string>{std::to_string(model)});
    orvel::DeviceDialogCreation creation;
    creation.parent = frame;
    creation.device = device(model);
    creation.id = OrvelDesktopFrame::kMidiMapEditorId;
    creation.caption = "MIDI Map Editor";
    creation.size = wxSize(430, 550);
    creation.style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
    wxDialog* dialog = orvel::createDeviceDialog(orvel::kMidiMapEditorClass, creation);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GT(windowCount(*dialog), 20) << "the editor opened without its rows";
    auditDialog(*dialog, look == Look::dark);
    closeFrame(frame, gtk);
}

// Two of the pedals whose emulators keep a MIDI map, one light, one dark:
// the editor is one class whose lists differ only by pedal, and a row's list
// is filled only when the user opens it, so every pedal lays out alike.
INSTANTIATE_TEST_SUITE_P(Pedals, LayoutAuditMidiMap,
                         ::testing::Values(std::tuple{262, Look::light}, std::tuple{263, Look::dark}),
                         [](const ::testing::TestParamInfo<std::tuple<int, Look>>& row) {
                             return std::to_string(std::get<0>(row.param)) + "_" + lookName(std::get<1>(row.param));
                         });

std::string editorCaseName(const ::testing::TestParamInfo<std::tuple<int, Look>>& row) {
    return std::to_string(std::get<0>(row.param));
}

// One process each: every editor twice is long under the sanitizers.
INSTANTIATE_TEST_SUITE_P(Light, LayoutAudit,
                         ::testing::Combine(::testing::ValuesIn(modelsWithEditors()), ::testing::Values(Look::light)),
                         editorCaseName);
INSTANTIATE_TEST_SUITE_P(Dark, LayoutAudit,
                         ::testing::Combine(::testing::ValuesIn(modelsWithEditors()), ::testing::Values(Look::dark)),
                         editorCaseName);

}  // namespace
