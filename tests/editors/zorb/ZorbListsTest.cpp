// The equaliser editor's lists right after construction, whatever the
// device: every choice's items (none selected), the band-type pictures, the
// band spins' start values, the channel toggles, the mute and Q-scaling
// toggles, the 69 targets in the four target choices; the pictures
// themselves; and a construction that sends nothing to a pedal or the hub.

#include "ZorbTestRig.h"
#include "editors/zorb/ZorbBandPictures.h"
#include "ui/MenuImages.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using namespace orvel::zorb;
using Items = std::vector<std::string>;

// Copies the choice's texts as UTF-8 in list order, so one comparison with an expected list checks
// the number of items, their order and their exact wording together.
Items itemsOf(const wxtyCustomChoice& choice) {
    Items out;
    for (const wxString& s : choice.GetStrings()) {
        out.push_back(s.utf8_string());
    }
    return out;
}

// The steps widen as the frequency rises: 2.5 Hz up to 80, 5 Hz up to 100, 10 Hz up to 160, 20 Hz
// up to 220, then one of 30 Hz. An item's position therefore can't be turned into a frequency with
// a single formula.
const Items kHighPass{"10.0 Hz",  "12.5 Hz",  "15.0 Hz",  "17.5 Hz",  "20.0 Hz",  "22.5 Hz",  "25.0 Hz",  "27.5 Hz",
                      "30.0 Hz",  "32.5 Hz",  "35.0 Hz",  "37.5 Hz",  "40.0 Hz",  "42.5 Hz",  "45.0 Hz",  "47.5 Hz",
                      "50.0 Hz",  "52.5 Hz",  "55.0 Hz",  "57.5 Hz",  "60.0 Hz",  "62.5 Hz",  "65.0 Hz",  "67.5 Hz",
                      "70.0 Hz",  "72.5 Hz",  "75.0 Hz",  "77.5 Hz",  "80.0 Hz",  "85.0 Hz",  "90.0 Hz",  "95.0 Hz",
                      "100.0 Hz", "110.0 Hz", "120.0 Hz", "130.0 Hz", "140.0 Hz", "150.0 Hz", "160.0 Hz", "180.0 Hz",
                      "200.0 Hz", "220.0 Hz", "250.0 Hz"};
// The line breaks belong to the item text and are compared exactly, so an item with a bare \n
// instead of \r\n would fail.
const Items kRouting{"Auto-Detect",
                     "Mono Input\r\nStereo Output",
                     "Stereo Input\r\nStereo Output",
                     "Stereo Input\r\nMono Output",
                     "External Loop\r\n2->Loop->1",
                     "Cascade\r\nChannels 1->2"};
// All four control source choices are expected to carry this same list.
const Items kSources{"OFF", "Control Input Expression/Switch", "Remote Expression (Hub/MIDI)"};

// The device an editor is made for in each case.
struct Situation {
    const char* name;
    int minor;  // of a directly connected pedal; 0 for none
    // Looked at only when minor is 0; a non-zero minor makes a directly connected pedal whatever
    // this says.
    bool hub;
};
const Situation kSituations[] = {
    {"firmware 1.15", 15, false},
    {"firmware 1.16", 16, false},
    {"behind the hub", 0, true},
    {"offline", 0, false},
};

// Owns the device beside the rig's frame and editor, so a test can run through several situations,
// calling makeFor and then drop for each one.
class ZorbListsTest : public ZorbRig {
protected:
    // The pedal or scene is stored in its member before construct runs, because the editor is
    // handed a pointer into it and needs it for as long as the editor lives.
    void makeFor(const Situation& s) {
        if (s.minor != 0) {
            pedal = std::make_unique<Emulated270>(s.minor);
            construct(&pedal->device());
        } else if (s.hub) {
            scene = std::make_unique<HubScene>(kZorbModel, 2, 3, kZorbBlockSize);
            construct(&scene->hub.hub(), TY270_Zorb_Editor::kWindowId,
                      [this](TY270_Zorb_Editor& e) { scene->bind(e); });
        } else {
            construct(nullptr);
        }
    }
    // Takes one situation down so that the next can be built in the same test. The order matters:
    // the kit is closed while the editor still exists, Destroy may leave the actual deletion to
    // idle time, so idle processing follows, and only then do the pedal and scene go, since the
    // editor held pointers into them.
    void drop() {
        editor->CloseKit();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        editor = nullptr;
        pedal.reset();
        scene.reset();
    }

