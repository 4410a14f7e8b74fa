// The View menu's commands, chosen as the user does through the menu bar:
// the pane toggles, the engineering flash read-back item, and the offline
// editor pages of the "Show Offline Device Editor" submenu.

#include "app/FrameWithDevices.h"
#include "editors/kit/EditorRegistry.h"
#include "engineering/FlashReadBack.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>

#include <iterator>
#include <set>
#include <vector>

namespace {

using orvel::test::FrameWithDevices;

// An editor that keeps what it was made with.
class OfflinePageEditor : public wxtyEditorBase {
public:
    ~OfflinePageEditor() override { StopPolling(); }
    orvel::EditorCreation creation;
};

// The offline pages as the user expects them, by menu label.
struct OfflinePage {
    const char* label;
    const char* caption;
    const char* className;
    int productId;
    long style;
};
const OfflinePage kOfflinePages[] = {
    {"Velmora Delay", "Velmora Delay (Offline)", "TY260_Velmora_Editor", 260, wxBORDER_NONE},
    {"Oskaran Reverb", "Oskaran Reverb (Offline)", "TY262_Oskaran_Editor", 262, wxBORDER_NONE},
    {"Falvin Flanger", "Falvin Flanger (Offline)", "TY24X_Modulation_Editor", 240, wxBORDER_NONE},
    {"Nelvo Phaser", "Nelvo Phaser (Offline)", "TY24X_Modulation_Editor", 241, wxBORDER_NONE},
    {"Casko Chorus", "Casko Chorus (Offline)", "TY24X_Modulation_Editor", 242, wxBORDER_NONE},
    {"Druvel Tremolo", "Druvel Tremolo (Offline)", "TY24X_Tremolo_Editor", 243, wxBORDER_NONE},
    {"Ostrel Overdrive", "Ostrel Overdrive (Offline)", "TY24X_Distortion_Editor", 244, wxBORDER_NONE},
    {"Baltrum Fuzz", "Baltrum Fuzz (Offline)", "TY24X_Distortion_Editor", 245, wxBORDER_NONE},
    {"Glemmer Bass Distortion", "Glemmer Bass Distortion (Offline)", "TY24X_Distortion_Editor", 246, wxBORDER_NONE},
    {"Yelvin Reverb", "Yelvin Reverb (Offline)", "TY24X_Spring_Editor", 247, wxBORDER_NONE},
    {"QY9 Synth", "QY9 Synth (Offline)", "TY249_QY9_Editor", 249, wxTAB_TRAVERSAL},
    {"Lorivan Filter", "Lorivan Filter (Offline)", "TY248_Lorivan_Editor", 248, wxTAB_TRAVERSAL},
    {"Dravmor Delay/Reverb", "Dravmor Delay/Reverb (Offline)", "TY263_Dravmor_Editor", 263, wxTAB_TRAVERSAL},
    {"Zorb", "Zorb (Offline)", "TY270_Zorb_Editor", 270, wxTAB_TRAVERSAL},
    {"Skarvo", "Skarvo (Offline)", "TY250_Skarvo_Editor", 250, wxTAB_TRAVERSAL},
    // The captions that are not their menu label.
    {"Brovel Compressor", "Brovel (Offline)", "TY252_Brovel_Editor", 252, wxTAB_TRAVERSAL},
    {"Quintar Lo-Fi", "Quintar (Offline)", "TY253_Quintar_Editor", 253, wxTAB_TRAVERSAL},
    {"Hollet II", "Hollet II (Offline)", "TY230_Hollet_Editor", 230, wxTAB_TRAVERSAL},
};

// Recording editors registered under the offline pages' class names for the
// life of the object.
class OfflinePageFactories {
public:
    OfflinePageFactories() {
        for (const OfflinePage& page : kOfflinePages) {
            m_names.insert(page.className);
        }
        for (const wxString& name : m_names) {
            orvel::registerEditorFactory(name, [](const orvel::EditorCreation& creation) {
                auto* editor = new OfflinePageEditor();
                editor->creation = creation;
                editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
                editor->SetDevice(creation.device);
                return static_cast<wxtyEditorBase*>(editor);
            });
        }
    }
    ~OfflinePageFactories() {
        for (const wxString& name : m_names) {
            orvel::registerEditorFactory(name, {});
        }
    }

private:
    std::set<wxString> m_names;
};

// The engineering option for the frames a test creates.
class EngineeringMode {
public:
    EngineeringMode() { OrvelDesktopFrame::SetEngineeringMode(true); }
    ~EngineeringMode() { OrvelDesktopFrame::SetEngineeringMode(false); }
};

class ViewMenu : public FrameWithDevices {
protected:
    // As the menu bar does for a chosen item: a check item toggles, then the
    // command goes to the frame. False when the menus carry no such item.
    bool choose(int id) { return frame->ProcessCommand(id); }

