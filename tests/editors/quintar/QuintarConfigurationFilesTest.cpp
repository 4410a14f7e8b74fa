// Configuration files: "Save Config" writes the named controls of the
// scrolled area, "Load Config" sets them from a file without events and then
// re-sends the whole editor. The dialogs and messages go through a scripted
// prompt layer.

#include "QuintarTestRig.h"
#include "editors/quintar/QuintarConfigurationFiles.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

namespace fs = std::filesystem;
using Stream = std::vector<std::string>;
using Kind = ScriptedPrompter::Kind;

constexpr int kSaveId = 25302;
constexpr int kLoadId = 25303;
constexpr const char* kInvalid = "Please Select a valid Quintar Configuration file!";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
wxString wx(const fs::path& path) { return wxString::FromUTF8(path.string()); }

// A configuration document around the given element lines.
std::string document(const std::string& elements) {
    return "<quintar_configuration>\n" + elements + "</quintar_configuration>\n\n";
}

// The element names of a file's text, in order.
std::vector<std::string> elementNames(const std::string& text) {
    std::vector<std::string> names;
    const std::regex element(R"(\t<([A-Za-z0-9_]+)>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), element); it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

// The elements every configuration file holds, in their order.
const std::vector<std::string> kFirstPartNames = {
    "m_assign_destruct",
    "m_assign_filter",
    "m_assign_mix",
    "m_assign_vary",
    "m_assign_shape",
    "m_assign_rate",
    "m_assign_depth",
    "m_mix",
    "m_bass",
    "m_bass_frequency",
    "m_mid",
    "m_mid_frequency",
    "m_treble",
    "m_treble_frequency",
    "m_output",
    "m_trem_panel",
    "m_trem_depth",
    "m_bad_panel",
    "m_bc_threshold",
    "m_bc_inter",
    "m_bc_bounce",
    "m_bc_inter_rate",
    "m_bc_noise",
    "m_vinyl_panel",
    "m_vn_speed",
    "m_vn_scratches",
    "m_vn_level",
    "m_vn_age",
    "m_vn_noise",
    "m_noise_panel",
    "m_noise_type",
    "m_noise_level",
    "m_ladder_panel",
    "m_ladder_freq",
    "m_ladder_q",
    "m_ladder_drive",
    "m_ladder_depth",
    "m_ladder_self",
    "m_comp_panel",
    "m_comp_location",
    "m_comp_amount",
    "m_comp_speed",
    "m_comp_makeup",
    "m_og_panel",
    "m_og_type",
    "m_og_param1",
    "m_og_param2",
    "m_dm_sp",
    "m_rm_panel",
    "m_dm_rm_type",
    "m_dm_rm_pitch",
    "m_dm_rm_mod",
    "m_dist_panel",
    "m_dm_dist_type",
    "m_dm_dist_hp",
    "m_dm_dist_drive",
    "m_dm_dist_drive_lfo",
    "m_dm_dist_lp",
    "m_dm_dist_slew",
    "m_be_panel",
    "m_dm_be_type",
    "m_dm_be_bits",
    "m_dm_be_lp",
    "m_dm_be_gate",
    "m_be_level_adjust",
    "m_srr_panel",
    "m_dm_srr_rate",
    "m_dm_srr_mod",
    "m_dm_clean_enable",
    "m_tb_panel",
    "m_tb_type",
    "m_tb_ms_feed",
    "m_tb_mix",
    "m_tb_level",
    "m_tb_delay",
    "m_tb_feedback",
    "m_tb_diffusion",
    "m_tb_diff_enable",
    "m_tb_mod_depth",
    "m_tb_lfo_shape",
    "m_tb_mod_noise",
    "m_pn_speed",
    "m_pn_depth",
    "m_wf_ratio",
    "m_wf_mix",
    "m_tb_input",
    "m_tb_high_cut",
    "m_tb_low_freq",
    "m_tb_low_gain",
    "m_tb_dist",
    "m_tb_crinkle_depth",
    "m_tb_crinkle_rate",
    "m_tb_grunge",
    "m_tb_hold",
    "m_tb_hold_in",
    "m_tb_hold_eq",
    "m_tb_hold_dist",
    "m_tb_hold_diff",
    "m_tb_hold_mod",
    "m_glitch_panel",
    "m_glitch_octave",
    "m_glitch_hold",
    "m_glitch_tape_stop",
    "m_glitch_mod",
    "m_glitch_mod_le",
    "m_glitch_pattern",
    "m_glitch_shift_min",
    "m_glitch_shift_max",
    "m_glitch_mix",
    "m_glitch_level",
    "m_glitch_auto_hold_rate",
    "m_glitch_auto_hold",
    "m_glitch_duty",
    "m_glitch_exp",
    "m_lfo_shape",
    "m_env_panel",
    "m_env_speed",
    "m_env_sense",
    "m_env_map",
    "m_on_off",
};

// The single sliders and range knobs that follow them, in the same order.
const std::vector<std::string> kLaterNames = {
    "m_eq_0",           "m_eq_1",
    "m_eq_2",           "m_eq_3",
    "m_eq_4",           "m_eq_5",
    "m_eq_6",           "m_eq_7",
    "m_og_out",         "m_dm_rm_level",
    "m_dm_dist_level",  "m_dm_be_level",
    "m_dm_srr_level",   "m_dm_clean_level",
    "m_dm_wd",          "m_tb_mod_rate",
    "m_lfo_speed",      "m_env_noise_level",
    "m_env_lfo_depth",  "m_env_srr_level",
    "m_env_tb_lfo",     "m_env_be_level",
    "m_env_ring_level", "m_env_ladder_drive",
    "m_env_dist_level", "m_env_dist_drive",
    "m_env_rev_drive",  "m_env_rev_mix",
    "m_env_glitch_mix", "m_env_delay_time",
    "m_env_ring_freq",  "m_env_srr_freq",
    "m_env_rev_time",   "m_env_ladder_freq",
    "m_env_lfo_rate",   "m_env_tb_lfo_rate",
};

// Every control a file keeps.
std::vector<std::string> storedNames() {
    std::vector<std::string> names = kFirstPartNames;
    names.insert(names.end(), kLaterNames.begin(), kLaterNames.end());
    return names;
}

// A fresh offline editor's file as an earlier version wrote it, with the
// single sliders and range knobs among the other controls: files like it
// still load whole.
const std::string kEarlierFreshOffline = R"(<quintar_configuration>
	<m_assign_destruct>-1</m_assign_destruct>
	<m_assign_filter>-1</m_assign_filter>
	<m_assign_mix>-1</m_assign_mix>
	<m_assign_vary>-1</m_assign_vary>
	<m_assign_shape>-1</m_assign_shape>
	<m_assign_rate>-1</m_assign_rate>
	<m_assign_depth>-1</m_assign_depth>
	<m_mix>254.000000</m_mix>
	<m_bass>127.000000</m_bass>
	<m_bass_frequency>275.000000</m_bass_frequency>
	<m_mid>127.000000</m_mid>
	<m_mid_frequency>254.000000</m_mid_frequency>
	<m_treble>127.000000</m_treble>
	<m_treble_frequency>254.000000</m_treble_frequency>
	<m_output>127.000000</m_output>
	<m_trem_panel>false</m_trem_panel>
	<m_trem_depth>254.000000</m_trem_depth>
	<m_bad_panel>false</m_bad_panel>
	<m_bc_threshold>127.000000</m_bc_threshold>
	<m_bc_inter>0</m_bc_inter>
	<m_bc_bounce>127.000000</m_bc_bounce>
	<m_bc_inter_rate>0</m_bc_inter_rate>
	<m_bc_noise>0.000000</m_bc_noise>
	<m_vinyl_panel>false</m_vinyl_panel>
	<m_vn_speed>0</m_vn_speed>
	<m_vn_scratches>0</m_vn_scratches>
	<m_vn_level>127.000000</m_vn_level>
	<m_vn_age>127.000000</m_vn_age>
	<m_vn_noise>127.000000</m_vn_noise>
	<m_noise_panel>false</m_noise_panel>
	<m_noise_type>0</m_noise_type>
	<m_noise_level>10.000000</m_noise_level>
	<m_ladder_panel>false</m_ladder_panel>
	<m_ladder_freq>127.000000</m_ladder_freq>
	<m_ladder_q>127.000000</m_ladder_q>
	<m_ladder_drive>0.000000</m_ladder_drive>
	<m_ladder_depth>0.000000</m_ladder_depth>
	<m_ladder_self>0.000000</m_ladder_self>
	<m_comp_panel>false</m_comp_panel>
	<m_comp_location>0</m_comp_location>
	<m_comp_amount>127.000000</m_comp_amount>
	<m_comp_speed>127.000000</m_comp_speed>
	<m_comp_makeup>10.000000</m_comp_makeup>
	<m_og_panel>false</m_og_panel>
	<m_og_type>0</m_og_type>
	<m_og_param1>0.000000</m_og_param1>
	<m_og_param2>254.000000</m_og_param2>
	<m_eq_0>127</m_eq_0>
	<m_eq_1>127</m_eq_1>
	<m_eq_2>127</m_eq_2>
	<m_eq_3>127</m_eq_3>
	<m_eq_4>127</m_eq_4>
	<m_eq_5>127</m_eq_5>
	<m_eq_6>127</m_eq_6>
	<m_eq_7>127</m_eq_7>
	<m_og_out>127</m_og_out>
	<m_dm_sp>0</m_dm_sp>
	<m_rm_panel>false</m_rm_panel>
	<m_dm_rm_type>0</m_dm_rm_type>
	<m_dm_rm_pitch>127.000000</m_dm_rm_pitch>
	<m_dm_rm_mod>0.000000</m_dm_rm_mod>
	<m_dm_rm_level>254</m_dm_rm_level>
	<m_dist_panel>false</m_dist_panel>
	<m_dm_dist_type>1</m_dm_dist_type>
	<m_dm_dist_hp>0.000000</m_dm_dist_hp>
	<m_dm_dist_drive>80.000000</m_dm_dist_drive>
	<m_dm_dist_drive_lfo>0.000000</m_dm_dist_drive_lfo>
	<m_dm_dist_lp>0.000000</m_dm_dist_lp>
	<m_dm_dist_slew>0</m_dm_dist_slew>
	<m_dm_dist_level>254</m_dm_dist_level>
	<m_be_panel>false</m_be_panel>
	<m_dm_be_type>0</m_dm_be_type>
	<m_dm_be_bits>0</m_dm_be_bits>
	<m_dm_be_lp>127.000000</m_dm_be_lp>
	<m_dm_be_gate>0.000000</m_dm_be_gate>
	<m_dm_be_level>254</m_dm_be_level>
	<m_be_level_adjust>0.500000</m_be_level_adjust>
	<m_srr_panel>false</m_srr_panel>
	<m_dm_srr_rate>127.000000</m_dm_srr_rate>
	<m_dm_srr_mod>0.000000</m_dm_srr_mod>
	<m_dm_srr_level>254</m_dm_srr_level>
	<m_dm_clean_enable>false</m_dm_clean_enable>
	<m_dm_clean_level>0</m_dm_clean_level>
	<m_dm_wd>254</m_dm_wd>
	<m_tb_panel>false</m_tb_panel>
	<m_tb_type>6</m_tb_type>
	<m_tb_ms_feed>0</m_tb_ms_feed>
	<m_tb_mix>127.000000</m_tb_mix>
	<m_tb_level>127.000000</m_tb_level>
	<m_tb_delay>254.000000</m_tb_delay>
	<m_tb_feedback>127.000000</m_tb_feedback>
	<m_tb_diffusion>127.000000</m_tb_diffusion>
	<m_tb_diff_enable>true</m_tb_diff_enable>
	<m_tb_mod_depth>0.000000</m_tb_mod_depth>
	<m_tb_mod_rate>64.000000, 0.000000, 254.000000</m_tb_mod_rate>
	<m_tb_lfo_shape>0</m_tb_lfo_shape>
	<m_tb_mod_noise>0.000000</m_tb_mod_noise>
	<m_pn_speed>1.000000</m_pn_speed>
	<m_pn_depth>1.000000</m_pn_depth>
	<m_wf_ratio>10.000000</m_wf_ratio>
	<m_wf_mix>1.000000</m_wf_mix>
	<m_tb_input>0</m_tb_input>
	<m_tb_high_cut>64.000000</m_tb_high_cut>
	<m_tb_low_freq>64.000000</m_tb_low_freq>
	<m_tb_low_gain>176.000000</m_tb_low_gain>
	<m_tb_dist>0.000000</m_tb_dist>
	<m_tb_crinkle_depth>0.000000</m_tb_crinkle_depth>
	<m_tb_crinkle_rate>127.000000</m_tb_crinkle_rate>
	<m_tb_grunge>0.000000</m_tb_grunge>
	<m_tb_hold>false</m_tb_hold>
	<m_tb_hold_in>true</m_tb_hold_in>
	<m_tb_hold_eq>true</m_tb_hold_eq>
	<m_tb_hold_dist>true</m_tb_hold_dist>
	<m_tb_hold_diff>true</m_tb_hold_diff>
	<m_tb_hold_mod>true</m_tb_hold_mod>
	<m_glitch_panel>false</m_glitch_panel>
	<m_glitch_octave>1</m_glitch_octave>
	<m_glitch_hold>false</m_glitch_hold>
	<m_glitch_tape_stop>false</m_glitch_tape_stop>
	<m_glitch_mod>1</m_glitch_mod>
	<m_glitch_mod_le>0</m_glitch_mod_le>
	<m_glitch_pattern>0</m_glitch_pattern>
	<m_glitch_shift_min>127.000000</m_glitch_shift_min>
	<m_glitch_shift_max>254.000000</m_glitch_shift_max>
	<m_glitch_mix>254.000000</m_glitch_mix>
	<m_glitch_level>254.000000</m_glitch_level>
	<m_glitch_auto_hold_rate>254.000000</m_glitch_auto_hold_rate>
	<m_glitch_auto_hold>false</m_glitch_auto_hold>
	<m_glitch_duty>127.000000</m_glitch_duty>
	<m_glitch_exp>0.000000</m_glitch_exp>
	<m_lfo_shape>0</m_lfo_shape>
	<m_lfo_speed>64.000000, 0.000000, 254.000000</m_lfo_speed>
	<m_env_panel>false</m_env_panel>
	<m_env_speed>45.000000</m_env_speed>
	<m_env_sense>60.000000</m_env_sense>
	<m_env_map>-1</m_env_map>
	<m_env_noise_level>127</m_env_noise_level>
	<m_env_lfo_depth>127</m_env_lfo_depth>
	<m_env_srr_level>127</m_env_srr_level>
	<m_env_tb_lfo>127</m_env_tb_lfo>
	<m_env_be_level>127</m_env_be_level>
	<m_env_ring_level>127</m_env_ring_level>
	<m_env_ladder_drive>127</m_env_ladder_drive>
	<m_env_dist_level>127</m_env_dist_level>
	<m_env_dist_drive>127</m_env_dist_drive>
	<m_env_rev_drive>127</m_env_rev_drive>
	<m_env_rev_mix>127</m_env_rev_mix>
	<m_env_glitch_mix>127</m_env_glitch_mix>
	<m_env_delay_time>127</m_env_delay_time>
	<m_env_ring_freq>127</m_env_ring_freq>
	<m_env_srr_freq>127</m_env_srr_freq>
	<m_env_rev_time>127</m_env_rev_time>
	<m_env_ladder_freq>127</m_env_ladder_freq>
	<m_env_lfo_rate>127</m_env_lfo_rate>
	<m_env_tb_lfo_rate>127</m_env_tb_lfo_rate>
	<m_on_off>false</m_on_off>
</quintar_configuration>

)";

// The same editor's file as written before sliders and range knobs were
// kept: files like it are still loaded.
const std::string kOldFreshOffline = R"(<quintar_configuration>
	<m_assign_destruct>-1</m_assign_destruct>
	<m_assign_filter>-1</m_assign_filter>
	<m_assign_mix>-1</m_assign_mix>
	<m_assign_vary>-1</m_assign_vary>
	<m_assign_shape>-1</m_assign_shape>
	<m_assign_rate>-1</m_assign_rate>
	<m_assign_depth>-1</m_assign_depth>
	<m_mix>254.000000</m_mix>
	<m_bass>127.000000</m_bass>
	<m_bass_frequency>275.000000</m_bass_frequency>
	<m_mid>127.000000</m_mid>
	<m_mid_frequency>254.000000</m_mid_frequency>
	<m_treble>127.000000</m_treble>
	<m_treble_frequency>254.000000</m_treble_frequency>
	<m_output>127.000000</m_output>
	<m_trem_panel>false</m_trem_panel>
	<m_trem_depth>254.000000</m_trem_depth>
	<m_bad_panel>false</m_bad_panel>
	<m_bc_threshold>127.000000</m_bc_threshold>
	<m_bc_inter>0</m_bc_inter>
	<m_bc_bounce>127.000000</m_bc_bounce>
	<m_bc_inter_rate>0</m_bc_inter_rate>
	<m_bc_noise>0.000000</m_bc_noise>
	<m_vinyl_panel>false</m_vinyl_panel>
	<m_vn_speed>0</m_vn_speed>
	<m_vn_scratches>0</m_vn_scratches>
	<m_vn_level>127.000000</m_vn_level>
	<m_vn_age>127.000000</m_vn_age>
	<m_vn_noise>127.000000</m_vn_noise>
	<m_noise_panel>false</m_noise_panel>
	<m_noise_type>0</m_noise_type>
	<m_noise_level>10.000000</m_noise_level>
	<m_ladder_panel>false</m_ladder_panel>
	<m_ladder_freq>127.000000</m_ladder_freq>
	<m_ladder_q>127.000000</m_ladder_q>
	<m_ladder_drive>0.000000</m_ladder_drive>
	<m_ladder_depth>0.000000</m_ladder_depth>
	<m_ladder_self>0.000000</m_ladder_self>
	<m_comp_panel>false</m_comp_panel>
	<m_comp_location>0</m_comp_location>
	<m_comp_amount>127.000000</m_comp_amount>
	<m_comp_speed>127.000000</m_comp_speed>
	<m_comp_makeup>10.000000</m_comp_makeup>
	<m_og_panel>false</m_og_panel>
	<m_og_type>0</m_og_type>
	<m_og_param1>0.000000</m_og_param1>
	<m_og_param2>254.000000</m_og_param2>
	<m_dm_sp>0</m_dm_sp>
	<m_rm_panel>false</m_rm_panel>
	<m_dm_rm_type>0</m_dm_rm_type>
	<m_dm_rm_pitch>127.000000</m_dm_rm_pitch>
	<m_dm_rm_mod>0.000000</m_dm_rm_mod>
	<m_dist_panel>false</m_dist_panel>
	<m_dm_dist_type>1</m_dm_dist_type>
	<m_dm_dist_hp>0.000000</m_dm_dist_hp>
	<m_dm_dist_drive>80.000000</m_dm_dist_drive>
	<m_dm_dist_drive_lfo>0.000000</m_dm_dist_drive_lfo>
	<m_dm_dist_lp>0.000000</m_dm_dist_lp>
	<m_dm_dist_slew>0</m_dm_dist_slew>
	<m_be_panel>false</m_be_panel>
	<m_dm_be_type>0</m_dm_be_type>
	<m_dm_be_bits>0</m_dm_be_bits>
	<m_dm_be_lp>127.000000</m_dm_be_lp>
	<m_dm_be_gate>0.000000</m_dm_be_gate>
	<m_be_level_adjust>0.500000</m_be_level_adjust>
	<m_srr_panel>false</m_srr_panel>
	<m_dm_srr_rate>127.000000</m_dm_srr_rate>
	<m_dm_srr_mod>0.000000</m_dm_srr_mod>
	<m_dm_clean_enable>false</m_dm_clean_enable>
	<m_tb_panel>false</m_tb_panel>
	<m_tb_type>6</m_tb_type>
	<m_tb_ms_feed>0</m_tb_ms_feed>
	<m_tb_mix>127.000000</m_tb_mix>
	<m_tb_level>127.000000</m_tb_level>
	<m_tb_delay>254.000000</m_tb_delay>
	<m_tb_feedback>127.000000</m_tb_feedback>
	<m_tb_diffusion>127.000000</m_tb_diffusion>
	<m_tb_diff_enable>true</m_tb_diff_enable>
	<m_tb_mod_depth>0.000000</m_tb_mod_depth>
	<m_tb_lfo_shape>0</m_tb_lfo_shape>
	<m_tb_mod_noise>0.000000</m_tb_mod_noise>
	<m_pn_speed>1.000000</m_pn_speed>
	<m_pn_depth>1.000000</m_pn_depth>
	<m_wf_ratio>10.000000</m_wf_ratio>
	<m_wf_mix>1.000000</m_wf_mix>
	<m_tb_input>0</m_tb_input>
	<m_tb_high_cut>64.000000</m_tb_high_cut>
	<m_tb_low_freq>64.000000</m_tb_low_freq>
	<m_tb_low_gain>176.000000</m_tb_low_gain>
	<m_tb_dist>0.000000</m_tb_dist>
	<m_tb_crinkle_depth>0.000000</m_tb_crinkle_depth>
	<m_tb_crinkle_rate>127.000000</m_tb_crinkle_rate>
	<m_tb_grunge>0.000000</m_tb_grunge>
	<m_tb_hold>false</m_tb_hold>
	<m_tb_hold_in>true</m_tb_hold_in>
	<m_tb_hold_eq>true</m_tb_hold_eq>
	<m_tb_hold_dist>true</m_tb_hold_dist>
	<m_tb_hold_diff>true</m_tb_hold_diff>
	<m_tb_hold_mod>true</m_tb_hold_mod>
	<m_glitch_panel>false</m_glitch_panel>
	<m_glitch_octave>1</m_glitch_octave>
	<m_glitch_hold>false</m_glitch_hold>
	<m_glitch_tape_stop>false</m_glitch_tape_stop>
	<m_glitch_mod>1</m_glitch_mod>
	<m_glitch_mod_le>0</m_glitch_mod_le>
	<m_glitch_pattern>0</m_glitch_pattern>
	<m_glitch_shift_min>127.000000</m_glitch_shift_min>
	<m_glitch_shift_max>254.000000</m_glitch_shift_max>
	<m_glitch_mix>254.000000</m_glitch_mix>
	<m_glitch_level>254.000000</m_glitch_level>
	<m_glitch_auto_hold_rate>254.000000</m_glitch_auto_hold_rate>
	<m_glitch_auto_hold>false</m_glitch_auto_hold>
	<m_glitch_duty>127.000000</m_glitch_duty>
	<m_glitch_exp>0.000000</m_glitch_exp>
	<m_lfo_shape>0</m_lfo_shape>
	<m_env_panel>false</m_env_panel>
	<m_env_speed>45.000000</m_env_speed>
	<m_env_sense>60.000000</m_env_sense>
	<m_env_map>-1</m_env_map>
	<m_on_off>false</m_on_off>
</quintar_configuration>

)";

