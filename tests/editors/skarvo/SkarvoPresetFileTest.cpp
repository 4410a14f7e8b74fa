// Preset documents of the Skarvo editor (models 250 and 251): the 280 keys
// in the file's order, a save and load that give back the block (the bits no
// key carries keep the loading editor's values), the same block as the
// documents library's reader, values cut to their field, and the whole block
// written to a connected pedal only, and only then marked edited.

#include "device/models/TY250_USB.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Bed = orvel::sim::EmulatedDevice<TY250_USB, orvel::sim::TY24XEmulator>;

// Bytes in a preset block. At 32 bytes a report that makes eight reports, seven full ones and a
// last one of 12, which is the count the connected-pedal test expects.
constexpr std::size_t kBlock = 236;

// Byte i is first + step * i, cut to eight bits. With an odd step no value repeats within the 236
// bytes, so a field read from the wrong byte shows up. From (3, 7), byte 36 is 255 and byte 37
// wraps to 6.
Bytes blockPattern(std::uint8_t first, std::uint8_t step) {
    Bytes bytes(kBlock);
    for (std::size_t i = 0; i < kBlock; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + step * i);
    }
    return bytes;
}

// A copy, so a block taken before a later load or write keeps its values.
Bytes blockOf(const TY250_Skarvo_Editor& editor) {
    const auto block = editor.GetBlock();
    return {block.begin(), block.end()};
}

// The bits no key carries, byte by byte.
std::array<std::uint8_t, kBlock> uncoveredBits() {
    // A set bit means that a load must leave the editor's own bit there; a clear bit means that it
    // must come from the document.
    std::array<std::uint8_t, kBlock> bits{};
    for (std::size_t b : {221, 222, 223, 224, 235}) {
        bits[b] = 0xFF;
    }
    // Bytes 114 and 203 are bytes 12 and 101 of the right channel, whose bytes lie 102 further on.
    for (std::size_t b : {12, 101, 114, 203}) {
        bits[b] = 0x80;
    }
    // The ten bands' high levels have seven bits, and the top bit above them belongs to no key.
    // The enable sits in the low level's byte, ten bytes earlier, so those bytes are fully
    // covered.
    for (std::size_t b = 58; b <= 67; ++b) {
        bits[b] = 0x80;
        bits[b + 102] = 0x80;
    }
    // Left channel only: the right channel's counterpart, byte 190, has no entry, so a load is
    // expected to bring its eight bits.
    bits[88] = 0xF8;
    return bits;
}

// The key names of a preset file, in the order they are written.
std::vector<std::string> fileOrder() {
    const std::vector<std::string> plain = {
        "drive",
        "level",
        "bass",
        "bass_freq",
        "mid",
        "mid_freq",
        "treble",
        "treble_freq",
        "noise_gate",
        "morph",
        "env_morph",
        "lfo_morph",
        "comp_enable",
        "comp_mode",
        "comp_location",
        "comp_knee_width",
        "comp_input",
        "comp_threshold",
        "comp_ratio",
        "comp_attack",
        "comp_release",
        "comp_output",
        "comp_mix",
        "band_split",
        "dist_enable",
        "dist_morph_enable",
        "dist_type_low",
        "dist_type_high",
        "dist_drive_low",
        "dist_drive_high",
        "dist_output_low",
        "dist_output_high",
    };
    const std::vector<std::string> band = {"multi_drive_low", "multi_drive_high", "multi_level_low", "multi_level_high",
                                           "band_enable"};
    const std::vector<std::string> rest = {
        "eq_enable",
        "eq_morph_enable",
        "eq_hp_low",
        "eq_hp_high",
        "eq_lp_low",
        "eq_lp_high",
        "lfo_mode",
        "lfo_range",
        "lfo_rate",
        "lfo_attack",
        "lfo_release",
        "lfo_shape",
        "lfo_ontime",
        "lfo_env_rate",
        "single_trem_pre_depth",
        "single_trem_post_depth",
        "multi_trem_depth",
        "multi_trem_phase",
        "multi_trem_location",
        "env_volume",
        "mix",
        "input_hp",
        "dist_mid_adjust",
    };
    // Each side gives 32 plain keys, 50 band keys, 16 equalizer levels and 23 others, 121 in all.
    // Two sides make 242; the 14 shared keys, 12 external-control keys and 12 closing keys bring
    // the list to 280.
    std::vector<std::string> keys;
    for (const std::string side : {"_left", "_right"}) {
        for (const std::string& k : plain) {
            keys.push_back(k + side);
        }
        // The band number is the outer loop, so the five keys of band 0 stand together before
        // those of band 1, with the side ahead of the number: multi_drive_low_left_0.
        for (int i = 0; i < 10; ++i) {
            for (const std::string& k : band) {
                keys.push_back(k + side + "_" + std::to_string(i));
            }
        }
        for (int i = 0; i < 8; ++i) {
            keys.push_back("eq_level_low" + side + "_" + std::to_string(i));
            keys.push_back("eq_level_high" + side + "_" + std::to_string(i));
        }
        for (const std::string& k : rest) {
            keys.push_back(k + side);
        }
    }
    // The clean options carry a side in their names but stand here, after both channels; in the
    // block they share byte 220.
    for (const char* k :
         {"clean_option_left", "clean_option_right", "env_input", "env_gain", "env_attack", "balance", "env_balance",
          "lfo_balance", "lfo_sync", "lfo_offset", "link_channels", "channel_select", "routing_option", "ext_enable"}) {
        keys.emplace_back(k);
    }
    for (int r = 0; r < 3; ++r) {
        for (const char* k : {"ext_source_", "ext_option_", "ext_min_", "ext_max_"}) {
            keys.push_back(k + std::to_string(r));
        }
    }
    for (const char* k : {"on_off", "knob1_assign", "knob2_assign", "knob3_assign", "knob4_assign", "tap_tempo",
                          "tap_division", "clock_sync", "knob1_link", "knob2_link", "knob3_link", "knob4_link"}) {
        keys.emplace_back(k);
    }
    return keys;
}