    // At most one of these two is set at a time; offline both stay null.
    std::unique_ptr<Emulated270> pedal;
    std::unique_ptr<HubScene> scene;
};

TEST_F(ZorbListsTest, EveryListIsCompleteWhateverTheDevice) {
    for (const Situation& s : kSituations) {
        SCOPED_TRACE(s.name);
        makeFor(s);
        const TY270_Zorb_Editor& e = *editor;
        // Pairs each choice with its expected items. The table is rebuilt for every situation
        // because the pointers belong to the current editor.
        const struct {
            const wxtyCustomChoice* choice;
            Items items;
        } lists[] = {
            {e.m_band1TypeChoice, {"Peak", "Shelf"}},
            {e.m_band10TypeChoice, {"Peak", "Shelf", "Low Pass"}},
            {e.m_filterConfigChoice, {"Parallel", "Series"}},
            {e.m_gateModeChoice, {"OFF", "Both Channels", "Channel 1", "Channel 2"}},
            {e.m_gateSourceChoice, {"Channel 1", "Channel 2"}},
            {e.m_routingChoice, kRouting},
            {e.m_inputHighPassChoice, kHighPass},
            {e.m_switchAssignChoice,
             {"Disabled", "Channel Swap", "Input Select", "Output Select", "Use For External Control"}},
            {e.m_switchActionChoice, {"Momentary", "Latching"}},
            {e.m_controlSource[0], kSources},
            {e.m_controlSource[1], kSources},
            {e.m_controlSource[2], kSources},
            {e.m_controlSource[3], kSources},
        };
        for (const auto& l : lists) {
            // Adds the window id to a failure message, which tells apart choices that share an
            // expected list.
            SCOPED_TRACE(l.choice->GetId());
            EXPECT_EQ(itemsOf(*l.choice), l.items);
        }
        // The four target choices: the 69 targets' names in table order.
        const std::vector<AssignableParam>& targets = e.GetAssignableParams();
        // Fatal on a mismatch, because the fixed positions up to 65 read below would otherwise run
        // past the end of a shorter table.
        ASSERT_EQ(targets.size(), 69u);
        Items names;
        for (const AssignableParam& t : targets) {
            names.push_back(t.name.utf8_string());
        }
        // Fixed samples pin the table itself; comparing the choices with names alone would also
        // pass if the table and the choices were wrong in the same way. Bands 8 and 10 of channel
        // 1 sit at 10 and 12, two places after their band number.
        EXPECT_EQ(names.front(), "Master Volume (Output)");
        EXPECT_EQ(names[10], "Channel 1, Band 8 - Level");
        EXPECT_EQ(names[12], "Channel 1, Band 10 - Level");
        EXPECT_EQ(names[65], "Limiter Enable");
        EXPECT_EQ(names.back(), "Channel 2 Mute");
        // A target's position in the list is not its parameter number: position 65 carries number
        // 72. Code that maps a selection to a parameter has to go through the table.
        EXPECT_EQ(targets[65].parameterNumber, 72);
        for (const wxtyCustomChoice* option : e.m_controlOption) {
            EXPECT_EQ(itemsOf(*option), names);
        }
        // Mute and Q scaling shown and usable until SetDevice says otherwise.
        for (const wxtyCustomToggle* t : {e.m_mute1Toggle, e.m_mute2Toggle, e.m_scaleQToggle}) {
            EXPECT_TRUE(t->IsShown()) << t->GetId();
            EXPECT_TRUE(t->IsEnabled()) << t->GetId();
        }
        drop();
    }
}