// A fresh offline editor's file, every control at its start: nothing
// selected in the knob assignment, the groups off, the start values. The
// older file's elements first, then the sliders, range knobs and the
// assignments to re-send.
const std::string kFreshOffline =
    kOldFreshOffline.substr(0, kOldFreshOffline.rfind("</quintar_configuration>")) + R"(	<m_eq_0>127</m_eq_0>
	<m_eq_1>127</m_eq_1>
	<m_eq_2>127</m_eq_2>
	<m_eq_3>127</m_eq_3>
	<m_eq_4>127</m_eq_4>
	<m_eq_5>127</m_eq_5>
	<m_eq_6>127</m_eq_6>
	<m_eq_7>127</m_eq_7>
	<m_og_out>127</m_og_out>
	<m_dm_rm_level>254</m_dm_rm_level>
	<m_dm_dist_level>254</m_dm_dist_level>
	<m_dm_be_level>254</m_dm_be_level>
	<m_dm_srr_level>254</m_dm_srr_level>
	<m_dm_clean_level>0</m_dm_clean_level>
	<m_dm_wd>254</m_dm_wd>
	<m_tb_mod_rate>64.000000, 0.000000, 254.000000</m_tb_mod_rate>
	<m_lfo_speed>64.000000, 0.000000, 254.000000</m_lfo_speed>
	<m_env_noise_level>127</m_env_noise_level>
	<m_env_lfo_depth>127</m_env_lfo_depth>
	<m_env_srr_level>127</m_env_srr_level>
	<m_env_tb_lfo>127</m_env_tb_lfo>
	<m_env_be_level>127</m_env_be_level>
	<m_env_ring_level>127</m_env_ring_level>
	<m_env_ladder_drive>127</m_env_ladder_drive>
	<m_env_dist_level>127</m_env_dist_level>
	<m_env_dist_drive>127</m_env_dist_drive>
	<m_env_rev_drive>127</m_env_rev_drive>
	<m_env_rev_mix>127</m_env_rev_mix>
	<m_env_glitch_mix>127</m_env_glitch_mix>
	<m_env_delay_time>127</m_env_delay_time>
	<m_env_ring_freq>127</m_env_ring_freq>
	<m_env_srr_freq>127</m_env_srr_freq>
	<m_env_rev_time>127</m_env_rev_time>
	<m_env_ladder_freq>127</m_env_ladder_freq>
	<m_env_lfo_rate>127</m_env_lfo_rate>
	<m_env_tb_lfo_rate>127</m_env_tb_lfo_rate>
	<knob_assignments>-1, -1, -1, -1, -1, -1, -1</knob_assignments>
