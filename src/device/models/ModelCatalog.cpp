/*
 * Keeps one constant table of the pedal models and answers queries by model number, product id or
 * device class. Searches run from the top of the table, so row order is part of the data: a
 * variant must follow its model's main row, and the order of the numbered rows sets the counters.
 * The product id, parameter size and hub name queries go through findModelRow and give 0 or an
 * empty string for an unknown model. The table is static and constant, so the pointers, references
 * and spans handed out stay valid while the program runs.
 */
#include "device/models/ModelCatalog.h"

#include "device/models/TY163_USB.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY165_USB.h"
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

#include <algorithm>

namespace orvel {
namespace {

// The eight one-knob pedals answer under one product id; identification
// names the model.
constexpr int kOneKnobProduct = 0x0300;

// The rows are in the device list's counter order (the numbered models, then
// the pedals only the hub reaches). A variant's row follows its model's first.
constexpr ModelRow kRows[] = {
    {.model = 163,
     .productId = 0x0110,
     .create = &makeDevice<TY163_USB>,
     .deviceClass = wxCLASSINFO(TY163_USB),
     .cardName = "Hollet Expression Controller",
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "163"},
    {.model = 164,
     .productId = 0x0100,
     .create = &makeDevice<TY164_USB>,
     .deviceClass = wxCLASSINFO(TY164_USB),
     .cardName = "Orvel Hub",
     .firmwareImageSize = 0x5C00,
     .numbered = true,
     .emulator = "164"},
    {.model = 165,
     .productId = 0x0120,
     .create = &makeDevice<TY165_USB>,
     .deviceClass = wxCLASSINFO(TY165_USB),
     .cardName = "Gandrel",
     .firmwareImageSize = 0xE000,
     .numbered = true,
     .emulator = "165"},
    {.model = 240,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Falvin",
     .displayName = "Falvin Flanger",
     .hubParamSize = 42,
     .presetKeys = true,
     .numbered = true,
     .emulator = "240"},
    {.model = 241,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Nelvo",
     .displayName = "Nelvo Phaser",
     .hubParamSize = 42,
     .presetKeys = true,
     .numbered = true,
     .emulator = "241"},
    {.model = 242,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Casko",
     .displayName = "Casko Chorus",
     .hubParamSize = 42,
     .presetKeys = true,
     .numbered = true,
     .emulator = "242"},
    {.model = 243,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Druvel",
     .displayName = "Druvel Tremolo",
     .hubParamSize = 38,
     .presetKeys = true,
     .numbered = true,
     .emulator = "243"},
    {.model = 244,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Ostrel",
     .displayName = "Ostrel Overdrive",
     .hubParamSize = 53,
     .presetKeys = true,
     .numbered = true,
     .emulator = "244"},
    {.model = 245,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Baltrum",
     .displayName = "Baltrum Fuzz",
     .hubParamSize = 53,
     .presetKeys = true,
     .numbered = true,
     .emulator = "245"},
    {.model = 246,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Glemmer",
     .displayName = "Glemmer Bass Distortion",
     .hubParamSize = 53,
     .presetKeys = true,
     .numbered = true,
     .emulator = "246"},
    {.model = 247,
     .productId = kOneKnobProduct,
     .create = &makeDevice<TY24X_USB>,
     .deviceClass = wxCLASSINFO(TY24X_USB),
     .portName = "Yelvin",
     .displayName = "Yelvin Reverb",
     .hubParamSize = 40,
     .presetKeys = true,
     .numbered = true,
     .emulator = "247"},
    {.model = 248,
     .productId = 0x0301,
     .create = &makeDevice<TY248_USB>,
     .deviceClass = wxCLASSINFO(TY248_USB),
     .cardName = "Lorivan Filter",
     .portName = "Lorivan Filter",
     .displayName = "Lorivan Filter",
     .hubParamSize = 128,
     .presetKeys = true,
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "248"},
    {.model = 249,
     .productId = 0x0302,
     .create = &makeDevice<TY249_USB>,
     .deviceClass = wxCLASSINFO(TY249_USB),
     .cardName = "QY9 Synth",
     .portName = "QY9 Synth",
     .displayName = "QY9 Synth",
     .hubParamSize = 128,
     .presetKeys = true,
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "249"},
    {.model = 250,
     .productId = 0x0303,
     .create = &makeDevice<TY250_USB>,
     .deviceClass = wxCLASSINFO(TY250_USB),
     .cardName = "Skarvo",
     .portName = "Skarvo",
     .displayName = "Skarvo",
     .hubParamSize = 32,
     .presetKeys = true,
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "250"},
    {.model = 251,
     .productId = 0x0304,
     .create = &makeDevice<TY250_USB>,
     .deviceClass = wxCLASSINFO(TY250_USB),
     .cardName = "Skarvo Bass",
     .portName = "Skarvo Bass",
     .displayName = "Skarvo Bass",
     .hubParamSize = 32,
     .presetKeys = true,
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "251"},
    {.model = 252,
     .productId = 0x0305,
     .create = &makeDevice<TY252_USB>,
     .deviceClass = wxCLASSINFO(TY252_USB),
     .cardName = "Brovel Compressor",
     .portName = "Brovel",
     .displayName = "Brovel Compressor",
     .sceneCellName = "Brovel",
     .hubParamSize = 112,
     .presetKeys = true,
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "252"},
    {.model = 253,
     .productId = 0x0306,
     .create = &makeDevice<TY253_USB>,
     .deviceClass = wxCLASSINFO(TY253_USB),
     .cardName = "Quintar Lo-Fi",
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "253"},
    {.model = 260,
     .productId = 0x0200,
     .create = &makeDevice<TY260_USB>,
     .deviceClass = wxCLASSINFO(TY260_USB),
     .cardName = "Velmora Delay",
     .portName = "Velmora",
     .displayName = "Velmora Delay",
     .hubParamSize = 55,
     .presetKeys = true,
     .firmwareImageSize = 0x6400,
     .numbered = true,
     .emulator = "260"},
    // The model-260 variant with other engines on its selector.
    {.model = 260,
     .productId = TY260_USB::kProductIdAdt,
     .create = &makeDevice<TY260_USB>,
     .deviceClass = wxCLASSINFO(TY260_USB),
     .cardName = "Velmora Delay ADT",
     .firmwareImageSize = 0xE400,
     .numbered = true,
     .emulator = "260b"},
    {.model = 262,
     .productId = 0x0201,
     .create = &makeDevice<TY262_USB>,
     .deviceClass = wxCLASSINFO(TY262_USB),
     .cardName = "Oskaran Reverb",
     .portName = "Oskaran",
     .displayName = "Oskaran Reverb",
     .hubParamSize = 61,
     .presetKeys = true,
     .firmwareImageSize = 0xE400,
     .numbered = true,
     .emulator = "262"},
    {.model = 263,
     .productId = 0x0202,
     .create = &makeDevice<TY263_USB>,
     .deviceClass = wxCLASSINFO(TY263_USB),
     .cardName = "Dravmor Delay+Reverb",
     .portName = "Dravmor",
     .displayName = "Dravmor Delay+Reverb",
     .hubParamSize = 57,
     .presetKeys = true,
     .firmwareImageSize = 0xE400,
     .numbered = true,
     .emulator = "263"},
    {.model = 270,
     .productId = 0x0400,
     .create = &makeDevice<TY270_USB>,
     .deviceClass = wxCLASSINFO(TY270_USB),
     .cardName = "Zorb",
     .portName = "Zorb",
     .displayName = "Zorb",
     .hubParamSize = 120,
     .presetKeys = true,
     .firmwareImageSize = 0xE000,
     .numbered = true,
     .emulator = "270"},
    // Numbered last: its counter came after the others'.
    {.model = 230,
     .productId = 0x0111,
     .create = &makeDevice<TY230_USB>,
     .deviceClass = wxCLASSINFO(TY230_USB),
     .cardName = "Hollet II Core",
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "230"},
    // A second product of model 230; the same device to the program.
    {.model = 230,
     .productId = 0xF011,
     .create = &makeDevice<TY230_USB>,
     .deviceClass = wxCLASSINFO(TY230_USB),
     .cardName = "Hollet II Core",
     .firmwareImageSize = 0x6000,
     .numbered = true,
     .emulator = "230b"},
    // The older-line pedals: only behind the hub; scene documents carry their
    // records as keys.
    {.model = 220, .portName = "Pirrow", .sceneCellName = "Pirrow Distortion", .hubParamSize = 21, .presetKeys = true},
    {.model = 221,
     .portName = "Pirrow Bass",
     .sceneCellName = "Pirrow Distortion Bass",
     .hubParamSize = 21,
     .presetKeys = true},
    {.model = 223, .portName = "Cavell", .sceneCellName = "Cavell Bass Filter", .hubParamSize = 25, .presetKeys = true},
    {.model = 224,
     .portName = "Wendric",
     .sceneCellName = "Wendric Multi-Filter",
     .hubParamSize = 25,
     .presetKeys = true},
    {.model = 225, .portName = "Orsolo", .sceneCellName = "Orsolo Reverb", .hubParamSize = 23, .presetKeys = true},
    {.model = 226, .portName = "Tembra", .sceneCellName = "Tembra Modulator", .hubParamSize = 25, .presetKeys = true},
    {.model = 227, .portName = "JVT", .sceneCellName = "JVT Guitar", .hubParamSize = 21, .presetKeys = true},
    {.model = 228, .portName = "JVT Bass", .sceneCellName = "JVT Bass", .hubParamSize = 21, .presetKeys = true},
};

}  // namespace

// The span covers the variants and the hub-only rows too, so a caller walking it meets models 230
// and 260 twice and product 0x0300 eight times.
std::span<const ModelRow> modelCatalog() { return kRows; }

// Where a number has two rows the first wins: 260 gives the row of product 0x0200, not the
// variant, and 230 the row of 0x0111. The second rows are reached through findProductRow or
// catalogRowForDevice. Callers must test for nullptr, the answer for an unknown number.
const ModelRow* findModelRow(int model) {
    const auto* found =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const ModelRow& row) { return row.model == model; });
    return found == std::end(kRows) ? nullptr : found;
}