// Names in document order, repeats included, so the result can be compared with the expected order
// directly.
std::vector<std::string> childNames(const rapidxml::xml_node<>* root) {
    std::vector<std::string> names;
    for (const rapidxml::xml_node<>* child = root->first_node(); child != nullptr; child = child->next_sibling()) {
        names.emplace_back(child->name(), child->name_size());
    }
    return names;
}

// A test calls open first, then saveFrom, which fills root; key and setKey need that root. The
// document belongs to the fixture and not to the editor, so one saved from a destroyed editor can
// be loaded into the next.
class SkarvoPresetFile : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too. The frame goes first, because its editor holds a pointer to
    // the bed's device; Destroy only schedules the deletion, and the idle pass carries it out.
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
        if (bed) {
            // A test may have closed the device, so the flag is put back before the bed is
            // destroyed.
            bed->device().m_isOpen = true;
        }
    }

    // Replaces frame and editor without destroying the former ones, so a test that opens twice
    // destroys its frame in between. Offline, the editor gets a null device. The frame owns the
    // editor.
    TY250_Skarvo_Editor* open(bool connected) {
        frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
        wxtyUsbDevice* device = nullptr;
        if (connected) {
            bed = std::make_unique<Bed>(std::make_shared<orvel::sim::TY24XEmulator>(250));
            bed->device().queryDeviceInfo();
            device = &bed->device();
        }
        editor = new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        frame->Show();
        return editor;
    }

    // The block as a saved document of the editor holding it (offline).
    void saveFrom(const Bytes& block) {
        // The block passes through the editor, so the document is made from what the editor holds,
        // and the editor still holds that block afterwards.
        editor->WriteBlock(block);
        root = document.create(250);
        editor->SavePresetXml(document.xml(), root);
    }

    // Null when the key is absent.
    rapidxml::xml_node<>* key(const char* name) const { return root->first_node(name); }
    void setKey(const char* name, const char* text) {
        rapidxml::xml_node<>* node = key(name);
        ASSERT_NE(node, nullptr) << name;
        // The XML node keeps a pointer to its text and no copy, so the text is placed in the
        // document's own pool. A failed ASSERT above leaves setKey but not the calling test.
        node->value(document.xml().allocate_string(text));
    }

    wxFrame* frame = nullptr;
    TY250_Skarvo_Editor* editor = nullptr;
    std::unique_ptr<Bed> bed;
    orvel::PresetDocument document;
    rapidxml::xml_node<>* root = nullptr;
};

