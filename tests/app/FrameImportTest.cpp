// The main window's file imports with emulated devices plugged in: which
// editor a preset file reaches, how a scene file reaches the hub editor, the
// hub's scene list and the "Presets" pane, how a preset file fills one slot
// of the current hub scene and reaches its pedal, and that a file the
// program cannot trust (a FIFO among them) changes nothing, is refused
// without waiting on it and, for a preset or scene import, is told.

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/SettleManager.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "documents/SceneFile.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "support/FifoGuard.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::sim::TY164Emulator;

// The class information of an editor class that this program does not link:
// made once, at the first use, under the class's real name, so the frame's
// search by class name finds the stand-ins below.
const wxClassInfo* editorClassNamed(const wchar_t* name) {
    // Constructing a wxClassInfo enters it in wxWidgets' own class list, so a second call with the
    // same name ends here and gets the same pointer. That keeps IsKindOf checks and the registered
    // factories agreed on one object per name.
    if (const wxClassInfo* known = wxClassInfo::FindClass(name)) {
        return known;
    }
    // The list in wxWidgets links to these objects by address and keeps the name pointer as given.
    // Each one therefore sits in its own allocation, which does not move when the vector grows,
    // and callers must pass names that live as long as the program, such as string literals.
    static std::vector<std::unique_ptr<wxClassInfo>> made;
    // With wxtyEditorBase as the base class, IsKindOf holds for the new class and for everything
    // the editor base derives from. The null constructor means the class cannot be created by name
    // through wxWidgets; the tests create editors through the registered factories or addPage.
    made.push_back(std::make_unique<wxClassInfo>(name, wxCLASSINFO(wxtyEditorBase), nullptr,
                                                 static_cast<int>(sizeof(wxtyEditorBase)), nullptr));
    return made.back().get();
}

// What an editor received from a preset element; the element itself ends
// with the import.
struct ReceivedPreset {
    // Stays empty when the editor was handed a null node, which tells that apart from a real
    // element.
    std::string element;
    int productId = 0;
    std::optional<std::string> description;  // the info's description, when it has one
};

// Copies everything out of the node as owned strings. Names and values are taken with their sizes,
// because rapidxml does not promise that they end in a zero.
ReceivedPreset describe(const rapidxml::xml_node<>* preset) {
    ReceivedPreset received;
    if (preset == nullptr) {
        return received;
    }
    received.element.assign(preset->name(), preset->name_size());
    received.productId = orvel::presetProductId(preset);
    const rapidxml::xml_node<>* info = preset->first_node("info");
    // No "info" or no "description" leaves the optional unset, while an empty element gives an
    // empty string. The test of lone closing tags relies on that difference.
    if (const rapidxml::xml_node<>* description = info != nullptr ? info->first_node("description") : nullptr) {
        received.description = std::string(description->value(), description->value_size());
    }
    return received;
}

// An editor of a named class that keeps what it was given.
class ReceivingEditor : public wxtyEditorBase {
public:
    // Keeps the pointer without owning it, so the class information must outlive the editor. What
    // editorClassNamed returns does.
    explicit ReceivingEditor(const wxClassInfo* info) : m_info(info) {}
    // Polling ends here, while the object is still a complete ReceivingEditor, and not later when
    // just the base part is left.
    ~ReceivingEditor() override { StopPolling(); }
    // IsKindOf asks this virtual function, so one C++ class can pass for several editor classes,
    // depending on the information given to the constructor. The cast is there because the
    // wxWidgets signature returns a non-const pointer.
    wxClassInfo* GetClassInfo() const override { return const_cast<wxClassInfo*>(m_info); }
    void LoadPresetXml(rapidxml::xml_node<>* node) override { loaded.push_back(describe(node)); }

    // One entry for each LoadPresetXml call, in call order, so the size also counts the loads.
    std::vector<ReceivedPreset> loaded;

private:
    const wxClassInfo* m_info;
};

// What the model-249 editor's import of a model-248 preset received.
struct LorivanImport {
    // A borrowed pointer, used to compare identity while the page is open; the notebook's windows
    // belong to their parent.
    wxtyEditorBase* editor;
    ReceivedPreset preset;
};

constexpr const wchar_t* kOskaranClass = L"TY262_Oskaran_Editor";
constexpr const wchar_t* kQY9Class = L"TY249_QY9_Editor";
constexpr const wchar_t* kLorivanClass = L"TY248_Lorivan_Editor";
constexpr const wchar_t* kTremoloClass = L"TY24X_Tremolo_Editor";

