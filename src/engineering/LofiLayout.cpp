// The three Lo-Fi group boxes: "Lo-Fi Controls - Duck and Swell", "Lo-Fi
// Controls Destructive" and "Lo-Fi Controls - Vocal Formant". Every knob of
// the three is the same light cyan; every knob caption is centred and wrapped
// at 60 unless noted.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// The three builder functions get this colour through lofiBlock, so a change here recolours every
// knob of the three boxes. A wxColour is constructed at program start, unlike the constexpr lists
// below, so the builders must not be called from another file's static initialiser, which could
// run before this one.
const wxColour kLofi(145, 255, 255);

// The position in the list is the selection the choice reports: Swell is 0 and Duck is 1.
// Reordering the entries changes the number that a reader of the selection gets.
constexpr const char* kEnvelopeModeList[] = {"Swell", "Duck"};
// Here too the position is the selection: Off is 0, 8-bit is 1, down to 4-bit at 5, then Sticky
// Bit 1 to 4 at 6 to 9. The bit counts fall while the position rises, so a position must not be
// read as a bit count.
constexpr const char* kQuantizerList[] = {"Off",   "8-bit",        "7-bit",        "6-bit",        "5-bit",
                                          "4-bit", "Sticky Bit 1", "Sticky Bit 2", "Sticky Bit 3", "Sticky Bit 4"};

// Fixes the shared colour and supplies the usual wrap. A null `initial` gives the knob block no
// starting text, and a caller that needs another caption wrap passes it last, as the two noise
// knobs do with 0.
Node lofiBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
               int wrap = 60) {
    return knobBlock(
        {.id = id, .name = name, .caption = text, .initial = initial, .colour = kLofi, .member = member, .wrap = wrap});
}

// Used once in the Duck and Swell box, before Swell Wet Depth, and once in the Destructive box,
// before the noise column; both gaps change together here.
Node gapSpacer() { return spacer(5, 5, kCentreV, 5); }

// Packs the choice and the gate spin into a single entry of the box's list, each after its own
// caption. The spin covers 0 to 1 in steps of 0.01. Its start is given twice, as the text "0.0"
// and as the number 0, so a new start has to change both.
Node envelopeColumn() {
    return column(wxALL, 0,
                  {
                      caption({.text = "Envelope Mode", .flags = kCentreH, .border = 5}),
                      choice({.id = 26305,
                              .name = "m_env_mode",
                              .entries = kEnvelopeModeList,
                              .initial = "Swell",
                              .member = &P::m_env_mode,
                              .flags = kCentreH,
                              .border = 5}),
                      caption({.text = "Swell Gate", .flags = kCentreH, .border = 5}),
                      spin({.id = 26530,
                            .name = "m_env_gate",
                            .initial = "0.0",
                            .minimum = 0,
                            .maximum = 1,
                            .value = 0,
                            .increment = 0.01,
                            .width = 70,
                            .member = &P::m_env_gate,
                            .flags = kCentreH,
                            .border = 5}),
                  });
}

// The spin is placed with the quantizer but belongs to the drive: its value is the compensation,
// whose index sendDrive also writes after the drive gain. Moving the drive knob and moving this
// spin therefore reach the same index.
Node quantizerColumn() {
    return column(kCentreV, 0,
                  {
                      caption({.text = "Quantizer", .flags = kCentreH, .border = 5}),
                      choice({.id = 26150,
                              .name = "m_quantizer",
                              .entries = kQuantizerList,
                              .initial = "Off",
                              .member = &P::m_quantizer,
                              .flags = kCentreH,
                              .border = 5}),
                      // The compensation's own spin: no caption, straight
                      // under the quantizer.
                      spin({.id = 26553,
                            .name = "m_drive_comp",
                            .initial = "0.0",
                            .minimum = 0,
                            .maximum = 1,
                            .value = 0,
                            .increment = 0.01,
                            .width = 70,
                            .member = &P::m_drive_comp,
                            .flags = kCentreH,
                            .border = 5}),
                  });
}

