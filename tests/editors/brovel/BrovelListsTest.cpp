// What the compressor editor's construction leaves on its panel after the
// layout: every list's entries, first selection and label, the two target
// lists (the external one made from the knobs' one), the routing pictures
// at the content scale and at 1, the graphs' identity curves and markers,
// compressor B's red range knobs, the meters, the start values; a missing
// picture file; and that none of it reaches the pedal.

#include "BrovelTestRig.h"
#include "base/ResourceFolder.h"
#include "editors/brovel/BrovelLists.h"
#include "ui/TestImages.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::BrovelRig;
using orvel::test::Emulated252;
using orvel::test::renderControl;
using orvel::test::sameImage;
using orvel::test::writesNothing;

// The label that the layout gives its choices. It is what a choice shows while nothing is
// selected, so the lists with selection -1 depend on it.
constexpr const char* kLayoutLabel = "Pitch Detect Input 1";
// The position is the mode number, in the same order as the entries of the routing list. The words
// are also the picture file names without folder and ending, so "series" at 1 stands for
// Brovel/series.png.
const std::vector<std::string> kModes = {"single", "series", "parallel", "split", "dual", "extsc"};

// Turns the entries into standard strings so that a whole list can be compared at once and a
// mismatch prints readably.
std::vector<std::string> entriesOf(const wxArrayString& list) {
    std::vector<std::string> entries;
    for (const wxString& entry : list) {
        entries.push_back(entry.utf8_string());
    }
    return entries;
}

// The expected text for the knobs' target lists. The position matters as much as the wording:
// "Blend A" is entry 6 and "Blend B" entry 15, and the test of both lists uses those numbers.
const std::vector<std::string> kKnobTargets = {"Default",
                                               "Ratio A",
                                               "Threshold A",
                                               "Attack A",
                                               "Release A",
                                               "Output A",
                                               "Blend A",
                                               "Side Chain HP A",
                                               "Side Chain LP A",
                                               "Manual Makeup Gain A",
                                               "Ratio B",
                                               "Threshold B",
                                               "Attack B",
                                               "Release B",
                                               "Output B",
                                               "Blend B",
                                               "Side Chain HP B",
                                               "Side Chain LP B",
                                               "Manual Makeup Gain B",
                                               "A/B Crossfade",
                                               "Channel 1 Input Gain",
                                               "Channel 2 Input Gain",
                                               "Bass Level",
                                               "Bass Frequency",
                                               "Mid Level",
                                               "Mid Frequency",
                                               "Treble (Tone) Level",
                                               "Treble Frequency",
                                               "Noise Gate Threshold"};

// There is no "Default" here, so a target sits one place earlier than in kKnobTargets: "Ratio A"
// is 0 instead of 1. The list is written out in full and not computed from the other one, so it
// checks the derived list independently.
const std::vector<std::string> kExtTargets = {"Ratio A",
                                              "Threshold A",
                                              "Attack A",
                                              "Release A",
                                              "Output A",
                                              "Mix A",
                                              "Side Chain HP A",
                                              "Side Chain LP A",
                                              "Manual Makeup Gain A",
                                              "Ratio B",
                                              "Threshold B",
                                              "Attack B",
                                              "Release B",
                                              "Output B",
                                              "Mix B",
                                              "Side Chain HP B",
                                              "Side Chain LP B",
                                              "Manual Makeup Gain B",
                                              "A/B Crossfade",
                                              "Channel 1 Input Gain",
                                              "Channel 2 Input Gain",
                                              "Bass Level",
                                              "Bass Frequency",
                                              "Mid Level",
                                              "Mid Frequency",
                                              "Treble (Tone) Level",
                                              "Treble Frequency",
                                              "Noise Gate Threshold"};

// One expected list together with the choices that share it, so the eight knob choices need one
// row and not eight.
struct ListCase {
    std::string name;
    std::vector<wxtyCustomChoice*> choices;
    std::vector<std::string> entries;
    int selection;  // -1: none, the label shows
    std::string label;
};

