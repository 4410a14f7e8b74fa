// The compressor editor's two type dialogs against an emulated 252: opening
// (made once, the mirror written without a send, later clicks of the more
// button only show), every setting of both dialogs stored into its field
// with the custom type and sent as the custom type then the setting, the
// control read rather than the event, events of an id without an open
// dialog ignored, and the same changes behind the hub, offline and on a
// closed pedal.

#include "BrovelTestRig.h"
#include "TypeDialogSupport.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/brovel/TY252_Type_Editor.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/RigFixtures.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::test::BrovelRig;
using orvel::test::Emulated252;
using Editor = TY252_Brovel_Editor;
using TypeDialog = TY252_Type_Editor;

constexpr int kSettingsChannel = 3;

orvel::sim::Report paramReport(int parameter, int value) {
    return orvel::testing::outReport({0x70, static_cast<std::uint8_t>(parameter),
                                      static_cast<std::uint8_t>(value >> 8 & 0xFF),
                                      static_cast<std::uint8_t>(value & 0xFF), 0});
}

const orvel::PresetKey& keyNamed(const char* name) {
    const orvel::PresetKey* key = orvel::findPresetKey(orvel::kBrovelPresetKeys, name);
    EXPECT_NE(key, nullptr) << name;
    return *key;
}

void pickItem(wxtyCustomChoice& choice, int index) { choice.ChooseMenuItem(wxtyCustomChoice::kFirstMenuId - index); }

// One user change in a dialog and what it must leave.
struct Change {
    Editor::Compressor compressor;
    const char* key;
    std::function<void(TypeDialog&)> act;
    int parameter;
    int value;
};

// Every setting of both compressors, each to a value other than the
// record's zero, so a store that reaches a neighbour's bits shows later.
std::vector<Change> everyChange() {
    const auto both = [](const char* keyA, const char* keyB, std::function<void(TypeDialog&)> act, int parameterA,
                         int value) {
        return std::vector<Change>{{Editor::kCompressorA, keyA, act, parameterA, value},
                                   {Editor::kCompressorB, keyB, act, parameterA + 6, value}};
    };
    std::vector<Change> changes;
    for (auto pair : {
             both(
                 "mode_a", "mode_b", [](TypeDialog& d) { pickItem(*d.m_ate_mode, 1); }, 101, 1),
             both(
                 "detect_a", "detect_b", [](TypeDialog& d) { pickItem(*d.m_ate_detect, 1); }, 102, 1),
             both(
                 "instant_attack_a", "instant_attack_b", [](TypeDialog& d) { orvel::test::click(*d.m_ate_instant); },
                 103, 1),
             both(
                 "opto_attack_a", "opto_attack_b", [](TypeDialog& d) { orvel::test::turn(*d.m_ate_attack_sd, 37); },
                 104, 37),
             both(
                 "opto_speed_a", "opto_speed_b",
                 [](TypeDialog& d) { orvel::test::sendKey(*d.m_ate_release_sd, WXK_UP); }, 105, 1),
             both(
                 "opto_cf_a", "opto_cf_b", [](TypeDialog& d) { orvel::test::turn(*d.m_ate_sd_mix, 254); }, 106, 254),
         }) {
        changes.insert(changes.end(), pair.begin(), pair.end());
    }
    return changes;
}