// A product id separates variants that share a model number, but not the one-knob pedals: 0x0300
// gives the model 240 row for all eight, so the real model has to come from identification.
const ModelRow* findProductRow(int productId) {
    // Zero means no product, as productIdOfModel returns it for an unknown model. Refusing it
    // before the search keeps it from matching a row that names no product id, such as model
    // 220's.
    if (productId == 0) {
        return nullptr;
    }
    const auto* found = std::find_if(std::begin(kRows), std::end(kRows),
                                     [&](const ModelRow& row) { return row.productId == productId; });
    return found == std::end(kRows) ? nullptr : found;
}

// Gives the product of the model's first row only, so a device that may be a variant cannot be
// recognised by comparing its id with this result.
int productIdOfModel(int model) {
    const ModelRow* row = findModelRow(model);
    return row != nullptr ? row->productId : 0;
}

// The class limits the choice and the product id then decides among its rows: TY250_USB with
// 0x0304 gives the model 251 row. An id that no row of the class carries falls back to the class's
// first row, here model 250. The TY24X_USB rows all share 0x0300, so that class gives the model
// 240 row whichever one-knob pedal is attached.
const ModelRow& catalogRowForDevice(const wxClassInfo* deviceClass, int productId) {
    // Returned by reference when no row has the class, so it must be static to outlive the call.
    // Callers get a default row and need no null test.
    static constexpr ModelRow kNoRow{};
    const ModelRow* first = nullptr;
    for (const ModelRow& row : kRows) {
        // Classes are compared by address, so one derived from a listed class does not match. The
        // null test keeps a missing class from pairing with a row that names none.
        if (row.deviceClass != deviceClass || deviceClass == nullptr) {
            continue;
        }
        if (row.productId == productId) {
            return row;
        }
        // Only a fallback: the loop goes on, since a later row of the class may carry the exact
        // id.
        if (first == nullptr) {
            first = &row;
        }
    }
    return first != nullptr ? *first : kNoRow;
}