// Online the controls show the start values until the first refresh; the
// lists are set without choosing anything.
TEST_F(ZorbListsTest, OnlineTheBandSpinsStartAtTheirStartValuesWithNothingSelected) {
    for (const Situation& s : kSituations) {
        if (s.minor == 0 && !s.hub) {
            continue;  // offline the equaliser reset has set them
        }
        SCOPED_TRACE(s.name);
        makeFor(s);
        const TY270_Zorb_Editor& e = *editor;
        // Whole numbers like these are held exactly in a double, so the spins can be compared for
        // equality without a tolerance.
        const std::array<double, 10> hz{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
        for (std::size_t n = 0; n < 10; ++n) {
            EXPECT_EQ(e.m_bandFrequencySpin[n]->GetValue(), hz[n]) << n;
            EXPECT_EQ(e.m_bandQSpin[n]->GetValue(), 1.0) << n;
            EXPECT_EQ(e.m_bandGainSpin[n]->GetValue(), 0.0) << n;
        }
        EXPECT_TRUE(e.m_editChannel1Toggle->GetValue());
        EXPECT_FALSE(e.m_editChannel2Toggle->GetValue());
        for (const wxtyCustomChoice* c :
             {e.m_band1TypeChoice, e.m_band10TypeChoice, e.m_filterConfigChoice, e.m_gateModeChoice,
              e.m_gateSourceChoice, e.m_routingChoice, e.m_inputHighPassChoice, e.m_switchAssignChoice,
              e.m_switchActionChoice, e.m_controlSource[3], e.m_controlOption[3]}) {
            // -1 is wxWidgets' value for no selection. It is distinct from 0, which would mean
            // that the first item had been chosen.
            EXPECT_EQ(c->GetSelection(), -1) << c->GetId();
        }
        // Still the creation labels: the slot choices show their idle text.
        EXPECT_EQ(e.m_controlOption[0]->GetLabel(), "Pitch Detect Input 1");
        drop();
    }
}

// Band 1 offers peak and low shelf, band 10 peak, high shelf and low pass:
// the menu shows one black picture per item, the face the white picture of
// the selected item.
TEST_F(ZorbListsTest, TypeChoicesCarryOnePicturePerItemInBothLists) {
    for (const Situation& s : kSituations) {
        SCOPED_TRACE(s.name);
        makeFor(s);
        // Shapes stand in item order. Both choices have an item called "Shelf", but it means the
        // low shelf for band 1 and the high shelf for band 10, so the picture can't be derived
        // from the item's text.
        const struct {
            wxtyCustomChoice* choice;
            std::vector<BandShape> shapes;
        } choices[] = {
            {editor->m_band1TypeChoice, {BandShape::peak, BandShape::lowShelf}},
            {editor->m_band10TypeChoice, {BandShape::peak, BandShape::highShelf, BandShape::lowPass}},
        };
        for (const auto& c : choices) {
            SCOPED_TRACE(c.choice->GetId());
            ASSERT_EQ(c.choice->GetStrings().size(), c.shapes.size());
            wxMenu* menu = c.choice->PreparePopupMenu();
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->GetMenuItemCount(), c.shapes.size());
            for (std::size_t i = 0; i < c.shapes.size(); ++i) {
                // Menu ids count downwards from kFirstMenuId: item 0 has that id itself and item 2
                // has the id two below it.
                const wxMenuItem* item = menu->FindItem(wxtyCustomChoice::kFirstMenuId - static_cast<int>(i));
                ASSERT_NE(item, nullptr);
                const wxBitmap bitmap = item->GetBitmap();
                ASSERT_TRUE(bitmap.IsOk()) << i;
                EXPECT_TRUE(orvel::ui::menuItemShowsImage(*item)) << "GTK draws the picture, not only holds it";
                const wxImage shown = bitmap.ConvertToImage();
                const wxImage black = bandShapeImage(c.shapes[i], false);
                ASSERT_EQ(shown.GetSize(), wxSize(55, 55));
                ASSERT_TRUE(shown.HasAlpha());
                // The line's shape lies entirely in the alpha channel, so equal alpha over all 55
                // x 55 pixels means the same picture; the colour is checked separately below.
                EXPECT_EQ(std::vector<unsigned char>(shown.GetAlpha(), shown.GetAlpha() + 55 * 55),
                          std::vector<unsigned char>(black.GetAlpha(), black.GetAlpha() + 55 * 55))
                    << i;
                // The white picture has the same alpha, so one red value of 0 is enough to show
                // that the menu got the black one.
                EXPECT_EQ(shown.GetRed(27, 27), 0);
            }
            // Each item's face picture draws, and differently from the others.
            const int before = c.choice->GetSelection();
            // The face without a selection is the baseline against which each item's face is
            // compared.
            c.choice->SetSelection(-1);
            const wxImage empty = renderControl(*c.choice);
            // Holds whole faces as pixel data. Two items that draw alike collapse into one entry,
            // which makes the final size smaller than the number of shapes.
            std::set<std::vector<unsigned char>> faces;
            for (std::size_t i = 0; i < c.shapes.size(); ++i) {
                c.choice->SetSelection(static_cast<int>(i));
                const wxImage face = renderControl(*c.choice);
                const unsigned char* data = face.GetData();
                // wxImage stores three bytes per pixel, red, green and blue, without padding
                // between rows.
                faces.emplace(data, data + face.GetWidth() * face.GetHeight() * 3);
                int changed = 0;
                for (int x = 0; x < face.GetWidth(); ++x) {
                    for (int y = 0; y < face.GetHeight(); ++y) {
                        // Comparing red alone is enough to notice a white line drawn over a darker
                        // face.
                        changed += face.GetRed(x, y) != empty.GetRed(x, y) ? 1 : 0;
                    }
                }
                EXPECT_GT(changed, 20) << i;
            }
            EXPECT_EQ(faces.size(), c.shapes.size());
            // Puts back the selection found before the loop, so the choice is left as it was.
            c.choice->SetSelection(before);
        }
        drop();
    }
}

