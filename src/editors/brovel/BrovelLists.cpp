/*
 * Turns constant text tables into choice lists and gives freshly built controls their start state.
 * fillBrovelChoices drives the work and has to run after buildBrovelLayout, because it skips null
 * controls and would otherwise leave the page unfilled. It takes its texts from the list
 * functions, which convert each table once and hand out the same array afterwards. The external
 * target list is derived from the knob list, so a change to the knob texts or their order reaches
 * both. The routing pictures are tied to the routing modes purely by position.
 */
#include "editors/brovel/BrovelLists.h"

#include "editors/brovel/BrovelLayout.h"
#include "ui/ResourceImages.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <wx/log.h>

#include <array>
#include <initializer_list>
#include <span>

namespace orvel::brovel {

namespace {

// The span views the table without copying it; the strings are decoded as UTF-8 into an array of
// their own, in table order, so positions in the table become selection indexes.
wxArrayString arrayOf(std::span<const char* const> items) {
    wxArrayString list;
    list.reserve(items.size());
    for (const char* item : items) {
        list.Add(wxString::FromUTF8(item));
    }
    return list;
}

// ---- The lists as data ------------------------------------------------------

const auto KneeWidthList = {"OFF", "3dB", "6dB", "9dB", "12dB", "15dB", "18dB", "21dB", "24dB", "27dB", "30dB"};
// The braces deduce an initializer_list whose backing array lives as long as this namespace-scope
// constant, which is why arrayOf can view it later.
const auto EqLocationList = {"Pre", "Post", "Post w/ Dynamic"};
// Keep the order and the count in step with kRoutingPictureNames: entry 3, the band split, goes
// with "Brovel/split".
const auto RoutingModeList = {"Single Mode (A)",       "Series Mode (A->B)", "Parallel Mode (A||B)",
                              "Band Split ([A]||[B])", "Dual Mode",          "Single Mode Ext. Side Chain"};
// The position carries the meaning, not the number in the text: "333 Hz" is index 7. Inserting an
// entry would shift the meaning of those after it.
const auto BandSplitList = {"62 Hz",   "83 Hz",   "104 Hz",  "125 Hz",  "157 Hz", "198 Hz",  "250 Hz",
                            "333 Hz",  "416 Hz",  "500 Hz",  "667 Hz",  "833 Hz", "1000 Hz", "1333 Hz",
                            "1667 Hz", "2000 Hz", "2667 Hz", "3333 Hz", "4000 Hz"};
const auto IoRoutingList = {"Auto-Detect", "Mono In, Stereo Out", "Stereo In, Stereo Out"};
// Entries 1 to 9 belong to compressor A and 10 to 18 repeat them in the same order for B, so B's
// entry is A's plus 9: "Attack A" is 3, "Attack B" is 12. The "Default" and "Blend" texts are also
// looked up by makeExtTargetList and must match its constants exactly.
const auto KnobAssignList = {"Default",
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
const auto ExtSourceList = {"OFF", "Control Input X - Expression", "Control Input Y - Expression",
                            "Remote Expression (Hub/MIDI)"};
const auto CompressorTypeList = {
    "Peak",      "RMS",     "Optical Rack (Peak)", "Optical Rack (RMS)", "Optical Pedal", "FET Rack",
    "FET Pedal", "Vari-Mu", "Fast Limit",          "Soft Limit",         "Squeeze",       "Squish",
    "Dual A",    "Dual B",  "VCA Fast Release",    "VCA Slow Release",   "Expander/Gate"};

// The external rows name the same targets as the knobs without "Default"
// (external target k is knob target k + 1) and call the compressors' blend
// their mix.
constexpr const char* kKnobDefault = "Default";
// One replacement: the text to find in the knob list and the text the external rows show in its
// place.
struct Renamed {
    const char* knob;
    const char* external;
};
constexpr std::array<Renamed, 2> kExternalNames = {{{"Blend A", "Mix A"}, {"Blend B", "Mix B"}}};

// Works on a copy, so the knob list keeps its own texts. Removing "Default" moves the others down
// by one: "Blend A" goes from 6 to 5 and is then renamed "Mix A" in place, while "Blend B" goes
// from 15 to 14.
wxArrayString makeExtTargetList() {
    wxArrayString list = knobAssignList();
    list.Remove(kKnobDefault);
    for (const Renamed& name : kExternalNames) {
        const int at = list.Index(name.knob);
        // A text that is not found is passed over, leaving the list's length and order as they
        // are.
        if (at != wxNOT_FOUND) {
            list[static_cast<size_t>(at)] = name.external;
        }
    }
    return list;
}

// Indexed by routing mode. Too many names would not compile, but too few would leave null pointers
// at the end.
constexpr std::array<const char*, kRoutingModeCount> kRoutingPictureNames = {
    "Brovel/single", "Brovel/series", "Brovel/parallel", "Brovel/split", "Brovel/dual", "Brovel/extsc"};

constexpr int kFirstSelection = 0;
constexpr int kToneAfterTheCompressors = 1;  // "Post"
// A marker for fill only; it is never handed to SetSelection.
constexpr int kNoSelection = -1;
constexpr double kFacePicturesAtOne = 1.0;
constexpr int kPicturesWithText = 2;  // popup mode: items listed with their pictures

// The identity transfer curve every graph shows before the first read, and
// where its handle point waits.
constexpr std::array<double, 5> kIdentityLevels = {-80, -60, -40, -20, 0};
// Equal to the lowest identity level, so the handle waits at the lower end of the line.
constexpr double kHandleStart = -80;
constexpr int kCurveB = 0;
constexpr int kCurveA = 1;

constexpr int kMakeupTrimStart = 113;
// Lies within the range the spins offer, kMakeupReferenceLowDb (-36) to kMakeupReferenceTopDb
// (-6).
constexpr double kMakeupReferenceStart = -30;
constexpr int kWideBandThumb = 1;  // the last EQ band's slider is wider

// The list on the choice, then its first selection (none: left without); a
// choice not built is passed over.
void fill(wxtyCustomChoice* choice, const wxArrayString& list, int selection) {
    if (choice == nullptr) {
        return;
    }
    // The items go in first because the selection is an index into them.
    choice->Set(list);
    if (selection != kNoSelection) {
        choice->SetSelection(selection);
    }
}

// Gives several choices the same list and start index; null entries are handled by the
// single-choice overload.
void fill(std::initializer_list<wxtyCustomChoice*> choices, const wxArrayString& list, int selection) {
    for (wxtyCustomChoice* choice : choices) {
        fill(choice, list, selection);
    }
}

// One picture per mode into the face's list (`popup` false) or the popup's.
// A picture that cannot be read still takes its place, empty, so the pictures
// after it stay with their items; the item then shows its text alone.
void addRoutingPictures(wxtyCustomChoice& choice, double scale, bool popup) {
    for (int mode = 0; mode < kRoutingModeCount; ++mode) {
        const std::unique_ptr<wxImage> picture = loadRoutingPicture(mode, scale);
        if (picture->IsOk()) {
            popup ? choice.AddItemBitmap2(*picture) : choice.AddItemBitmap(*picture);
            continue;
        }
        // No PNG data decodes to an empty slot; the decoder's complaint is
        // not the user's business.
        wxLogNull quiet;
        // The log silencer lasts until the end of this pass of the loop, so it covers this call
        // but not the load above.
        popup ? choice.AddItemBitmap2FromPng(nullptr, 0) : choice.AddItemBitmapFromPng(nullptr, 0);
    }
}

// Draws output equal to input on both curves and adds one handle per curve. The curve points are
// cleared first, but nothing here removes earlier handles, so this is meant to run once per graph.
// The graph must already have curves 0 and 1.
void setIdentityCurves(wxtyCompressorGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    for (const int curve : {kCurveB, kCurveA}) {
        // This points at the graph's own curve: the points are edited in place and never handed
        // back, hence the Refresh at the end.
        wxtyCustomGraph::Curve* points = graph->GetCurve(curve);
        points->clear();
        for (const double level : kIdentityLevels) {
            points->emplace_back(level, level);
        }
        // A marker only: it follows the curves, the user does not drag it.
        wxtyGraphPoint handle;
        handle.xValue = kHandleStart;
        handle.yValue = kHandleStart;
        // The plot rectangle is read at the time of this call.
        handle.bounds = graph->GetPlotRect();
        graph->AddPoint(handle);
    }
    graph->Refresh();
}

// The colour switch is a plain field, so setting it repaints nothing by itself; each knob needs
// the Refresh.
void drawRed(std::initializer_list<wxtyRangeKnob*> knobs) {
    for (wxtyRangeKnob* knob : knobs) {
        if (knob != nullptr) {
            knob->m_alternateColours = true;
            knob->Refresh();
        }
    }
}

void invert(std::initializer_list<wxtyCustomLevel*> meters) {
    for (wxtyCustomLevel* meter : meters) {
        if (meter != nullptr) {
            meter->SetInverted(true);
        }
    }
}

void showValues(std::initializer_list<wxtyCustomLevel*> meters) {
    for (wxtyCustomLevel* meter : meters) {
        if (meter != nullptr) {
            meter->SetShowValue(true);
        }
    }
}

// Control is deduced from the whole list, so the controls of one call must share a type. The
// value's type follows the argument: bool for toggles, int for sliders, double for spins.
template <typename Control, typename Value>
void setValue(std::initializer_list<Control*> controls, Value value) {
    for (Control* control : controls) {
        if (control != nullptr) {
            control->SetValue(value);
        }
    }
}

}  // namespace

// Like the list functions below, this converts its table on the first call and returns the same
// array from then on, so callers may keep the reference.
const wxArrayString& kneeWidthList() {
    static const wxArrayString list = arrayOf(KneeWidthList);
    return list;
}
const wxArrayString& eqLocationList() {
    static const wxArrayString list = arrayOf(EqLocationList);
    return list;
}
const wxArrayString& routingModeList() {
    static const wxArrayString list = arrayOf(RoutingModeList);
    return list;
}
const wxArrayString& bandSplitList() {
    static const wxArrayString list = arrayOf(BandSplitList);
    return list;
}
const wxArrayString& ioRoutingList() {
    static const wxArrayString list = arrayOf(IoRoutingList);
    return list;
}
const wxArrayString& knobAssignList() {
    static const wxArrayString list = arrayOf(KnobAssignList);
    return list;
}
const wxArrayString& extSourceList() {
    static const wxArrayString list = arrayOf(ExtSourceList);
    return list;
}
// The first call also builds the knob list if nothing has asked for it yet, so the two need no set
// order.
const wxArrayString& extTargetList() {
    static const wxArrayString list = makeExtTargetList();
    return list;
}
const wxArrayString& compressorTypeList() {
    static const wxArrayString list = arrayOf(CompressorTypeList);
    return list;
}

wxString routingPictureName(int mode) {
    // Checked before the cast below, which would turn a negative mode into a huge index. Mode 5
    // gives "Brovel/extsc", mode 6 an empty name.
    if (mode < 0 || mode >= kRoutingModeCount) {
        return {};
    }
    return kRoutingPictureNames[static_cast<std::size_t>(mode)];
}

std::unique_ptr<wxImage> loadRoutingPicture(int mode, double scale) {
    const wxString name = routingPictureName(mode);
    if (name.empty()) {
        return std::make_unique<wxImage>();
    }
    // The loaded image stays owned here and is released on return; the caller gets the scaled one.
    // At scale 2 the target width is 170 x 2 = 340 pixels.
    const std::unique_ptr<wxImage> loaded = loadResourceImage(name, "png", 0, scale);
    return scaleImageToWidth(kRoutingPictureWidth, loaded.get(), scale);
}

// Each choice gets its list before its selection, label or pictures.
void fillBrovelChoices(BrovelControls& c, double contentScale) {
    fill({c.m_comp_knee_width_a, c.m_comp_knee_width_b}, kneeWidthList(), kFirstSelection);
    fill(c.m_geq_location, eqLocationList(), kFirstSelection);
    // Same list as the graphic EQ, but starting at index 1 instead of "Pre".
    fill(c.m_tone_location, eqLocationList(), kToneAfterTheCompressors);

    // addRoutingPictures takes a reference, so the null check has to be made here.
    if (c.m_comp_config != nullptr) {
        fill(c.m_comp_config, routingModeList(), kFirstSelection);
        // The face draws at the screen's density; the popup menu's pictures
        // are taken at 1.
        addRoutingPictures(*c.m_comp_config, contentScale, false);
        addRoutingPictures(*c.m_comp_config, kFacePicturesAtOne, true);
        c.m_comp_config->SetPopupMode(kPicturesWithText);
    }
    fill(c.m_band_split, bandSplitList(), kFirstSelection);

    setIdentityCurves(c.m_channel1_graph);
    setIdentityCurves(c.m_channel2_graph);
    // Compressor B draws its ranges in red, A keeps the blue.
    drawRed({c.m_comp_ratio_b, c.m_comp_threshold_b, c.m_comp_attack_b, c.m_comp_release_b, c.m_comp_mix_b,
             c.m_comp_output_gain_b, c.m_comp_sc_hp_b, c.m_comp_sc_lp_b});
    // Gain reduction hangs from the top.
    invert({c.m_channel1_level_a, c.m_channel1_level_b, c.m_channel2_level_a, c.m_channel2_level_b});

    // Left without a selection until the first read picks the record's.
    fill(c.m_routing_option, ioRoutingList(), kNoSelection);
    // The list order is the knob numbering, though the layout creates these choices in the order
    // 1, 5, 2, 6 and so on; with one shared list the order has no effect.
    fill({c.m_knob1_assign, c.m_knob2_assign, c.m_knob3_assign, c.m_knob4_assign, c.m_knob5_assign, c.m_knob6_assign,
          c.m_knob7_assign, c.m_knob8_assign},
         knobAssignList(), kNoSelection);
    fill({c.m_ext_source_1, c.m_ext_source_2, c.m_ext_source_3}, extSourceList(), kNoSelection);
    fill({c.m_ext_option_1, c.m_ext_option_2, c.m_ext_option_3}, extTargetList(), kNoSelection);

    // The look-ahead time in milliseconds with two decimals.
    for (wxtyCustomSpin* spin : {c.m_la_delay_a, c.m_la_delay_b}) {
        if (spin != nullptr) {
            // A printf-style format: 1.5 shows as "1.50".
            spin->SetValueFormat("%.2f");
        }
    }

    fill({c.m_comp_type_a, c.m_comp_type_b}, compressorTypeList(), kNoSelection);
    for (wxtyCustomChoice* type : {c.m_comp_type_a, c.m_comp_type_b}) {
        if (type != nullptr) {
            // With no entry selected, the choice needs a text of its own to show in place of the
            // layout's kChoiceLabel.
            type->SetLabel(kCustomTypeLabel);
        }
    }

    // What the panel shows until the first read.
    setValue({c.m_mug_enable_a, c.m_mug_enable_b}, true);
    setValue({c.m_mug_adjust_a, c.m_mug_adjust_b}, kMakeupTrimStart);
    setValue({c.m_mug_ref_a, c.m_mug_ref_b}, kMakeupReferenceStart);
    // All six meters show their value, including the two output meters that were left out of the
    // inversion above.
    showValues({c.m_channel1_level_a, c.m_channel1_level_b, c.m_channel1_level_out, c.m_channel2_level_a,
                c.m_channel2_level_b, c.m_channel2_level_out});
    if (c.m_eq8 != nullptr) {
        c.m_eq8->SetThumbStyle(kWideBandThumb);
    }
}

}  // namespace orvel::brovel