// Counts the numbered models ahead of this one, one place per model. Model 163 is 0, 240 is 3 and
// 260 is 17; the 260 variant takes no place, so 262 is 18, and 230 ends the count at 21. Inserting
// or moving a numbered model's first row shifts the index of the models after it.
int counterIndex(int model) {
    int counter = 0;
    for (const ModelRow& row : kRows) {
        // The loop variable must stay a reference: findModelRow returns an address inside kRows,
        // which a copy of the row would never equal, and no model would be counted.
        if (!row.numbered || findModelRow(row.model) != &row) {
            continue;  // a variant counts with its model's first row
        }
        if (row.model == model) {
            return counter;
        }
        ++counter;
    }
    // Reached by a number without a row and by a model whose row is not numbered. 0 is a real
    // index, so a miss needs another value.
    return -1;
}

// The size comes from the model's first row: 262 gives 61, and 260 gives 55 although its variant's
// row names no size.
int hubScenePedalParamSize(int model) {
    const ModelRow* row = findModelRow(model);
    return row != nullptr ? row->hubParamSize : 0;
}

// The port name can be shorter than the scene cell's: 240 gives "Falvin" here and "Falvin Flanger"
// from hubSceneCellModelName.
wxString hubPortModelName(int model) {
    const ModelRow* row = findModelRow(model);
    return row != nullptr ? wxString(row->portName) : wxString();
}

wxString hubSceneCellModelName(int model) {
    const ModelRow* row = findModelRow(model);
    if (row == nullptr) {
        return {};
    }
    // The first character decides: a cell name with text wins, otherwise the display name is used.
    // Model 252 gives "Brovel" rather than "Brovel Compressor", while 240 names no cell name and
    // gives "Falvin Flanger". A row without a cell name must therefore hold an empty string there,
    // not a null pointer.
    return wxString(*row->sceneCellName != '\0' ? row->sceneCellName : row->displayName);
}

}  // namespace orvel
