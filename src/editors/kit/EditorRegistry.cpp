/*
 * Looks up static tables to decide which editor class, tab title and firmware message belong to a
 * pedal model, then builds the editor window. A caller picks a row with editorRowFor, checks it
 * with firmwareAllowsEditor, shows editorRefusalText on failure, and otherwise passes the row to
 * createEditor. Creation tries the factory registered under the row's class name, then the
 * toolkit's own class table. The name an editor was made under is stored in m_editorClass, which
 * later lets isEditorOfClass and runEditorFullRead recognise it. Registrations live in
 * function-local statics without a lock.
 */
#include "editors/kit/EditorRegistry.h"

#include "editors/kit/wxtyEditorBase.h"
#include "ui/AppearanceManager.h"
#include "ui/ReadableText.h"
#include "widgets/ContentFit.h"

#include <map>
#include <vector>

namespace orvel {
namespace {

constexpr unsigned kECH = kEditorEditedEvent | kEditorCurrentPresetEvent | kEditorHubPedalEvent;
constexpr unsigned kEC = kEditorEditedEvent | kEditorCurrentPresetEvent;
constexpr int kAnyId = wxID_ANY;
using A = EditorArgument;
using R = EditorReach;

// Ranges are inclusive and the first matching row wins, so order matters wherever ranges overlap.
// Models 250-251 appear twice, and their reach values make exactly one of the two rows match.
// Refusals with a leading space follow the device's name and need refusalNamesDevice set to true;
// the others are whole sentences.
const std::vector<EditorRow> kEditorRows{
    {240, 242, "TY24X_Modulation_Editor", 30240, 1.10, kECH,
     " to Firmware Version 1.10 or later before using the Modulation Editor", true, false, A::model, R::any},
    {243, 243, "TY24X_Tremolo_Editor", 30243, 1.11, kECH,
     " to Firmware Version 1.11 or later before using the Tremolo Editor", true, false, A::none, R::any},
    {244, 246, "TY24X_Distortion_Editor", 30244, 1.05, kECH,
     " to Firmware Version 1.05 before using the Distortion Editor", true, false, A::none, R::any},
    {247, 247, "TY24X_Spring_Editor", 30247, 0, kECH, nullptr, false, false, A::none, R::any},
    {248, 248, "TY248_Lorivan_Editor", kAnyId, 0, kEC, nullptr, false, false, A::none, R::any},
    {249, 249, "TY249_QY9_Editor", kAnyId, 0, kEC, nullptr, false, false, A::none, R::any},
    {250, 251, "TY250_Skarvo_Editor", kAnyId, 0, kEC, nullptr, false, false, A::none, R::direct},
    {250, 251, "TY250_Skarvo_Hub_Editor", kAnyId, 0, kEC, nullptr, false, false, A::none, R::behindHub},
    {252, 252, "TY252_Brovel_Editor", kAnyId, 0, kECH, nullptr, false, false, A::none, R::any},
    {253, 253, "TY253_Quintar_Editor", kAnyId, 0, kECH, nullptr, false, false, A::none, R::any},
    {260, 260, "TY260_Velmora_Editor", 30260, 1.18, kECH,
     "Please update your Velmora to Firmware Version 1.18 before using the editor", false, true, A::none, R::any},
    {262, 262, "TY262_Oskaran_Editor", 30262, 0, kECH, nullptr, false, false, A::none, R::any},
    {263, 263, "TY263_Dravmor_Editor", 30263, 0, kECH, nullptr, false, false, A::none, R::any},
    {270, 270, "TY270_Zorb_Editor", 30270, 1.05, kECH,
     "Please update your Zorb to Firmware Version 1.05 before using the editor", false, false, A::firmware, R::any},
    {165, 165, "GandrelMain", kAnyId, 0, 0, nullptr, false, false, A::none, R::any},
    {220, 220, "TY220_Pirrow_Editor", 30220, 0, kECH, nullptr, false, false, A::none, R::any},
    {221, 221, "TY221_Pirrow_Bass_Editor", 30221, 0, kECH, nullptr, false, false, A::none, R::any},
    {223, 223, "TY223_Cavell_Editor", 30223, 0, kECH, nullptr, false, false, A::none, R::any},
    {224, 224, "TY224_Wendric_Editor", 30224, 0, kECH, nullptr, false, false, A::none, R::any},
    {225, 225, "TY225_Orsolo_Editor", 30225, 0, kECH, nullptr, false, false, A::none, R::any},
    {226, 226, "TY226_Tembra_Editor", 30226, 0, kECH, nullptr, false, false, A::none, R::any},
    {227, 227, "TY227_JVT_Editor", 30227, 0, kECH, nullptr, false, false, A::none, R::any},
    {228, 228, "TY228_JVT_Bass_Editor", 30228, 0, kECH, nullptr, false, false, A::none, R::any},
    {230, 230, "TY230_Hollet_Editor", kAnyId, 0, kEC, nullptr, false, false, A::none, R::any},
};

// The category carries its own leading space because it is appended straight to the name; an empty
// one leaves the name alone.
struct TitleRow {
    int model;
    const char* name;
    const char* category;
};

const TitleRow kTitles[] = {
    {220, "Pirrow", " Distortion"},
    {221, "Pirrow Bass", " Distortion"},
    {223, "Cavell", " Filter"},
    {224, "Wendric", " Filter"},
    {225, "Orsolo", " Reverb"},
    {226, "Tembra", " Modulator"},
    {227, "JVT", ""},
    {228, "JVT Bass", ""},
    {240, "Falvin", " Flanger"},
    {241, "Nelvo", " Phaser"},
    {242, "Casko", " Chorus"},
    {243, "Druvel", " Tremolo"},
    {244, "Ostrel", " Overdrive"},
    {245, "Baltrum", " Fuzz"},
    {246, "Glemmer", " Bass Distortion"},
    {247, "Yelvin", " Reverb"},
    {248, "Lorivan", " Filter"},
    {249, "QY9", " Synth"},
    {250, "Skarvo", ""},
    {251, "Skarvo Bass", ""},
    {252, "Brovel", ""},
    // Without a row its page would carry no caption at all.
    {253, "Quintar", " Lo-Fi"},
    {260, "Velmora", " Delay"},
    {262, "Oskaran", " Reverb"},
    {263, "Dravmor", " Delay/Reverb"},
    {270, "Zorb", ""},
};

struct CompatibleRow {
    int firstModel;
    int lastModel;
    const char* className;
};

// Looked up by model alone, with no hub or offline distinction. Unlike kEditorRows it also lists
// the hub editor, 164.
const CompatibleRow kCompatible[] = {
    {240, 242, "TY24X_Modulation_Editor"},
    {243, 243, "TY24X_Tremolo_Editor"},
    {244, 246, "TY24X_Distortion_Editor"},
    {247, 247, "TY24X_Spring_Editor"},
    {248, 248, "TY248_Lorivan_Editor"},
    {249, 249, "TY249_QY9_Editor"},
    {250, 251, "TY250_Skarvo_Editor"},
    {252, 252, "TY252_Brovel_Editor"},
    {253, 253, "TY253_Quintar_Editor"},
    {260, 260, "TY260_Velmora_Editor"},
    {262, 262, "TY262_Oskaran_Editor"},
    {263, 263, "TY263_Dravmor_Editor"},
    {270, 270, "TY270_Zorb_Editor"},
    {164, 164, kHubEditorClass},
    {165, 165, "GandrelMain"},
    {220, 220, "TY220_Pirrow_Editor"},
    {221, 221, "TY221_Pirrow_Bass_Editor"},
    {223, 223, "TY223_Cavell_Editor"},
    {224, 224, "TY224_Wendric_Editor"},
    {225, 225, "TY225_Orsolo_Editor"},
    {226, 226, "TY226_Tembra_Editor"},
    {227, 227, "TY227_JVT_Editor"},
    {228, 228, "TY228_JVT_Bass_Editor"},
};

// The map is built on the first call, so a family may register from a static initialiser in
// another source file without depending on initialisation order.
std::map<wxString, EditorFactory>& editorFactories() {
    static std::map<wxString, EditorFactory> registered;
    return registered;
}

std::map<wxString, EditorFullRead>& fullReads() {
    static std::map<wxString, EditorFullRead> registered;
    return registered;
}

// A single slot, not a map: a later registration replaces the earlier one, and an empty function
// means none is registered.
LorivanPresetImport& lorivanImport() {
    static LorivanPresetImport registered;
    return registered;
}

// Every control at least its content's size, the page stretched to the
// notebook page and scrolling over its content, every text readable in the
// appearance it opens in.
void fitToPlatform(wxtyEditorBase& editor) {
    if (wxWindow* page = editor.GetScrolledWindow()) {
        orvel::fit::stretchScrolledArea(*page);
    }
    // Controls grow before Layout runs, so that the sizers place them with their new sizes.
    orvel::fit::growToContent(editor);
    editor.Layout();
    // Takes the appearance as it is at this moment; a later switch between light and dark is not
    // followed from here.
    orvel::ui::keepTextsReadable(editor, AppearanceManager::getInstance().isDarkMode());
}

// Both ways of making an editor end alike: name stored, page fitted, then the offline hook when
// there is no device. A step added to one path usually belongs in the other too.
wxtyEditorBase* createByName(const wxString& className, const EditorCreation& creation) {
    const auto found = editorFactories().find(className);
    if (found != editorFactories().end()) {
        // The factory gets the whole creation record and has to attach the device itself, as
        // SetDevice is not called on this path. A null result goes back to the caller without
        // trying the toolkit's class.
        wxtyEditorBase* editor = found->second(creation);
        if (editor != nullptr) {
            editor->m_editorClass = className;
            fitToPlatform(*editor);
            if (creation.device == nullptr) {
                editor->OnOpenedOffline();
            }
        }
        return editor;
    }
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    // Checked before CreateObject, so a class that is no editor is never instantiated just to be
    // dropped.
    if (info == nullptr || !info->IsKindOf(wxCLASSINFO(wxtyEditorBase))) {
        return nullptr;
    }
    // CreateObject gives null for a class that is not dynamically creatable, hence the check that
    // follows.
    auto* editor = dynamic_cast<wxtyEditorBase*>(info->CreateObject());
    if (editor == nullptr) {
        return nullptr;
    }
    // The object comes from its default constructor and has no window until Create runs, so this
    // precedes the device and the fitting. Only parent, id and device are used here; model,
    // firmware and the mix knob's caption reach registered factories only.
    editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    editor->SetDevice(creation.device);
    editor->m_editorClass = className;
    fitToPlatform(*editor);
    if (creation.device == nullptr) {
        editor->OnOpenedOffline();
    }
    return editor;
}

}  // namespace

const std::vector<EditorRow>& editorRows() { return kEditorRows; }

// Model 251 behind the hub skips the direct row and gets TY250_Skarvo_Hub_Editor; without the hub
// it gets TY250_Skarvo_Editor. Model 222 falls between rows and gives null. The pointer refers to
// the constant table, so callers do not own it.
const EditorRow* editorRowFor(int model, bool behindHub) {
    for (const EditorRow& row : kEditorRows) {
        if (model < row.firstModel || model > row.lastModel) {
            continue;
        }
        if ((row.reach == EditorReach::direct && behindHub) || (row.reach == EditorReach::behindHub && !behindHub)) {
            continue;
        }
        return &row;
    }
    return nullptr;
}

// Does not check the firmware itself. For the 243 row and a device named "Druvel" the text starts
// "Please update your Druvel to Firmware Version 1.11". Rows without a refusal give an empty
// string.
wxString editorRefusalText(const EditorRow& row, const wxString& deviceName) {
    if (row.refusal == nullptr) {
        return {};
    }
    return row.refusalNamesDevice ? "Please update your " + deviceName + row.refusal : wxString(row.refusal);
}

bool firmwareAllows(double firmware, double minimum) {
    // Firmware numbers are decimal texts read as doubles: compare with a
    // margin, so 1.10 read from "1.10" is not below the table's 1.10.
    constexpr double kMargin = 1e-6;
    // With a minimum of 1.10, a reading of 1.0999995 passes through the margin while 1.09 does
    // not.
    return minimum <= 0 || firmware == 0 || firmware + kMargin >= minimum;
}

bool firmwareAllowsEditor(const EditorRow& row, double firmware) {
    return firmwareAllows(firmware, row.minimumFirmware);
}

// Model 240 gives "Falvin Flanger", or "Falvin (Hub) - Offline" with both flags set: the hub mark
// replaces the category, the offline mark is added to either.
wxString editorTitleForModel(int model, bool hub, bool offline) {
    for (const TitleRow& row : kTitles) {
        if (row.model == model) {
            wxString title = row.name;
            title += hub ? wxString(" (Hub)") : wxString(row.category);
            if (offline) {
                title += " - Offline";
            }
            return title;
        }
    }
    return {};
}

double portFirmwareNumber(const wxString& text) {
    wxString number = text;
    number.Replace("fw ", "");
    double value = 0;
    // ToCDouble expects a decimal point whatever the user's locale, so "1.17" also parses where a
    // comma is usual. Trailing text makes it fail, and the resulting 0 counts as unknown in
    // firmwareAllows, which lets it pass.
    if (!number.ToCDouble(&value)) {
        return 0;
    }
    return value;
}

// Never null: a model outside every range gets the fallback class below.
const char* compatibleEditorClass(int model) {
    for (const CompatibleRow& row : kCompatible) {
        if (model >= row.firstModel && model <= row.lastModel) {
            return row.className;
        }
    }
    return "TY163_Hollet_Editor";
}

bool isEditorOfClass(const wxWindow* page, const wxString& className) {
    if (page == nullptr) {
        return false;
    }
    // The class table also accepts derived classes. The stored name covers editors whose factory
    // made a C++ class the toolkit does not know under that name, and it must match exactly.
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    if (info != nullptr && page->IsKindOf(info)) {
        return true;
    }
    const auto* editor = dynamic_cast<const wxtyEditorBase*>(page);
    return editor != nullptr && editor->m_editorClass == className;
}

// Affects later creations only. Once a factory is removed, its class name goes to the toolkit
// lookup in createByName.
void registerEditorFactory(const wxString& className, EditorFactory factory) {
    if (factory) {
        editorFactories()[className] = std::move(factory);
    } else {
        editorFactories().erase(className);
    }
}

// Uses nothing of the row but its class name. The firmware check, the window id in the creation
// record and the event binding are left to the caller.
wxtyEditorBase* createEditor(const EditorRow& row, const EditorCreation& creation) {
    return createByName(row.className, creation);
}

// Model 164 has no row in kEditorRows, so the hub editor needs its own entry point.
wxtyEditorBase* createHubEditor(const EditorCreation& creation) { return createByName(kHubEditorClass, creation); }

void registerEditorFullRead(const wxString& className, EditorFullRead read) {
    if (read) {
        fullReads()[className] = std::move(read);
    } else {
        fullReads().erase(className);
    }
}

bool runEditorFullRead(wxtyEditorBase& editor) {
    // Runs one read at most. An editor that matches several registered names, say its own and a
    // base class's, gets the first in the map's name order.
    for (const auto& [className, read] : fullReads()) {
        if (isEditorOfClass(&editor, className)) {
            read(editor);
            return true;
        }
    }
    return false;
}

void registerLorivanPresetImport(LorivanPresetImport import) { lorivanImport() = std::move(import); }

// Inspects neither the editor nor the preset. True means the import was called, not that the
// preset was accepted.
bool importLorivanPreset(wxtyEditorBase& editor, rapidxml::xml_node<>* preset) {
    if (!lorivanImport()) {
        return false;
    }
    lorivanImport()(editor, preset);
    return true;
}

}  // namespace orvel