TEST_F(SkarvoPresetFile, ASavedDocumentHoldsThe280KeysInTheFilesOrder) {
    open(false);
    const Bytes block = blockPattern(3, 7);
    saveFrom(block);
    const std::vector<std::string> names = childNames(root);
    // The info element plus 280 keys. A wrong count stops the test here, before the fixed indexes
    // below are used.
    ASSERT_EQ(names.size(), 281u);
    EXPECT_EQ(names[0], "info");
    const std::vector<std::string> keys(names.begin() + 1, names.end());
    EXPECT_EQ(keys, fileOrder());
    // The comparison above would accept a key doubled in both lists; the set would not.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 280u) << "every key once";
    EXPECT_EQ(keys.front(), "drive_left");
    EXPECT_EQ(keys[1], "level_left");
    EXPECT_EQ(keys[278], "knob3_link");
    EXPECT_EQ(keys.back(), "knob4_link");

    // Values as unsigned decimals of the field, bits shifted down.
    EXPECT_STREQ(key("drive_left")->value(), std::to_string(block[0]).c_str());
    // Byte 12 of this pattern is 87, or 0x57: shifted down by three it is 10, and its low three
    // bits give 2.
    EXPECT_STREQ(key("comp_knee_width_left")->value(), std::to_string((block[12] >> 3) & 0x07).c_str());
    // Low byte first. The four bytes are 228, 235, 242 and 249, which make 4193446884; the top bit
    // is set, so a value written as signed would come out negative. The cast keeps the top byte's
    // shift unsigned.
    const std::uint32_t tempo = block[215] | (block[216] << 8) | (block[217] << 16) | (std::uint32_t{block[218]} << 24);
    EXPECT_STREQ(key("tap_tempo")->value(), std::to_string(tempo).c_str());
    EXPECT_EQ(blockOf(*editor), block) << "saving changes nothing";
}

TEST_F(SkarvoPresetFile, SaveThenLoadGivesBackTheBlockButTheUncoveredBitsStay) {
    open(false);
    const Bytes saved = blockPattern(3, 7);
    saveFrom(saved);
    // A second pattern, so that bits kept from the loading editor can be told from bits brought by
    // the document.
    const Bytes loader = blockPattern(200, 13);
    editor->WriteBlock(loader);

    editor->LoadPresetXml(root);

    const auto uncovered = uncoveredBits();
    const Bytes loaded = blockOf(*editor);
    for (std::size_t i = 0; i < kBlock; ++i) {
        // For byte 88 the saved value is 0x6B, the loader's 0x40 and the mask 0xF8: the low three
        // bits come from the file and the rest from the loader, giving 0x43.
        const auto expected = static_cast<std::uint8_t>((saved[i] & ~uncovered[i]) | (loader[i] & uncovered[i]));
        EXPECT_EQ(loaded[i], expected) << "byte " << i;
    }
    EXPECT_FALSE(editor->IsPolling());
    EXPECT_FALSE(editor->IsPollingPaused()) << "polling is free again after the load";
}

// Odd values, missing keys and text that is no number: the editor reads the
// document exactly as the documents library does.
TEST_F(SkarvoPresetFile, TheEditorReadsAsTheDocumentsLibrary) {
    open(false);
    saveFrom(blockPattern(3, 7));
    setKey("drive_left", "300");
    setKey("comp_mode_left", "3");
    setKey("level_right", "-1");
    setKey("mix_left", "loud");
    setKey("tap_tempo", "-2");
    setKey("lfo_sync", "99");
    root->remove_node(key("channel_select"));
    root->remove_node(key("band_enable_right_4"));
    const Bytes before = blockPattern(11, 5);
    editor->WriteBlock(before);

    editor->LoadPresetXml(root);

    // The library's reader starts from the same block the editor held, so bits that no key carries
    // agree as well. This checks agreement alone; the next test pins the values themselves.
    Bytes expected = before;
    readSkarvoFullPresetXml(root, expected);
    EXPECT_EQ(blockOf(*editor), expected);
}

TEST_F(SkarvoPresetFile, ValuesAreCutToTheirFieldAndMissingOnesReadAsZero) {
    struct Case {
        const char* what;
        const char* key;
        const char* text;  // null: the key is missing
        std::size_t byte;
        std::uint8_t mask;
        std::uint8_t expected;  // of the masked bits
    };
    // Expected values stay in their bit positions. 300 is 256 + 44, so 44 remains; 33 is binary
    // 100001, whose low three bits are 1, placed at bit 3. The bytes expected to be zero are
    // nonzero in the pattern, so a zero shows that the load wrote it.
    const Case cases[] = {
        {"a byte wider than its field", "drive_left", "300", 0, 0xFF, 44},
        {"minus one in a byte", "level_right", "-1", 103, 0xFF, 255},
        {"three in a one-bit field", "comp_mode_left", "3", 12, 0x02, 0x02},
        {"a bit field wider than its bits", "comp_knee_width_left", "33", 12, 0x38, 1 << 3},
        {"text that is no number", "mix_left", "loud", 99, 0xFF, 0},
        {"an empty element", "treble_left", "", 6, 0xFF, 0},
        {"a missing byte", "bass_right", nullptr, 104, 0xFF, 0},
        {"a missing tempo: low byte", "tap_tempo", nullptr, 215, 0xFF, 0},
        {"a missing tempo: high byte", "tap_tempo", nullptr, 218, 0xFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(false);
        const Bytes block = blockPattern(3, 7);
        saveFrom(block);
        if (c.text == nullptr) {
            root->remove_node(key(c.key));
        } else {
            setKey(c.key, c.text);
        }
        editor->LoadPresetXml(root);
        const Bytes loaded = blockOf(*editor);
        EXPECT_EQ(loaded[c.byte] & c.mask, c.expected);
        // Byte 12 goes from 0x57 to 0x4F in the knee width case: the field drops from 2 to 1 and
        // the remaining bits, 0x47, stay.
        EXPECT_EQ(loaded[c.byte] & ~c.mask & 0xFF, block[c.byte] & ~c.mask & 0xFF) << "the byte's other bits stay";
        frame->Destroy();
        // Cleared so that TearDown does not destroy the same frame again.
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }
}

TEST_F(SkarvoPresetFile, ADocumentWithoutTheChannelKeyShowsChannelOne) {
    open(false);
    Bytes block = blockPattern(3, 7);
    // The pattern gives 105, or 0x69, here: linked, with channel 1 shown. The two changes make it
    // 0xA9, as channel 2 cannot be chosen while the channels are linked.
    block[234] |= 0x80;   // channel 2 shown
    block[234] &= ~0x40;  // not linked
    saveFrom(block);
    // Channels count from 0 here. Channel 2 must be showing before the load, or the checks after
    // it would pass without any change.
    ASSERT_EQ(editor->ShownChannel(), 1);
    ASSERT_TRUE(editor->m_channel2->GetValue());
    root->remove_node(key("channel_select"));

    editor->LoadPresetXml(root);

    EXPECT_EQ(editor->ShownChannel(), 0);
    EXPECT_TRUE(editor->m_channel1->GetValue());
    EXPECT_FALSE(editor->m_channel2->GetValue());
}

// The whole block goes to an open pedal in eight edit-buffer reports and marks
// its preset edited; offline or with the pedal closed, only the editor changes.
TEST_F(SkarvoPresetFile, ALoadWritesTheBlockOnlyToAnOpenPedal) {
    enum class Reach { open, closed, offline };
    struct Case {
        const char* what;
        Reach reach;
        std::size_t reports;
        bool edited;
    };
    const Case cases[] = {
        {"an open pedal", Reach::open, 8, true},
        {"a closed pedal", Reach::closed, 0, false},
        {"offline", Reach::offline, 0, false},
    };
    // The document, from an offline editor.
    open(false);
    const Bytes saved = blockPattern(3, 7);
    saveFrom(saved);
    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.reach != Reach::offline);
        // Reports sent while the bed and the editor were set up are left out of the count.
        const std::size_t before = bed ? bed->sent().size() : 0;
        if (c.reach == Reach::closed) {
            // Closed after the editor was made, so the editor holds a device and it is the closed
            // state that must stop the write.
            bed->device().m_isOpen = false;
        }

        editor->LoadPresetXml(root);
        // Sending may still be under way when the load returns, so the sent list is read after the
        // wait.
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        if (bed) {
            std::vector<orvel::sim::Report> sent = bed->sent();
            sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
            EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const auto& r) { return r[0] == 0x76; }),
                      static_cast<std::ptrdiff_t>(c.reports));
            EXPECT_EQ(sent.size(), c.reports) << "nothing else goes to the pedal";
            if (c.reach == Reach::open) {
                // The pedal holds the editor's full block, including the bits no key carries.
                EXPECT_EQ(bed->emulator().editBuffer(), blockOf(*editor));
            }
        }
        EXPECT_EQ(editor->IsPresetEdited(), c.edited);
        const auto uncovered = uncoveredBits();
        const Bytes loaded = blockOf(*editor);
        // Compared without the uncovered bits, which keep this editor's values and not those of
        // the one that saved. The & 0xFF drops the high bits that ~ sets when the byte is widened
        // to int.
        for (std::size_t i = 0; i < kBlock; ++i) {
            EXPECT_EQ(loaded[i] & ~uncovered[i] & 0xFF, saved[i] & ~uncovered[i] & 0xFF) << "byte " << i;
        }
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
        if (bed) {
            bed->device().m_isOpen = true;
            // Without this an offline case would still find the former case's bed. The frame is
            // already gone, so no editor points at the device.
            bed.reset();
        }
    }
}

}  // namespace