class FrameImport : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        for (const wchar_t* name : {kOskaranClass, kQY9Class, kLorivanClass, kTremoloClass}) {
            const wxClassInfo* info = editorClassNamed(name);
            // The lambda copies the info pointer because the loop variable is gone when the frame
            // calls the factory. The editor is made in two steps, constructor and then Create, and
            // the parent window owns it from then on, hence the plain new.
            orvel::registerEditorFactory(name, [info](const orvel::EditorCreation& creation) -> wxtyEditorBase* {
                auto* editor = new ReceivingEditor(info);
                editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
                editor->SetDevice(creation.device);
                return editor;
            });
        }
        orvel::registerEditorFactory(orvel::kHubEditorClass, [](const orvel::EditorCreation& creation) {
            auto* editor = new HubEditorStandIn();
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            return static_cast<wxtyEditorBase*>(editor);
        });
        // Captures the fixture itself, so this handler must not stay registered after the test;
        // TearDown replaces it with an empty one. The node is described at once and just the copy
        // is kept.
        orvel::registerLorivanPresetImport([this](wxtyEditorBase& editor, rapidxml::xml_node<>* preset) {
            lorivanImports.push_back({&editor, describe(preset)});
        });
    }

    void TearDown() override {
        FrameWithDevices::TearDown();
        for (const wchar_t* name : {kOskaranClass, kQY9Class, kLorivanClass, kTremoloClass}) {
            orvel::registerEditorFactory(name, {});
        }
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
        orvel::registerLorivanPresetImport({});
    }

    // Gives null when device 164 is of another type, so call it after open() with a hub among the
    // devices.
    TY164_USB* hub() { return dynamic_cast<TY164_USB*>(device(164)); }

    // A notebook page of an editor class for a device (null: offline).
    template <class Editor = ReceivingEditor>
    Editor* addPage(const wchar_t* className, wxtyUsbDevice* pageDevice, int productId, const wxString& title) {
        // Builds a page without the factory or SetDevice and writes the device and product id
        // straight into the editor. That way an offline page can still carry a model: a null
        // device with 262 is an offline reverb page. Pages are appended, so their indexes follow
        // the order of the calls.
        auto* editor = new Editor(editorClassNamed(className));
        editor->Create(notebook, wxID_ANY, wxDefaultPosition, wxSize(200, 200), wxBORDER_NONE);
        editor->m_device = pageDevice;
        editor->m_productId = productId;
        notebook->AddPage(editor, title, false);
        return editor;
    }
    ReceivingEditor* page(std::size_t index) { return dynamic_cast<ReceivingEditor*>(notebook->GetPage(index)); }
    // Null when no page is selected, so the cast to a hub editor in the scene tests then yields
    // null as well.
    wxWindow* selectedPage() {
        const int selection = notebook->GetSelection();
        return selection == wxNOT_FOUND ? nullptr : notebook->GetPage(static_cast<std::size_t>(selection));
    }

    // Writes a file into the temporary home and returns its full path.
    wxString writeFile(const std::string& name, const std::string& text) {
        // An existing file of that name is replaced, which lets loops reuse one name. The unnamed
        // stream closes at the end of its statement, so the whole text is on disk before the path
        // is handed to an import. Binary mode keeps the bytes as given.
        const std::filesystem::path path = home.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return wxString::FromUTF8(path.string());
    }
    // A preset file of the model, its block written by the model's own keys.
    static std::string presetText(int model, std::uint8_t seed = 1) {
        // A model without a key table still gives a preset document, but with no parameter block
        // written into it.
        orvel::PresetDocument document;
        rapidxml::xml_node<>* preset = document.create(static_cast<unsigned>(model));
        if (const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(model)) {
            std::vector<std::uint8_t> block(table->blockSize);
            for (std::size_t i = 0; i < block.size(); ++i) {
                // Every value stays within 0 to 63. With seed 2 the block starts 2, 9, 16, and
                // byte 9 is 65 & 0x3F = 1. The factor 7 makes neighbours differ, so shifted bytes
                // would show, and no value can equal kOldByte.
                block[i] = static_cast<std::uint8_t>((i * 7 + seed) & 0x3F);
            }
            orvel::writePresetKeys(*table, document.xml(), preset, block);
        }
        return document.text();
    }
    // The block a preset file's text gives when its model's keys read it into zeros.
    static std::vector<std::uint8_t> readBlock(int model, const std::string& text) {
        // Use it for models that have a key table, since the table is dereferenced. The checks are
        // EXPECT because ASSERT cannot be used in a function that returns a value. Bytes that no
        // key covers stay zero.
        orvel::PresetDocument document;
        EXPECT_EQ(document.read(text), orvel::PresetReadStatus::ok);
        const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(model);
        std::vector<std::uint8_t> block(table->blockSize, 0);
        EXPECT_TRUE(orvel::readPresetKeys(*table, document.preset(), block));
        return block;
    }

    // Any question nobody scripted fails the test instead of waiting for a user.
    orvel::test::ScriptedPrompter prompter;
    // Filled by the handler registered in SetUp. It stays separate from ReceivingEditor::loaded,
    // so a test can tell which of the two ways a preset took.
    std::vector<LorivanImport> lorivanImports;
};

// ---- Preset files into editors ----