// Copies the control pointers out of the editor when it is called, so the editor must have been
// constructed before. The choices add up to 2 + 1 + 1 + 1 + 1 + 1 + 8 + 3 + 3 + 2 = 23.
std::vector<ListCase> everyList(TY252_Brovel_Editor& e) {
    // Both location choices hold these entries but start differently: the graphic EQ on 0, "Pre",
    // and the tone on 1, "Post".
    const std::vector<std::string> locations = {"Pre", "Post", "Post w/ Dynamic"};
    return {
        {"knee width",
         {e.m_comp_knee_width_a, e.m_comp_knee_width_b},
         {"OFF", "3dB", "6dB", "9dB", "12dB", "15dB", "18dB", "21dB", "24dB", "27dB", "30dB"},
         0,
         kLayoutLabel},
        {"graphic EQ location", {e.m_geq_location}, locations, 0, kLayoutLabel},
        {"tone location", {e.m_tone_location}, locations, 1, kLayoutLabel},
        {"routing mode",
         {e.m_comp_config},
         {"Single Mode (A)", "Series Mode (A->B)", "Parallel Mode (A||B)", "Band Split ([A]||[B])", "Dual Mode",
          "Single Mode Ext. Side Chain"},
         0,
         kLayoutLabel},
        {"band split",
         {e.m_band_split},
         {"62 Hz", "83 Hz", "104 Hz", "125 Hz", "157 Hz", "198 Hz", "250 Hz", "333 Hz", "416 Hz", "500 Hz", "667 Hz",
          "833 Hz", "1000 Hz", "1333 Hz", "1667 Hz", "2000 Hz", "2667 Hz", "3333 Hz", "4000 Hz"},
         0,
         kLayoutLabel},
        {"I/O routing",
         {e.m_routing_option},
         {"Auto-Detect", "Mono In, Stereo Out", "Stereo In, Stereo Out"},
         -1,
         kLayoutLabel},
        {"knob assign",
         {e.m_knob1_assign, e.m_knob2_assign, e.m_knob3_assign, e.m_knob4_assign, e.m_knob5_assign, e.m_knob6_assign,
          e.m_knob7_assign, e.m_knob8_assign},
         kKnobTargets,
         -1,
         kLayoutLabel},
        {"control source",
         {e.m_ext_source_1, e.m_ext_source_2, e.m_ext_source_3},
         {"OFF", "Control Input X - Expression", "Control Input Y - Expression", "Remote Expression (Hub/MIDI)"},
         -1,
         kLayoutLabel},
        {"external target", {e.m_ext_option_1, e.m_ext_option_2, e.m_ext_option_3}, kExtTargets, -1, kLayoutLabel},
        {"compressor type",
         {e.m_comp_type_a, e.m_comp_type_b},
         {"Peak", "RMS", "Optical Rack (Peak)", "Optical Rack (RMS)", "Optical Pedal", "FET Rack", "FET Pedal",
          "Vari-Mu", "Fast Limit", "Soft Limit", "Squeeze", "Squish", "Dual A", "Dual B", "VCA Fast Release",
          "VCA Slow Release", "Expander/Gate"},
         -1,
         "Custom Settings"},
    };
}

class BrovelListsTest : public BrovelRig {
protected:
    // The override is set through a free function and outlasts the test that set it. Clearing it
    // here also works when an ASSERT has ended the test early; without it a later test would look
    // for its pictures in this one's folder.
    ~BrovelListsTest() override { orvel::setResourceFolderOverride({}); }

    // As a test on a doubled display: the content scale stubbed before
    // Create.
    TY252_Brovel_Editor* createAtScale(double scale) {
        frame = new wxFrame(nullptr, wxID_ANY, "brovel");
        // Made with the default constructor because the scale must be in place before Create,
        // where the controls are built and the pictures are loaded for it. The rig's own frame and
        // editor members are filled, so the other helpers find them.
        editor = new TY252_Brovel_Editor();
        editor->SetContentScaleForTesting(scale);
        editor->Create(frame);
        frame->Show();
        return editor;
    }

