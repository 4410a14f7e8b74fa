// The foot controller's editor's sizer tree: the frame, the two rows, the
// title rows, the row flags and spacers, and how the layout sizes itself.

#include "GandrelMainBed.h"

#include <wx/scrolwin.h>

#include <string>
#include <vector>

namespace {

using orvel::test::flushToolkitEvents;

// One item of a sizer: "window <id>", "sizer" or "spacer WxH", with its flags
// and border.
struct Item {
    // Windows are told apart by id alone, so two windows with the same id compare equal here. Id
    // 5105 turns up in many rows, so a match on it shows only that such a window sits in that
    // place.
    std::string what;
    int flags;
    int border;
    // Compares text, flags and border. The proportion is not part of an Item, which is why
    // expectProportionsZero checks it separately.
    bool operator==(const Item&) const = default;
};
// GoogleTest finds this by argument lookup and uses it to print both lists when they differ. Flags
// come out in hex so single bits can be read off, and std::dec puts the stream back before the
// border.
std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << item.what << " flags " << std::hex << item.flags << std::dec << " border " << item.border;
}

// Lists one level only, in sizer order: a nested sizer becomes the bare word "sizer", and the
// tests reach its contents through sizerAt.
std::vector<Item> itemsOf(wxSizer* sizer) {
    std::vector<Item> out;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        std::string what = "sizer";
        if (item->IsWindow()) {
            what = "window " + std::to_string(item->GetWindow()->GetId());
        } else if (item->IsSpacer()) {
            what = "spacer " + std::to_string(item->GetSpacer().x) + "x" + std::to_string(item->GetSpacer().y);
        }
        out.push_back({what, item->GetFlag(), item->GetBorder()});
    }
    return out;
}

// The index counts every item, spacers included, and must name a nested sizer, because GetSizer
// gives null for a window or a spacer. In row 1 the spacer at index 1 puts the set-list column at
// index 2.
wxSizer* sizerAt(wxSizer* sizer, std::size_t index) { return sizer->GetItem(index)->GetSizer(); }

// Descends into nested sizers but not into the sizer a child window owns, so each window's sizer
// needs its own call.
void expectProportionsZero(wxSizer* sizer) {
    for (const wxSizerItem* item : sizer->GetChildren()) {
        EXPECT_EQ(item->GetProportion(), 0);
        if (item->IsSizer()) {
            expectProportionsZero(item->GetSizer());
        }
    }
}

const int kAll = wxALL;
const int kCentreV = wxALIGN_CENTER_VERTICAL | wxALL;
const int kCentreH = wxALIGN_CENTER_HORIZONTAL | wxALL;
const int kRight = wxALIGN_RIGHT | wxALL;

using GandrelSizerTest = orvel::test::GandrelBed<>;

TEST_F(GandrelSizerTest, FrameRowsAndColumns) {
    wxSizer* root = editor->GetSizer();
    // Fatal on purpose: the static_cast in the loop below relies on both sizers being flex grids.
    ASSERT_NE(dynamic_cast<wxFlexGridSizer*>(root), nullptr);
    EXPECT_EQ(itemsOf(root), (std::vector<Item>{{"window 10001", wxEXPAND | wxALL, 5}}));
    wxSizer* scroll = scrolled()->GetSizer();
    ASSERT_NE(dynamic_cast<wxFlexGridSizer*>(scroll), nullptr);
    // Both levels show id 10001, so the id cannot tell the outer window from the inner one; the
    // sizer asked and the border, 5 against 0, do.
    EXPECT_EQ(itemsOf(scroll), (std::vector<Item>{{"window 10001", wxEXPAND | wxALL, 0}}));
    for (wxSizer* grid : {root, scroll}) {
        auto* flex = static_cast<wxFlexGridSizer*>(grid);
        // The proportions are all zero, so the growable row and column are what hand extra space
        // to the single cell, and wxEXPAND makes the window fill it.
        EXPECT_TRUE(flex->IsRowGrowable(0));
        EXPECT_TRUE(flex->IsColGrowable(0));
    }

    wxSizer* panel = content()->GetSizer();
    EXPECT_EQ(itemsOf(panel), (std::vector<Item>{{"sizer", kAll, 5}, {"sizer", wxEXPAND | wxALL, 5}}));
    EXPECT_EQ(itemsOf(sizerAt(panel, 0)), (std::vector<Item>{
                                              {"sizer", kAll, 5},
                                              {"spacer 10x20", kCentreV, 0},
                                              {"sizer", kAll, 5},
                                              {"sizer", kAll, 5},
                                          }));
    // The columns after the first stand at indexes 2, 4, 6 and 8, with spacers between them.
    // FootswitchColumns opens the ones at 2 and 4; the other two are checked only here, by kind,
    // flags and border.
    EXPECT_EQ(itemsOf(sizerAt(panel, 1)), (std::vector<Item>{
                                              {"sizer", kAll, 5},
                                              {"spacer 0x5", kCentreV, 5},
                                              {"sizer", kCentreV, 5},
                                              {"spacer 5x5", kCentreV, 5},
                                              {"sizer", kCentreV, 5},
                                              {"spacer 5x5", kCentreV, 5},
                                              {"sizer", kCentreV, 5},
                                              {"spacer 5x5", kCentreV, 5},
                                              {"sizer", kCentreV, 5},
                                          }));
    expectProportionsZero(root);
    expectProportionsZero(scroll);
    expectProportionsZero(panel);
}

