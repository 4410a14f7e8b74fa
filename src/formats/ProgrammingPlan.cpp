#include "formats/ProgrammingPlan.h"

#include "formats/Checksums.h"
#include "formats/DataTextCodec.h"
#include "formats/PresetNameBytes.h"
#include "formats/ScrambledFile.h"
#include "formats/VersionText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <tmmintrin.h>
#endif

namespace orvel {

namespace {

constexpr std::int64_t kSector = 4096;
constexpr std::int64_t kHeader = 32;  // the block header in front of a block's data

std::int64_t roundUp(std::int64_t value, std::int64_t step) { return (value + step - 1) / step * step; }

struct KindName {
    PlanRecordKind kind;
    const char* name;
};

// No name is the end of another, so at most one matches a first field.
constexpr std::array<KindName, 16> kKinds{{
    {PlanRecordKind::VersionInfo, "VERSION_INFO"},
    {PlanRecordKind::Program, "PROGRAM"},
    {PlanRecordKind::Param, "PARAM"},
    {PlanRecordKind::Table, "TABLE"},
    {PlanRecordKind::TableBiquad, "TABLE_BIQUAD"},
    {PlanRecordKind::TableFloat, "TABLE_FLOAT"},
    {PlanRecordKind::TableByte, "TABLE_BYTE"},
    {PlanRecordKind::TableCoeff, "TABLE_COEFF"},
    {PlanRecordKind::MidiCcMap, "MIDI_CC_MAP"},
    {PlanRecordKind::Config, "CONFIG"},
    {PlanRecordKind::KnobAssign, "KNOB_ASSIGN"},
    {PlanRecordKind::PresetFactory, "PRESET_FACTORY"},
    {PlanRecordKind::Preset, "PRESET"},
    {PlanRecordKind::ConfigOrvel, "CONFIG_ORVEL"},
    {PlanRecordKind::Firmware, "FIRMWARE"},
    {PlanRecordKind::Waveform, "WAVEFORM"},
}};

// A record's kind is the kind whose name its first field ends with.
std::optional<PlanRecordKind> kindOf(std::string_view field) {
    for (const KindName& k : kKinds) {
        if (field.ends_with(k.name)) {
            return k.kind;
        }
    }
    return std::nullopt;
}

bool in(int model, int first, int last) { return model >= first && model <= last; }
bool is24xFamily(int model) { return in(model, 240, 253) || model == 270; }
bool hasConfigFields(int model) { return model == 260 || model == 262 || model == 263 || model == 243 || model == 247; }

constexpr std::array<bool, 256> kLineStructure = [] {
    std::array<bool, 256> line{};
    line['\r'] = line['\n'] = line['\t'] = true;
    return line;
}();

// The line structure and the "0x" prefixes taken out of a text in place, one
// character at a time: a "0x" is an "x" right after a "0", once the line
// breaks are gone.
struct PrefixStrip {
    char* w;             // where the next character kept goes, never past the one read
    char before = '\0';  // the character before this one, line structure left out

