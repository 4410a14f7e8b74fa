#pragma once
// The names users know for the numbers presets store in their engine,
// effect, filter-type and control-assignment keys: entry n of a table names
// the stored value n. The cloud library's engine text is made from them.
// Names repeat between tables ("Reverse", "Room", ...) but each table stands
// alone: a name is only ever found by its number, never the other way round.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace orvel {

class NameTable {
public:
    template <std::size_t N>
    constexpr explicit NameTable(const char* const (&names)[N]) : m_names(names) {}
    constexpr explicit NameTable(std::span<const char* const> names) : m_names(names) {}

    constexpr std::size_t size() const { return m_names.size(); }
    // The name of a stored value; nothing for a value outside 0 .. size - 1
    // (a preset from a newer pedal, or a damaged one).
    std::optional<std::string_view> nameOf(long long value) const;
    // Every name, in value order.
    constexpr std::span<const char* const> names() const { return m_names; }

private:
    std::span<const char* const> m_names;
};

// Models 244-246: "left_distortion_engine" and "right_distortion_engine".
extern const NameTable distortionEngineNames;
// Model 260: "effect".
extern const NameTable delayEngineNames;
// Model 262: "engine_a" and "engine_b"; also the "engine" key of a model
// without a table of its own.
extern const NameTable reverbEngineNames;
// Model 263: "engine_a" and "engine_b".
extern const NameTable delayReverbEngineNames;
// Models 240-242: "effect".
extern const NameTable modulationEffectNames;
// Model 247: "engine".
extern const NameTable springEngineNames;
// Model 243: "effect". Several names end in a blank that belongs to them.
extern const NameTable tremoloEffectNames;
// Model 249: "knob1_assign" and "knob2_assign", the parameter each of the
// two control knobs is assigned to.
extern const NameTable synthControlNames;
// Model 248: "filter1_type".
extern const NameTable filterTypeNames;
// Model 252: "config", the compressors' arrangement.
inline constexpr const char* kCompressorConfigNames[] = {
    "Single Compressor",      "Series A/B Compressors", "Parallel A/B Compressors",
    "2-Band A/B Compressors", "Dual Mono Compressors",  "Single - Ext. Sidechain",
};

// The lists the hub scene cell describes its pedals with. Where a pedal's list
// is one of the tables above it goes by a second name here, never a copy.
// Models 244-246 in a hub scene, and their editor's engine choices.
extern const NameTable driveEngineNames;
// Models 220 and 221.
extern const NameTable multiBandDriveEffectNames;
// Models 223 and 224.
extern const NameTable filterEffectNames;
// Model 225.
extern const NameTable reverbEffectNames;
// Model 226.
extern const NameTable modulatorEffectNames;
// Models 227 and 228: the first twelve drive engines.
extern const NameTable driveEffectNames;
inline constexpr const NameTable& dualReverbEngineNames = reverbEngineNames;
inline constexpr const NameTable& modulationEngineNames = modulationEffectNames;
inline constexpr const NameTable& tremoloEngineNames = tremoloEffectNames;
// The assignable parameters of the filter and synth models.
inline constexpr const NameTable& synthParameterNames = synthControlNames;

}  // namespace orvel