// Column x's stroke rows: the rows where the line covers the pixel.
std::vector<int> strokeRows(const wxImage& image, int x) {
    std::vector<int> rows;
    for (int y = 0; y < image.GetHeight(); ++y) {
        if (image.GetAlpha(x, y) > 160) {
            rows.push_back(y);
        }
    }
    return rows;
}

// Distinct strokes in a column: runs of covered rows.
int branches(const wxImage& image, int x) {
    int runs = 0;
    // Far enough below zero that a stroke starting at row 0 is counted; starting from -1, row 0
    // would look like the continuation of a run.
    int last = -10;
    for (const int y : strokeRows(image, x)) {
        runs += y != last + 1 ? 1 : 0;
        last = y;
    }
    return runs;
}

// The stroke's middle height in a column: rows 26, 27 and 28 give 27. An empty column gives -1,
// which is no real row and avoids dividing by zero. In a column with two strokes the result lies
// between them, so it is used here only for shapes with a single line.
double meanRow(const wxImage& image, int x) {
    const std::vector<int> rows = strokeRows(image, x);
    double sum = 0;
    for (const int y : rows) {
        sum += y;
    }
    return rows.empty() ? -1 : sum / static_cast<double>(rows.size());
}

TEST(ZorbBandPicturesTest, ShapesAreDrawnInWhiteAndBlackOnATransparentGround) {
    const BandShape shapes[] = {BandShape::peak, BandShape::lowShelf, BandShape::highShelf, BandShape::lowPass};
    std::set<std::vector<unsigned char>> distinct;
    for (const BandShape shape : shapes) {
        SCOPED_TRACE(static_cast<int>(shape));
        const wxImage& white = bandShapeImage(shape, true);
        const wxImage& black = bandShapeImage(shape, false);
        for (const wxImage* image : {&white, &black}) {
            ASSERT_TRUE(image->IsOk());
            ASSERT_EQ(image->GetSize(), wxSize(kBandPictureSize, kBandPictureSize));
            ASSERT_TRUE(image->HasAlpha());
            // 54 is the last row and column of a 55-pixel picture.
            for (const wxPoint corner : {wxPoint(0, 0), wxPoint(54, 0), wxPoint(0, 54), wxPoint(54, 54)}) {
                EXPECT_EQ(image->GetAlpha(corner.x, corner.y), 0);
            }
        }
        // The same line, only its colour differs; it crosses most of the width.
        const std::vector<unsigned char> alpha(white.GetAlpha(), white.GetAlpha() + 55 * 55);
        EXPECT_EQ(alpha, std::vector<unsigned char>(black.GetAlpha(), black.GetAlpha() + 55 * 55));
        int drawnColumns = 0;
        for (int x = 0; x < 55; ++x) {
            drawnColumns += strokeRows(white, x).empty() ? 0 : 1;
            for (int y = 0; y < 55; ++y) {
                // The colour is uniform even where the picture is fully transparent, so alpha
                // alone carries the line.
                EXPECT_EQ(white.GetRed(x, y), 255);
                EXPECT_EQ(black.GetRed(x, y), 0);
            }
        }
        // At least 45 of the 55 columns must hold part of the line, which leaves room for a margin
        // at the sides.
        EXPECT_GE(drawnColumns, 45);
        distinct.insert(alpha);
        // Asked again: the same picture.
        EXPECT_TRUE(bandShapeImage(shape, true).IsSameAs(white));
    }
    EXPECT_EQ(distinct.size(), 4u);

    // What each shape looks like: y grows downwards, so "higher" is less.
    const wxImage& peak = bandShapeImage(BandShape::peak, true);
    // Column 27 is the centre of 0 to 54. The bell's top must be more than 10 rows above the line
    // at column 8.
    EXPECT_LT(meanRow(peak, 27), meanRow(peak, 8) - 10);    // a bell in the middle
    EXPECT_NEAR(meanRow(peak, 8), meanRow(peak, 47), 1.0);  // on a flat line
    const wxImage& low = bandShapeImage(BandShape::lowShelf, true);
    EXPECT_EQ(branches(low, 7), 2);   // raised and lowered on the left
    EXPECT_EQ(branches(low, 47), 1);  // flat on the right
    const wxImage& high = bandShapeImage(BandShape::highShelf, true);
    EXPECT_EQ(branches(high, 7), 1);
    EXPECT_EQ(branches(high, 47), 2);
    const wxImage& lowPass = bandShapeImage(BandShape::lowPass, true);
    EXPECT_EQ(branches(lowPass, 47), 1);
    EXPECT_NEAR(meanRow(lowPass, 6), meanRow(lowPass, 20), 1.0);  // flat, then falling to the right
    EXPECT_GT(meanRow(lowPass, 48), meanRow(lowPass, 20) + 10);
}