    // Destroying the frame takes the editor with it, and the idle pass does the actual deleting.
    // The pointers are cleared because they would otherwise refer to deleted windows.
    void closeEditor() {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        editor = nullptr;
    }

    // A routing choice made like the editor's, for comparing faces.
    wxtyCustomChoice* twinOf(const wxtyCustomChoice& choice) {
        auto* twin = new wxtyCustomChoice(choice.GetParent(), wxID_ANY, kLayoutLabel, wxDefaultPosition,
                                          choice.GetSize(), 0, 5, 0);
        twin->SetForegroundColour(choice.GetForegroundColour());
        twin->SetBackgroundColour(choice.GetBackgroundColour());
        twin->Set(choice.GetStrings());
        return twin;
    }
};

TEST_F(BrovelListsTest, EveryChoiceHoldsItsListSelectionAndLabel) {
    construct(nullptr);
    int choices = 0;
    // The trace names the list, because the same checks run for several choices and a bare failure
    // would not tell which one it was.
    for (const ListCase& c : everyList(*editor)) {
        SCOPED_TRACE(c.name);
        for (wxtyCustomChoice* choice : c.choices) {
            ASSERT_NE(choice, nullptr);
            ++choices;
            EXPECT_EQ(entriesOf(choice->GetStrings()), c.entries);
            EXPECT_EQ(choice->GetSelection(), c.selection);
            EXPECT_EQ(choice->GetLabel().utf8_string(), c.label);
        }
    }
    // Fails when a choice is dropped from the table, which the loop alone would not notice.
    EXPECT_EQ(choices, 23);

    // The edge cases by their texts.
    EXPECT_EQ(editor->m_tone_location->GetStrings()[1], "Post");
    EXPECT_EQ(editor->m_geq_location->GetStrings()[0], "Pre");
    EXPECT_EQ(editor->m_band_split->GetStrings()[0], "62 Hz");
    // A type choice cleared again reads "Custom Settings", the others the
    // layout's label.
    editor->m_comp_type_a->SetSelection(3);
    editor->m_comp_type_a->SetSelection(-1);
    EXPECT_EQ(editor->m_comp_type_a->GetLabel(), "Custom Settings");
}

TEST_F(BrovelListsTest, KnobTargetKIsExternalTargetKMinusOneWithBlendForMix) {
    const std::vector<std::string> knob = entriesOf(orvel::brovel::knobAssignList());
    const std::vector<std::string> ext = entriesOf(orvel::brovel::extTargetList());
    ASSERT_EQ(knob.size(), 29u);
    // The sizes are asserted before the loop because ext is read at k - 1 for k up to 28, which
    // reaches its last entry, 27.
    ASSERT_EQ(ext.size(), 28u);
    EXPECT_EQ(knob[0], "Default");
    // Starts at 1 because "Default" has no external counterpart. For k = 10, "Ratio B" is compared
    // with external entry 9.
    for (std::size_t k = 1; k < knob.size(); ++k) {
        SCOPED_TRACE(knob[k]);
        // The two places where the wording differs, one per compressor. Both sides are compared
        // with fixed texts there, so swapping the words between the lists fails as well.
        if (k == 6 || k == 15) {
            EXPECT_EQ(knob[k], k == 6 ? "Blend A" : "Blend B");
            EXPECT_EQ(ext[k - 1], k == 6 ? "Mix A" : "Mix B");
        } else {
            EXPECT_EQ(ext[k - 1], knob[k]);
        }
    }
    // Made from the knobs' list, which stays as it was.
    EXPECT_EQ(orvel::brovel::knobAssignList().size(), 29u);
    EXPECT_EQ(orvel::brovel::knobAssignList()[6], "Blend A");
}