TEST_F(FrameImport, APresetGoesToTheSelectedPageOfItsModelAndALoneDescriptionCloseReadsAsAnEmptyElement) {
    open(std::vector<std::string>{"262"});
    ReceivingEditor* reverb = addPage(kOskaranClass, device(262), 262, "Oskaran Reverb");
    struct Case {
        const char* why;
        std::string info;  // what follows the product id in "info"
        std::optional<std::string> description;
    };
    // An unset description marks a text that must be refused. In the first case the lone
    // "</description>" has to arrive as an empty element, so describe() reports "" and not an
    // unset value. In the last case the element was already opened and closed, so the extra
    // closing tag is not repaired and the document stays malformed.
    const Case cases[] = {
        // Older files wrote the empty element as its closing tag alone.
        {"a lone closing tag", "</description>", ""},
        {"two lone closing tags", "</description><name>x</name></description>", ""},
        {"a whole element is left alone", "<description>Warm</description>", "Warm"},
        {"an opened element keeps its closing tag", "<description>Warm</description></description>", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case, so the size of 1 below counts this import alone.
        reverb->loaded.clear();
        const wxString path = writeFile(
            "reverb.pre", "<orvel_preset><info><product_id>262</product_id>" + c.info + "</info></orvel_preset>");
        // The answer has to be queued before the import, because the message is answered inside
        // that call. It is queued just for the refused text: in the other cases a message would be
        // an unscripted question and fail the test.
        if (!c.description) {
            prompter.answerMessage(wxOK);
        }
        // Row -1 means that no row of the "Presets" pane goes with the file.
        frame->ImportPresetFile("reverb.pre", path, -1);
        if (!c.description) {
            EXPECT_TRUE(reverb->loaded.empty()) << "the text is no well-formed document";
            // Guards back(), which must not be called on an empty list.
            ASSERT_FALSE(prompter.requests().empty());
            EXPECT_EQ(prompter.requests().back().message, "Please select a valid preset file.");
            continue;
        }
        ASSERT_EQ(reverb->loaded.size(), 1u);
        EXPECT_EQ(reverb->loaded[0].element, "orvel_preset");
        EXPECT_EQ(reverb->loaded[0].productId, 262);
        EXPECT_EQ(reverb->loaded[0].description, c.description);
    }
    EXPECT_EQ(notebook->GetPageCount(), 1u) << "no second editor";
}

TEST_F(FrameImport, AFilterPresetWithoutAFilterPedalReachesTheSynthEditorThroughItsOwnImport) {
    open(std::vector<std::string>{"249"});
    // The synth's page is the one page open and no model-248 device is plugged in, so the filter
    // preset has nowhere else to go.
    ReceivingEditor* synth = addPage(kQY9Class, device(249), 249, "QY9 Synth");

    frame->ImportPresetFile("sweep.pre", writeFile("sweep.pre", presetText(248)), -1);
    ASSERT_EQ(lorivanImports.size(), 1u);
    EXPECT_EQ(lorivanImports[0].editor, synth);
    EXPECT_EQ(lorivanImports[0].preset.element, "orvel_preset");
    EXPECT_EQ(lorivanImports[0].preset.productId, 248);
    EXPECT_TRUE(synth->loaded.empty()) << "the synth's own preset reading never sees the filter's preset";

    // The synth's own presets take the ordinary way.
    frame->ImportPresetFile("pad.pre", writeFile("pad.pre", presetText(249)), -1);
    // Still 1 from the first import: a model-249 file must not pass through the handler for
    // model-248 presets.
    EXPECT_EQ(lorivanImports.size(), 1u);
    ASSERT_EQ(synth->loaded.size(), 1u);
    EXPECT_EQ(synth->loaded[0].productId, 249);
    EXPECT_EQ(notebook->GetPageCount(), 1u);
}

TEST_F(FrameImport, AFilterPresetOpensTheSynthsEditorWhenOnlyTheSynthIsConnected) {
    // No page is added here, so the editor found below was made by the factory from SetUp during
    // the import.
    open(std::vector<std::string>{"249"});

    frame->ImportPresetFile("sweep.pre", writeFile("sweep.pre", presetText(248)), -1);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    ReceivingEditor* opened = page(0);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->IsKindOf(editorClassNamed(kQY9Class))) << "a filter editor would talk to the synth pedal";
    EXPECT_EQ(opened->m_device, device(249));
    ASSERT_EQ(lorivanImports.size(), 1u);
    // Opening the page is not enough; the same import must also hand the preset to the new editor,
    // through the model-248 handler.
    EXPECT_EQ(lorivanImports[0].editor, opened);
}

TEST_F(FrameImport, WithoutADeviceOrPageAnOfflineEditorTakesThePresetAndThePaneKeepsItsRows) {
    // The pane lists another pedal's presets; the row belongs to that list.
    open(std::vector<std::string>{"249"});
    // Selecting the device is what makes the pane list its presets. Row 3 then belongs to the
    // synth, while the file imported below is for model 262.
    manager->SelectDevice(device(249));
    // Makes sure row 3 exists, so the comparison after the import is between two real labels.
    ASSERT_GT(pane->m_presetList->GetCount(), 3u);
    const wxString rowBefore = pane->m_presetList->GetString(3);

    frame->ImportPresetFile("hall.pre", writeFile("hall.pre", presetText(262)), 3);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    ReceivingEditor* offline = page(0);
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->IsKindOf(editorClassNamed(kOskaranClass)));
    // A null device is what makes the page offline; the connected synth must not be attached to a
    // reverb editor.
    EXPECT_EQ(offline->m_device, nullptr);
    EXPECT_EQ(notebook->GetPageText(0), "Oskaran Reverb - Offline");
    ASSERT_EQ(offline->loaded.size(), 1u);
    EXPECT_EQ(offline->loaded[0].productId, 262);
    EXPECT_EQ(pane->m_presetList->GetString(3), rowBefore);
    EXPECT_EQ(pane->m_device, device(249));
}

