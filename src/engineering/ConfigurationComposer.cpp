#include "engineering/ConfigurationComposer.h"

#include "formats/XmlValueHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace orvel::engineering {
namespace {

// Where an engine line takes its value from.
struct Source {
    enum class Kind : std::uint8_t {
        none,       // no line at all
        constant,   // the number itself
        knob,       // the knob's value, truncated toward zero
        fromTop,    // 254 minus the knob's value, truncated toward zero
        selection,  // the choice's selection, its low 8 bits
    };
    Kind kind = Kind::none;
    const char* name = nullptr;
    int constant = 0;
};

constexpr Source knob(const char* name) { return {Source::Kind::knob, name, 0}; }
constexpr Source fromTop(const char* name) { return {Source::Kind::fromTop, name, 0}; }
constexpr Source selection(const char* name) { return {Source::Kind::selection, name, 0}; }
constexpr Source fixedNumber(int n) { return {Source::Kind::constant, nullptr, n}; }
constexpr Source noLine() { return {}; }
// The engine's "not used" value.
constexpr Source unused = fixedNumber(255);

// The engine lines an algorithm group gives a value, in the order they are
// written between "Engine" and "SoftControl".
constexpr std::array<const char*, 17> kGroupKeys = {
    "Time",         "Mix",          "PreDelay",     "Treble",           "Output",           "Bass",
    "Diffusion",    "ModDepth",     "ModRate",      "PreDelayFeedback", "PreDelayModDepth", "Options",
    "CustomParam1", "CustomParam2", "CustomParam3", "CustomParam4",     "CustomParam5"};

// What one algorithm's text reads from its group.
struct GroupText {
    const char* dryPath = nullptr;    // check box; the path is on while it is clear
    const char* timeShape = nullptr;  // choice of the time knob's curve
    std::array<Source, kGroupKeys.size()> values{};
};

// The algorithms of "Common Controls" (Orsolo to Echo) share every line but
// the bass and the custom parameters.
constexpr GroupText commonText(Source bass, Source p1, Source p2, Source p3, Source p4, Source p5) {
    return {"m_kill_dry",
            "m_dlpt_time_warp",
            {knob("m_time"), knob("m_mix"), knob("m_pre_delay"), fromTop("m_hf_damping"), knob("m_output"), bass,
             knob("m_diffusion"), knob("m_reverb_mod"), knob("m_mod_rate"), knob("m_pd_feedback"), knob("m_pd_mod"),
             selection("m_sub_type"), p1, p2, p3, p4, p5}};
}

// Yelvin and Outboard Spring read the same controls; the outboard spring has
// no loop treble and bass of its own, so it writes neither line.
constexpr GroupText springText(Source treble, Source bass) {
    return {"m_spring_kill_dry",
            "m_spring_time_warp",
            {knob("m_spring_time"), knob("m_spring_mix"), knob("m_spring_master_pd"), treble, knob("m_spring_output"),
             bass, knob("m_spring_diffusion"), knob("m_spring_ap_master_mod"), unused, knob("m_spring_pd_feedback"),
             knob("m_spring_pd_mod_master"), fixedNumber(0), knob("m_spring_trem_depth"), knob("m_spring_trem_rate"),
             fixedNumber(0), fixedNumber(0), knob("m_spring_trem_lr_offset")}};
}

constexpr GroupText kEchoText =
    commonText(fromTop("m_lf_damping"), unused, unused, knob("m_early_level"), knob("m_reverb_level"), unused);

// One row per algorithm number.
constexpr std::array<GroupText, 13> kTexts = {
    // 0 Orsolo
    kEchoText,
    // 1 Lo-Fi
    commonText(knob("m_bass_shelf_level"), knob("m_drive"), unused, knob("m_srr"), knob("m_clean_mix"),
               knob("m_lofi_high_cut")),
    // 2 Pitch Single
    commonText(fromTop("m_lf_damping"), knob("m_ps_pd_cf"), knob("m_ps_mod"), unused, unused, unused),
    // 3 Pitch Double
    commonText(fromTop("m_lf_damping"), knob("m_pitch_double_ps_crossfade"), knob("m_pitch_double_ps_mod"), unused,
               unused, unused),
    // 4 Tremolo
    commonText(knob("m_bass_shelf_level"), knob("m_trem_depth"), knob("m_trem_rate"), unused, unused,
               knob("m_trem_lr_offset")),
    // 5 Echo
    kEchoText,
    // 6 Yelvin
    springText(knob("m_spring_loop_treble_freq"), fromTop("m_spring_loop_bass_freq")),
    // 7 Reverse
    {"m_reverse_kill_dry",
     "m_reverse_time_warp",
     {knob("m_reverse_time"), knob("m_reverse_mix"), unused, unused, knob("m_reverse_output"), unused,
      knob("m_reverse_diffusion"), knob("m_reverse_ap_mod_depth"), unused, knob("m_reverse_pd_feedback"),
      knob("m_reverse_pd_mod_depth"), fixedNumber(0), fixedNumber(0), fixedNumber(0), unused, unused, unused}},
    // 8 Hall L
    {"m_hall_kill_dry",
     "m_hall_time_warp",
     {knob("m_hall_time"), knob("m_hall_mix"), knob("m_hall_pd_master"), knob("m_hall_loop_lp"), knob("m_hall_output"),
      knob("m_hall_loop_bass_level"), knob("m_hall_diffusion"), knob("m_hall_delay_depth_scale"),
      knob("m_hall_lfo_rate_left"), knob("m_hall_pd_feedback"), knob("m_hall_pd_mod_depth"), fixedNumber(0),
      knob("m_hall_ap_depth_scale"), unused, unused, unused, unused}},
    // 9 Laser
    {"m_laser_kill_dry",
     "m_laser_time_warp",
     {knob("m_laser_time"), knob("m_laser_mix"), knob("m_laser_base_master"), knob("m_laser_wet_treble_level"),
      knob("m_laser_output"), knob("m_laser_wet_bass_level"), unused, knob("m_laser_delay_depth"), unused,
      knob("m_laser_pd_feedback"), knob("m_laser_pd_depth"), fixedNumber(0), knob("m_laser_offset_master"),
      knob("m_laser_pd_master"), unused, unused, unused}},
    // 10 Plate
    {"m_plate_kill_dry",
     "m_plate_time_warp",
     {knob("m_plate_time"), knob("m_plate_mix"), knob("m_plate_pd_master"), knob("m_plate_loop_lp"),
      knob("m_plate_output"), knob("m_plate_loop_bass_level"), knob("m_plate_diffusion"), knob("m_plate_ap_mod_depth"),
      knob("m_plate_ap_mod_rate"), knob("m_plate_pd_fb"), knob("m_plate_pd_mod_depth"), fixedNumber(1),
      knob("m_plate_metal_mix"), knob("m_plate_reverb_level"), knob("m_plate_early_level"), unused, unused}},
    // 11 Outboard Spring
    springText(noLine(), noLine()),
    // 12 Comb
    {"m_comb_kill_dry",
     "m_comb_time_warp",
     {knob("m_comb_time"), knob("m_comb_mix"), knob("m_comb_pd_master"), knob("m_comb_comb_low_pass"),
      knob("m_comb_output"), knob("m_comb_comb_bass_level"), knob("m_comb_diffusion"), unused,
      knob("m_comb_pd_mod_rate"), knob("m_comb_pd_fb"), knob("m_comb_pd_mod_depth"), fixedNumber(1), unused, unused,
      unused, unused, unused}},
};

// Without a selected algorithm there is no group to read.
constexpr GroupText kNoGroupText = {nullptr,
                                    nullptr,
                                    {unused, unused, unused, unused, unused, unused, unused, unused, unused, unused,
                                     unused, unused, unused, unused, unused, unused, unused}};

const GroupText& textOf(int program) {
    if (program < 0 || static_cast<std::size_t>(program) >= kTexts.size()) {
        return kNoGroupText;
    }
    return kTexts[static_cast<std::size_t>(program)];
}

// Toward zero, kept within int (a knob never leaves 0..255; a value from
// anywhere else must still not overflow the conversion).
int truncatedInt(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::fmax(lo, std::fmin(hi, v))));
}