class BrovelTypeSettings : public orvel::test::OnPedalFixture<BrovelRig, Emulated252> {
protected:
    TypeDialog& dialogOf(Editor::Compressor compressor) {
        editor->OpenTypeEditor(compressor);
        return *editor->GetTypeEditor(compressor);
    }
    void closeEditor() {
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
};

TEST_F(BrovelTypeSettings, AFirstOpeningMakesTheDialogAndWritesTheMirrorWithoutASend) {
    Editor& e = onPedal();
    struct Case {
        Editor::Compressor compressor;
        int id;
        const char* caption;
    };
    const Case cases[] = {{Editor::kCompressorA, 15200, "Compressor A Type Editor"},
                          {Editor::kCompressorB, 15201, "Compressor B Type Editor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_EQ(e.GetTypeEditor(c.compressor), nullptr);
        e.OpenTypeEditor(c.compressor);
        TypeDialog* d = e.GetTypeEditor(c.compressor);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetId(), c.id);
        EXPECT_EQ(d->GetTitle(), c.caption);
        EXPECT_EQ(d->GetParent(), &e);
        const long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
        EXPECT_EQ(d->GetWindowStyleFlag() & style, style);
        EXPECT_TRUE(d->IsShown());
        EXPECT_FALSE(d->IsModal());
        // The mirror is all zero after construction: the knobs leave the 127
        // they were made with, and the labels follow them.
        EXPECT_EQ(d->m_ate_mode->GetSelection(), 0);
        EXPECT_EQ(d->m_ate_detect->GetSelection(), 0);
        EXPECT_FALSE(d->m_ate_instant->GetValue());
        EXPECT_EQ(d->m_ate_attack_sd->GetValue(), 0);
        EXPECT_EQ(d->m_ate_release_sd->GetValue(), 0);
        EXPECT_EQ(d->m_ate_sd_mix->GetValue(), 0);
        EXPECT_EQ(d->m_ate_attack_sd_value->GetLabel(), "1.00");
        EXPECT_EQ(d->m_ate_release_sd_value->GetLabel(), "1.00");
        EXPECT_EQ(d->m_ate_sd_mix_value->GetLabel(), "0.00");
    }
    EXPECT_NE(e.GetTypeEditor(Editor::kCompressorA), e.GetTypeEditor(Editor::kCompressorB));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(record(), std::vector<std::uint8_t>(orvel::test::kBrovelRecordSize, 0));
    EXPECT_FALSE(e.IsPresetEdited());
}

// A later click of the more button, the dialog shown or hidden, shows the
// same dialog with what it holds, and its events are still handled once
// each.
TEST_F(BrovelTypeSettings, ALaterClickOnlyShowsTheSameDialog) {
    Editor& e = onPedal();
    const auto clickMore = [&e] { raiseControlEvent(*e.m_comp_type_more_b, wxEVT_MORE_BUTTON_CLICKED); };
    clickMore();
    TypeDialog* d = e.GetTypeEditor(Editor::kCompressorB);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetId(), 15201);
    EXPECT_EQ(e.GetTypeEditor(Editor::kCompressorA), nullptr);
    d->m_ate_attack_sd->SetValue(99);
    d->m_ate_mode->SetSelection(1);
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        if (hidden) {
            ASSERT_TRUE(orvel::test::waitUntilPainted(*d->m_ate_mode));
            d->Close();
            orvel::test::flushToolkitEvents();
            ASSERT_FALSE(d->IsShown());
        }
        clickMore();
        EXPECT_EQ(e.GetTypeEditor(Editor::kCompressorB), d);
        EXPECT_TRUE(d->IsShown());
        EXPECT_EQ(d->m_ate_attack_sd->GetValue(), 99);
        EXPECT_EQ(d->m_ate_mode->GetSelection(), 1);
    }
    EXPECT_TRUE(sent().empty());

    orvel::test::turn(*d->m_ate_sd_mix, 10);
    EXPECT_EQ(sent(), (std::vector{paramReport(37, 255), paramReport(112, 10)}));
}

// Each change: its field (by the preset key's place) takes the control's
// value, the compressor's type byte the custom type, and the pedal gets the
// custom type, then the setting; nothing else of the record moves.
TEST_F(BrovelTypeSettings, EachSettingIsStoredAndSentAfterTheCustomType) {
    Editor& e = onPedal();
    dialogOf(Editor::kCompressorA);
    dialogOf(Editor::kCompressorB);
    std::vector<std::uint8_t> expected = record();
    for (const Change& c : everyChange()) {
        SCOPED_TRACE(c.key);
        c.act(*e.GetTypeEditor(c.compressor));
        const bool isA = c.compressor == Editor::kCompressorA;
        orvel::storePresetField(keyNamed(c.key), 0, c.value, expected);
        orvel::storePresetField(keyNamed(isA ? "type_a" : "type_b"), 0, 255, expected);
        EXPECT_EQ(sent(), (std::vector{paramReport(isA ? 3 : 37, 255), paramReport(c.parameter, c.value)}));
        EXPECT_EQ(record(), expected);
        EXPECT_TRUE(e.IsPresetEdited());
    }
    for (const Editor::Compressor compressor : {Editor::kCompressorA, Editor::kCompressorB}) {
        const Editor::TypeSettings& mirror = e.GetTypeSettings(compressor);
        EXPECT_EQ(mirror.mode, 1);
        EXPECT_EQ(mirror.detect, 1);
        EXPECT_EQ(mirror.instant, 1);
        EXPECT_EQ(mirror.attackShaping, 37);
        EXPECT_EQ(mirror.releaseShaping, 1);
        EXPECT_EQ(mirror.shapingMix, 254);
    }
    EXPECT_EQ(record()[94], 0x3F);
}

