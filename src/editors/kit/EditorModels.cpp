#include "editors/kit/EditorModels.h"

#include "device/models/ModelCatalog.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "documents/PresetKeyTables.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace orvel {

namespace {

// The block comes from the model's preset keys, else from its record behind
// the hub; a model with neither names its size here.
constexpr std::size_t kBlockOfTheKeys = 0;
// The edit-buffer read fills the whole block.
constexpr int kWholeBlock = -1;

struct RowData {
    int model;
    LinkFamily family;
    std::size_t blockSize;  // kBlockOfTheKeys where the keys or the hub record give it
    int editBufferLength;   // kWholeBlock, a class's own size, or 0 without a read of its own
    int pollTickMs;
    int pollPeriodMs;
    // The keys of its preset files where they are not those of its hub record.
    const PresetKeyTable* fileKeys;
    int tapTempoParam;
    SendForm tapTempoForm;
};

// The fast poll of the editors that follow the pedal's meters and knobs live.
constexpr int kFastTick = 25;
constexpr int kFastPeriod = 50;
constexpr int kTick = 50;
constexpr int kPeriod = 250;

// The tap tempo goes as the class's one-parameter command where the tempo is a
// 16-bit value (240-243) or the command carries 32 bits anyway (260, 263);
// the others use the 32-bit parameter command.
constexpr RowData kModelRows[] = {
    {240, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, 13, SendForm::param},
    {241, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, 13, SendForm::param},
    {242, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, 13, SendForm::param},
    {243, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, 8, SendForm::param},
    {244, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {245, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {246, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {247, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {248, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, 255, SendForm::paramLong},
    {249, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, 200, nullptr, 255, SendForm::paramLong},
    {250, LinkFamily::family25x, kBlockOfTheKeys, kWholeBlock, kFastTick, kFastPeriod, &kSkarvoFullPresetKeys, 145,
     SendForm::paramLong},
    {251, LinkFamily::family25x, kBlockOfTheKeys, kWholeBlock, kFastTick, kFastPeriod, &kSkarvoFullPresetKeys, 145,
     SendForm::paramLong},
    {252, LinkFamily::family25x, kBlockOfTheKeys, kWholeBlock, kFastTick, kFastPeriod, nullptr, -1,
     SendForm::paramLong},
    // The user-control block: the editor keeps no preset keys.
    {253, LinkFamily::family25x, 152, kWholeBlock, kFastTick, kFastPeriod, nullptr, -1, SendForm::paramLong},
    {260, LinkFamily::family26x, kBlockOfTheKeys, TY260_USB::kEditBufferSize, kTick, kPeriod, nullptr, 4,
     SendForm::param},
    {262, LinkFamily::family26x, kBlockOfTheKeys, TY262_USB::kEditBufferSize, kTick, kPeriod, nullptr, -1,
     SendForm::paramLong},
    {263, LinkFamily::family26x, kBlockOfTheKeys, TY263_USB::kEditBufferSize, kTick, kPeriod, nullptr, 29,
     SendForm::param},
    // The equaliser's editor polls faster itself from firmware 1.16.
    {270, LinkFamily::family24x, kBlockOfTheKeys, kWholeBlock, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {165, LinkFamily::none, 0, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    // The older-line pedals: their block is their record behind the hub.
    {220, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {221, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {223, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {224, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {225, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {226, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {227, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    {228, LinkFamily::hubOnly, kBlockOfTheKeys, 0, kTick, kPeriod, nullptr, -1, SendForm::paramLong},
    // The edit buffer: seven output records and the tap-tempo period (100,
    // in half microseconds).
    {230, LinkFamily::model230, 131, kWholeBlock, kFastTick, kFastPeriod, nullptr, 100, SendForm::paramLong},
};

// The external-control settings of the one-knob pedals and of the delay
// pedal (260): the bytes their editors send as one chunk write.
struct ChunkData {
    int model;
    int offset;
    int length;
};
constexpr ChunkData kChunks[] = {
    {240, 29, 13}, {241, 29, 13}, {242, 29, 13}, {243, 25, 13},
    {244, 40, 13}, {245, 40, 13}, {246, 40, 13}, {260, 36, 17},
};

// The models whose poll reads the block only when identification's edit
// counter or current preset moved: their fast poll would otherwise read the
// whole block several times a second. The synth pedal reports its counter
// from firmware 1.19 but is gated from 1.20, where its poll gets faster; the
// equaliser reports it from 1.16; the controller core with every firmware
// (its identification also carries the outputs' live values).
struct GateData {
    int model;
    int fromFirmware;  // hundredths; 0: every firmware
};
constexpr GateData kCounterGated[] = {{250, 0}, {251, 0}, {252, 0}, {253, 0}, {249, 120}, {270, 116}, {230, 0}};

// The models whose whole-block write behind the hub goes (also) into the
// pedal's own record, read first, or as a record the editor assembles, rather
// than only as the scene slot's record.
struct BlockWriteData {
    int model;
    HubBlockWrite form;
};
constexpr BlockWriteData kPedalRecordBlockWrites[] = {
    {260, HubBlockWrite::pedalRecordReadFirst},
    {262, HubBlockWrite::pedalRecordReadFirst},
    {263, HubBlockWrite::pedalRecordReadFirst},
    {249, HubBlockWrite::sceneSlotElsePedalRecord},
    // The older-line pedals: a scene slot may hold none of them, and their
    // record carries nothing the editor does not know.
    {220, HubBlockWrite::assembledRecord},
    {221, HubBlockWrite::assembledRecord},
    {223, HubBlockWrite::assembledRecord},
    {224, HubBlockWrite::assembledRecord},
    {225, HubBlockWrite::assembledRecord},
    {226, HubBlockWrite::assembledRecord},
    {227, HubBlockWrite::assembledRecord},
    {228, HubBlockWrite::assembledRecord},
};

// Besides the 26X family, whose hub record carries more than the editor
// shows: the models whose hub read must not put another header (or another
// pedal) into the scene slot.
constexpr int kHubReadsSettingsOnly[] = {249};

// The models whose element byte the hub's pass-through may leave out: every
// element of theirs has a parameter number of its own (the compressor's EQ
// bands are parameters 82-89).
constexpr int kHubDropsElement[] = {252};

EditorModelRow rowFrom(const RowData& data) {
    EditorModelRow row;
    row.model = data.model;
    row.family = data.family;
    row.hubKeyTable = presetKeyTableForModel(data.model);
    row.keyTable = data.fileKeys != nullptr ? data.fileKeys : row.hubKeyTable;
    row.blockSize = data.blockSize;
    if (row.blockSize == kBlockOfTheKeys) {
        row.blockSize = row.keyTable != nullptr ? row.keyTable->blockSize
                                                : static_cast<std::size_t>(editorHubRecordSize(data.model));
    }
    row.editBufferLength =
        data.editBufferLength == kWholeBlock ? static_cast<int>(row.blockSize) : data.editBufferLength;
    row.pollTickMs = data.pollTickMs;
    row.pollPeriodMs = data.pollPeriodMs;
    row.tapTempoParam = data.tapTempoParam;
    row.tapTempoForm = data.tapTempoForm;
    const auto chunk =
        std::find_if(std::begin(kChunks), std::end(kChunks), [&](const ChunkData& c) { return c.model == data.model; });
    if (chunk != std::end(kChunks)) {
        row.chunkOffset = chunk->offset;
        row.chunkLength = chunk->length;
    }
    const auto gate = std::find_if(std::begin(kCounterGated), std::end(kCounterGated),
                                   [&](const GateData& g) { return g.model == data.model; });
    if (gate != std::end(kCounterGated)) {
        row.counterGated = true;
        row.counterGatedFromFirmware = gate->fromFirmware;
    }
    const auto blockWrite = std::find_if(std::begin(kPedalRecordBlockWrites), std::end(kPedalRecordBlockWrites),
                                         [&](const BlockWriteData& w) { return w.model == data.model; });
    if (blockWrite != std::end(kPedalRecordBlockWrites)) {
        row.hubBlockWrite = blockWrite->form;
    }
    row.hubReadSettingsOnly = data.family == LinkFamily::family26x ||
                              std::find(std::begin(kHubReadsSettingsOnly), std::end(kHubReadsSettingsOnly),
                                        data.model) != std::end(kHubReadsSettingsOnly);
    row.hubDropsElement =
        std::find(std::begin(kHubDropsElement), std::end(kHubDropsElement), data.model) != std::end(kHubDropsElement);
    return row;
}

}  // namespace

std::span<const EditorModelRow> editorModelRows() {
    static const auto rows = [] {
        std::array<EditorModelRow, std::size(kModelRows)> built;
        std::transform(std::begin(kModelRows), std::end(kModelRows), built.begin(), rowFrom);
        return built;
    }();
    return rows;
}

const EditorModelRow* editorModelRow(int model) {
    const auto rows = editorModelRows();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const EditorModelRow& row) { return row.model == model; });
    return found == rows.end() ? nullptr : &*found;
}

int editorHubRecordSize(int model) { return hubScenePedalParamSize(model); }

}  // namespace orvel
