// Key table of the two-setting compressor (model 252), 112 bytes: settings A in bytes 0-28,
// settings B in the same layout in bytes 31-59, then tone, equaliser, knob assignments, control
// links, detectors, external controls and the version byte 111. Not carried: bytes 29-30 and
// 60-61, bits 2-3 of bytes 0 and 31, bit 2 of bytes 27 and 58, bits 4-7 of bytes 73 and 83,
// bits 6-7 of byte 94 and bits 5-7 of byte 110.

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

// Describes one pedal preset as a list of named keys, each tied to a byte or a bit range of a
// 112-byte block, and uses that one list both to fill the block from an XML preset and to write it
// back. The two functions at the end only hand the table to the shared reader and writer, so a
// change of layout is made in the table. The block is the only state, and the caller owns it.
// Blocks with an old version number have both type bytes overridden, which depends on the version
// byte being in the block by then.
constexpr std::size_t kTypeA = 1;
// Settings B lie 31 bytes after settings A, so this is kTypeA + 31; the same step takes ratio_a at
// 3 to ratio_b at 34.
constexpr std::size_t kTypeB = 32;
constexpr std::size_t kVersion = 111;

// Each row states its own offset, so the rows need not follow byte order: the mug keys of bytes 27
// and 28 stand near the end. Bit ranges include both ends, and keys that share a byte must not
// overlap. With byte 92 at 0x24, control_link_threshold is 1, control_link_attack is 2 and the
// other two links are 0. The mug defaults of settings A together make byte 27 12 * 8 + 2 + 1 = 99.
// Numbered keys with a step of 3 interleave: ext_min_0, ext_min_1 and ext_min_2 are bytes 102, 105
// and 108.
constexpr PresetKey kBrovelKeys[] = {
    byteKey("type_a", kTypeA).withDefault(255),
    bitKey("enable_a", 0, 0),
    bitKey("mute_a", 0, 1),
    bitsKey("knee_width_a", 0, 4, 7),
    bitKey("lad_enable_a", 2, 0),
    bitsKey("lad_time_a", 2, 1, 7),
    byteKey("ratio_a", 3),
    byteKey("ratio_min_a", 4),
    byteKey("ratio_max_a", 5),
    byteKey("threshold_a", 6),
    byteKey("threshold_min_a", 7),
    byteKey("threshold_max_a", 8),
    byteKey("attack_a", 9),
    byteKey("attack_min_a", 10),
    byteKey("attack_max_a", 11),
    byteKey("release_a", 12),
    byteKey("release_min_a", 13),
    byteKey("release_max_a", 14),
    byteKey("output_a", 15),
    byteKey("output_min_a", 16),
    byteKey("output_max_a", 17),
    byteKey("mix_a", 18),
    byteKey("mix_min_a", 19),
    byteKey("mix_max_a", 20),
    byteKey("schp_a", 21),
    byteKey("schp_min_a", 22),
    byteKey("schp_max_a", 23),
    byteKey("sclp_a", 24).withDefault(254),
    byteKey("sclp_min_a", 25),
    byteKey("sclp_max_a", 26).withDefault(254),
    byteKey("type_b", kTypeB).withDefault(255),
    bitKey("enable_b", 31, 0),
    bitKey("mute_b", 31, 1),
    bitsKey("knee_width_b", 31, 4, 7),
    bitKey("lad_enable_b", 33, 0),
    bitsKey("lad_time_b", 33, 1, 7),
    byteKey("ratio_b", 34),
    byteKey("ratio_min_b", 35),
    byteKey("ratio_max_b", 36),
    byteKey("threshold_b", 37),
    byteKey("threshold_min_b", 38),
    byteKey("threshold_max_b", 39),
    byteKey("attack_b", 40),
    byteKey("attack_min_b", 41),
    byteKey("attack_max_b", 42),
    byteKey("release_b", 43),
    byteKey("release_min_b", 44),
    byteKey("release_max_b", 45),
    byteKey("output_b", 46),
    byteKey("output_min_b", 47),
    byteKey("output_max_b", 48),
    byteKey("mix_b", 49),
    byteKey("mix_min_b", 50),
    byteKey("mix_max_b", 51),
    byteKey("schp_b", 52),
    byteKey("schp_min_b", 53),
    byteKey("schp_max_b", 54),
    byteKey("sclp_b", 55).withDefault(254),
    byteKey("sclp_min_b", 56),
    byteKey("sclp_max_b", 57).withDefault(254),
    byteKey("ab_crossfade", 62),
    byteKey("config", 63),
    byteKey("band_split_freq", 64),
    byteKey("input_gain_l", 65),
    byteKey("input_gain_r", 66),
    byteKey("bass", 67),
    byteKey("bass_freq", 68),
    byteKey("mid", 69),
    byteKey("mid_freq", 70),
    byteKey("treble", 71),
    byteKey("treble_freq", 72),
    bitsKey("tone_location", 73, 1, 3),
    bitKey("tone_enable", 73, 0),
    byteKey("noise_gate", 74),
    byteKey("eq_level_%d", 75).numbered(8),
    bitsKey("eq_location", 83, 1, 3),
    bitKey("eq_enable", 83, 0),
    byteKey("knob_assign1", 84),
    byteKey("knob_assign2", 85),
    byteKey("knob_assign3", 86),
    byteKey("knob_assign4", 87),
    byteKey("knob_assign5", 88),
    byteKey("knob_assign6", 89),
    byteKey("knob_assign7", 90),
    byteKey("knob_assign8", 91),
    bitKey("ext_enable", 110, 4),
    // External controls 0-2, three bytes each from byte 101, written control by control.
    bitsKey("ext_source_%d", 101, 6, 7).numbered(3, 0, 3).inGroup(1),
    bitsKey("ext_option_%d", 101, 0, 5).numbered(3, 0, 3).inGroup(1),
    byteKey("ext_min_%d", 102).numbered(3, 0, 3).inGroup(1),
    byteKey("ext_max_%d", 103).numbered(3, 0, 3).inGroup(1),
    bitKey("on_off", 110, 3),
    bitsKey("routing_option", 110, 0, 2),
    bitsKey("control_link_ratio", 92, 0, 1),
    bitsKey("control_link_threshold", 92, 2, 3),
    bitsKey("control_link_attack", 92, 4, 5),
    bitsKey("control_link_release", 92, 6, 7),
    bitsKey("control_link_output", 93, 0, 1),
    bitsKey("control_link_mix", 93, 2, 3),
    bitsKey("control_link_schp", 93, 4, 5),
    bitsKey("control_link_sclp", 93, 6, 7),
    bitKey("mode_a", 94, 0),
    bitKey("detect_a", 94, 1),
    bitKey("instant_attack_a", 94, 2).withDefault(1),
    byteKey("opto_attack_a", 95),
    byteKey("opto_speed_a", 96),
    byteKey("opto_cf_a", 97),
    bitKey("mode_b", 94, 3),
    bitKey("detect_b", 94, 4),
    bitKey("instant_attack_b", 94, 5).withDefault(1),
    byteKey("opto_attack_b", 98),
    byteKey("opto_speed_b", 99),
    byteKey("opto_cf_b", 100),
    bitKey("mug_auto_enable_a", 27, 0).withDefault(1),
    bitKey("mug_inc_atk_a", 27, 1).withDefault(1),
    bitsKey("mug_ref_a", 27, 3, 7).withDefault(12),
    byteKey("mug_manual_a", 28).withDefault(127),
    bitKey("mug_auto_enable_b", 58, 0).withDefault(1),
    bitKey("mug_inc_atk_b", 58, 1).withDefault(1),
    bitsKey("mug_ref_b", 58, 3, 7).withDefault(12),
    byteKey("mug_manual_b", 59).withDefault(127),
    byteKey("version_info", kVersion),
};
// Checked while compiling. The 112 is repeated in kBrovelPresetKeys, and the two have to change
// together.
static_assert(keysFitBlock(kBrovelKeys, 112));