// The two noise knobs share a row and the sine check box follows that row in the column. Both
// knobs pass a wrap of 0 in place of lofiBlock's default.
Node noiseColumn() {
    return column(kCentreV, 0,
                  {
                      row(kCentreH, 0,
                          {
                              lofiBlock(26543, "m_lofi_mod_noise", "LFO Noise Depth", nullptr, &P::m_lofi_mod_noise, 0),
                              lofiBlock(26544, "m_lofi_mod_noise_filter", "LFO Noise Filtering", nullptr,
                                        &P::m_lofi_mod_noise_filter, 0),
                          }),
                      check({.id = 26545,
                             .label = "Include Sine Wave in Modulation",
                             .name = "m_lofi_mod_sine",
                             .member = &P::m_lofi_mod_sine,
                             .flags = kCentreH,
                             .border = 5}),
                  });
}

// One formant filter's controls.
struct FormantFilter {
    // lofiFormantControls fills this struct by position, so the field order here is the argument
    // order there. Adding or moving a field means changing all three entries. The compiler catches
    // only some mistakes: the Q and boost groups have the same types (id, name, spin member), so
    // swapping them still builds and ties the wrong control to the wrong range.
    const char* title;
    int typeId;
    const char* typeName;
    Member<wxtyChoice> type;
    int freqId;
    const char* freqName;
    // The start frequency as a number; freqText is the same value as text, and both go to one
    // spin. Keep them equal and inside the 100 to 10000 that formantFilter sets for every filter,
    // as 700, 1220 and 2600 are.
    double freq;
    const char* freqText;
    Member<wxtySpinCtrlDouble> freqMember;
    int qId;
    const char* qName;
    Member<wxtySpinCtrlDouble> q;
    int boostId;
    const char* boostName;
    Member<wxtySpinCtrlDouble> boost;
    int levelId;
    // The window name, followed by levelText, the caption. Both are plain strings next to each
    // other, so swapping them in an entry still compiles.
    const char* levelName;
    const char* levelText;
    Member<wxtyColorKnob> level;
};

// The filter's column (title, type, three spin lines) and its level knob.
Node formantFilter(const FormantFilter& f) {
    // Joins the column and the level knob into one Node, so the caller lists a filter as one entry
    // of its row. The ranges written here hold for filters A, B and C alike; only ids, names,
    // members, captions and the start frequency come from `f`. `f` is a temporary of the caller,
    // but its strings are literals and outlive it.
    return items({
        column(wxALL, 0,
               {
                   caption({.text = f.title, .flags = kCentreH, .border = 2}),
                   choice({.id = f.typeId,
                           .name = f.typeName,
                           .entries = kFilterTypeList,
                           .initial = "Band Pass",
                           .member = f.type,
                           .flags = kCentreH,
                           .border = 0}),
                   filterLine("Frequency", {.id = f.freqId,
                                            .name = f.freqName,
                                            .initial = f.freqText,
                                            .minimum = 100,
                                            .maximum = 10000,
                                            .value = f.freq,
                                            .increment = 1,
                                            .width = 70,
                                            .member = f.freqMember,
                                            .flags = kCentreV}),
                   filterLine("Q/Slope", {.id = f.qId,
                                          .name = f.qName,
                                          .initial = "1",
                                          .minimum = 1,
                                          .maximum = 20,
                                          .value = 1,
                                          .increment = 1,
                                          .width = 70,
                                          .member = f.q,
                                          .flags = kCentreV}),
                   filterLine("Boost", {.id = f.boostId,
                                        .name = f.boostName,
                                        .initial = "0",
                                        .minimum = -12,
                                        .maximum = 12,
                                        .value = 0,
                                        .increment = 1,
                                        .width = 70,
                                        .member = f.boost,
                                        .flags = kCentreV}),
               }),
        lofiBlock(f.levelId, f.levelName, f.levelText, nullptr, f.level),
    });
}

}  // namespace