TEST_F(FrameImport, AConnectedPedalGetsAnEditorAndItsPaneRowShowsTheFileNameWithoutItsExtension) {
    open(std::vector<std::string>{"262"});
    wxtyUsbDevice* reverb = device(262);
    // Pane and file are for the same pedal here, so the row passed with each import may be
    // renamed.
    manager->SelectDevice(reverb);
    struct Case {
        std::string fileName;
        int row;
        const char* shown;
    };
    // Only the extension at the end goes; the same letters inside the name stay.
    const Case cases[] = {
        {"Cathedral.pre", 4, "Cathedral"},
        {"x.prelude.pre", 5, "x.prelude"},
        {"pre.pre.pre", 6, "pre.pre"},
    };
    // Removing every ".pre" would turn "x.prelude.pre" into "xlude" and "pre.pre.pre" into "pre";
    // the expected names show that just the last four characters go.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        frame->ImportPresetFile(c.fileName, writeFile(c.fileName, presetText(262)), c.row);
        const auto row = static_cast<std::size_t>(c.row);
        // The row indexes both the stored locations and the visible list, so it is checked before
        // either is read.
        ASSERT_LT(row, pane->m_locations.size());
        EXPECT_EQ(pane->m_locations[row].name, c.shown);
        EXPECT_EQ(pane->m_presetList->GetString(static_cast<unsigned>(c.row)), pane->GetPresetLabel(c.row) + "*")
            << "an imported preset is an edited one";
    }
    ASSERT_EQ(notebook->GetPageCount(), 1u) << "the first import opened the editor, the others reused it";
    ReceivingEditor* editor = page(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_device, reverb);
    // Each of the three files was loaded, all by the one editor that the first import opened.
    EXPECT_EQ(editor->loaded.size(), std::size(cases));
}

TEST_F(FrameImport, TheUsersPickAmongSeveralCompatiblePagesDecidesAndCancelLoadsNothing) {
    open(std::vector<std::string>{});
    ReceivingEditor* first = addPage(kTremoloClass, nullptr, 243, "Druvel Tremolo - Offline");
    ReceivingEditor* second = addPage(kTremoloClass, nullptr, 243, "Druvel Tremolo 2 - Offline");
    addPage(kOskaranClass, nullptr, 262, "Oskaran Reverb - Offline");
    // The reverb page is selected on purpose: it does not fit a model-243 preset, so the selection
    // cannot settle which of the two tremolo pages is meant and the user has to be asked.
    notebook->SetSelection(2);
    const wxString path = writeFile("wobble.pre", presetText(243));

    // The answer is an index into the offered choices, so 1 picks the second tremolo page. The
    // reverb page is not among the two choices.
    prompter.answerChoice(1);
    frame->ImportPresetFile("wobble.pre", path, -1);
    ASSERT_EQ(prompter.requests().size(), 1u);
    EXPECT_EQ(prompter.requests()[0].caption, "Multiple Compatible Editors Found");
    EXPECT_EQ(prompter.requests()[0].choices.size(), 2u);
    EXPECT_TRUE(first->loaded.empty());
    EXPECT_EQ(second->loaded.size(), 1u);
    EXPECT_EQ(selectedPage(), second);

    // The first import brought the second tremolo page forward, so the reverb page is selected
    // again to make the question come up a second time.
    notebook->SetSelection(2);
    // -1 stands for cancel. Both load counts must then stay as the first import left them, at 0
    // and 1.
    prompter.answerChoice(-1);
    frame->ImportPresetFile("wobble.pre", path, -1);
    EXPECT_EQ(prompter.requests().size(), 2u);
    EXPECT_TRUE(first->loaded.empty());
    EXPECT_EQ(second->loaded.size(), 1u);
    EXPECT_EQ(notebook->GetPageCount(), 3u) << "a cancelled choice opens no offline editor either";
}

// ---- Scene files into the hub editor ----

class FrameSceneImport : public FrameImport {
protected:
    // A scene file of one tremolo on channel 4, named "Imported Jam".
    static std::string sceneText() {
        // The scene is filled in through the pointer into the document, and the text is produced
        // while that document still exists. The result is an independent string, so nothing of the
        // document is needed afterwards.
        HubSceneDocument document;
        HUB_SCENE_DATA* scene = document.newNamedScene("Imported Jam");
        HUB_PEDAL_DATA pedal;
        pedal.productId = 243;
        pedal.midiChannel = 4;
        pedal.engaged = 1;
        scene->pedals[0] = pedal;
        return orvel::sceneFileText(document);
    }
    // Imports that scene for location 7 while the pane lists the hub's scenes.
    void importIntoTheListedHub(bool hubPageOpen);
};