    wxtyEditorBase* selectedPage() const {
        const int selection = notebook->GetSelection();
        return selection == wxNOT_FOUND ? nullptr
                                        : dynamic_cast<wxtyEditorBase*>(notebook->GetPage(std::size_t(selection)));
    }
    wxString selectedCaption() const { return notebook->GetPageText(std::size_t(notebook->GetSelection())); }
    bool paneShown(const char* name) { return frame->GetAuiManager().GetPane(name).IsShown(); }
};

TEST_F(ViewMenu, EverySubmenuEntryOpensItsOfflinePage) {
    open(std::vector<std::string>{});
    OfflinePageFactories editors;
    const wxMenuItemList& items = frame->GetOfflineEditorMenu()->GetMenuItems();
    ASSERT_EQ(items.size(), std::size(kOfflinePages));
    EXPECT_FALSE(pane->isEditorOpen());
    for (const wxMenuItem* item : items) {
        SCOPED_TRACE(item->GetItemLabel());
        const OfflinePage* expected = nullptr;
        for (const OfflinePage& page : kOfflinePages) {
            if (item->GetItemLabel() == page.label) {
                expected = &page;
            }
        }
        ASSERT_NE(expected, nullptr);
        const std::size_t pagesBefore = notebook->GetPageCount();
        ASSERT_TRUE(choose(item->GetId()));
        ASSERT_EQ(notebook->GetPageCount(), pagesBefore + 1);

        auto* editor = dynamic_cast<OfflinePageEditor*>(selectedPage());
        ASSERT_NE(editor, nullptr) << "the new page is selected";
        EXPECT_EQ(selectedCaption(), expected->caption);
        EXPECT_EQ(editor->m_editorClass, expected->className);
        EXPECT_EQ(editor->m_productId, expected->productId);
        EXPECT_EQ(editor->m_device, nullptr);
        EXPECT_EQ(editor->creation.device, nullptr);
        if (wxString(expected->className) == "TY24X_Modulation_Editor") {
            EXPECT_EQ(editor->creation.model, expected->productId) << "the model tells the three apart";
        }
        EXPECT_EQ(editor->GetWindowStyleFlag() & (wxBORDER_MASK | wxTAB_TRAVERSAL), expected->style);
        // Only the phaser's page polls.
        EXPECT_EQ(editor->IsPolling(), item->GetId() == 9106);
        EXPECT_TRUE(pane->isEditorOpen());
    }
}

TEST_F(ViewMenu, AModelChosenTwiceGetsTwoPagesWithoutDevice) {
    open(std::vector<std::string>{"240"});
    OfflinePageFactories editors;
    ASSERT_TRUE(choose(9105));
    ASSERT_TRUE(choose(9105));
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    std::vector<wxtyEditorBase*> pages;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(notebook->GetPageText(i), "Falvin Flanger (Offline)");
        auto* editor = dynamic_cast<OfflinePageEditor*>(notebook->GetPage(i));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->m_productId, 240);
        // A connected 240 does not make the offline page its editor.
        EXPECT_TRUE(editor->IsOffline());
        pages.push_back(editor);
    }
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_EQ(selectedPage(), pages[1]);
}

// Without a factory (this program registers none) the page is made by the
// toolkit's class information of its editor class.
TEST_F(ViewMenu, AnOfflinePageWithoutFactoryIsMadeByItsClassName) {
    open(std::vector<std::string>{});
    ASSERT_TRUE(choose(9113));
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(selectedCaption(), "Zorb (Offline)");
    wxtyEditorBase* editor = selectedPage();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(wxString(editor->GetClassInfo()->GetClassName()), "TY270_Zorb_Editor");
    EXPECT_EQ(editor->m_device, nullptr);
    EXPECT_TRUE(pane->isEditorOpen());
}