TEST_F(GandrelSizerTest, TitleRowsSelectorRowsAndLabelledRows) {
    wxSizer* panel = content()->GetSizer();
    // These indexes follow the item lists checked in FrameRowsAndColumns, so a spacer added to
    // either row shifts them.
    wxSizer* scenes = sizerAt(sizerAt(panel, 0), 0);
    wxSizer* lists = sizerAt(sizerAt(panel, 0), 2);
    wxSizer* macros = sizerAt(sizerAt(panel, 0), 3);
    wxSizer* panels = sizerAt(sizerAt(panel, 1), 0);

    struct TitleCase {
        const char* section;
        wxSizer* column;
        // How the title row sits in its column; the flags of the items inside the row are in
        // `row`.
        int flags;
        std::vector<Item> row;
    };
    const TitleCase titles[] = {
        {"Scenes",
         scenes,
         kCentreH,
         {{"window 5105", kCentreV, 5},
          {"spacer 5x5", kCentreV, 5},
          {"window 10091", kCentreV, 0},
          {"window 10092", kCentreV, 0}}},
        {"Set Lists",
         lists,
         kAll,
         {{"spacer 40x5", kCentreV, 5},
          {"window 5105", kCentreV, 5},
          {"spacer 5x5", kCentreV, 5},
          {"window 10093", kCentreV, 0},
          {"window 10094", kCentreV, 0}}},
        {"Macros",
         macros,
         kAll,
         {{"spacer 40x5", kCentreV, 5},
          {"window 5105", kCentreV, 5},
          {"spacer 5x5", kCentreV, 5},
          {"window 10095", kCentreV, 0},
          {"window 10096", kCentreV, 0}}},
        {"Panels",
         panels,
         kCentreH,
         {{"window 5105", kCentreV, 5}, {"window 10089", kCentreV, 0}, {"window 10090", kCentreV, 0}}},
    };
    for (const TitleCase& c : titles) {
        SCOPED_TRACE(c.section);
        // A plain 0 would also convert to a null wxWindow or wxSizer pointer and make the GetItem
        // overloads ambiguous, hence the typed zero.
        EXPECT_EQ(c.column->GetItem(std::size_t{0})->GetFlag(), c.flags);
        EXPECT_EQ(itemsOf(sizerAt(c.column, 0)), c.row);
    }
    // Compares pointers: the editor's member must be the very sizer in the tree, not one with
    // equal contents.
    EXPECT_EQ(sizerAt(scenes, 0), editor->m_scene_title_sizer);

    // Scenes: centred selector row, seven right-aligned rows, centred clock box.
    std::vector<Item> sceneColumn{{"sizer", kCentreH, 0}, {"sizer", kCentreH, 0}};
    for (int row = 0; row < 7; ++row) {
        sceneColumn.push_back({"sizer", kRight, 0});
    }
    // The tenth and last item, after the title row, the selector row and the seven rows added
    // above.
    sceneColumn.push_back({"window 10022", kCentreH, 5});
    EXPECT_EQ(itemsOf(scenes), sceneColumn);
    EXPECT_EQ(itemsOf(sizerAt(scenes, 2)),
              (std::vector<Item>{{"window 5105", kCentreV, 5}, {"window 10015", kCentreV, 2}}));

    EXPECT_EQ(itemsOf(lists),
              (std::vector<Item>{{"sizer", kAll, 0}, {"sizer", kAll, 0}, {"sizer", kAll, 0}, {"sizer", kCentreH, 0}}));
    EXPECT_EQ(itemsOf(sizerAt(lists, 2)),
              (std::vector<Item>{{"window 5105", kCentreV, 2}, {"window 10029", kCentreV, 2}}));
    EXPECT_EQ(itemsOf(macros),
              (std::vector<Item>{
                  {"sizer", kAll, 0}, {"sizer", kAll, 0}, {"spacer 5x5", kCentreH, 0}, {"sizer", kCentreH, 0}}));
    // Item 3 of the macro column holds further sizers, and its second one stacks these windows, so
    // they are centred horizontally where row items are centred vertically.
    EXPECT_EQ(itemsOf(sizerAt(sizerAt(macros, 3), 1)), (std::vector<Item>{{"window 10031", kCentreH, 2},
                                                                          {"window 10032", kCentreH, 2},
                                                                          {"window 10033", kCentreH, 2},
                                                                          {"spacer 5x5", kCentreH, 5},
                                                                          {"window 10034", kCentreH, 2}}));

    // The selector row at index 1 is the only one here that expands to the column's width; the
    // title row and the row below it are centred.
    std::vector<Item> panelColumn{{"sizer", kCentreH, 0}, {"sizer", wxEXPAND | wxALL, 0}, {"sizer", kCentreH, 0}};
    for (int row = 0; row < 5; ++row) {
        panelColumn.push_back({"sizer", kRight, 0});
    }
    panelColumn.push_back({"window 10043", kAll, 5});
    panelColumn.push_back({"window 10044", kAll, 5});
    EXPECT_EQ(itemsOf(panels), panelColumn);
    EXPECT_EQ(itemsOf(sizerAt(panels, 1)),
              (std::vector<Item>{{"window 5105", kCentreV, 2}, {"window 10035", kCentreV, 2}}));
    EXPECT_EQ(itemsOf(sizerAt(panels, 2)),
              (std::vector<Item>{{"window 10036", kCentreV, 5}, {"window 10037", kCentreV, 2}}));
}