</quintar_configuration>

)";

class QuintarConfigFiles : public QuintarRig {
protected:
    void SetUp() override { fs::create_directories(folder()); }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder(), fs::perms::owner_all, ignored);
        QuintarRig::TearDown();
    }

    fs::path folder() const { return home.path() / "configs"; }
    fs::path file(const std::string& name) const { return folder() / name; }

    void click(int id) {
        auto& button = control<wxButton>(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(&button);
        button.GetEventHandler()->ProcessEvent(event);
    }
    void exportTo(const fs::path& path) {
        prompter.answerSaveFile(wx(path));
        click(kSaveId);
    }
    void importFrom(const fs::path& path) {
        prompter.answerOpenFile(wx(path));
        click(kLoadId);
    }
    // What the editor shows, as a file would keep it.
    std::string shown() { return quintar::configurationText(*editor->GetScrolledWindow()); }

    std::vector<Kind> asked() const {
        std::vector<Kind> kinds;
        for (const ScriptedPrompter::Request& request : prompter.requests()) {
            kinds.push_back(request.kind);
        }
        return kinds;
    }
    const ScriptedPrompter::Request& lastRequest() const { return prompter.requests().back(); }

    // Every stored control moved off its start: the next item, the other
    // state, a knob or spin somewhere else in its range.
    void varyEveryStoredControl() {
        int n = 0;
        for (const std::string& name : storedNames()) {
            ++n;
            wxWindow* window = editor->GetScrolledWindow()->FindWindow(name);
            ASSERT_NE(window, nullptr) << name;
            if (auto* knob = dynamic_cast<wxtyColorKnob*>(window)) {
                const double span = knob->GetMax() - knob->GetMin();
                knob->SetValue(knob->GetMin() + std::fmod(knob->GetValue() - knob->GetMin() + 11 + n, span));
            } else if (auto* spin = dynamic_cast<wxtyCustomSpin*>(window)) {
                spin->SetValue(spin->GetValue() > spin->GetMin() ? spin->GetValue() - 1 : spin->GetValue() + 1);
            } else if (auto* choice = dynamic_cast<wxtyCustomChoice*>(window)) {
                const int count = static_cast<int>(choice->GetStrings().size());
                ASSERT_GT(count, 1) << name;
                choice->SetSelection((choice->GetSelection() + 1) % count);
            } else if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(window)) {
                toggle->SetValue(!toggle->GetValue());
            } else if (auto* panel = dynamic_cast<wxtyCustomPanel*>(window)) {
                panel->SetOn(!panel->IsOn());
            } else if (auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(window)) {
                slider->SetValue((slider->GetValue() + 11 + n) % 255);  // every slider runs 0..254
            } else if (auto* range = dynamic_cast<wxtyRangeKnob*>(window)) {
                // Both range knobs run 0..254.
                range->SetRange(20 + n % 7, 224 - n % 5);
                range->SetValue(std::fmod(range->GetValue() + 11 + n, 254));
            } else {
                FAIL() << "not a stored kind: " << name;
            }
        }
    }

    ScriptedPrompter prompter;
    std::unique_ptr<Emulated253> pedal;
};