// Returns the entries as a flat list, where the other two boxes return a single row. Some captions
// differ from the member names: m_env_attack is shown as Swell Time and m_swell_speed as Swell Mod
// Rate, so search by id or window name, not by the text on screen.
std::vector<Node> lofiDuckSwellControls() {
    return {
        lofiBlock(26104, "m_pd_tap1", "Pre-Delay Tap 1 Time", "255", &P::m_pd_tap1),
        lofiBlock(26105, "m_pd_tap2", "Pre-Delay Tap 2 Time", "127", &P::m_pd_tap2),
        lofiBlock(26199, "m_pd_tap2_depth", "Pre-Delay Tap 2 Mod", "0", &P::m_pd_tap2_depth),
        lofiBlock(26106, "m_pd_crossfade", "Pre-Delay Tap Crossfade", "0", &P::m_pd_crossfade),
        envelopeColumn(),
        lofiBlock(26144, "m_env_gain", "Envelope Gain", "255", &P::m_env_gain),
        lofiBlock(26145, "m_env_attack", "Swell Time", "255", &P::m_env_attack),
        gapSpacer(),
        lofiBlock(26146, "m_swell_wet", "Swell Wet Depth", nullptr, &P::m_swell_wet),
        lofiBlock(26147, "m_swell_send", "Swell Send Depth", nullptr, &P::m_swell_send),
        lofiBlock(26148, "m_swell_mod", "Swell Mod Depth", nullptr, &P::m_swell_mod),
        lofiBlock(26149, "m_swell_speed", "Swell Mod Rate", nullptr, &P::m_swell_speed),
        lofiBlock(26529, "m_swell_dry", "Swell Dry", nullptr, &P::m_swell_dry),
    };
}

std::vector<Node> lofiDestructiveControls() {
    return {
        row(kCentreV, 5,
            {
                quantizerColumn(),
                lofiBlock(26151, "m_srr", "Sample Rate", nullptr, &P::m_srr),
                lofiBlock(26152, "m_drive", "Drive w/Comp", nullptr, &P::m_drive),
                lofiBlock(26153, "m_symmetry", "Symmetry", nullptr, &P::m_symmetry),
                lofiBlock(26157, "m_clean_mix", "Clean Mix", nullptr, &P::m_clean_mix),
                lofiBlock(26158, "m_lofi_high_cut", "High Cut", nullptr, &P::m_lofi_high_cut),
                lofiBlock(26159, "m_lofi_low_cut", "Low Cut", nullptr, &P::m_lofi_low_cut),
                gapSpacer(),
                noiseColumn(),
            }),
    };
}

// Type, frequency, Q and boost take four ids in a row per filter (A 26160 to 26163, B 26164 to
// 26167, C 26168 to 26171). The three level knobs follow as 26172 to 26174 and the clean mix is
// 26175, so the block has no free id inside it.
std::vector<Node> lofiFormantControls() {
    return {
        row(kCentreV, 5,
            {
                formantFilter({"Filter A", 26160, "m_formant_a_type", &P::m_formant_a_type, 26161, "m_formant_a_freq",
                               700, "700", &P::m_formant_a_freq, 26162, "m_formant_a_q", &P::m_formant_a_q, 26163,
                               "m_formant_a_boost", &P::m_formant_a_boost, 26172, "m_formant_a_level", "Filter A Level",
                               &P::m_formant_a_level}),
                formantFilter({"Filter B", 26164, "m_formant_b_type", &P::m_formant_b_type, 26165, "m_formant_b_freq",
                               1220, "1220", &P::m_formant_b_freq, 26166, "m_formant_b_q", &P::m_formant_b_q, 26167,
                               "m_formant_b_boost", &P::m_formant_b_boost, 26173, "m_formant_b_level", "Filter B Level",
                               &P::m_formant_b_level}),
                formantFilter({"Filter C", 26168, "m_formant_c_type", &P::m_formant_c_type, 26169, "m_formant_c_freq",
                               2600, "2600", &P::m_formant_c_freq, 26170, "m_formant_c_q", &P::m_formant_c_q, 26171,
                               "m_formant_c_boost", &P::m_formant_c_boost, 26174, "m_formant_c_level", "Filter C Level",
                               &P::m_formant_c_level}),
                lofiBlock(26175, "m_formant_clean", "Clean Mix", nullptr, &P::m_formant_clean),
            }),
    };
}

}  // namespace orvel::engineering::layout