// The handlers read the dialog's control, not the event's payload. Events
// of an id that is no open dialog's change nothing: the other dialog's
// before it was first opened, or any other id.
TEST_F(BrovelTypeSettings, TheControlDecidesAndOtherIdsChangeNothing) {
    Editor& e = onPedal();
    const auto raise = [&e](wxEventType type, int id, double payload) {
        wxSpinDoubleEvent event(type, id, payload);
        event.SetInt(static_cast<int>(payload));
        e.GetEventHandler()->ProcessEvent(event);
    };
    const std::vector<std::uint8_t> zeros(orvel::test::kBrovelRecordSize, 0);

    TypeDialog& b = dialogOf(Editor::kCompressorB);
    b.m_ate_release_sd->SetValue(201);
    raise(wxEVT_TYPE_EDITOR_RELEASE_SD_CHANGED, 15201, 7);
    EXPECT_EQ(sent(), (std::vector{paramReport(37, 255), paramReport(111, 201)}));
    EXPECT_EQ(record()[99], 201);
    EXPECT_EQ(e.GetTypeSettings(Editor::kCompressorB).releaseShaping, 201);

    const std::vector<std::uint8_t> before = record();
    raise(wxEVT_TYPE_EDITOR_INSTANT_CHANGED, 15200, 1);
    raise(wxEVT_TYPE_EDITOR_MODE_CHANGED, 15202, 1);
    raise(wxEVT_TYPE_EDITOR_SD_MIX_CHANGED, 25313, 200);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(record(), before);
    EXPECT_EQ(e.GetTypeSettings(Editor::kCompressorA).instant, 0);
    EXPECT_EQ(e.GetTypeSettings(Editor::kCompressorB).shapingMix, 0);
}

// Behind the hub the two sends go through the pass-through while the port
// is known, the scene slot takes the record; offline or with the pedal
// closed only the record changes.
TEST_F(BrovelTypeSettings, BehindTheHubOfflineAndClosedTheRecordTakesTheChange) {
    struct Setup {
        const char* name;
        int hubPort;  // -2: no hub
        bool offline;
    };
    const Setup setups[] = {
        {"hub port 1", 1, false},
        {"hub without a port", -1, false},
        {"offline", -2, true},
        {"closed pedal", -2, false},
    };
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.name);
        const bool hub = s.hubPort >= -1;
        std::optional<orvel::test::HubScene> scene;
        if (hub) {
            scene.emplace(252, 1, kSettingsChannel, orvel::test::kBrovelRecordSize);
            open(&scene->hub.hub(), [&](Editor& e) {
                scene->bind(e);
                e.m_hubPortIndex = s.hubPort;
            });
            ASSERT_TRUE(editor->IsHubBound());
            // Until the window's link has read the pedal every edit is refused.
            orvel::test::linkAsTheWindowDoes(*editor);
        } else if (s.offline) {
            open(nullptr);
        } else {
            open(&pedal.device());
            pedal.device().m_isOpen = false;
        }
        pedal.transport().clearRecord();
        // Behind the hub with a port the record holds what the link read
        // from the pedal; elsewhere the page's own zeros.
        const std::vector<std::uint8_t> before = record();

        TypeDialog& d = dialogOf(Editor::kCompressorB);
        pickItem(*d.m_ate_detect, 1);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        std::vector<std::uint8_t> expected = before;
        expected[32] = 255;                                           // compressor B's type: custom
        expected[94] = static_cast<std::uint8_t>(before[94] | 0x10);  // compressor B's detect
        ASSERT_NE(expected, before) << "the change shows in the record";
        EXPECT_EQ(record(), expected);
        EXPECT_TRUE(pedal.sent().empty());
        if (hub) {
            const auto through = scene->hub.passThroughs();
            ASSERT_EQ(through.size(), s.hubPort >= 0 ? 2u : 0u);
            const int parameters[] = {37, 108};
            const int values[] = {255, 1};
            for (std::size_t i = 0; i < through.size(); ++i) {
                EXPECT_EQ(through[i].command, 0x71);
                EXPECT_EQ(through[i].portCode, orvel::test::kBrovelPortCode);
                EXPECT_EQ(through[i].midiChannel, kSettingsChannel);
                EXPECT_EQ(through[i].paramId, parameters[i]);
                EXPECT_EQ(through[i].value, values[i]);
            }
            const HUB_PEDAL_DATA* slot = scene->document.slot(0);
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), slot->params.begin()));
            EXPECT_TRUE(scene->document.isModified());
        }
        EXPECT_EQ(editor->IsPresetEdited(), hub);
        pedal.device().m_isOpen = true;
        closeEditor();
    }
}

}  // namespace