// ---- Export ----

TEST_F(QuintarConfigFiles, ExportWritesTheStoredControlsInTheirOrder) {
    construct(nullptr);
    exportTo(file("fresh.qntcfg"));
    const std::string text = readText(file("fresh.qntcfg"));
    std::vector<std::string> expected = storedNames();
    expected.push_back("knob_assignments");
    EXPECT_EQ(elementNames(text), expected);
    EXPECT_EQ(kFirstPartNames.size(), 120u);
    EXPECT_EQ(kLaterNames.size(), 36u);
    EXPECT_EQ(text.rfind("<quintar_configuration>\n\t<m_assign_destruct>-1</m_assign_destruct>\n", 0), 0u);
    // The first part ends where it always has, the sliders follow.
    EXPECT_NE(text.find("\t<m_on_off>false</m_on_off>\n\t<m_eq_0>127</m_eq_0>\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with(
        "\t<knob_assignments>-1, -1, -1, -1, -1, -1, -1</knob_assignments>\n</quintar_configuration>\n\n"));
    EXPECT_NE(text.find("\t<m_output>127.000000</m_output>\n"), std::string::npos);
    EXPECT_NE(text.find("\t<m_bass_frequency>275.000000</m_bass_frequency>\n"), std::string::npos);
    EXPECT_NE(text.find("\t<m_dm_wd>254</m_dm_wd>\n"), std::string::npos);
    EXPECT_NE(text.find("\t<m_lfo_speed>64.000000, 0.000000, 254.000000</m_lfo_speed>\n"), std::string::npos);
    EXPECT_EQ(text.find("<?xml"), std::string::npos);
    // Not stored: panels without a switch, the bar.
    for (const char* name : {"m_master_panel", "m_dm_panel", "m_lfo_panel", "m_routing_input", "m_dry_out"}) {
        EXPECT_EQ(text.find(std::string("<") + name + ">"), std::string::npos) << name;
    }
    EXPECT_EQ(asked(), (std::vector<Kind>{Kind::SaveFile}));
}