TEST_F(BrovelListsTest, RoutingPicturesAtTheContentScaleOnTheFaceAndAtOneInThePopup) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    {
        SCOPED_TRACE("every picture at every scale, scaled to 170 points");
        // Covers the six modes at three scales, so the folder needs a readable picture for each of
        // the 18 combinations.
        for (int mode = 0; mode < orvel::brovel::kRoutingModeCount; ++mode) {
            EXPECT_EQ(orvel::brovel::routingPictureName(mode), "Brovel/" + kModes[static_cast<std::size_t>(mode)]);
            for (const double scale : {1.0, 2.0, 3.0}) {
                SCOPED_TRACE(testing::Message() << kModes[static_cast<std::size_t>(mode)] << " at " << scale);
                const auto picture = orvel::brovel::loadRoutingPicture(mode, scale);
                ASSERT_TRUE(picture->IsOk());
                // The width in pixels is 170 times the scale: 170, 340 and 510. The product is a
                // double, hence the cast before it is compared with an integer width.
                EXPECT_EQ(picture->GetWidth(), static_cast<int>(170 * scale));
            }
        }
    }

    // The folder override has to be set before this call, since the pictures are read while the
    // editor is being created.
    createAtScale(2);
    wxtyCustomChoice* config = editor->m_comp_config;
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetPopupMode(), 2);

    // The popup offers the pictures taken at 1: 170 pixels wide.
    wxMenu* menu = config->PreparePopupMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 6u);
    for (int mode = 0; mode < 6; ++mode) {
        SCOPED_TRACE(kModes[static_cast<std::size_t>(mode)]);
        // Menu ids count downwards from kFirstMenuId, so the entry for mode 5 has the id
        // kFirstMenuId - 5.
        const wxMenuItem* item = menu->FindItem(wxtyCustomChoice::kFirstMenuId - mode);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->GetBitmap().IsOk());
        EXPECT_EQ(item->GetBitmap().GetWidth(), 170);
    }

    // The face draws the pictures made for scale 2 (340 pixels wide): it
    // looks like a twin holding those and unlike one holding the 170-pixel
    // ones.
    wxtyCustomChoice* atTwo = twinOf(*config);
    wxtyCustomChoice* atOne = twinOf(*config);
    for (int mode = 0; mode < 6; ++mode) {
        const auto big = orvel::brovel::loadRoutingPicture(mode, 2.0);
        ASSERT_EQ(big->GetWidth(), 340);
        atTwo->AddItemBitmap(*big);
        atOne->AddItemBitmap(*orvel::brovel::loadRoutingPicture(mode, 1.0));
    }
    for (wxtyCustomChoice* twin : {atTwo, atOne}) {
        // Set after the pictures have been added, because popup mode 2 needs a picture list.
        twin->SetPopupMode(2);
    }
    for (int mode = 0; mode < 6; ++mode) {
        SCOPED_TRACE(kModes[static_cast<std::size_t>(mode)]);
        for (wxtyCustomChoice* choice : {config, atTwo, atOne}) {
            // All three get the same selection before anything is drawn; otherwise the faces would
            // differ by their entry and not by their picture.
            choice->SetSelection(mode);
        }
        const wxImage face = renderControl(*config);
        EXPECT_TRUE(sameImage(face, renderControl(*atTwo)));
        // The counterpart of the line above. If the drawing ignored the pictures, both twins would
        // match and the first check would prove nothing.
        EXPECT_FALSE(sameImage(face, renderControl(*atOne)));
    }
}