TEST_F(ViewMenu, PaneTogglesHideAndShowTheirPaneAndTick) {
    open(std::vector<std::string>{});
    struct Case {
        int id;
        const char* pane;
    };
    const Case cases[] = {{9000, "Connections"}, {9004, "Presets"}};
    wxMenu* view = frame->GetViewMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        ASSERT_TRUE(paneShown(c.pane));
        ASSERT_TRUE(choose(c.id));
        EXPECT_FALSE(paneShown(c.pane));
        EXPECT_FALSE(view->IsChecked(c.id));
        ASSERT_TRUE(choose(c.id));
        EXPECT_TRUE(paneShown(c.pane));
        EXPECT_TRUE(view->IsChecked(c.id));
    }
    // The menu's tick and the pane can part (the pane floated and closed
    // elsewhere): the command follows the pane, and the tick follows it.
    frame->GetAuiManager().GetPane("Presets").Hide();
    ASSERT_TRUE(view->IsChecked(9004));
    ASSERT_TRUE(choose(9004));
    EXPECT_TRUE(paneShown("Presets"));
    EXPECT_TRUE(view->IsChecked(9004));
}

TEST_F(ViewMenu, WithoutTheEngineeringOptionTheFlashPaneIsNotOffered) {
    open(std::vector<std::string>{});
    wxMenu* view = frame->GetViewMenu();
    EXPECT_EQ(view->FindItem(OrvelDesktopFrame::kShowFlashReadBackId), nullptr);
    for (const int unoffered : {9001, 9002, 9003, 9118, 20006, 20007}) {
        EXPECT_EQ(frame->GetMenuBar()->FindItem(unoffered), nullptr) << unoffered;
    }
    EXPECT_FALSE(paneShown("Flash Readback Window"));
}

TEST_F(ViewMenu, TheEngineeringOptionOffersTheFlashPaneBelowThePresetsToggle) {
    EngineeringMode engineering;
    open(std::vector<std::string>{});
    wxMenu* view = frame->GetViewMenu();
    ASSERT_EQ(view->GetMenuItemCount(), 4u);
    const wxMenuItem* item = view->FindItemByPosition(2);
    EXPECT_EQ(item->GetId(), 9003);
    EXPECT_EQ(item->GetItemLabel(), "Show Flash Readback Window");
    EXPECT_EQ(item->GetKind(), wxITEM_CHECK);
    EXPECT_FALSE(item->IsChecked()) << "the pane starts hidden";
    EXPECT_EQ(view->FindItemByPosition(3)->GetSubMenu(), frame->GetOfflineEditorMenu());
    // The toggles above it keep their places.
    EXPECT_EQ(view->FindItemByPosition(0)->GetId(), 9000);
    EXPECT_EQ(view->FindItemByPosition(1)->GetId(), 9004);

    EXPECT_TRUE(frame->GetFlashReadBack()->GetChildren().empty()) << "built when first shown";
    ASSERT_TRUE(choose(9003));
    EXPECT_TRUE(paneShown("Flash Readback Window"));
    EXPECT_TRUE(view->IsChecked(9003));
    EXPECT_TRUE(frame->GetFlashReadBack()->IsShown());
    EXPECT_FALSE(frame->GetFlashReadBack()->GetChildren().empty());
    ASSERT_TRUE(choose(9003));
    EXPECT_FALSE(paneShown("Flash Readback Window"));
    EXPECT_FALSE(view->IsChecked(9003));

    // Closed by its own close button, as the docking manager reports it.
    ASSERT_TRUE(choose(9003));
    wxAuiManager& docking = frame->GetAuiManager();
    wxAuiManagerEvent close(wxEVT_AUI_PANE_CLOSE);
    close.SetManager(&docking);
    close.SetPane(&docking.GetPane(frame->GetFlashReadBack()));
    frame->ProcessWindowEvent(close);
    EXPECT_FALSE(view->IsChecked(9003));
    // The other toggles are untouched by it.
    EXPECT_TRUE(view->IsChecked(9000));
    EXPECT_TRUE(view->IsChecked(9004));
}

}  // namespace