TEST_F(GandrelSizerTest, FootswitchColumns) {
    wxSizer* row2 = sizerAt(content()->GetSizer(), 1);
    wxSizer* first = sizerAt(row2, 2);
    // Stops the test before sizerAt reaches for row 8 of a column that is too short.
    ASSERT_EQ(first->GetItemCount(), 11u);
    EXPECT_EQ(itemsOf(sizerAt(first, 0)), (std::vector<Item>{{"window 5105", kCentreV, 0},
                                                             {"spacer 12x5", kCentreV, 5},
                                                             {"window 10045", kCentreV, 2},
                                                             {"spacer 15x5", kCentreV, 5}}));
    // Id 10074 belongs to two controls: footswitch 1's Off Data 1, here in row 8, and footswitch
    // 2's Off Data 0, in row 7 of the next column.
    EXPECT_EQ(
        itemsOf(sizerAt(first, 8)),
        (std::vector<Item>{{"window 5105", kCentreV, 2}, {"spacer 5x5", kCentreV, 5}, {"window 10074", kCentreV, 1}}));
    for (const wxSizerItem* row : first->GetChildren()) {
        EXPECT_EQ(row->GetFlag(), kRight);
    }
    wxSizer* second = sizerAt(row2, 4);
    ASSERT_EQ(second->GetItemCount(), 11u);
    // The rows checked in this column hold the control alone, without the 5105 window and spacers
    // found in the first column.
    EXPECT_EQ(itemsOf(sizerAt(second, 0)), (std::vector<Item>{{"window 10046", kCentreV, 2}}));
    EXPECT_EQ(itemsOf(sizerAt(second, 7)), (std::vector<Item>{{"window 10074", kCentreV, 1}}));
    for (const wxSizerItem* row : second->GetChildren()) {
        EXPECT_EQ(row->GetFlag(), kCentreH);
    }
}