TEST_F(BrovelListsTest, AMissingPictureLeavesItsItemShowingItsText) {
    // Every picture but the series one.
    orvel::test::TempFolder folder;
    const std::filesystem::path source(ORVEL_SOURCE_RESOURCES);
    // Copies only the plain files, the ones for scale 1, from the source folder. Series is left
    // out, and no picture for a larger scale exists in this folder.
    for (const std::string& mode : kModes) {
        if (mode == "series") {
            continue;
        }
        std::filesystem::create_directories(folder.path() / "Brovel");
        std::filesystem::copy_file(source / "Brovel" / (mode + ".png"), folder.path() / "Brovel" / (mode + ".png"));
    }
    orvel::setResourceFolderOverride(folder.wxPath());
    // A failed load still returns an object that can be asked IsOk; this test dereferences the
    // result without a null check. The lines below cover the other ways to fail: no file for the
    // scale, and the modes -1 and 6, just outside the range 0 to 5.
    EXPECT_FALSE(orvel::brovel::loadRoutingPicture(1, 1.0)->IsOk());
    EXPECT_FALSE(orvel::brovel::loadRoutingPicture(0, 2.0)->IsOk());  // no "@2" file here
    EXPECT_FALSE(orvel::brovel::loadRoutingPicture(-1, 1.0)->IsOk());
    EXPECT_FALSE(orvel::brovel::loadRoutingPicture(6, 1.0)->IsOk());
    EXPECT_TRUE(orvel::brovel::routingPictureName(6).empty());

    // Scale 1, because the folder has files for that scale only. At 2 all six pictures would be
    // missing and the series item would not stand out.
    createAtScale(1);
    wxtyCustomChoice* config = editor->m_comp_config;
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->GetStrings().size(), 6u);

    // The pictures after the missing one stay with their own items.
    wxMenu* menu = config->PreparePopupMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 6u);
    for (int mode = 0; mode < 6; ++mode) {
        SCOPED_TRACE(kModes[static_cast<std::size_t>(mode)]);
        const wxMenuItem* item = menu->FindItem(wxtyCustomChoice::kFirstMenuId - mode);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabelText(), config->GetStrings()[static_cast<std::size_t>(mode)]);
        // Only item 1 may lack its picture. If a failed load were skipped instead of keeping its
        // place, the parallel picture would move up to item 1 and the last item would be left
        // without one.
        EXPECT_EQ(item->GetBitmap().IsOk(), mode != 1);
    }

    // The face of the series mode shows its text and no picture: like a
    // twin without pictures, unlike the choice with nothing selected.
    wxtyCustomChoice* plain = twinOf(*config);
    plain->AddItemBitmap(*orvel::brovel::loadRoutingPicture(0, 1.0));  // mode 2 wants a picture list
    plain->SetPopupMode(2);
    config->SetSelection(1);
    plain->SetSelection(1);
    const wxImage series = renderControl(*config);
    EXPECT_TRUE(sameImage(series, renderControl(*plain)));
    // Guards the comparison above: two faces that drew nothing at all would also be equal, so the
    // series face must differ from one with no selection.
    config->SetSelection(-1);
    EXPECT_FALSE(sameImage(series, renderControl(*config)));
}

TEST_F(BrovelListsTest, GraphsHoldIdentityCurvesAndBothMarkersBottomLeft) {
    construct(nullptr);
    // Output equals input at five points, 20 apart from -80 to 0, which draws as a straight
    // diagonal.
    const wxtyCustomGraph::Curve identity = {{-80, -80}, {-60, -60}, {-40, -40}, {-20, -20}, {0, 0}};
    for (wxtyCompressorGraph* graph : {editor->m_channel1_graph, editor->m_channel2_graph}) {
        ASSERT_NE(graph, nullptr);
        SCOPED_TRACE(graph->GetId());
        // Curve and marker 0 are compressor B's, 1 compressor A's.
        for (int curve = 0; curve < 2; ++curve) {
            // The curves are compared through the pointer that GetCurve returns, so the contents
            // are checked and not the address.
            EXPECT_EQ(*graph->GetCurve(curve), identity);
        }
        // An assert and not an expect, because the loop below dereferences points 0 and 1.
        ASSERT_EQ(graph->GetPointCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const wxtyGraphPoint* point = graph->GetPoint(i);
            EXPECT_EQ(point->xValue, -80);
            EXPECT_EQ(point->yValue, -80);
            // The expected pixel comes from the graph's own conversion and not from a fixed
            // number, so the check holds for any graph size. It shows that the stored pixel
            // position was brought in line with the value.
            EXPECT_EQ(point->pixelX, graph->ValueToX(-80));
            EXPECT_EQ(point->pixelY, graph->ValueToY(-80));
            EXPECT_FALSE(point->draggable);
        }
        EXPECT_TRUE(graph->IsCurveVisible(0));
        EXPECT_TRUE(graph->IsCurveVisible(1));
    }
}