TEST_F(QuintarConfigFiles, AFreshOfflineEditorWritesTheGoldenFile) {
    construct(nullptr);
    exportTo(file("fresh.qntcfg"));
    EXPECT_EQ(readText(file("fresh.qntcfg")), kFreshOffline);
}

TEST_F(QuintarConfigFiles, DialogsAskWithTheirTextsAndRememberThePathChosen) {
    construct(nullptr);
    const wxString start = wxGetCwd() + "/";

    // A name without extension gets ".qntcfg"; the path kept is the one chosen.
    exportTo(file("plain"));
    EXPECT_TRUE(fs::exists(file("plain.qntcfg")));
    EXPECT_FALSE(fs::exists(file("plain")));
    ASSERT_EQ(asked(), (std::vector<Kind>{Kind::SaveFile}));
    EXPECT_EQ(lastRequest().message, "Export Configuration to File...");
    EXPECT_EQ(lastRequest().wildcard, "Quintar Configurations (*.qntcfg)|*.qntcfg");
    EXPECT_EQ(lastRequest().folder, start);
    EXPECT_EQ(lastRequest().value, "");
    EXPECT_EQ(lastRequest().style, kFileOverwritePrompt);
    EXPECT_EQ(editor->GetConfigurationPath(), wx(file("plain")));

    // Another extension is kept as it is.
    exportTo(file("other.xml"));
    EXPECT_TRUE(fs::exists(file("other.xml")));
    EXPECT_FALSE(fs::exists(file("other.xml.qntcfg")));
    EXPECT_EQ(lastRequest().folder, wx(file("plain")));

    // The open dialog starts from the same remembered path.
    importFrom(file("other.xml"));
    EXPECT_EQ(lastRequest().kind, Kind::OpenFile);
    EXPECT_EQ(lastRequest().message, "Import Configuration from File...");
    EXPECT_EQ(lastRequest().wildcard, "Quintar Configurations (*.qntcfg)|*.qntcfg");
    EXPECT_EQ(lastRequest().folder, wx(file("other.xml")));
    EXPECT_EQ(lastRequest().value, "");

    // A cancelled dialog changes nothing, the remembered path included.
    exportTo(fs::path());
    importFrom(fs::path());
    EXPECT_EQ(editor->GetConfigurationPath(), wx(file("other.xml")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 2);
    EXPECT_EQ(asked(),
              (std::vector<Kind>{Kind::SaveFile, Kind::SaveFile, Kind::OpenFile, Kind::SaveFile, Kind::OpenFile}));
}

// The dialog asked about the name as typed; the file the extension completes
// it to is asked about before it is replaced.
TEST_F(QuintarConfigFiles, AnExistingFileANameWithoutExtensionStandsForIsReplacedOnlyAfterAYes) {
    construct(nullptr);
    writeText(file("studio.qntcfg"), "older\n");

    prompter.answerMessage(wxNO);
    exportTo(file("studio"));
    ASSERT_EQ(asked(), (std::vector<Kind>{Kind::SaveFile, Kind::Message}));
    EXPECT_EQ(lastRequest().message, "A file named \"studio.qntcfg\" already exists. Do you want to replace it?");
    EXPECT_EQ(lastRequest().caption, "Export Configuration to File...");
    EXPECT_EQ(readText(file("studio.qntcfg")), "older\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1) << "nothing written";

    prompter.answerMessage(wxYES);
    exportTo(file("studio"));
    EXPECT_EQ(readText(file("studio.qntcfg")), shown());
}

TEST_F(QuintarConfigFiles, AFailedExportKeepsTheOlderFileAndSaysWhy) {
    construct(nullptr);
    // A folder where the file should go cannot be replaced, even by root.
    fs::create_directories(file("kept.qntcfg"));
    writeText(file("kept.qntcfg") / "inside", "older");
    prompter.answerMessage(wxOK);

    exportTo(file("kept.qntcfg"));

    ASSERT_EQ(asked(), (std::vector<Kind>{Kind::SaveFile, Kind::Message}));
    EXPECT_EQ(lastRequest().caption, "File Error");
    EXPECT_FALSE(lastRequest().message.empty());
    EXPECT_EQ(readText(file("kept.qntcfg") / "inside"), "older");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

TEST_F(QuintarConfigFiles, AnExportIntoAReadOnlyFolderKeepsTheOlderFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into a read-only folder";
    }
    construct(nullptr);
    writeText(file("kept.qntcfg"), "older\n");
    fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
    prompter.answerMessage(wxOK);

    exportTo(file("kept.qntcfg"));

    ASSERT_EQ(asked(), (std::vector<Kind>{Kind::SaveFile, Kind::Message}));
    EXPECT_EQ(lastRequest().caption, "File Error");
    EXPECT_TRUE(lastRequest().message.Contains(wx(file("kept.qntcfg")))) << lastRequest().message;
    fs::permissions(folder(), fs::perms::owner_all);
    EXPECT_EQ(readText(file("kept.qntcfg")), "older\n");
}

// ---- Import ----

TEST_F(QuintarConfigFiles, ARoundTripRestoresEveryStoredControlOfflineAndSendsNothing) {
    construct(nullptr);
    const std::string fresh = shown();
    varyEveryStoredControl();
    const std::string varied = shown();
    ASSERT_NE(varied, fresh);
    exportTo(file("varied.qntcfg"));
    EXPECT_EQ(readText(file("varied.qntcfg")), varied);

    frame->Destroy();
    wxTheApp->ProcessIdle();
    construct(nullptr);
    ASSERT_EQ(shown(), fresh);
    importFrom(file("varied.qntcfg"));
    // All as saved, but the hold and the tape stop, which the re-send after
    // a load always turns off.
    std::string expected = varied;
    for (const std::string name : {"m_glitch_hold", "m_glitch_tape_stop"}) {
        const std::string on = "<" + name + ">true<";
        ASSERT_NE(expected.find(on), std::string::npos) << name;
        expected.replace(expected.find(on), on.size(), "<" + name + ">false<");
    }
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(stream().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
}

// Sliders and range knobs come back from a file into a new editor, a range
// knob with its range, and reach the pedal with the rest of the editor.
TEST_F(QuintarConfigFiles, SlidersAndRangeKnobsComeBackWithTheirRangesAndAreSent) {
    construct(nullptr);
    control<wxtyCustomSingleSlider>(25365).SetValue(40);  // m_eq_3
    control<wxtyCustomSingleSlider>(25401).SetValue(17);  // m_dm_wd
    control<wxtyCustomSingleSlider>(25475).SetValue(3);   // m_env_tb_lfo_rate
    control<wxtyRangeKnob>(25412).SetRange(30, 90);       // m_tb_mod_rate
    control<wxtyRangeKnob>(25412).SetValue(60);
    control<wxtyRangeKnob>(25451).SetRange(5.25, 250);  // m_lfo_speed
    control<wxtyRangeKnob>(25451).SetValue(100);
    exportTo(file("ranges.qntcfg"));
    const std::string text = readText(file("ranges.qntcfg"));
    for (const char* line :
         {"\t<m_eq_3>40</m_eq_3>\n", "\t<m_dm_wd>17</m_dm_wd>\n", "\t<m_env_tb_lfo_rate>3</m_env_tb_lfo_rate>\n",
          "\t<m_tb_mod_rate>60.000000, 30.000000, 90.000000</m_tb_mod_rate>\n",
          "\t<m_lfo_speed>100.000000, 5.250000, 250.000000</m_lfo_speed>\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }

    frame->Destroy();
    wxTheApp->ProcessIdle();
    pedal = std::make_unique<Emulated253>();
    construct(pedal.get());
    useUserControls(true);
    clearStream();
    importFrom(file("ranges.qntcfg"));
    const Stream imported = stream();

    EXPECT_EQ(control<wxtyCustomSingleSlider>(25365).GetValue(), 40);
    EXPECT_EQ(control<wxtyCustomSingleSlider>(25401).GetValue(), 17);
    EXPECT_EQ(control<wxtyCustomSingleSlider>(25475).GetValue(), 3);
    EXPECT_EQ(control<wxtyCustomSingleSlider>(25362).GetValue(), 127) << "a slider as the file left it";
    const auto& modRate = control<wxtyRangeKnob>(25412);
    EXPECT_EQ(modRate.GetValue(), 60);
    EXPECT_EQ(modRate.GetRangeStart(), 30);
    EXPECT_EQ(modRate.GetRangeEnd(), 90);
    const auto& lfoSpeed = control<wxtyRangeKnob>(25451);
    EXPECT_EQ(lfoSpeed.GetValue(), 100);
    EXPECT_EQ(lfoSpeed.GetRangeStart(), 5.25);
    EXPECT_EQ(lfoSpeed.GetRangeEnd(), 250);
    EXPECT_EQ(shown(), text);

    // Ticked, every one of them goes as its user control: the range knobs'
    // value, start and end, the destination's raw position.
    for (const char* sent : {"user 80 60 0", "user 81 30 0", "user 82 90 0", "user 98 100 0", "user 99 5 0",
                             "user 100 250 0", "user 124 3 0"}) {
        EXPECT_EQ(std::count(imported.begin(), imported.end(), sent), 1) << sent;
    }
    clearStream();
    click(kForceAllId);
    EXPECT_EQ(imported, stream());
}

// A file written before sliders and range knobs were kept leaves them where
// they are, and still sets everything it names.
TEST_F(QuintarConfigFiles, AFileWithoutSlidersOrRangeKnobsLeavesThemAsTheyWere) {
    construct(nullptr);
    varyEveryStoredControl();
    // The lines of the controls the older file does not name.
    const auto unnamedLines = [this] {
        std::vector<std::string> lines;
        std::istringstream in(shown());
        for (std::string line; std::getline(in, line);) {
            const std::size_t open = line.find('<');
            const std::size_t close = line.find('>');
            if (open == std::string::npos || close == std::string::npos || line[open + 1] == '/') {
                continue;
            }
            const std::string name = line.substr(open + 1, close - open - 1);
            // The assignments' list shows the choices the older file names.
            if (name != "quintar_configuration" && name != "knob_assignments" &&
                kOldFreshOffline.find("<" + name + ">") == std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    };
    const std::vector<std::string> before = unnamedLines();
    ASSERT_EQ(before.size(), 36u);

    writeText(file("older.qntcfg"), kOldFreshOffline);
    importFrom(file("older.qntcfg"));

    EXPECT_EQ(unnamedLines(), before);
    EXPECT_EQ(control<wxtyColorKnob>(25319).GetValue(), 254) << "m_mix back at its start";
    EXPECT_FALSE(control<wxtyCustomPanel>(25402).IsOn()) << "m_tb_panel back off";
}

// A file of the earlier layout, sliders and range knobs among the other
// controls and no assignments to re-send, still sets every control it names.
TEST_F(QuintarConfigFiles, AFileOfTheEarlierLayoutLoadsWhole) {
    construct(nullptr);
    const std::string fresh = shown();
    varyEveryStoredControl();
    ASSERT_NE(shown(), fresh);
    writeText(file("earlier.qntcfg"), kEarlierFreshOffline);
    importFrom(file("earlier.qntcfg"));
    EXPECT_EQ(shown(), fresh);
}

// Saved knob assignments reach the pedal after a load, after everything
// "Force All" sends; one with nothing selected sends nothing.
TEST_F(QuintarConfigFiles, KnobAssignmentsSavedWithTheFileAreSentAfterTheRest) {
    pedal = std::make_unique<Emulated253>();
    construct(pedal.get());
    const std::vector<std::pair<int, int>> picked = {
        {25311, 0},   // m_assign_destruct: "Mix"
        {25312, 15},  // m_assign_filter
        {25313, 70},  // m_assign_mix
        {25315, 3},   // m_assign_shape
        {25316, 70},  // m_assign_rate
        {25317, 1},   // m_assign_depth
    };
    for (const auto& [id, index] : picked) {
        control<wxtyCustomChoice>(id).SetSelection(index);
    }
    // "m_assign_vary" (25314) keeps nothing selected.
    exportTo(file("assigned.qntcfg"));
    EXPECT_NE(readText(file("assigned.qntcfg"))
                  .find("\t<knob_assignments>0, 15, 70, -1, 3, 70, 1</knob_assignments>\n</quintar_configuration>"),
              std::string::npos);

    frame->Destroy();
    wxTheApp->ProcessIdle();
    construct(pedal.get());
    useUserControls(false);
    clearStream();
    importFrom(file("assigned.qntcfg"));
    const Stream imported = stream();
    for (const auto& [id, index] : picked) {
        EXPECT_EQ(control<wxtyCustomChoice>(id).GetSelection(), index) << id;
    }
    EXPECT_EQ(control<wxtyCustomChoice>(25314).GetSelection(), -1);

    clearStream();
    click(kForceAllId);
    Stream expected = stream();
    // In the order of the columns; the parameters of the last three do not
    // follow it.
    for (const char* sent :
         {"user 128 0 0", "user 129 15 0", "user 130 70 0", "user 134 3 0", "user 132 70 0", "user 133 1 0"}) {
        expected.push_back(sent);
    }
    EXPECT_EQ(imported, expected);
}

TEST_F(QuintarConfigFiles, AnImportOnThePedalSetsTheControlsThenForcesAll) {
    pedal = std::make_unique<Emulated253>();
    construct(pedal.get());
    useUserControls(false);
    writeText(file("mix.qntcfg"), document("\t<m_mix>33.000000</m_mix>\n\t<m_output>254.000000</m_output>\n"));

    importFrom(file("mix.qntcfg"));
    const Stream imported = stream();
    EXPECT_EQ(control<wxtyColorKnob>(25319).GetValue(), 33);
    EXPECT_EQ(control<wxtyColorKnob>(25326).GetValue(), 254);

    // The same as "Force All" from the state the file left.
    clearStream();
    click(kForceAllId);
    EXPECT_EQ(imported, stream());
    EXPECT_FALSE(imported.empty());
    EXPECT_NE(std::find(imported.begin(), imported.end(), "dsp 81 " + hexWord(33 * 0x800000 / 254)), imported.end());
    EXPECT_NE(std::find(imported.begin(), imported.end(), "dsp 80 01000000"), imported.end());
}

TEST_F(QuintarConfigFiles, ImportReadsEachElementAsItsControlsKind) {
    construct(nullptr);
    auto& mix = control<wxtyColorKnob>(25319);
    auto& bassFrequency = control<wxtyCustomSpin>(25321);
    auto& interRate = control<wxtyCustomChoice>(25333);
    auto& diffEnable = control<wxtyCustomToggle>(25410);
    auto& master = control<wxtyCustomPanel>(25318);
    auto& routing = control<wxChoice>(25305);
    auto& band = control<wxtyCustomSingleSlider>(25362);
    auto& rate = control<wxtyRangeKnob>(25412);
    // The seven assignment choices, in column order.
    const auto setAssignments = [&](int index) {
        for (int id = 25311; id <= 25317; ++id) {
            control<wxtyCustomChoice>(id).SetSelection(index);
        }
    };
    const auto assignmentsAre = [&](const std::vector<int>& indexes) {
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(control<wxtyCustomChoice>(25311 + i).GetSelection(), indexes[static_cast<std::size_t>(i)])
                << 25311 + i;
        }
    };
    const auto rangeIs = [&](double value, double start, double end) {
        EXPECT_EQ(rate.GetValue(), value);
        EXPECT_EQ(rate.GetRangeStart(), start);
        EXPECT_EQ(rate.GetRangeEnd(), end);
    };

    struct Case {
        const char* name;
        const char* fileName;
        std::string elements;
        std::function<void()> before;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"an .xml name loads", "a.xml", "\t<m_mix>33.000000</m_mix>\n", [] {}, [&] { EXPECT_EQ(mix.GetValue(), 33); }},
        {"the last of two wins", "b.qntcfg", "\t<m_mix>10</m_mix>\n\t<m_mix>20</m_mix>\n", [] {},
         [&] { EXPECT_EQ(mix.GetValue(), 20); }},
        {"an empty element is 0", "c.qntcfg", "\t<m_mix></m_mix>\n", [&] { mix.SetValue(99); },
         [&] { EXPECT_EQ(mix.GetValue(), 0); }},
        {"an element without text is 0", "c2.qntcfg", "\t<m_mix/>\n", [&] { mix.SetValue(99); },
         [&] { EXPECT_EQ(mix.GetValue(), 0); }},
        {"a number followed by text", "d2.qntcfg", "\t<m_mix>12abc</m_mix>\n", [&] { mix.SetValue(99); },
         [&] { EXPECT_EQ(mix.GetValue(), 12); }},
        {"blanks and a sign before a number", "d3.qntcfg", "\t<m_bass_frequency> +100.5 </m_bass_frequency>\n", [] {},
         [&] { EXPECT_EQ(bassFrequency.GetValue(), 100.5); }},
        {"a choice takes the integer a real begins with", "d4.qntcfg", "\t<m_bc_inter_rate>2.7</m_bc_inter_rate>\n",
         [&] { interRate.SetSelection(0); }, [&] { EXPECT_EQ(interRate.GetSelection(), 2); }},
        {"text without a number is 0", "d.qntcfg", "\t<m_mix>loud</m_mix>\n", [&] { mix.SetValue(99); },
         [&] { EXPECT_EQ(mix.GetValue(), 0); }},
        {"nan is no number", "e.qntcfg", "\t<m_mix>nan</m_mix>\n\t<m_bass_frequency>inf</m_bass_frequency>\n",
         [&] { mix.SetValue(99); },
         [&] {
             EXPECT_EQ(mix.GetValue(), 0);
             EXPECT_EQ(bassFrequency.GetValue(), 25);  // 0, held at the bottom of 25..275
         }},
        {"255 is a knob's off state", "f.qntcfg", "\t<m_mix>255</m_mix>\n", [] {},
         [&] { EXPECT_EQ(mix.GetValue(), 255); }},
        {"a knob is held in its range", "g.qntcfg", "\t<m_mix>300</m_mix>\n", [] {},
         [&] { EXPECT_EQ(mix.GetValue(), 254); }},
        {"a spin is held in its range", "h.qntcfg", "\t<m_bass_frequency>1000.000000</m_bass_frequency>\n",
         [&] { bassFrequency.SetValue(100); }, [&] { EXPECT_EQ(bassFrequency.GetValue(), 275); }},
        {"a choice index", "i.qntcfg", "\t<m_bc_inter_rate>2</m_bc_inter_rate>\n", [&] { interRate.SetSelection(0); },
         [&] { EXPECT_EQ(interRate.GetSelection(), 2); }},
        {"an index past the items changes nothing", "j.qntcfg", "\t<m_bc_inter_rate>99</m_bc_inter_rate>\n",
         [&] { interRate.SetSelection(1); }, [&] { EXPECT_EQ(interRate.GetSelection(), 1); }},
        {"-1 clears a choice", "k.qntcfg", "\t<m_bc_inter_rate>-1</m_bc_inter_rate>\n",
         [&] { interRate.SetSelection(1); }, [&] { EXPECT_EQ(interRate.GetSelection(), -1); }},
        {"only \"true\" is true", "l.qntcfg", "\t<m_tb_diff_enable>true </m_tb_diff_enable>\n",
         [&] { diffEnable.SetValue(true); }, [&] { EXPECT_FALSE(diffEnable.GetValue()); }},
        {"true", "m.qntcfg", "\t<m_tb_diff_enable>true</m_tb_diff_enable>\n", [&] { diffEnable.SetValue(false); },
         [&] { EXPECT_TRUE(diffEnable.GetValue()); }},
        {"a panel without a switch is switched off", "n.qntcfg", "\t<m_master_panel>false</m_master_panel>\n",
         [&] { master.SetOn(true); },
         [&] {
             EXPECT_FALSE(master.IsOn());
             EXPECT_FALSE(mix.IsEnabled());
         }},
        {"the bar's routing is not a stored kind", "o.qntcfg", "\t<m_routing_input>1</m_routing_input>\n",
         [&] { routing.SetSelection(0); }, [&] { EXPECT_EQ(routing.GetSelection(), 0); }},
        {"a slider", "q.qntcfg", "\t<m_eq_0>40</m_eq_0>\n", [&] { band.SetValue(127); },
         [&] { EXPECT_EQ(band.GetValue(), 40); }},
        {"a slider is held in its range", "r.qntcfg", "\t<m_eq_0>300</m_eq_0>\n\t<m_og_out>-5</m_og_out>\n",
         [&] { band.SetValue(127); },
         [&] {
             EXPECT_EQ(band.GetValue(), 254);
             EXPECT_EQ(control<wxtyCustomSingleSlider>(25370).GetValue(), 0);
         }},
        {"a range knob's value and range", "s.qntcfg", "\t<m_tb_mod_rate>100.5, 20, 200</m_tb_mod_rate>\n",
         [&] { rate.SetRange(0, 254); }, [&] { rangeIs(100.5, 20, 200); }},
        {"blanks around the commas", "t.qntcfg", "\t<m_tb_mod_rate> 12 ,3 ,\t4 </m_tb_mod_rate>\n",
         [&] { rate.SetRange(0, 254); }, [&] { rangeIs(12, 3, 4); }},
        {"a value alone leaves the range", "u.qntcfg", "\t<m_tb_mod_rate>77</m_tb_mod_rate>\n",
         [&] { rate.SetRange(10, 50); }, [&] { rangeIs(77, 10, 50); }},
        {"a value and one end leave the range", "v.qntcfg", "\t<m_tb_mod_rate>78, 5</m_tb_mod_rate>\n",
         [&] { rate.SetRange(10, 50); }, [&] { rangeIs(78, 10, 50); }},
        {"an end that is no number leaves the range", "w.qntcfg", "\t<m_tb_mod_rate>79, 5, nan</m_tb_mod_rate>\n",
         [&] { rate.SetRange(10, 50); }, [&] { rangeIs(79, 10, 50); }},
        {"the range is held in the knob's span, the end not below the start", "x.qntcfg",
         "\t<m_tb_mod_rate>300, 300, 100</m_tb_mod_rate>\n", [&] { rate.SetRange(10, 50); },
         [&] { rangeIs(254, 254, 254); }},
        {"a range knob without a number is 0", "y.qntcfg", "\t<m_tb_mod_rate>fast</m_tb_mod_rate>\n",
         [&] { rate.SetRange(10, 50); }, [&] { rangeIs(0, 10, 50); }},
        {"unknown names are passed over", "p.qntcfg", "\t<m_nothing>1</m_nothing>\n\t<m_mix>44</m_mix>\n", [] {},
         [&] { EXPECT_EQ(mix.GetValue(), 44); }},
        {"the assignments' list sets the choices in column order", "z1.qntcfg",
         "\t<knob_assignments>5, 6, 7, 8, 9, 10, 11</knob_assignments>\n", [&] { setAssignments(-1); },
         [&] {
             assignmentsAre({5, 6, 7, 8, 9, 10, 11});
         }},
        {"the list comes after a choice's own element and wins", "z2.qntcfg",
         "\t<m_assign_destruct>1</m_assign_destruct>\n\t<knob_assignments>2</knob_assignments>\n",
         [&] { setAssignments(-1); },
         [&] {
             assignmentsAre({2, -1, -1, -1, -1, -1, -1});
         }},
        {"-1 clears, an index past the items leaves, the list ends at its first gap", "z3.qntcfg",
         "\t<knob_assignments>-1, 71, 3 , x, 4</knob_assignments>\n", [&] { setAssignments(1); },
         [&] {
             assignmentsAre({-1, 1, 3, 1, 1, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        master.SetOn(true);
        c.before();
        writeText(file(c.fileName), document(c.elements));
        importFrom(file(c.fileName));
        c.check();
    }
    const std::vector<Kind> kinds = asked();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::Message), 0);
    EXPECT_TRUE(stream().empty());
}

TEST_F(QuintarConfigFiles, KnobAssignmentsFromAFileAreShownButNotSent) {
    pedal = std::make_unique<Emulated253>();
    construct(pedal.get());
    const std::vector<std::string> assignments(kFirstPartNames.begin(), kFirstPartNames.begin() + 7);
    std::string elements;
    for (const std::string& name : assignments) {
        auto* choice = dynamic_cast<wxtyCustomChoice*>(editor->GetScrolledWindow()->FindWindow(name));
        ASSERT_NE(choice, nullptr) << name;
        EXPECT_EQ(choice->GetSelection(), -1) << name;
        elements += "\t<" + name + ">1</" + name + ">\n";
    }
    writeText(file("assigned.qntcfg"), document(elements));
    importFrom(file("assigned.qntcfg"));
    for (const std::string& name : assignments) {
        EXPECT_EQ(dynamic_cast<wxtyCustomChoice*>(editor->GetScrolledWindow()->FindWindow(name))->GetSelection(), 1)
            << name;
    }
    const Stream sent = stream();
    for (int parameter = 128; parameter <= 134; ++parameter) {
        const std::string prefix = "user " + std::to_string(parameter) + " ";
        EXPECT_EQ(
            std::count_if(sent.begin(), sent.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }), 0)
            << parameter;
    }

    // The file of a fresh editor clears them again.
    writeText(file("fresh.qntcfg"), kFreshOffline);
    importFrom(file("fresh.qntcfg"));
    for (const std::string& name : assignments) {
        EXPECT_EQ(dynamic_cast<wxtyCustomChoice*>(editor->GetScrolledWindow()->FindWindow(name))->GetSelection(), -1)
            << name;
    }
}

TEST_F(QuintarConfigFiles, ADocumentWithoutTheRootSetsNothingButStillForcesAll) {
    pedal = std::make_unique<Emulated253>();
    construct(pedal.get());
    writeText(file("other.qntcfg"), "<other_configuration>\n\t<m_mix>3</m_mix>\n</other_configuration>\n");
    importFrom(file("other.qntcfg"));
    EXPECT_EQ(control<wxtyColorKnob>(25319).GetValue(), 254);
    const Stream imported = stream();
    clearStream();
    click(kForceAllId);
    EXPECT_EQ(imported, stream());
}

TEST_F(QuintarConfigFiles, AFileWithAByteOrderMarkLoads) {
    construct(nullptr);
    writeText(file("marked.qntcfg"), "\xEF\xBB\xBF" + document("\t<m_mix>12</m_mix>\n"));
    importFrom(file("marked.qntcfg"));
    EXPECT_EQ(control<wxtyColorKnob>(25319).GetValue(), 12);
}

TEST_F(QuintarConfigFiles, RefusedFilesChangeNothingAndSendNothing) {
    pedal = std::make_unique<Emulated253>();
    construct(pedal.get());
    // Files that would move the mix if they were read at all.
    writeText(file("noextension"), document("\t<m_mix>1</m_mix>\n"));
    writeText(file("broken.qntcfg"), "<quintar_configuration>\n\t<m_mix>1</m_mix>\n\t<m_output>2</m_o");
    writeText(file("unclosed.qntcfg"), "<quintar_configuration>\n\t<m_mix>1\n</quintar_configuration>\n");
    {
        std::string big = "<quintar_configuration>\n\t<m_mix>1</m_mix>\n";
        const std::string filler = "\t<m_output>2</m_output>\n";
        while (big.size() < 10 * 1024 * 1024) {
            big += filler;
        }
        writeText(file("huge.qntcfg"), big + "</quintar_configuration>\n");
    }
    const std::string before = shown();
    for (const char* name : {"noextension", "broken.qntcfg", "unclosed.qntcfg", "huge.qntcfg"}) {
        SCOPED_TRACE(name);
        prompter.answerMessage(wxOK);
        clearStream();
        importFrom(file(name));
        ASSERT_EQ(asked().back(), Kind::Message);
        EXPECT_EQ(lastRequest().message, kInvalid);
        EXPECT_EQ(lastRequest().caption, "File Error");
        EXPECT_EQ(lastRequest().style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
        EXPECT_EQ(shown(), before);
        EXPECT_TRUE(stream().empty());
    }
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(QuintarConfigFiles, AFileThatCannotBeOpenedEndsTheImportSilently) {
    pedal = std::make_unique<Emulated253>();
    construct(pedal.get());
    fs::create_directories(file("folder.qntcfg"));
    const std::string before = shown();
    for (const fs::path& path : {file("missing.qntcfg"), file("folder.qntcfg")}) {
        SCOPED_TRACE(path.string());
        clearStream();
        importFrom(path);
        EXPECT_EQ(asked().back(), Kind::OpenFile);
        EXPECT_EQ(shown(), before);
        EXPECT_TRUE(stream().empty());
    }
}

// A picture of the editor after loading a configuration that moves every
// stored control, for looking at, when ORVEL_QUINTAR_CONFIG_SHOT names the
// file (run on a screen of 2000 x 1700; under GTK_THEME=Adwaita:dark for the
// dark one).
TEST_F(QuintarConfigFiles, PictureAfterALoadWhenAsked) {
    const char* picture = std::getenv("ORVEL_QUINTAR_CONFIG_SHOT");
    if (picture == nullptr) {
        GTEST_SKIP() << "ORVEL_QUINTAR_CONFIG_SHOT not set";
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    construct(nullptr);
    varyEveryStoredControl();
    exportTo(file("varied.qntcfg"));
    frame->Destroy();
    wxTheApp->ProcessIdle();
    construct(nullptr);
    frame->SetSize(wxSize(1990, 1690));
    frame->Layout();
    importFrom(file("varied.qntcfg"));
    waitForToolkit([this] { return frame->IsShownOnScreen(); });
    frame->Update();
    flushToolkitEvents();
    const wxSize size = frame->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxClientDC screen(frame);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(picture, wxBITMAP_TYPE_PNG));
}

}  // namespace
}  // namespace orvel::test
