#pragma once
// The preset key tables of the pedal models and the read/write operations built on them.
// Readers fill the caller's parameter block in place from an "orvel_preset" element and change
// only the bytes and bits their keys name; writers append the key elements for a block to an
// "orvel_preset" element, after the children it already has. The block may be larger than the
// model's (a scene slot's parameter bytes); a smaller one is left alone and nothing is written.

#include "documents/PresetKeyCodec.h"

#include <rapidxml.hpp>

#include <cstdint>
#include <span>

namespace orvel {

extern const PresetKeyTable kModulationPresetKeys;  // models 240-242, 42 bytes
extern const PresetKeyTable kTremoloPresetKeys;     // model 243, 38 bytes
extern const PresetKeyTable kDistortionPresetKeys;  // models 244-246, 53 bytes
extern const PresetKeyTable kSpringPresetKeys;      // model 247, 40 bytes
extern const PresetKeyTable kLorivanPresetKeys;     // model 248, 128 bytes
extern const PresetKeyTable kQY9PresetKeys;         // model 249, 128 bytes
extern const PresetKeyTable kSkarvoHubPresetKeys;   // models 250 and 251 in a hub scene, 32 bytes
extern const PresetKeyTable kSkarvoFullPresetKeys;  // models 250 and 251 in preset files, 236 bytes
extern const PresetKeyTable kBrovelPresetKeys;      // model 252, 112 bytes
extern const PresetKeyTable kVelmoraPresetKeys;     // model 260, 55 bytes
extern const PresetKeyTable kOskaranPresetKeys;     // model 262, 61 bytes
extern const PresetKeyTable kDravmorPresetKeys;     // model 263, 57 bytes
extern const PresetKeyTable kZorbPresetKeys;        // model 270, 120 bytes
// The Vandrimel-line pedals behind the hub: their block is their hub record.
extern const PresetKeyTable kVandrimel220PresetKeys;  // model 220, 21 bytes
extern const PresetKeyTable kVandrimel221PresetKeys;  // model 221, 21 bytes
extern const PresetKeyTable kVandrimel223PresetKeys;  // model 223, 25 bytes (23 and 24 carry no key)
extern const PresetKeyTable kVandrimel224PresetKeys;  // model 224, 25 bytes (23 and 24 carry no key)
extern const PresetKeyTable kVandrimel225PresetKeys;  // model 225, 23 bytes
extern const PresetKeyTable kVandrimel226PresetKeys;  // model 226, 25 bytes (23 and 24 carry no key)
extern const PresetKeyTable kVandrimel227PresetKeys;  // model 227, 21 bytes
extern const PresetKeyTable kVandrimel228PresetKeys;  // model 228, 21 bytes

// The table that carries a model's parameter block in preset and scene documents, or null for
// a model without one. For models 250 and 251 that is the hub record; their preset files carry the
// full preset (kSkarvoFullPresetKeys).
// The models with a table are those whose model-catalogue row says presetKeys, each table of the
// row's hub parameter size (CatalogKeyTablesTest holds the two together).
const PresetKeyTable* presetKeyTableForModel(int model);

}  // namespace orvel

void readModulationPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeModulationPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                              std::span<const std::uint8_t> block);
void readTremoloPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeTremoloPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block);
void readDistortionPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeDistortionPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                              std::span<const std::uint8_t> block);
void readSpringPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeSpringPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                          std::span<const std::uint8_t> block);
// Model 248 stores its fixed values in the synth-only fields whatever the document holds, so it
// also takes a model-249 preset.
void readLorivanPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeLorivanPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block);
void readQY9PresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeQY9PresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                       std::span<const std::uint8_t> block);
// The hub record of models 250 and 251 (current preset and knob positions), not their full preset.
void readSkarvoPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeSkarvoPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                          std::span<const std::uint8_t> block);
// The full preset of models 250 and 251, as their preset files and their editor carry it.
void readSkarvoFullPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeSkarvoFullPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                              std::span<const std::uint8_t> block);
// Model 252: after reading, a block whose version byte is 0-3 gets type 255 for both settings.
void readBrovelPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeBrovelPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                          std::span<const std::uint8_t> block);
void readVelmoraPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeVelmoraPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block);
void readOskaranPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeOskaranPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block);
void readDravmorPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeDravmorPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block);
void readZorbPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);
void writeZorbPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                        std::span<const std::uint8_t> block);