// Checks the flag on the knobs and not their drawing. Each pair holds the same control of both
// compressors, so a knob left out when B's flags are set fails under its own id.
TEST_F(BrovelListsTest, CompressorBRangeKnobsDrawRedAndAKnobsBlue) {
    construct(nullptr);
    const std::vector<std::pair<wxtyRangeKnob*, wxtyRangeKnob*>> knobs = {
        {editor->m_comp_ratio_a, editor->m_comp_ratio_b},
        {editor->m_comp_threshold_a, editor->m_comp_threshold_b},
        {editor->m_comp_attack_a, editor->m_comp_attack_b},
        {editor->m_comp_release_a, editor->m_comp_release_b},
        {editor->m_comp_mix_a, editor->m_comp_mix_b},
        {editor->m_comp_output_gain_a, editor->m_comp_output_gain_b},
        {editor->m_comp_sc_hp_a, editor->m_comp_sc_hp_b},
        {editor->m_comp_sc_lp_a, editor->m_comp_sc_lp_b}};
    for (const auto& [a, b] : knobs) {
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(b->GetId());
        EXPECT_FALSE(a->m_alternateColours);
        EXPECT_TRUE(b->m_alternateColours);
    }
}

// Works by comparing drawings of one meter before and after a setter, since the setting itself
// cannot be read back.
TEST_F(BrovelListsTest, GainReductionHangsFromTheTopAndEveryMeterShowsItsValue) {
    construct(nullptr);
    // One meter with the direction it should have and a reading to draw. The reading must make the
    // two directions look different, or the checks that expect unequal drawings fail.
    struct MeterCase {
        wxtyCustomLevel* meter;
        bool inverted;
        double reading;
    };
    const std::vector<MeterCase> meters = {
        {editor->m_channel1_level_a, true, -15},    {editor->m_channel1_level_b, true, -15},
        {editor->m_channel2_level_a, true, -15},    {editor->m_channel2_level_b, true, -15},
        {editor->m_channel1_level_out, false, -20}, {editor->m_channel2_level_out, false, -20}};
    // The meters keep no readable flags: each drawing is compared with the
    // meter's own after the setter under test; the same setting draws the
    // same, the other one does not.
    for (const MeterCase& c : meters) {
        ASSERT_NE(c.meter, nullptr);
        SCOPED_TRACE(c.meter->GetId());
        // The reading is set before the first drawing, because the later ones are all compared
        // with that one and must show the same value.
        c.meter->SetValue(c.reading);
        const wxImage built = renderControl(*c.meter);

        // Setting the expected direction again must change nothing, and the opposite one must
        // change the drawing. The first shows that the meter was built that way, the second that
        // the drawing reveals it.
        c.meter->SetInverted(c.inverted);
        EXPECT_TRUE(sameImage(built, renderControl(*c.meter)));
        c.meter->SetInverted(!c.inverted);
        EXPECT_FALSE(sameImage(built, renderControl(*c.meter)));
        // Puts the direction back, so that the drawings below can differ from the first one only
        // by the shown value.
        c.meter->SetInverted(c.inverted);

        c.meter->SetShowValue(true);
        EXPECT_TRUE(sameImage(built, renderControl(*c.meter)));
        c.meter->SetShowValue(false);
        EXPECT_FALSE(sameImage(built, renderControl(*c.meter)));
    }
}