// In a block of version 0-3 the type numbers do not come from the document: both settings read
// as type 255, whatever their elements hold.
void forceTypesOfOldVersions(std::span<std::uint8_t> block) {
    // Reads the version from the block itself, so version_info must be stored before this runs;
    // the span must reach byte 111, as indexing does not check it. With a type_a of 7, version 3
    // gives 255 and version 4 keeps 7.
    if (block[kVersion] <= 3) {
        // 255 is also the default of type_a and type_b in the table.
        block[kTypeA] = 255;
        block[kTypeB] = 255;
    }
}

}  // namespace

// Binds the keys to the block size, the number format and the old-version rule, which is passed as
// a function for the shared code to call.
const PresetKeyTable kBrovelPresetKeys{"compressor 252", 112, kBrovelKeys, ValueFormat::unsignedDecimal,
                                       forceTypesOfOldVersions};

}  // namespace orvel

// Defined outside namespace orvel, hence the qualified names in the body. The block is changed in
// place and needs room for all 112 bytes.
void readBrovelPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kBrovelPresetKeys, preset, block);
}

// The block is read-only here. rapidxml allocates nodes from a document's memory pool, so doc is
// passed along with the node and must outlive what is added to it.
void writeBrovelPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                          std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kBrovelPresetKeys, doc, preset, block);
}