double controlValue(const ConfigurationInputs& inputs, const char* name) {
    const auto it = inputs.controls.find(std::string_view(name));
    return it == inputs.controls.end() ? 0.0 : it->second;
}

int valueOf(const ConfigurationInputs& inputs, const Source& source) {
    switch (source.kind) {
        case Source::Kind::constant:
            return source.constant;
        case Source::Kind::knob:
            return truncatedInt(controlValue(inputs, source.name));
        case Source::Kind::fromTop:
            return truncatedInt(254.0 - controlValue(inputs, source.name));
        case Source::Kind::selection:
            return truncatedInt(controlValue(inputs, source.name)) & 0xFF;
        case Source::Kind::none:
            break;
    }
    return 0;
}

// Two selections in one byte: the first in the high nibble, the low 8 bits
// kept (a choice without a selection, -1, wraps like the engine's byte does).
int assignByte(int high, int low) {
    return static_cast<int>((static_cast<unsigned>(high) * 16u + static_cast<unsigned>(low)) & 0xFFu);
}

}  // namespace

std::vector<std::string_view> configurationControlNames(int program) {
    std::vector<std::string_view> names;
    if (program < 0 || static_cast<std::size_t>(program) >= kTexts.size()) {
        return names;
    }
    const GroupText& text = textOf(program);
    const auto add = [&names](const char* name) {
        if (name == nullptr) {
            return;
        }
        for (std::string_view known : names) {
            if (known == name) {
                return;
            }
        }
        names.emplace_back(name);
    };
    add(text.dryPath);
    add(text.timeShape);
    for (const Source& source : text.values) {
        add(source.name);
    }
    return names;
}