    // Without branches: every character is written, and the pointer moves on
    // past it, stays (line structure) or goes back over the "0" it follows.
    void put(char c) {
        const bool line = kLineStructure[static_cast<unsigned char>(c)];
        const bool prefix = c == 'x' && before == '0';
        *w = c;
        w += line ? 0 : prefix ? -1 : 1;
        before = line ? before : c;
    }
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// For each pattern of eight characters to keep, the byte shuffle that moves
// them to the front, and how many they are.
struct KeepShuffles {
    alignas(16) std::array<std::array<std::uint8_t, 16>, 256> order;
    std::array<std::uint8_t, 256> count;
};
constexpr KeepShuffles kKeepShuffles = [] {
    KeepShuffles shuffles{};
    for (unsigned keep = 0; keep < 256; ++keep) {
        std::uint8_t n = 0;
        for (std::uint8_t k = 0; k < 8; ++k) {
            if ((keep >> k & 1U) != 0) {
                shuffles.order[keep][n++] = k;
            }
        }
        for (std::size_t k = n; k < 16; ++k) {
            shuffles.order[keep][k] = 0x80;  // a zero byte
        }
        shuffles.count[keep] = n;
    }
    return shuffles;
}();

// Sixteen characters at a time where no line break is among them: the "x" of
// every "0x" is found by comparing the whole block, and the characters kept
// are moved together by a byte shuffle, eight at a time. Each store of eight
// reaches past the characters it keeps, so blocks are taken only once the
// text kept is 16 characters behind the text read: a store then never
// reaches a character not read yet. Takes the characters from `i` on that it
// can and returns where it stopped.
__attribute__((target("ssse3"))) std::size_t shuffleBlocks(const char* record, std::size_t length, std::size_t i,
                                                           PrefixStrip& strip) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i ex = _mm_set1_epi8('x');
    const __m128i zero = _mm_set1_epi8('0');
    for (; i + 16 <= length; i += 16) {
        const char* const block = record + i;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        const int line = _mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, tab)));
        if (line != 0) {
            for (int k = 0; k < 16; ++k) {
                strip.put(block[k]);
            }
            continue;
        }
        const auto xs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, ex)));
        const auto zs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        // The "x"s right after a "0", the first one after the block before,
        // whose "0" is the last character kept.
        const unsigned prefixes = xs & (zs << 1 | (strip.before == '0' ? 1U : 0U));
        strip.before = block[15];
        strip.w -= prefixes & 1U;
        const unsigned keep = ~(prefixes | prefixes >> 1) & 0xFFFFU;
        const unsigned low = keep & 0xFFU;
        const unsigned high = keep >> 8;
        const auto order = [](unsigned k) {
            return _mm_load_si128(reinterpret_cast<const __m128i*>(kKeepShuffles.order[k].data()));
        };
        _mm_storel_epi64(reinterpret_cast<__m128i*>(strip.w), _mm_shuffle_epi8(v, order(low)));
        strip.w += kKeepShuffles.count[low];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(strip.w), _mm_shuffle_epi8(_mm_srli_si128(v, 8), order(high)));
        strip.w += kKeepShuffles.count[high];
    }
    return i;
}

std::size_t stripBlocks(const char* record, std::size_t length, std::size_t i, PrefixStrip& strip) {
    static const bool shuffles = __builtin_cpu_supports("ssse3") != 0;
    if (!shuffles || record + i - strip.w < 16) {
        return i;
    }
    return shuffleBlocks(record, length, i, strip);
}
#else
std::size_t stripBlocks(const char*, std::size_t, std::size_t i, PrefixStrip&) { return i; }
#endif

constexpr std::string_view kEndMarker = "END_DATA";

// The first "END_DATA" at or after `from`, looked for by its "_": data is
// full of the "E" it starts with, but no hex digit, number or separator is a
// "_".
std::size_t findEndMarker(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('_', from + 3); at != std::string_view::npos; at = text.find('_', at + 1)) {
        if (text.compare(at - 3, kEndMarker.size(), kEndMarker) == 0) {
            return at - 3;
        }
    }
    return std::string_view::npos;
}

// A record's text with the line structure, the "0x" prefixes and "END_DATA"
// removed, in that order, each removal taking its word's occurrences from left
// to right in what the one before left: "0\r\nx" loses its "0x" once the line
// break is gone, while "00xx" keeps a "0x". Neither word can begin inside an
// occurrence of itself, so taking them from left to right takes every
// occurrence. Stripped in place; returns what is left of the record.
std::string_view stripRecord(char* const record, std::size_t length) {
    PrefixStrip strip{record};
    std::size_t i = 0;
    // One at a time until enough was taken out for whole blocks.
    for (; i < length && record + i - strip.w < 16; ++i) {
        strip.put(record[i]);
    }
    for (i = stripBlocks(record, length, i, strip); i < length; ++i) {
        strip.put(record[i]);
    }
    char* const w = strip.w;
    const std::string_view kept(record, static_cast<std::size_t>(w - record));

    std::size_t at = findEndMarker(kept, 0);
    if (at == std::string_view::npos) {
        return kept;
    }
    std::size_t size = at;
    while (at != std::string_view::npos) {
        const std::size_t from = at + kEndMarker.size();
        at = findEndMarker(kept, from);
        const std::size_t to = at == std::string_view::npos ? kept.size() : at;
        std::memmove(record + size, record + from, to - from);
        size += to - from;
    }
    return {record, size};
}

// The record texts after each "START_DATA", stripped in place; text before
// the first one is no record. Records are cut at "START_DATA" itself, so an
// "@" in a name stays part of it.
std::vector<std::string_view> recordTexts(std::string& text, int& startCount) {
    static constexpr std::string_view kStart = "START_DATA";
    std::vector<std::string_view> records;
    startCount = 0;
    std::size_t at = text.find(kStart);
    while (at != std::string::npos) {
        ++startCount;
        const std::size_t begin = at + kStart.length();
        at = text.find(kStart, begin);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        const std::string_view record = stripRecord(text.data() + begin, end - begin);
        if (!record.empty()) {
            records.push_back(record);
        }
    }
    return records;
}

