// The engine text and effect number a preset carries into the cloud library:
// made from the model's keys and the name tables, whole or not at all.

#include "documents/PresetEffectName.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvel {
namespace {

// Runs tables of presets through presetEffect and checks the engine text and the number that come
// back. expectEffects builds each case's preset in a document, makes the call and compares both
// results. The tests split the cases by input: values the tables name, values outside them, and
// keys that are missing or hold no whole number. An empty name stands for no name and an empty
// optional for no number, which is not the same as a number of 0.
struct EffectCase {
    const char* what;
    int productId;
    test::Elements elements;
    std::string name;
    std::optional<int> number;
};

// The checks are EXPECT, not ASSERT, so a failing case does not hide those after it.
void expectEffects(const EffectCase* begin, const EffectCase* end) {
    for (const EffectCase* c = begin; c != end; ++c) {
        // A new document for each turn keeps an earlier case's elements from supplying a missing
        // key.
        XmlTextDocument doc;
        const PresetEffect effect = presetEffect(c->productId, test::makePreset(doc, c->elements));
        EXPECT_EQ(effect.name, c->name) << c->what;
        EXPECT_EQ(effect.number, c->number) << c->what;
    }
}

TEST(PresetEffectNameTest, EachModelNamesItsEnginesFromItsOwnKeys) {
    // The 246 case lists the right engine first and still gets the left name first and the number
    // 5, so elements are found by key, not by place. Models 248 to 252 and 270 give 0 whatever
    // their keys hold. For 270, split 1 joins both configs (1 and 0 give Parametric/Graphic),
    // while split 0 names the left alone. Models 253 and 999 look engine up among the reverb
    // names, where 7 is Shimmer.
    const EffectCase cases[] = {
        {"240 first modulation", 240, {{"effect", "0"}}, "Classic Flange/Chorus", 0},
        {"242 last modulation", 242, {{"effect", "11"}}, "12-Stage Phaser", 11},
        {"243 tremolo keeps its blank", 243, {{"effect", "2"}}, "Bias ", 2},
        {"244 left and right",
         244,
         {{"left_distortion_engine", "0"}, {"right_distortion_engine", "49"}},
         "Tube Drive | Germanium Muffin",
         0},
        {"246 number is the left engine",
         246,
         {{"right_distortion_engine", "4"}, {"left_distortion_engine", "5"}},
         "Big Pi | TS9000",
         5},
        {"247 spring", 247, {{"engine", "10"}}, "Oskaran Outboard", 10},
        {"248 filter type", 248, {{"filter1_type", "28"}}, "Lorivan Filter | Filter 1: 6 Pole All-Pass", 0},
        {"249 both knobs",
         249,
         {{"knob1_assign", "0"}, {"knob2_assign", "1"}},
         "QY9 Synth | Control1: Input 1 Gain | Control2: Input 2 Gain",
         0},
        {"250 whatever it stores", 250, {}, "Multiband Processor", 0},
        {"251", 251, {{"engine", "3"}}, "Multiband Processor", 0},
        {"252 first config", 252, {{"config", "0"}}, "Single Compressor", 0},
        {"252 last config", 252, {{"config", "5"}}, "Single - Ext. Sidechain", 0},
        {"260 delay", 260, {{"effect", "0"}}, "Digital", 0},
        {"262 reverbs", 262, {{"engine_a", "13"}, {"engine_b", "0"}}, "Metal Box | Room", 13},
        {"263 delay and reverb", 263, {{"engine_a", "0"}, {"engine_b", "11"}}, "Digital | Swell", 0},
        {"270 split",
         270,
         {{"split", "1"}, {"config_left", "1"}, {"config_right", "0"}},
         "2 Channel Parametric/Graphic",
         0},
        {"270 split both graphic",
         270,
         {{"split", "1"}, {"config_left", "0"}, {"config_right", "0"}},
         "2 Channel Graphic/Graphic",
         0},
        {"270 split both parametric",
         270,
         {{"split", "1"}, {"config_left", "1"}, {"config_right", "1"}},
         "2 Channel Parametric/Parametric",
         0},
        {"270 stereo names the left",
         270,
         {{"split", "0"}, {"config_left", "1"}, {"config_right", "1"}},
         "Stereo Parametric",
         0},
        {"270 stereo graphic", 270, {{"split", "0"}, {"config_left", "0"}, {"config_right", "1"}}, "Stereo Graphic", 0},
        {"a model without a row: reverb engine", 253, {{"engine", "7"}, {"effect", "0"}}, "Shimmer", 7},
        {"another such model", 999, {{"engine", "1"}}, "Hall L", 1},
        {"written with blanks and a sign", 262, {{"engine_a", " +1"}, {"engine_b", "2"}}, "Hall L | E-Dome", 1},
    };
    expectEffects(std::begin(cases), std::end(cases));
}

// A value the tables do not know never shows half a text or a neighbour's
// name; a row that takes its number from a key still keeps the stored value.
TEST(PresetEffectNameTest, ValuesOutsideATableGiveNoNameAtAll) {
    // The names of 240 end at 11, so 12 has none. Where the number comes from a key, the stored 12
    // is kept; for 248, 249, 252 and 270 it stays 0. The huge values catch a cut to 32 bits:
    // 4294967296 is 2^32 and would turn into 0, naming 260 Digital, and 4294967297 would turn into
    // split 1.
    const EffectCase cases[] = {
        {"240 one past the end", 240, {{"effect", "12"}}, "", 12},
        {"243 negative", 243, {{"effect", "-1"}}, "", -1},
        {"244 right one past the end",
         244,
         {{"left_distortion_engine", "1"}, {"right_distortion_engine", "50"}},
         "",
         1},
        {"244 left far out", 244, {{"left_distortion_engine", "1000"}, {"right_distortion_engine", "0"}}, "", 1000},
        {"247", 247, {{"engine", "11"}}, "", 11},
        {"248", 248, {{"filter1_type", "29"}}, "", 0},
        {"249 second knob past the end", 249, {{"knob1_assign", "0"}, {"knob2_assign", "48"}}, "", 0},
        {"252 unnamed config", 252, {{"config", "7"}}, "", 0},
        {"252 negative config", 252, {{"config", "-1"}}, "", 0},
        {"260", 260, {{"effect", "26"}}, "", 26},
        {"262 engine b", 262, {{"engine_a", "0"}, {"engine_b", "14"}}, "", 0},
        {"263 engine a", 263, {{"engine_a", "12"}, {"engine_b", "0"}}, "", 12},
        {"270 split 2", 270, {{"split", "2"}, {"config_left", "0"}, {"config_right", "0"}}, "", 0},
        {"270 split with a third config", 270, {{"split", "1"}, {"config_left", "2"}, {"config_right", "0"}}, "", 0},
        {"270 stereo with a third config", 270, {{"split", "0"}, {"config_left", "2"}, {"config_right", "0"}}, "", 0},
        {"reverb past the end", 253, {{"engine", "14"}}, "", 14},
        // A number no int holds is still a number: no name, and no number to keep.
        {"beyond an int", 260, {{"effect", "4294967296"}}, "", std::nullopt},
        {"beyond a long", 240, {{"effect", "99999999999999999999999"}}, "", std::nullopt},
        {"config beyond an int", 252, {{"config", "4294967296"}}, "", 0},
        {"split beyond an int", 270, {{"split", "4294967297"}, {"config_left", "0"}, {"config_right", "0"}}, "", 0},
    };
    expectEffects(std::begin(cases), std::end(cases));
}

// Without every key its row reads, a preset names nothing and gives no
// number, so the record keeps the one it has.
TEST(PresetEffectNameTest, AMissingOrWordyKeyGivesNoNameAndNoNumber) {
    // A missing key takes the number away even from 248, 249, 252 and 270, which keep their 0 when
    // a value is merely unknown. Text has to be a number as a whole: 1.5 is not read as 1, and the
    // word Digital is not looked up.
    const EffectCase cases[] = {
        {"240 no effect", 240, {{"engine", "1"}}, "", std::nullopt},
        {"244 no right engine", 244, {{"left_distortion_engine", "1"}}, "", std::nullopt},
        {"244 no left engine", 244, {{"right_distortion_engine", "1"}}, "", std::nullopt},
        {"248 no filter type", 248, {}, "", std::nullopt},
        {"249 no second knob", 249, {{"knob1_assign", "0"}}, "", std::nullopt},
        {"252 no config", 252, {{"effect", "0"}}, "", std::nullopt},
        {"262 empty engine b", 262, {{"engine_a", "1"}, {"engine_b", ""}}, "", std::nullopt},
        {"263 wordy engine a", 263, {{"engine_a", "Digital"}, {"engine_b", "1"}}, "", std::nullopt},
        {"270 no right config", 270, {{"split", "1"}, {"config_left", "0"}}, "", std::nullopt},
        {"270 no split", 270, {{"config_left", "0"}, {"config_right", "0"}}, "", std::nullopt},
        {"a decimal fraction", 260, {{"effect", "1.5"}}, "", std::nullopt},
        {"a model without a row, no engine", 253, {{"effect", "1"}}, "", std::nullopt},
    };
    expectEffects(std::begin(cases), std::end(cases));

    // Model 250 is named even for a preset without elements, so it is the null node alone that
    // leaves both results empty here.
    const PresetEffect none = presetEffect(250, nullptr);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.number, std::nullopt);
}

}  // namespace
}  // namespace orvel