// Each case takes its counts before constructing the editor and compares them afterwards, so
// anything the device or hub recorded while being set up doesn't count.
TEST_F(ZorbListsTest, ConstructionSendsNothingAndShowsTheHubHeaderOnlyWithTheHub) {
    for (const int minor : {15, 16}) {
        SCOPED_TRACE(minor);
        Emulated270 direct(minor);
        const std::size_t before = direct.sent().size();
        // A copy of the edit buffer, which catches a changed value as well as a sent message.
        const auto buffer = direct.emulator().editBuffer();
        construct(&direct.device());
        // Idle processing first lets deferred work run and queue its sends, then WaitForSends
        // waits for those, and the second pass handles whatever they left behind. Checking
        // straight after construct could miss a late message.
        wxTheApp->ProcessIdle();
        editor->WaitForSends();
        wxTheApp->ProcessIdle();
        EXPECT_EQ(direct.sent().size(), before);
        EXPECT_EQ(direct.emulator().editBuffer(), buffer);
        EXPECT_FALSE(direct.emulator().edited());
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetHubHeader(), nullptr);
        // The emulated pedal is local to this loop pass, so the editor has to be gone before the
        // pass ends and destroys it.
        editor->CloseKit();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        editor = nullptr;
    }
    {
        SCOPED_TRACE("hub");
        HubScene hubScene(kZorbModel, 2, 3, kZorbBlockSize);
        const std::size_t before = hubScene.hub.sent().size();
        const bool modified = hubScene.document.isModified();
        // The callback binds the editor to the scene by reference; the scene is declared first and
        // outlives the editor, which is torn down at the end of this block.
        construct(&hubScene.hub.hub(), TY270_Zorb_Editor::kWindowId, [&](TY270_Zorb_Editor& e) { hubScene.bind(e); });
        wxTheApp->ProcessIdle();
        editor->WaitForSends();
        wxTheApp->ProcessIdle();
        EXPECT_EQ(hubScene.hub.sent().size(), before);
        EXPECT_TRUE(hubScene.hub.passThroughs().empty());
        // Compared with the earlier state, not with false, so the check is that construction
        // leaves the document's modified flag alone.
        EXPECT_EQ(hubScene.document.isModified(), modified);
        EXPECT_NE(editor->GetHubHeader(), nullptr);
        editor->CloseKit();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        editor = nullptr;
    }
    {
        SCOPED_TRACE("offline");
        // With no device there is nothing to count, so only the missing hub header is checked.
        // Nothing local is tied to this editor, and it is left to the fixture.
        construct(nullptr);
        EXPECT_EQ(editor->GetHubHeader(), nullptr);
    }
}

}  // namespace
}  // namespace orvel::test
