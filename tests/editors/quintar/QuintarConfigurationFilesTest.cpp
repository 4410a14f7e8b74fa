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

// The stored controls of the editor, as the file format lists them.
const std::vector<std::string> kStoredNames = {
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

// A fresh offline editor's file, every control at its start: nothing
// selected in the knob assignment, the groups off, the start values.
const std::string kFreshOffline = R"(<quintar_configuration>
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
        for (const std::string& name : kStoredNames) {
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
    EXPECT_EQ(elementNames(text), kStoredNames);
    EXPECT_EQ(kStoredNames.size(), 120u);
    EXPECT_EQ(text.rfind("<quintar_configuration>\n\t<m_assign_destruct>-1</m_assign_destruct>\n", 0), 0u);
    EXPECT_TRUE(text.ends_with("\t<m_on_off>false</m_on_off>\n</quintar_configuration>\n\n"));
    EXPECT_NE(text.find("\t<m_output>127.000000</m_output>\n"), std::string::npos);
    EXPECT_NE(text.find("\t<m_bass_frequency>275.000000</m_bass_frequency>\n"), std::string::npos);
    EXPECT_EQ(text.find("<?xml"), std::string::npos);
    // Not stored: panels without a switch, sliders, range knobs, the bar.
    for (const char* name : {"m_master_panel", "m_dm_panel", "m_lfo_panel", "m_eq_0", "m_og_out", "m_dm_wd",
                             "m_tb_mod_rate", "m_lfo_speed", "m_routing_input", "m_dry_out"}) {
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
        {"unknown names are passed over", "p.qntcfg", "\t<m_nothing>1</m_nothing>\n\t<m_mix>44</m_mix>\n", [] {},
         [&] { EXPECT_EQ(mix.GetValue(), 44); }},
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
    const std::vector<std::string> assignments(kStoredNames.begin(), kStoredNames.begin() + 7);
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