TEST_F(BrovelListsTest, StartValuesBeforeTheFirstRead) {
    construct(nullptr);
    for (wxtyCustomToggle* automatic : {editor->m_mug_enable_a, editor->m_mug_enable_b}) {
        ASSERT_NE(automatic, nullptr);
        // Filling the lists switches these on; the bare layout leaves them at 0, as the row for a
        // toggle in the layout table expects.
        EXPECT_TRUE(automatic->GetValue());
    }
    for (wxtyCustomSingleSlider* trim : {editor->m_mug_adjust_a, editor->m_mug_adjust_b}) {
        ASSERT_NE(trim, nullptr);
        // The layout leaves this slider at 127; filling the lists sets 113.
        EXPECT_EQ(trim->GetValue(), 113);
    }
    for (wxtyCustomSpin* reference : {editor->m_mug_ref_a, editor->m_mug_ref_b}) {
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->GetValue(), -30);
    }
    // Only the last EQ band has the wide thumb.
    const std::vector<wxtyCustomSingleSlider*> bands = {editor->m_eq1, editor->m_eq2, editor->m_eq3, editor->m_eq4,
                                                        editor->m_eq5, editor->m_eq6, editor->m_eq7, editor->m_eq8};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        ASSERT_NE(bands[i], nullptr);
        // The index starts at 0, so 7 is the eighth band, m_eq8. The message adds 1 to match the
        // member names.
        EXPECT_EQ(bands[i]->GetThumbStyle(), i == 7 ? 1 : 0) << "band " << i + 1;
    }
    // The look-ahead shows milliseconds with two decimals.
    for (wxtyCustomSpin* delay : {editor->m_la_delay_a, editor->m_la_delay_b}) {
        ASSERT_NE(delay, nullptr);
        // The spin still stands on its maximum of 2 here, which shows that whole numbers are
        // padded to two decimals. The value set next, 0.25, is the lower end of the range.
        EXPECT_EQ(delay->GetDisplayText(), "2.00 ms");
        delay->SetValue(0.25);
        EXPECT_EQ(delay->GetDisplayText(), "0.25 ms");
    }
}

TEST_F(BrovelListsTest, FillingSendsNothingAndPassesOverMissingControls) {
    {
        SCOPED_TRACE("construction against an emulated 252, pictures found");
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        // Declared inside the block and before the editor is built, so the device is still there
        // when closeEditor destroys the editor at the end of the block.
        Emulated252 pedal;
        construct(&pedal.device());
        // Lets events that construction has queued run, so a write caused by a late event is seen
        // too.
        wxTheApp->ProcessIdle();
        // Filling again over built controls raises nothing either.
        orvel::brovel::fillBrovelChoices(*editor, 1.0);
        wxTheApp->ProcessIdle();
        // Sends may still be under way when the calls above return. Waiting first keeps the check
        // below from passing only because it looked too early.
        editor->WaitForSends();
        EXPECT_TRUE(writesNothing(pedal.sent()));
        // The record must still be all zeros: the start values belong to the controls alone and
        // are not written back into the stored data.
        EXPECT_EQ(record(), std::vector<std::uint8_t>(orvel::test::kBrovelRecordSize, 0));
        EXPECT_FALSE(editor->IsPresetEdited());
        closeEditor();
    }
    {
        SCOPED_TRACE("controls not built");
        // Nothing is assigned to the members, so they keep the null they start with. Filling must
        // test each pointer before it uses it, since no windows exist behind them.
        orvel::brovel::BrovelControls none;
        orvel::brovel::fillBrovelChoices(none, 2.0);  // nothing to fill, nothing touched
        EXPECT_EQ(none.m_comp_config, nullptr);
    }
}

}  // namespace