wxString composeConfigurationText(const ConfigurationInputs& in) {
    const GroupText& group = textOf(in.program);
    const int dryPath = group.dryPath == nullptr ? 1 : (controlValue(in, group.dryPath) != 0 ? 0 : 1);
    const int timeShape = group.timeShape == nullptr ? -1 : truncatedInt(controlValue(in, group.timeShape));
    const int bufferSize = static_cast<int>(std::min<std::size_t>(in.buffer.size(), std::numeric_limits<int>::max()));

    wxString text;
    text << wxString::Format("START_DATA\t\t//Configuration %d//\r\n", in.effectNumber) << "CONFIG;\r\n"
         << wxString::Format("LOCATION=%d;\r\n", in.effectNumber) << wxString::Format("SIZE=%d;\r\n", bufferSize)
         << "DSP_ADDRESS=0;\r\n"
         << "NAME=NONAME;\r\n"
         << wxString::Format("DSP_PROGRAM=%d;\r\n", in.program)
         << wxString::Format("CONTROL1_ASSIGN=%d;\r\n", in.control1Assign)
         << wxString::Format("CONTROL2_ASSIGN=%d;\r\n", in.control2Assign)
         << wxString::Format("DRY_PATH=%d;\r\n", dryPath)
         << wxString::Format("FOOTSWITCH_TAP_ASSIGN=%d;\r\n", in.footswitchAssign)
         << wxString::Format("FOOTSWITCH_HOLD_ASSIGN=%d;\r\n", in.holdAssign)
         << wxString::Format("TIME_KNOB_SHAPE=%d;\r\n", timeShape)
         << formatHexDump(in.buffer, 0, bufferSize, true, false) << "END_DATA\r\n";

    text << wxString::Format("START_DATA\t\t//Configuration %d Orvel Params//\r\n", in.effectNumber)
         << "CONFIG_ORVEL;\r\n"
         << wxString::Format("LOCATION=%d;\r\n", in.effectNumber)
         // The engine block's size is fixed, whatever the number of lines.
         << "SIZE=42;\r\n"
         << "NAME=noname;\r\n";

    // Engine B takes engine A's values.
    wxString engineA;
    engineA << wxString::Format("Engine_A=%d,\r\n", in.effectNumber);
    for (std::size_t k = 0; k < kGroupKeys.size(); ++k) {
        const Source& source = group.values[k];
        if (source.kind != Source::Kind::none) {
            engineA << wxString::Format("%s_A=%d,\r\n", kGroupKeys[k], valueOf(in, source));
        }
    }
    engineA << "SoftControl_A=255,\r\n"
            << wxString::Format("ControlAssign_A=%d,\r\n", assignByte(in.control1Assign, in.control2Assign))
            << wxString::Format("SwitchAssign_A=%d,\r\n", assignByte(in.holdAssign, in.footswitchAssign));
    wxString engineB = engineA;
    engineB.Replace("_A=", "_B=");
    text << engineA << engineB << "END_DATA\r\n";
    return text;
}

}  // namespace orvel::engineering