std::vector<std::string_view> fieldsOf(std::string_view record) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= record.length()) {
        std::size_t end = record.find(';', start);
        if (end == std::string_view::npos) {
            end = record.length();
        }
        if (end > start) {
            fields.push_back(record.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}

std::array<std::uint8_t, 32> versionRecord(const wxString& firmware, const wxString& program) {
    std::array<std::uint8_t, 32> bytes{};
    bytes[0] = 0xBB;
    bytes[1] = 0x88;
    bytes[2] = static_cast<std::uint8_t>(parseVersionMajor(firmware));
    bytes[3] = static_cast<std::uint8_t>(parseVersionMinor(firmware));
    const int major = parseVersionMajor(program);
    const int minor = parseVersionMinor(program);
    bytes[4] = static_cast<std::uint8_t>(major >> 8);
    bytes[5] = static_cast<std::uint8_t>(major);
    bytes[6] = static_cast<std::uint8_t>(minor >> 8);
    bytes[7] = static_cast<std::uint8_t>(minor);
    return bytes;
}

// The NAME text as a named preset stores it: cut or padded with spaces to 32
// characters, then the first 32 bytes of its UTF-8 form.
std::vector<std::uint8_t> nameBytes(const wxString& name) {
    wxString fixed = name.Left(kNameBytes);
    fixed.Pad(kNameBytes - fixed.length(), ' ');
    const wxScopedCharBuffer utf8 = fixed.utf8_str();
    std::vector<std::uint8_t> bytes(kNameBytes, ' ');
    for (std::size_t i = 0; i < bytes.size() && i < utf8.length(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(utf8.data()[i]);
    }
    return bytes;
}

// Where an erasing write has been planned, as disjoint sector ranges
// [first, end) with the step that wrote them.
class ErasedSectors {
public:
    // The step of an earlier write whose sectors [first, end) meets; -1 if none.
    int overlap(std::int64_t first, std::int64_t end) const {
        auto next = m_ranges.upper_bound(first);
        if (next != m_ranges.end() && next->first < end) {
            return next->second.step;
        }
        if (next != m_ranges.begin()) {
            const auto previous = std::prev(next);
            if (previous->second.end > first) {
                return previous->second.step;
            }
        }
        return -1;
    }
    void add(std::int64_t first, std::int64_t end, int step) { m_ranges[first] = {end, step}; }

private:
    struct Range {
        std::int64_t end;
        int step;
    };
    std::map<std::int64_t, Range> m_ranges;
};

class Planner {
public:
    Planner(const ProgrammingTarget& target, ProgrammingPlan& plan) : m_target(target), m_plan(plan) {}

    // False once the plan is refused.
    bool record(int step, std::vector<std::string_view> fields);

private:
    struct Chain {
        std::int64_t position;  // where the next chain block goes
        std::int64_t end;       // end of the sectors its CONFIG erased
    };

    bool skip(SkippedRecord::Reason reason, const wxString& why) {
        m_plan.skipped.push_back(
            {m_step, m_kind, reason, wxString::Format("Block %d (%s) skipped: %s", m_step, m_kind, why)});
        return true;
    }
    bool refuse(PlanRefusal::Reason reason, const wxString& why) {
        m_plan.refusal =
            PlanRefusal{m_step, m_kind, reason, wxString::Format("Block %d (%s): %s", m_step, m_kind, why)};
        return false;
    }
    bool tooFew() { return skip(SkippedRecord::Reason::TooFewFields, "too few fields"); }
    bool noArea() { return skip(SkippedRecord::Reason::NoSuchArea, "the device has no such area"); }

    // The short fields are read as text; only the data is read from the bytes.
    wxString textField(std::size_t i) const { return programmingTextFromUtf8(m_fields[i]); }
    int intField(std::size_t i, const char* key) const { return readKeyInt(textField(i), key); }
    bool boolField(std::size_t i, const char* key) const { return readKeyBool(textField(i), key); }

    bool versionInfo();
    bool sequential(std::int64_t base, std::int64_t& runningEnd, int& counter, std::uint16_t id, const char* name);
    bool table(int formatCode, bool floats, const char* name);
    bool midiMap();
    bool config();
    bool chainBlock(bool knobs);
    bool preset(bool factory);
    bool waveform();

    // Checks a block of `dataLength` bytes (plus its header unless raw) at
    // `address` against the flash and the writes before it, then reads its
    // data; on success `data` holds exactly dataLength bytes.
    bool place(std::int64_t address, std::int64_t dataLength, bool raw, bool erase);
    bool readData(std::size_t field, std::int64_t length, DataTextFormat format, std::vector<std::uint8_t>& data);
    void add(PlannedWrite write);

    const ProgrammingTarget& m_target;
    ProgrammingPlan& m_plan;
    ErasedSectors m_erased;
    std::optional<Chain> m_chain;
    std::int64_t m_programEnd = -1;
    std::int64_t m_paramEnd = -1;
    int m_programs = 0;
    int m_params = 0;

    int m_step = 0;
    wxString m_kind;
    std::vector<std::string_view> m_fields;
};

bool Planner::record(int step, std::vector<std::string_view> fields) {
    m_step = step;
    m_fields = std::move(fields);
    m_kind = m_fields.empty() ? wxString() : textField(0);
    const std::optional<PlanRecordKind> kind = kindOf(m_fields.empty() ? std::string_view() : m_fields[0]);
    if (!kind) {
        return skip(SkippedRecord::Reason::UnknownKind, "unknown kind");
    }
    switch (*kind) {
        case PlanRecordKind::VersionInfo:
            return versionInfo();
        case PlanRecordKind::Program:
            return sequential(m_target.programAddress, m_programEnd, m_programs, 0xAC29, "DSP Program %d Flash");
        case PlanRecordKind::Param:
            return sequential(m_target.dspParamAddress, m_paramEnd, m_params, 0xFA42, "DSP Param %d Flash");
        case PlanRecordKind::Table: {
            const int model = m_target.model;
            const bool littleEndian = in(model, 247, 253) || model == 260 || model == 262 || model == 263;
            return table(littleEndian ? 3 : 2, false, "Parameter Table %d");
        }
        case PlanRecordKind::TableBiquad:
            return table(2, false, "Parameter Table %d");
        case PlanRecordKind::TableFloat:
            return table(8, true, "Float Table %d");
        case PlanRecordKind::TableByte:
            return table(m_target.model == 270 ? 11 : 10, false, "Parameter Table %d");
        case PlanRecordKind::TableCoeff:
            return table(6, false, "Parameter Coeff Table %d");
        case PlanRecordKind::MidiCcMap:
            return midiMap();
        case PlanRecordKind::Config:
            return config();
        case PlanRecordKind::KnobAssign:
            return chainBlock(true);
        case PlanRecordKind::ConfigOrvel:
            return chainBlock(false);
        case PlanRecordKind::PresetFactory:
            return preset(true);
        case PlanRecordKind::Preset:
            return preset(false);
        case PlanRecordKind::Waveform:
            return waveform();
        case PlanRecordKind::Firmware:
            return true;  // written by the firmware download
    }
    return true;
}

bool Planner::versionInfo() {
    if (!m_target.hasVersionInfo) {
        return true;  // the device keeps no version record
    }
    if (m_fields.size() < 4) {
        return tooFew();
    }
    const wxString programField = textField(3);
    const wxString program =
        readKeyString(programField, programField.Contains("PROGRAM_VERSION") ? "PROGRAM_VERSION" : "DSP_PROGRAM");
    const std::array<std::uint8_t, 32> bytes = versionRecord(readKeyString(textField(2), "FW_VERSION"), program);
    const std::int64_t address = m_target.versionInfoAddress;
    if (!place(address, static_cast<std::int64_t>(bytes.size()), true, true)) {
        return false;
    }
    PlannedWrite write;
    write.kind = PlanRecordKind::VersionInfo;
    write.form = PlannedWrite::Form::Raw;
    write.address = static_cast<int>(address);
    write.length = static_cast<int>(bytes.size());
    write.data.assign(bytes.begin(), bytes.end());
    add(std::move(write));
    return true;
}

bool Planner::sequential(std::int64_t base, std::int64_t& runningEnd, int& counter, std::uint16_t id,
                         const char* name) {
    if (m_fields.size() < 3) {
        return tooFew();
    }
    if (base == 0) {
        return noArea();
    }
    const int size = intField(1, "SIZE");
    if (size < 0) {
        return refuse(PlanRefusal::Reason::NegativeNumber, "SIZE below 0");
    }
    // Each record starts where the sectors of the one before it end, so
    // records of different sizes never share a sector.
    const std::int64_t address = runningEnd < 0 ? base : runningEnd;
    std::vector<std::uint8_t> data;
    if (!place(address, size, false, true) || !readData(2, size, DataTextFormat::HexBytes, data)) {
        return false;
    }
    runningEnd = address + roundUp(kHeader + size, kSector);
    PlannedWrite write;
    write.kind = id == 0xAC29 ? PlanRecordKind::Program : PlanRecordKind::Param;
    write.address = static_cast<int>(address);
    write.length = size;
    write.blockId = id;
    write.data = std::move(data);
    write.verification = VerificationEntry{static_cast<int>(address + kHeader), size, byteSum16(write.data),
                                           wxString::Format(name, counter)};
    ++counter;
    add(std::move(write));
    return true;
}

bool Planner::table(int formatCode, bool floats, const char* name) {
    if (m_fields.size() < 4) {
        return tooFew();
    }
    if (m_target.tableAddress == 0 && !is24xFamily(m_target.model)) {
        return noArea();
    }
    const int location = intField(1, "LOCATION");
    const int size = intField(2, "SIZE");
    if (location < 0 || size < 0) {
        return refuse(PlanRefusal::Reason::NegativeNumber, "LOCATION or SIZE below 0");
    }
    // TABLE_FLOAT counts values of 4 bytes.
    const std::int64_t length = floats ? 4 * static_cast<std::int64_t>(size) : size;
    const std::int64_t address = m_target.tableAddress + location * kSector;
    std::vector<std::uint8_t> data;
    if (!place(address, length, false, true) || !readData(3, length, static_cast<DataTextFormat>(formatCode), data)) {
        return false;
    }
    PlannedWrite write;
    write.kind = *kindOf(m_fields[0]);
    write.address = static_cast<int>(address);
    write.length = static_cast<int>(length);
    write.blockId = 0xBE99;
    write.data = std::move(data);
    write.verification = VerificationEntry{static_cast<int>(address + kHeader), write.length, byteSum16(write.data),
                                           wxString::Format(name, location)};
    add(std::move(write));
    return true;
}

bool Planner::midiMap() {
    if (m_fields.size() < 3) {
        return tooFew();
    }
    if (m_target.defaultMidiMapAddress == 0) {
        return noArea();
    }
    const int size = intField(1, "SIZE");
    if (size < 0) {
        return refuse(PlanRefusal::Reason::NegativeNumber, "SIZE below 0");
    }
    const std::int64_t address = m_target.defaultMidiMapAddress;
    std::vector<std::uint8_t> data;
    if (!place(address, size, false, true) || !readData(2, size, DataTextFormat::DecimalAssignments, data)) {
        return false;
    }
    PlannedWrite write;
    write.kind = PlanRecordKind::MidiCcMap;
    write.address = static_cast<int>(address);
    write.length = size;
    write.blockId = 0xCF92;
    write.data = std::move(data);
    write.verification =
        VerificationEntry{static_cast<int>(address + kHeader), size, byteSum16(write.data), "MIDI CC Table 0"};
    add(std::move(write));
    return true;
}

bool Planner::config() {
    // Chain blocks after a CONFIG that is not written have no place.
    m_chain.reset();
    const int model = m_target.model;
    if (!hasConfigFields(model)) {
        return skip(SkippedRecord::Reason::UnlistedModel, "no configurations on this model");
    }
    // Fields after the kind, per model, and where DSP_ADDRESS and the data stand.
    std::size_t needed = 6;
    std::size_t dspAddressField = 3;
    if (model == 260) {
        needed = 9;
    } else if (model == 262) {
        needed = 13;
    } else if (model == 263) {
        needed = 8;
    } else {
        dspAddressField = 4;  // 243 and 247: NAME comes first
    }
    if (m_fields.size() < needed) {
        return tooFew();
    }
    if (m_target.configAddress == 0) {
        return noArea();
    }
    const int location = intField(1, "LOCATION");
    const int size = intField(2, "SIZE");
    if (location < 0 || size < 0) {
        return refuse(PlanRefusal::Reason::NegativeNumber, "LOCATION or SIZE below 0");
    }
    PlannedWrite write;
    write.headerValues.push_back(HeaderValue::ushort(intField(dspAddressField, "DSP_ADDRESS")));
    if (model == 260) {
        write.headerValues.push_back(HeaderValue::byte(intField(5, "MOD_KNOB_OPTION")));
        write.headerValues.push_back(HeaderValue::byte(intField(6, "RATE_KNOB_OPTION")));
        write.headerValues.push_back(HeaderValue::byte(boolField(7, "TAP2_STATIC") ? 1 : 0));
    } else if (model == 262) {
        static constexpr std::array<const char*, 7> kKeys{
            "DSP_PROGRAM",           "CONTROL1_ASSIGN",        "CONTROL2_ASSIGN", "DRY_PATH",
            "FOOTSWITCH_TAP_ASSIGN", "FOOTSWITCH_HOLD_ASSIGN", "TIME_KNOB_SHAPE"};
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            write.headerValues.push_back(HeaderValue::byte(intField(5 + i, kKeys[i])));
        }
    } else if (model == 263) {
        write.headerValues.push_back(HeaderValue::byte(intField(5, "DSP_PROGRAM")));
        write.headerValues.push_back(HeaderValue::byte(intField(6, "DRY_PATH")));
    }
    const std::int64_t address = m_target.configAddress + location * kSector;
    const DataTextFormat format = model == 243 ? DataTextFormat::HexBytes : DataTextFormat::HexBytesWordSwapped;
    if (!place(address, size, false, true) || !readData(needed - 1, size, format, write.data)) {
        return false;
    }
    write.kind = PlanRecordKind::Config;
    write.address = static_cast<int>(address);
    write.length = size;
    write.blockId = 0xBBA5;
    write.verification = VerificationEntry{static_cast<int>(address + kHeader), size, byteSum16(write.data),
                                           wxString::Format("Configuration %d", location)};
    if (model == 262 || model == 263) {
        m_plan.configSize = size;
    }
    m_chain = Chain{roundUp(address + kHeader + size, kHeader), address + roundUp(kHeader + size, kSector)};
    add(std::move(write));
    return true;
}

bool Planner::chainBlock(bool knobs) {
    const int model = m_target.model;
    // Fields after the kind up to the data, and where LOCATION and SIZE stand.
    std::size_t needed = 5;
    std::size_t locationField = 1;
    if (knobs) {
        locationField = 2;
        needed = model == 260 ? 14 : model == 262 ? 11 : 6;
    }
    if (m_fields.size() < needed) {
        return tooFew();
    }
    if (!m_chain) {
        return skip(SkippedRecord::Reason::NoConfiguration, "no configuration before it");
    }
    const int location = intField(locationField, "LOCATION");
    const int size = intField(locationField + 1, "SIZE");
    if (location < 0 || size < 0) {
        return refuse(PlanRefusal::Reason::NegativeNumber, "LOCATION or SIZE below 0");
    }
    const std::int64_t address = m_chain->position;
    if (address + kHeader + size > m_chain->end) {
        return refuse(PlanRefusal::Reason::OutsideConfigSector, "does not end inside the sectors of its configuration");
    }
    PlannedWrite write;
    if (knobs && model == 260) {
        write.headerValues = {
            HeaderValue::ushort(intField(5, "DSP_ADDRESS")),
            HeaderValue::byte(intField(6, "USER_CONTROL")),
            HeaderValue::byte(boolField(7, "WRITE_COMPLEMENT") ? 1 : 0),
            HeaderValue::ushort(intField(8, "COMP_ADDRESS")),
            HeaderValue::byte(intField(9, "COMP_SCALE")),
            HeaderValue::byte(boolField(10, "MUTE_ON_CHANGE") ? 1 : 0),
            HeaderValue::byte(boolField(11, "WRITE_BIQUAD") ? 1 : 0),
            HeaderValue::byte(intField(12, "BIQUAD_TABLE")),
        };
    } else if (knobs && model == 262) {
        const int segments = intField(9, "BLOCK_SEGMENTS");
        write.headerValues = {
            HeaderValue::ushort(intField(5, "DSP_ADDRESS")),
            HeaderValue::byte(intField(6, "CONTROL_OVERRIDE")),
            HeaderValue::byte(intField(7, "TYPE")),
            HeaderValue::byte(intField(8, "BLOCK_COUNT")),
            HeaderValue::byte(segments),
            HeaderValue::int32(static_cast<std::int32_t>(address + kHeader)),
            HeaderValue::float32(static_cast<float>(segments / 255.1)),
        };
    }
    const DataTextFormat format = knobs ? DataTextFormat::HexBytesWordSwapped : DataTextFormat::DecimalAssignments;
    if (!place(address, size, false, false) || !readData(needed - 1, size, format, write.data)) {
        return false;
    }
    write.kind = knobs ? PlanRecordKind::KnobAssign : PlanRecordKind::ConfigOrvel;
    write.address = static_cast<int>(address);
    write.length = size;
    write.blockId = knobs ? 0xDA38 : 0xEE37;
    write.erase = false;
    write.verification = VerificationEntry{
        static_cast<int>(address + kHeader), size, byteSum16(write.data),
        wxString::Format(knobs ? "Custom Knob Assign %d" : "Configuration %d Orvel Params", location)};
    m_chain->position = roundUp(address + kHeader + size, kHeader);
    add(std::move(write));
    return true;
}

bool Planner::preset(bool factory) {
    if (m_fields.size() < 5) {
        return tooFew();
    }
    const int model = m_target.model;
    const std::int64_t base = factory ? m_target.factoryPresetAddress : m_target.presetAddress;
    // Only 248-253 keep factory presets; 163 and 230 keep their presets from 0.
    const bool hasArea = factory ? in(model, 248, 253) && base != 0 : base != 0 || model == 163 || model == 230;
    if (!hasArea) {
        return noArea();
    }
    const int location = intField(1, "LOCATION");
    const int size = intField(2, "SIZE");
    if (location < 0 || size < 0) {
        return refuse(PlanRefusal::Reason::NegativeNumber, "LOCATION or SIZE below 0");
    }
    const bool named = factory ? in(model, 248, 253) : in(model, 248, 249);
    const std::int64_t length = size + (named ? kNameBytes : 0);
    const std::int64_t address = base + location * kSector;
    PlannedWrite write;
    if (!place(address, length, false, true) || !readData(4, size, DataTextFormat::DecimalAssignments, write.data)) {
        return false;
    }
    if (named) {
        const std::vector<std::uint8_t> name = nameBytes(readKeyString(textField(3), "NAME"));
        write.data.insert(write.data.end(), name.begin(), name.end());
    }
    write.kind = factory ? PlanRecordKind::PresetFactory : PlanRecordKind::Preset;
    write.address = static_cast<int>(address);
    write.length = static_cast<int>(length);
    write.blockId = 0xEE37;
    write.named = named;
    write.verification = VerificationEntry{static_cast<int>(address + kHeader), write.length, byteSum16(write.data),
                                           wxString::Format("Preset %d", location)};
    add(std::move(write));
    return true;
}

bool Planner::waveform() {
    if (m_fields.size() < 5) {
        return tooFew();
    }
    if (m_target.waveformAddress == 0) {
        return noArea();
    }
    const int location = intField(1, "LOCATION");
    const int count = intField(2, "SIZE");
    if (location < 0 || count < 0) {
        return refuse(PlanRefusal::Reason::NegativeNumber, "LOCATION or SIZE below 0");
    }
    const std::int64_t length = 4 * static_cast<std::int64_t>(count);
    const std::int64_t address = m_target.waveformAddress + location * kSector;
    PlannedWrite write;
    if (!place(address, length, true, true) || !readData(4, length, DataTextFormat::FloatsLittleEndian, write.data)) {
        return false;
    }
    write.kind = PlanRecordKind::Waveform;
    write.form = PlannedWrite::Form::Raw;
    write.address = static_cast<int>(address);
    write.length = static_cast<int>(length);
    write.verification =
        VerificationEntry{write.address, write.length, byteSum16(write.data), "Microcontroller Backup"};
    add(std::move(write));
    return true;
}

bool Planner::place(std::int64_t address, std::int64_t dataLength, bool raw, bool erase) {
    const std::int64_t end = address + (raw ? 0 : kHeader) + dataLength;
    if (address < 0 || end > m_target.flashSize) {
        return refuse(PlanRefusal::Reason::OutsideFlash, "outside the device's flash");
    }
    if (erase) {
        // The sectors this write erases must hold nothing an earlier record
        // wrote, or the earlier block is lost before it is verified.
        const std::int64_t first = address / kSector;
        const std::int64_t last = std::max(first + 1, roundUp(end, kSector) / kSector);
        const int earlier = m_erased.overlap(first, last);
        if (earlier >= 0) {
            return refuse(PlanRefusal::Reason::OutsideSectorSpan,
                          wxString::Format("overlaps the sectors of block %d", earlier));
        }
        m_erased.add(first, last, m_step);
    }
    return true;
}

bool Planner::readData(std::size_t field, std::int64_t length, DataTextFormat format, std::vector<std::uint8_t>& data) {
    std::optional<std::vector<std::uint8_t>> bytes;
    if (length <= kMaxDataTextLength) {
        bytes = parseDataTextCheckedUtf8(m_fields[field], static_cast<int>(length), format);
    }
    if (!bytes) {
        return refuse(PlanRefusal::Reason::DataMismatch,
                      wxString::Format("the data does not read as %lld bytes", static_cast<long long>(length)));
    }
    data = std::move(*bytes);
    return true;
}

void Planner::add(PlannedWrite write) {
    write.step = m_step;
    m_plan.writes.push_back(std::move(write));
}

// The flash areas of a target, by the names the device's description gives
// them, with the record kinds written into each.
struct FlashArea {
    const char* name;
    std::int64_t base;
    std::vector<PlanRecordKind> kinds;
};

std::vector<FlashArea> flashAreasOf(const ProgrammingTarget& t) {
    using K = PlanRecordKind;
    std::vector<FlashArea> areas{
        {"DSP program", t.programAddress, {K::Program}},
        {"DSP parameter", t.dspParamAddress, {K::Param}},
        {"parameter table", t.tableAddress, {K::Table, K::TableBiquad, K::TableFloat, K::TableByte, K::TableCoeff}},
        {"MIDI CC map", t.defaultMidiMapAddress, {K::MidiCcMap}},
        {"configuration", t.configAddress, {K::Config, K::KnobAssign, K::ConfigOrvel}},
        {"factory preset", t.factoryPresetAddress, {K::PresetFactory}},
        {"preset", t.presetAddress, {K::Preset}},
        {"waveform", t.waveformAddress, {K::Waveform}},
    };
    if (t.hasVersionInfo) {
        areas.push_back({"version information", t.versionInfoAddress, {K::VersionInfo}});
    }
    return areas;
}

// The first write of the plan that runs past the start of the area after its
// own (the next higher area start), as a refusal; nothing when every write
// stays in its area.
std::optional<PlanRefusal> writeIntoNextArea(const ProgrammingPlan& plan, const ProgrammingTarget& target) {
    const std::vector<FlashArea> areas = flashAreasOf(target);
    for (const PlannedWrite& write : plan.writes) {
        const auto own = std::find_if(areas.begin(), areas.end(), [&](const FlashArea& area) {
            return std::find(area.kinds.begin(), area.kinds.end(), write.kind) != area.kinds.end();
        });
        if (own == areas.end()) {
            continue;
        }
        const FlashArea* next = nullptr;
        for (const FlashArea& area : areas) {
            if (area.base > own->base && (next == nullptr || area.base < next->base)) {
                next = &area;
            }
        }
        const std::int64_t end = static_cast<std::int64_t>(write.address) +
                                 static_cast<std::int64_t>(write.data.size()) +
                                 (write.form == PlannedWrite::Form::Block ? kHeader : 0);
        if (next != nullptr && end > next->base) {
            return PlanRefusal{
                write.step, planRecordKindName(write.kind), PlanRefusal::Reason::IntoNextArea,
                wxString::Format("The programming file cannot be used: its %s area runs into its %s area.", own->name,
                                 next->name)};
        }
    }
    return std::nullopt;
}

}  // namespace

int flashSizeOfModel(int model) { return model == 262 || model == 263 ? 2 * 1024 * 1024 : 1024 * 1024; }

bool textNamesProduct(const wxString& text, int product) {
    const wxString marker = wxString::Format("PRODUCT_ID=%d", product);
    for (std::size_t at = text.find(marker); at != wxString::npos; at = text.find(marker, at + 1)) {
        const std::size_t next = at + marker.length();
        if (next >= text.length() || text[next] < '0' || text[next] > '9') {
            return true;
        }
    }
    return false;
}

const char* planRecordKindName(PlanRecordKind kind) {
    for (const KindName& k : kKinds) {
        if (k.kind == kind) {
            return k.name;
        }
    }
    return "";
}

ProgrammingPlan planProgramDownload(const wxString& text, const ProgrammingTarget& target) {
    return planProgramDownloadUtf8(programmingTextUtf8(text), target);
}

ProgrammingPlan planProgramDownloadUtf8(std::string text, const ProgrammingTarget& target) {
    ProgrammingPlan plan;
    const std::vector<std::string_view> records = recordTexts(text, plan.recordCount);
    plan.stepCount = static_cast<int>(records.size());
    Planner planner(target, plan);
    for (std::size_t step = 0; step < records.size(); ++step) {
        if (!planner.record(static_cast<int>(step), fieldsOf(records[step]))) {
            break;
        }
    }
    // Areas that run into one another are refused before anything is sent:
    // the later area's erase would take the earlier one's end with it.
    if (!plan.refused()) {
        plan.refusal = writeIntoNextArea(plan, target);
    }
    if (plan.refused()) {
        plan.writes.clear();
        plan.configSize.reset();
    }
    return plan;
}

}  // namespace orvel
