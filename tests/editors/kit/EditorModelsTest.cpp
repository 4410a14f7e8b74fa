// The editor rows against the model catalogue and the preset key tables:
// which models have an editor, the sizes of their blocks and reads, their
// polling, and whether a block survives a preset file of its keys.

#include "device/models/ModelCatalog.h"
#include "device/models/TY230_USB.h"
#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY250_USB.h"
#include "device/models/TY252_USB.h"
#include "device/models/TY253_USB.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "device/models/TY270_USB.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/EditorModels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(EditorModelRows, OneRowPerModelWithAnEditor) {
    std::multiset<int> models;
    for (const EditorModelRow& row : editorModelRows()) {
        models.insert(row.model);
    }
    const std::multiset<int> expected = {240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253,
                                         260, 262, 263, 270, 165, 220, 221, 223, 224, 225, 226, 227, 228, 230};
    EXPECT_EQ(models, expected);
    for (const int model : expected) {
        ASSERT_NE(editorModelRow(model), nullptr) << model;
        EXPECT_EQ(editorModelRow(model)->model, model);
    }
    for (const int model : {0, 163, 164, 222, 261, 999}) {
        EXPECT_EQ(editorModelRow(model), nullptr) << model;
    }
}

// The family names the class the device list creates for the model.
TEST(EditorModelRows, FamilyMatchesTheCataloguesClass) {
    const std::map<LinkFamily, std::set<const wxClassInfo*>> classes = {
        {LinkFamily::family24x,
         {wxCLASSINFO(TY24X_USB), wxCLASSINFO(TY248_USB), wxCLASSINFO(TY249_USB), wxCLASSINFO(TY270_USB)}},
        {LinkFamily::family25x, {wxCLASSINFO(TY250_USB), wxCLASSINFO(TY252_USB), wxCLASSINFO(TY253_USB)}},
        {LinkFamily::family26x, {wxCLASSINFO(TY260_USB), wxCLASSINFO(TY262_USB), wxCLASSINFO(TY263_USB)}},
        {LinkFamily::model230, {wxCLASSINFO(TY230_USB)}},
    };
    for (const EditorModelRow& row : editorModelRows()) {
        SCOPED_TRACE(row.model);
        const ModelRow* catalogRow = findModelRow(row.model);
        ASSERT_NE(catalogRow, nullptr) << "every row's model is in the catalogue";
        if (row.family == LinkFamily::hubOnly) {
            EXPECT_EQ(catalogRow->productId, 0) << "only behind the hub";
            EXPECT_GT(catalogRow->hubParamSize, 0);
        } else if (row.family == LinkFamily::none) {
            EXPECT_EQ(row.blockSize, 0u);
        } else {
            EXPECT_EQ(classes.at(row.family).count(catalogRow->deviceClass), 1u);
        }
    }
}