// Returns void so that ASSERT can be used; a failed ASSERT leaves this function alone, which is
// enough because both tests do nothing after the call.
void FrameSceneImport::importIntoTheListedHub(bool hubPageOpen) {
    open(std::vector<std::string>{"164"});
    TY164_USB* theHub = hub();
    manager->SelectDevice(theHub);
    ASSERT_EQ(pane->m_scenes.size(), 128u);
    HubEditorStandIn* openedBefore = nullptr;
    // The reverb page is added and selected after the hub's page, so the hub editor is in the
    // background when the import starts. Without that, the check that it comes forward would pass
    // even if the import selected nothing.
    if (hubPageOpen) {
        openedBefore = dynamic_cast<HubEditorStandIn*>(frame->OpenHubEditor(theHub));
        ASSERT_NE(openedBefore, nullptr);
        addPage(kOskaranClass, nullptr, 262, "Oskaran Reverb - Offline");
        notebook->SetSelection(1);
    }
    const std::size_t pagesBefore = notebook->GetPageCount();
    // Location 7 holds no scene on the emulated hub.
    const HUB_SCENE_DATA rowBefore = pane->m_scenes[7];
    // A nonzero flag marks a location without a scene. The row was copied before the import
    // because the checks below compare the document's saved name and flag with what the row held
    // then.
    ASSERT_NE(rowBefore.emptyFlag, 0);

    frame->ImportSceneFile("jam.scn", writeFile("jam.scn", sceneText()), 7);

    auto* hubPage = dynamic_cast<HubEditorStandIn*>(selectedPage());
    ASSERT_NE(hubPage, nullptr) << "the hub editor is the selected page";
    // An open hub editor is reused, so the count stays at 2; with none open it grows from 0 to 1.
    EXPECT_EQ(notebook->GetPageCount(), hubPageOpen ? pagesBefore : pagesBefore + 1);
    if (openedBefore != nullptr) {
        EXPECT_EQ(hubPage, openedBefore);
    }
    // The editor must learn the row the file was dropped on as its target location.
    EXPECT_EQ(hubPage->targetLocation, 7);
    const HUB_SCENE_DATA* scene = frame->GetHubSceneDocument()->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name, "Imported Jam");
    EXPECT_EQ(scene->pedals[0].productId, 243);
    EXPECT_EQ(scene->pedals[0].midiChannel, 4);

    // The hub's list takes the name, the pedals and the empty flag of the scene, but not its
    // location, which has to keep matching the row's index.
    const HUB_SCENE_DATA& listed = theHub->m_scenes[7];
    EXPECT_EQ(listed.name, "Imported Jam");
    EXPECT_TRUE(listed.pedals == scene->pedals);
    EXPECT_EQ(listed.emptyFlag, scene->emptyFlag);
    EXPECT_EQ(listed.location, 7) << "the row keeps its own location";
    EXPECT_EQ(theHub->m_scenes[8].name, pane->m_scenes[8].name) << "only that row";

    // The document remembers the name and empty flag the row had before the import and marks them
    // as pending, which is the information needed to put the row back later.
    const HubSceneDocument& document = *frame->GetHubSceneDocument();
    EXPECT_TRUE(document.m_rowRestorePending);
    EXPECT_EQ(document.m_rowSavedName, rowBefore.name);
    EXPECT_EQ(document.m_rowSavedEmptyFlag, rowBefore.emptyFlag);
    // The pane keeps its own copy of the scene list, so it is checked apart from the hub's. The
    // star marks the row as edited, as it does for an imported preset.
    EXPECT_EQ(pane->m_scenes[7].name, "Imported Jam");
    EXPECT_EQ(pane->m_presetList->GetString(7), pane->GetSceneLabel(7) + "*");
}

TEST_F(FrameSceneImport, WithoutAHubEditorTheSceneOpensOneAndTakesTheHubsListRowAndThePaneRow) {
    importIntoTheListedHub(false);
}

TEST_F(FrameSceneImport, TheOpenHubEditorComesForwardAndTakesTheScene) { importIntoTheListedHub(true); }

TEST_F(FrameSceneImport, ARowThatIsNoSceneLocationOfTheListedHubLoadsTheSceneButTouchesNoList) {
    open(std::vector<std::string>{"164", "262"});
    TY164_USB* theHub = hub();
    struct Case {
        const char* why;
        wxtyUsbDevice* listed;  // the device the pane lists
        int row;
    };
    // The hub lists 128 scenes, rows 0 to 127, so 128 is the first row outside. In the last case 7
    // would be a valid scene row, but the pane is listing another pedal's presets at that moment.
    const Case cases[] = {
        {"no row", theHub, -1},
        {"past the last location", theHub, 128},
        {"far past it", theHub, 100000},
        {"a preset row of another pedal", device(262), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        manager->SelectDevice(c.listed);
        // Each case starts from a new scene and a cleared flag; otherwise the name or the flag
        // left by an earlier case could decide the checks below.
        frame->GetHubSceneDocument()->newScene();
        frame->GetHubSceneDocument()->m_rowRestorePending = false;
        const std::vector<HUB_SCENE_DATA> hubScenes = theHub->m_scenes;

        frame->ImportSceneFile("jam.scn", writeFile("jam.scn", sceneText()), c.row);
        const HUB_SCENE_DATA* scene = frame->GetHubSceneDocument()->scene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name, "Imported Jam");
        auto* hubPage = dynamic_cast<HubEditorStandIn*>(selectedPage());
        ASSERT_NE(hubPage, nullptr);
        // Without a usable row the scene is loaded with no target location.
        EXPECT_EQ(hubPage->targetLocation, -1);
        EXPECT_TRUE(theHub->m_scenes == hubScenes);
        // Both kinds of pane list are searched, because a wrong row could land in either: a scene
        // row would carry the scene's name and a preset row the file name without its extension.
        EXPECT_TRUE(std::none_of(pane->m_scenes.begin(), pane->m_scenes.end(),
                                 [](const HUB_SCENE_DATA& row) { return row.name == "Imported Jam"; }));
        EXPECT_TRUE(std::none_of(pane->m_locations.begin(), pane->m_locations.end(),
                                 [](const TYPresetLocation& row) { return row.name == "jam"; }));
        EXPECT_FALSE(frame->GetHubSceneDocument()->m_rowRestorePending);
    }
}

TEST_F(FrameSceneImport, WhenNoHubEditorCanOpenTheSceneGoesNowhere) {
    auto refusing = std::make_shared<TY164Emulator>();
    // With this version on the emulated hub, opening the hub editor ends in the "Update Needed"
    // message and no page.
    refusing->setFirmwareVersion(1, 16);
    open({refusing});
    TY164_USB* theHub = hub();
    manager->SelectDevice(theHub);
    // The hub's list, the pane's list and the document's scene are three separate places an import
    // writes to, so each is copied whole before the import and compared after it.
    const std::vector<HUB_SCENE_DATA> hubScenes = theHub->m_scenes;
    const std::vector<HUB_SCENE_DATA> paneScenes = pane->m_scenes;
    const HUB_SCENE_DATA sceneBefore = *frame->GetHubSceneDocument()->scene();

    prompter.answerMessage(wxOK);
    frame->ImportSceneFile("jam.scn", writeFile("jam.scn", sceneText()), 7);
    ASSERT_EQ(prompter.requests().size(), 1u);
    EXPECT_EQ(prompter.requests()[0].caption, "Update Needed");
    EXPECT_EQ(notebook->GetPageCount(), 0u);
    // The document must not take the new scene before an editor is open, or the refusal would
    // leave the current scene replaced with no page to show it.
    EXPECT_TRUE(*frame->GetHubSceneDocument()->scene() == sceneBefore);
    EXPECT_TRUE(theHub->m_scenes == hubScenes);
    EXPECT_TRUE(pane->m_scenes == paneScenes);
}

// ---- Preset files into a slot of the current hub scene ----

class FrameSlotImport : public FrameImport {
protected:
    struct PlacedPedal {
        int port;
        int productId;
        std::uint8_t channel;
    };
    // Slot n of the scene holds the pedal on port n; 250 and 251 keep their
    // hub record in the slot.
    static constexpr PlacedPedal kPedals[] = {
        {0, 260, 1}, {1, 241, 2}, {2, 262, 3}, {3, 249, 4}, {4, 250, 5},
    };
    // Lies above the 0 to 63 range of presetText, so a slot byte that still reads 0xEE was not
    // written by a preset.
    static constexpr std::uint8_t kOldByte = 0xEE;

    // The pedals are plugged into the emulator before open(), so they are there when the hub is
    // found; the scene is set afterwards, when the frame and its document exist.
    void openHubWithScene() {
        hubEmulator = std::make_shared<TY164Emulator>();
        HUB_SCENE_DATA scene;
        scene.name = "Stage";
        for (std::size_t slot = 0; slot < std::size(kPedals); ++slot) {
            const PlacedPedal& placed = kPedals[slot];
            const auto size = static_cast<std::size_t>(TY164Emulator::settingsSize(placed.productId));
            // The pedals start with 0x11 in each setting while the scene's slots hold 0xEE. A
            // pedal that later matches its slot must therefore have been written to.
            hubEmulator->plugPedal(placed.port, placed.productId, placed.channel, 18, 1,
                                   std::vector<std::uint8_t>(size, 0x11));
            HUB_PEDAL_DATA& pedal = scene.pedals[slot];
            pedal.productId = static_cast<std::uint16_t>(placed.productId);
            pedal.midiChannel = placed.channel;
            pedal.engaged = 1;
            pedal.paramCount = static_cast<std::uint8_t>(size);
            // Fills the whole array, also past paramCount, so a write beyond the model's own bytes
            // would be noticed too.
            pedal.params.fill(kOldByte);
        }
        open({hubEmulator});
        frame->GetHubSceneDocument()->setScene(scene);
    }
    // A live reference into the document, so a test that needs the state before an import has to
    // copy it. It must not be called once the document holds no scene.
    const HUB_SCENE_DATA& scene() { return *frame->GetHubSceneDocument()->scene(); }

    std::shared_ptr<TY164Emulator> hubEmulator;
};

TEST_F(FrameSlotImport, APresetFillsItsModelsBytesOfTheSlotAndReachesThatPedal) {
    openHubWithScene();
    struct Case {
        int fileModel;
        int slot;
        std::size_t bytes;  // the file model's parameter block
    };
    // Slot 1 holds a 241 and slot 3 a 249, so these two files come from a different model than the
    // pedal they fill. Each case uses its own slot, which still holds nothing but 0xEE when its
    // turn comes.
    const Case cases[] = {
        {262, 2, 61},
        {240, 1, 42},   // a flanger preset on the phaser
        {248, 3, 128},  // a filter preset on the synth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileModel);
        const std::string text = presetText(c.fileModel, static_cast<std::uint8_t>(c.slot));
        const std::vector<std::uint8_t> block = readBlock(c.fileModel, text);
        ASSERT_EQ(block.size(), c.bytes);
        ASSERT_EQ(std::count(block.begin(), block.end(), kOldByte), 0) << "every byte must show its change";
        const HUB_SCENE_DATA before = scene();

        frame->ApplyPresetFileToSceneSlot("file.pre", writeFile("file.pre", text), c.slot);

        const HUB_PEDAL_DATA& now = scene().pedals[static_cast<std::size_t>(c.slot)];
        const HUB_PEDAL_DATA& was = before.pedals[static_cast<std::size_t>(c.slot)];
        std::size_t changed = 0;
        for (std::size_t i = 0; i < now.params.size(); ++i) {
            changed += now.params[i] != was.params[i] ? 1 : 0;
        }
        // Since all bytes started at 0xEE and the block contains none, the count is exact: the
        // model-262 file must change 61 bytes, no more and no fewer. The comparison below adds
        // that they are the first 61, in order.
        EXPECT_EQ(changed, c.bytes);
        EXPECT_TRUE(std::equal(block.begin(), block.end(), now.params.begin()));
        // The slot keeps its own pedal: after the 240 file is applied to slot 1, the product id
        // there is still 241.
        EXPECT_EQ(now.productId, was.productId);
        EXPECT_EQ(now.paramCount, was.paramCount);
        EXPECT_EQ(now.midiChannel, was.midiChannel);
        EXPECT_EQ(now.engaged, was.engaged);
        for (std::size_t other = 0; other < HUB_SCENE_DATA::kPedalSlots; ++other) {
            if (other != static_cast<std::size_t>(c.slot)) {
                EXPECT_TRUE(scene().pedals[other] == before.pedals[other]) << "slot " << other;
            }
        }

        // The hub passed the slot on to the pedal on its port.
        const TY164Emulator::Pedal pedal = hubEmulator->pedal(kPedals[c.slot].port);
        // The pedal is compared over its full settings size, not just the file's bytes. Any bytes
        // past the preset's block must read 0xEE here, not the 0x11 they were plugged in with,
        // which shows that the whole slot was sent.
        ASSERT_EQ(pedal.settings.size(), static_cast<std::size_t>(now.paramCount));
        EXPECT_TRUE(std::equal(pedal.settings.begin(), pedal.settings.end(), now.params.begin()));
    }
}