TEST_F(GandrelSizerTest, SizesAndScrolling) {
    // The eight title buttons are 28 high; only the Scenes export keeps the default width.
    for (wxWindow* button : {editor->m_scene_import_button, editor->m_list_import_button, editor->m_list_export_button,
                             editor->m_macro_import_button, editor->m_macro_export_button,
                             editor->m_panel_import_button, editor->m_panel_export_button}) {
        EXPECT_EQ(button->GetSize(), wxSize(30, 28)) << button->GetId();
    }
    EXPECT_EQ(editor->m_scene_export_button->GetSize().y, 28);
    // A minimum width of -1 is the toolkit's default value, meaning no width was asked for. The
    // real width then depends on the theme, so only the height is compared above.
    EXPECT_EQ(editor->m_scene_export_button->GetMinSize().x, -1);

    // Row 2 spans the panel sizer; row 1 keeps its natural width at the left.
    wxSizer* panel = content()->GetSizer();
    const wxSizerItem* row1 = panel->GetItem(std::size_t{0});
    const wxSizerItem* row2 = panel->GetItem(std::size_t{1});
    // wxEXPAND gives row 2 the panel's width less its border of 5 on each side.
    EXPECT_EQ(row2->GetSizer()->GetSize().x, panel->GetSize().x - 10);
    EXPECT_EQ(row1->GetSizer()->GetSize().x, row1->GetSizer()->GetMinSize().x);
    // Without this the two checks above could both pass on a panel no wider than row 1, where
    // expanding makes no difference.
    EXPECT_LT(row1->GetSizer()->GetSize().x, row2->GetSizer()->GetSize().x);
    EXPECT_EQ(row1->GetSizer()->GetPosition().x, panel->GetPosition().x + 5);

    auto* window = static_cast<wxScrolledWindow*>(scrolled());
    // Taken before any resizing, because both the larger editor size and the expected window size
    // below are worked out from it.
    const wxSize content = window->GetVirtualSize();
    // Smaller than the content: scrolling, one pixel per step.
    editor->SetSize(400, 300);
    editor->Layout();
    flushToolkitEvents();
    // The range is the whole content and the thumb the visible part, so a larger range means there
    // is something to scroll.
    EXPECT_GT(window->GetScrollRange(wxVERTICAL), window->GetScrollThumb(wxVERTICAL));
    EXPECT_GT(window->GetScrollRange(wxHORIZONTAL), window->GetScrollThumb(wxHORIZONTAL));
    window->Scroll(0, 7);
    flushToolkitEvents();
    EXPECT_EQ(window->GetViewStart(), wxPoint(0, 7));
    // GetViewStart counts scroll steps and this counts pixels. Seven steps moving the origin by 7
    // pixels shows a vertical step of one; a step of 10 would give -70.
    EXPECT_EQ(window->CalcScrolledPosition(wxPoint(0, 0)), wxPoint(0, -7));

    // Larger than the content: the scrolled window fills the editor, nothing to scroll.
    editor->SetSize(content.x + 200, content.y + 200);
    editor->Layout();
    flushToolkitEvents();
    // The editor is 200 larger than the content and the root sizer's border takes 5 on each side,
    // leaving 190. Content 900 wide gives an editor of 1100 and a window of 1090.
    EXPECT_EQ(window->GetSize(), wxSize(content.x + 190, content.y + 190));
    // At most, not equal, so that a range of zero passes as well as one that matches the thumb.
    EXPECT_LE(window->GetScrollRange(wxVERTICAL), window->GetScrollThumb(wxVERTICAL));
    EXPECT_LE(window->GetScrollRange(wxHORIZONTAL), window->GetScrollThumb(wxHORIZONTAL));

    // What GTK makes of the requested widths (recorded, not required).
    RecordProperty("spin70", std::to_string(editor->m_scene_exp_cc->GetSize().x));
    RecordProperty("name40", std::to_string(editor->m_fs1_name->GetSize().x));
    std::cout << "70-px spin shown " << editor->m_scene_exp_cc->GetSize().x << " wide, 40-px name field "
              << editor->m_fs1_name->GetSize().x << " wide, 90-px spin " << editor->m_fs1_channel->GetSize().x
              << " wide\n";
}

}  // namespace