TEST(EditorModelRows, BlocksReadsAndKeysAgree) {
    for (const EditorModelRow& row : editorModelRows()) {
        SCOPED_TRACE(row.model);
        EXPECT_EQ(editorHubRecordSize(row.model), findModelRow(row.model)->hubParamSize);
        // An older-line pedal's scene record is its preset file: where the
        // scene registry does not carry its keys yet, its file keys serve.
        const PresetKeyTable* registered = presetKeyTableForModel(row.model);
        EXPECT_EQ(row.hubKeyTable,
                  registered == nullptr && row.family == LinkFamily::hubOnly ? row.keyTable : registered);
        // Only the older line assembles its records behind the hub.
        EXPECT_EQ(row.hubBlockWrite == HubBlockWrite::assembledRecord, row.family == LinkFamily::hubOnly);
        if (row.keyTable != nullptr) {
            EXPECT_EQ(row.blockSize, row.keyTable->blockSize);
        }
        if (row.hubKeyTable != nullptr) {
            EXPECT_EQ(row.hubKeyTable->blockSize, static_cast<std::size_t>(editorHubRecordSize(row.model)));
        }
        EXPECT_GE(row.editBufferLength, 0);
        EXPECT_LE(static_cast<std::size_t>(row.editBufferLength), row.blockSize) << "a read never fills past the block";
        const bool direct = row.family != LinkFamily::none && row.family != LinkFamily::hubOnly;
        EXPECT_EQ(row.editBufferLength > 0, direct) << "every pedal with a port reads its own edit buffer";
        if (row.family == LinkFamily::hubOnly) {
            EXPECT_EQ(row.blockSize, static_cast<std::size_t>(editorHubRecordSize(row.model)));
        }
        if (row.tapTempoParam >= 0) {
            EXPECT_LE(row.tapTempoParam, 255);
        }
    }
    // The preset files of 250 and 251 carry the full preset; their scenes the
    // hub record.
    for (const int model : {250, 251}) {
        EXPECT_EQ(editorModelRow(model)->keyTable, &kSkarvoFullPresetKeys);
        EXPECT_EQ(editorModelRow(model)->hubKeyTable, &kSkarvoHubPresetKeys);
    }
    // The models without keys: the user-control block, the controller's edit
    // buffer.
    const std::map<int, std::size_t> ownBlocks = {{253, 152}, {230, 131}};
    for (const auto& [model, size] : ownBlocks) {
        EXPECT_EQ(editorModelRow(model)->blockSize, size) << model;
        EXPECT_EQ(editorModelRow(model)->keyTable, nullptr) << model;
    }
    // The older line's pedals: their block is their hub record, in files and
    // behind the hub alike.
    const std::map<int, std::size_t> hubRecords = {{220, 21}, {225, 23}, {226, 25}, {228, 21}};
    for (const auto& [model, size] : hubRecords) {
        const EditorModelRow* row = editorModelRow(model);
        EXPECT_EQ(row->blockSize, size) << model;
        EXPECT_EQ(row->keyTable, presetKeyTableForModel(model)) << model;
        EXPECT_EQ(row->hubKeyTable, row->keyTable) << model;
        ASSERT_NE(row->keyTable, nullptr) << model;
        EXPECT_EQ(row->keyTable->blockSize, size) << model;
    }
    EXPECT_EQ(editorModelRow(260)->editBufferLength, 55);
    EXPECT_EQ(editorModelRow(262)->editBufferLength, 61);
    EXPECT_EQ(editorModelRow(263)->editBufferLength, 57);
}

// The chunk is the tail of the one-knob pedals' blocks: their external-control
// settings. The delay pedal (260) has its external-control settings as a
// chunk in the middle of its block, before the encoder position and the tap
// division. No other model has one.
TEST(EditorModelRows, ChunksAreTheExternalControlSettingsOfTheOneKnobPedalsAndTheDelayPedal) {
    struct Chunk {
        int offset;
        int length;
        bool tail;
    };
    const std::map<int, Chunk> chunks = {{240, {29, 13, true}}, {241, {29, 13, true}}, {242, {29, 13, true}},
                                         {243, {25, 13, true}}, {244, {40, 13, true}}, {245, {40, 13, true}},
                                         {246, {40, 13, true}}, {260, {36, 17, false}}};
    for (const EditorModelRow& row : editorModelRows()) {
        SCOPED_TRACE(row.model);
        const auto found = chunks.find(row.model);
        if (found == chunks.end()) {
            EXPECT_EQ(row.chunkOffset, -1);
            EXPECT_EQ(row.chunkLength, 0);
            continue;
        }
        EXPECT_EQ(row.chunkOffset, found->second.offset);
        EXPECT_EQ(row.chunkLength, found->second.length);
        const auto end = static_cast<std::size_t>(row.chunkOffset + row.chunkLength);
        if (found->second.tail) {
            EXPECT_EQ(end, row.blockSize);
        } else {
            EXPECT_LT(end, row.blockSize);
        }
    }
}