TEST_F(FrameSlotImport, APresetThatDoesNotFitTheSlotChangesNothingAndSendsNothing) {
    openHubWithScene();
    struct Case {
        const char* why;
        std::string text;
        int slot;
    };
    // The texts are valid presets of the wrong model or layout, valid presets for a slot number
    // outside the scene, or documents that are no usable preset. In each the slot must be left as
    // it was, not partly filled.
    const Case cases[] = {
        {"a reverb preset on the delay's slot", presetText(262), 0},
        {"a synth preset on the phaser's slot", presetText(249), 1},
        // The file's full preset has another layout than the slot's hub record.
        {"a Skarvo preset on the Skarvo's slot", presetText(250), 4},
        {"a slot past the last", presetText(262), 5},
        {"no slot", presetText(262), -1},
        {"a preset without a product", "<orvel_preset><info/></orvel_preset>", 2},
        {"a scene file", "<vandrimel_scene><scene_info/></vandrimel_scene>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const HUB_SCENE_DATA before = scene();
        frame->ApplyPresetFileToSceneSlot("file.pre", writeFile("file.pre", c.text), c.slot);
        EXPECT_TRUE(scene() == before);
        // The emulator's record is never reset between cases: it has to stay empty through the
        // whole loop, so one write in any case would show from then on.
        EXPECT_TRUE(hubEmulator->lastPedalWrite().empty());
    }

    // Without a scene there is no slot to fill.
    frame->GetHubSceneDocument()->setScene(std::unique_ptr<HUB_SCENE_DATA>());
    frame->ApplyPresetFileToSceneSlot("file.pre", writeFile("file.pre", presetText(262)), 2);
    EXPECT_EQ(frame->GetHubSceneDocument()->scene(), nullptr);
    EXPECT_TRUE(hubEmulator->lastPedalWrite().empty());
}

// ---- Files the program cannot trust ----

TEST_F(FrameSlotImport, AFileThatCannotBeReadOrTrustedChangesNothingAnywhereAndTheImportsSaySo) {
    openHubWithScene();
    TY164_USB* theHub = hub();
    manager->SelectDevice(theHub);
    // A page that fits model 262 is open, so a preset that got through by mistake would be
    // recorded in its loaded list.
    ReceivingEditor* reverb = addPage(kOskaranClass, nullptr, 262, "Oskaran Reverb - Offline");
    std::string nested;
    // Each pass wraps the previous text once more, giving 200 elements inside one another. The
    // result is well formed, so depth is the one reason to refuse it.
    for (int i = 0; i < 200; ++i) {
        nested = "<a>" + nested + "</a>";
    }
    enum class Make { missing, text, fifo, folder };
    struct Case {
        const char* why;
        Make make;
        std::string text;
    };
    // Several texts carry product id 262, which fits both the open page and slot 2, so a refusal
    // must come from the file itself. The oversized one holds 2 MiB of text in a single element,
    // and location 300 lies beyond the hub's 128 rows.
    const Case cases[] = {
        {"a missing file", Make::missing, {}},
        {"a FIFO", Make::fifo, {}},
        {"a folder", Make::folder, {}},
        {"not XML", Make::text, "reverb settings, 262"},
        {"cut short", Make::text, "<orvel_preset><info><product_id>262</product_id></info>"},
        {"an unknown top element", Make::text, "<preset><info><product_id>262</product_id></info></preset>"},
        {"nested past the limit", Make::text,
         "<orvel_preset><info><product_id>262</product_id></info>" + nested + "</orvel_preset>"},
        {"larger than any document", Make::text,
         "<orvel_preset><info><product_id>262</product_id></info><description>" + std::string(2 * 1024 * 1024, 'x') +
             "</description></orvel_preset>"},
        {"a scene with a location outside the hub", Make::text,
         "<vandrimel_scene><scene_info><scene_location>300</scene_location></scene_info></vandrimel_scene>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::filesystem::path file = home.path() / "bad.file";
        // Declared outside the switch so that the guard lives through all three calls; it stays
        // unset for the cases that use no FIFO.
        std::optional<orvel::test::FifoGuard> fifo;
        switch (c.make) {
            case Make::missing:
                break;
            case Make::text:
                writeFile("bad.file", c.text);
                break;
            case Make::fifo:
                fifo.emplace(file);
                break;
            case Make::folder:
                std::filesystem::create_directory(file);
                break;
        }
        const wxString path = wxString::FromUTF8(file.string());
        const HUB_SCENE_DATA before = scene();
        const std::vector<HUB_SCENE_DATA> hubScenes = theHub->m_scenes;
        const std::vector<HUB_SCENE_DATA> paneScenes = pane->m_scenes;
        // The prompter's list keeps growing over the loop, so this case's requests are counted
        // from here: the preset import's message is at asked and the scene import's at asked + 1.
        const std::size_t asked = prompter.requests().size();
        // Two answers for three calls: each import shows one message, while the slot call reports
        // through its return value and must not ask anything.
        prompter.answerMessage(wxOK);
        prompter.answerMessage(wxOK);

        // Row 2 and slot 2 both exist and slot 2 holds the model-262 pedal, so neither number can
        // be what stops the calls.
        frame->ImportPresetFile("bad.pre", path, 2);
        frame->ImportSceneFile("bad.scn", path, 2);
        EXPECT_EQ(frame->ApplyPresetFileToSceneSlot("bad.pre", path, 2), OrvelDesktopFrame::SlotPreset::unreadable);

        if (fifo) {
            EXPECT_FALSE(fifo->end()) << "an import opened the FIFO and waited for a writer";
        }
        // Checked with ASSERT because the loop below reads both entries by index.
        ASSERT_EQ(prompter.requests().size(), asked + 2) << "each import tells, the slot's caller does";
        const char* const told[] = {"Please select a valid preset file.", "Please select a valid scene file."};
        for (std::size_t i = 0; i < 2; ++i) {
            const orvel::test::ScriptedPrompter::Request& request = prompter.requests()[asked + i];
            EXPECT_EQ(request.kind, orvel::test::ScriptedPrompter::Kind::Message);
            EXPECT_EQ(request.message, told[i]);
            EXPECT_EQ(request.caption, "File Error");
            EXPECT_EQ(request.style, wxOK | wxCENTRE);
        }
        EXPECT_TRUE(reverb->loaded.empty());
        EXPECT_EQ(notebook->GetPageCount(), 1u) << "no editor opened";
        EXPECT_TRUE(scene() == before);
        EXPECT_TRUE(theHub->m_scenes == hubScenes);
        EXPECT_TRUE(pane->m_scenes == paneScenes);
        EXPECT_TRUE(hubEmulator->lastPedalWrite().empty());
        // The guard is let go before its file is deleted. remove_all then clears whatever the case
        // made, file, FIFO or folder, and does nothing for the missing file, so the next case can
        // use the same path.
        fifo.reset();
        std::filesystem::remove_all(file);
    }
}

}  // namespace