TEST(EditorModelRows, PollTickAndPeriod) {
    for (const EditorModelRow& row : editorModelRows()) {
        SCOPED_TRACE(row.model);
        // The equaliser's editor speeds its own poll up from firmware 1.16.
        const std::set<int> fast = {230, 250, 251, 252, 253};
        if (fast.count(row.model) != 0) {
            EXPECT_EQ(row.pollTickMs, 25);
            EXPECT_EQ(row.pollPeriodMs, 50);
        } else if (row.model == 249) {
            EXPECT_EQ(row.pollTickMs, 50);
            EXPECT_EQ(row.pollPeriodMs, 200);
        } else {
            EXPECT_EQ(row.pollTickMs, 50);
            EXPECT_EQ(row.pollPeriodMs, 250);
        }
    }
}

// ---- A block through a preset file of its keys ----

// The bits of the block that the keys name.
Bytes namedBits(const PresetKeyTable& table) {
    Bytes mask(table.blockSize, 0);
    for (const PresetKey& key : table.keys) {
        for (int i = 0; i < key.count; ++i) {
            const std::size_t at = key.offset + static_cast<std::size_t>(i) * key.stride;
            if (key.encoding == FieldEncoding::bits) {
                mask[at] |= static_cast<std::uint8_t>(((1u << key.bitCount) - 1u) << key.firstBit);
            } else {
                for (std::size_t b = 0; b < key.width(); ++b) {
                    mask[at + b] = 0xFF;
                }
            }
        }
    }
    return mask;
}

// The block written as a preset file of the model and read back into `into`.
Bytes throughPresetFile(int model, const PresetKeyTable& table, const Bytes& block, Bytes into) {
    PresetDocument written;
    EXPECT_TRUE(writePresetKeys(table, written.xml(), written.create(static_cast<unsigned>(model)), block));
    PresetDocument read;
    EXPECT_EQ(read.read(written.text()), PresetReadStatus::ok);
    EXPECT_EQ(read.productId(), model);
    EXPECT_TRUE(readPresetKeys(table, read.preset(), into));
    return into;
}

// A block of varied bytes becomes one the keys carry once it has been read
// from its own file: fixed keys then hold their values, ranges of 0 their
// defaults and the model's after-read rule has run. That block must come back
// bit for bit in every named bit, into any background, and the bits no key
// names must keep the background's.
TEST(EditorModelRows, BlockSurvivesAPresetFileOfItsKeys) {
    for (const EditorModelRow& row : editorModelRows()) {
        for (const PresetKeyTable* table : {row.keyTable, row.hubKeyTable}) {
            if (table == nullptr) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << row.model << " " << table->name);
            Bytes varied(table->blockSize);
            for (std::size_t i = 0; i < varied.size(); ++i) {
                varied[i] = static_cast<std::uint8_t>(0x35 + 7 * i + (i >> 3));
            }
            const Bytes mask = namedBits(*table);
            const Bytes carried = throughPresetFile(row.model, *table, varied, varied);
            for (std::size_t i = 0; i < varied.size(); ++i) {
                ASSERT_EQ(carried[i] & ~mask[i], varied[i] & ~mask[i]) << "reading changed unnamed bits of byte " << i;
            }
            Bytes background(carried.size());
            for (std::size_t i = 0; i < carried.size(); ++i) {
                background[i] = static_cast<std::uint8_t>(~carried[i]);
            }
            const Bytes back = throughPresetFile(row.model, *table, carried, background);
            for (std::size_t i = 0; i < carried.size(); ++i) {
                EXPECT_EQ(back[i] & mask[i], carried[i] & mask[i]) << "named bits of byte " << i;
                EXPECT_EQ(back[i] & ~mask[i], background[i] & ~mask[i]) << "unnamed bits of byte " << i;
            }
            // The varied block itself must survive its first trip wherever a
            // key carries the field as it is, or the round trip above proves
            // little.
            if (table->afterRead == nullptr) {
                for (const PresetKey& key : table->keys) {
                    for (int i = 0; key.rule == KeyRule::none && i < key.count; ++i) {
                        EXPECT_EQ(presetFieldValue(key, i, carried), presetFieldValue(key, i, varied))
                            << key.name << " " << i;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvel
