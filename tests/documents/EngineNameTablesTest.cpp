// The engine and effect names shown for the numbers presets store: the
// value a pedal writes picks the entry at that position, and a value past
// the end (or below zero) names nothing rather than a neighbour.

#include "documents/EngineNameTables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using orvel::NameTable;

// The table is held by reference, so the loops below read the tables themselves, and a row's
// address can be compared with a named table's. The expected size and names are written out by
// hand instead of being read from the table, so an entry added, dropped or moved at either end
// shows as a difference.
struct TableFacts {
    const char* table;
    const NameTable& names;
    std::size_t size;
    const char* first;
    const char* last;
};

// The loops in three of the tests run over these rows, so a new table gets the size, range and
// blank checks only once it has a row here.
const TableFacts kTables[] = {
    {"distortion", orvel::distortionEngineNames, 50, "Tube Drive", "Germanium Muffin"},
    {"delay", orvel::delayEngineNames, 26, "Digital", "Binson Drum Echo (Multi-Head)"},
    {"reverb", orvel::reverbEngineNames, 14, "Room", "Metal Box"},
    {"delay and reverb", orvel::delayReverbEngineNames, 12, "Digital", "Swell"},
    {"modulation", orvel::modulationEffectNames, 12, "Classic Flange/Chorus", "12-Stage Phaser"},
    {"spring", orvel::springEngineNames, 11, "Short", "Oskaran Outboard"},
    {"tremolo", orvel::tremoloEffectNames, 24, "Normal Opto", "Hot Bias"},
    {"synth control", orvel::synthControlNames, 48, "Input 1 Gain", "LFO 2 Phase Offset"},
    {"filter type", orvel::filterTypeNames, 29, "3 Parallel Low-Pass", "6 Pole All-Pass"},
    {"hub drive", orvel::driveEngineNames, 50, "Tube Drive", "Germanium Muffin"},
    {"multi-band drive", orvel::multiBandDriveEffectNames, 24, "Multi-Band Normal 0", "Clean Boost w/EQ"},
    {"filter effect", orvel::filterEffectNames, 24, "2-Pole Low Pass", "High Pass"},
    {"reverb effect", orvel::reverbEffectNames, 12, "Room", "Echo"},
    {"modulator effect", orvel::modulatorEffectNames, 12, "Dual Chorus", "12 Stage Phaser"},
    {"drive effect", orvel::driveEffectNames, 12, "Tube Drive", "Gated Fuzz"},
};

// Copies the name into an optional string so that EXPECT_EQ compares text, not pointers, and a
// value without a name can be compared with std::nullopt.
std::optional<std::string> nameOf(const NameTable& table, long long value) {
    const auto name = table.nameOf(value);
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

TEST(EngineNameTables, EachTableHasItsSizeAndItsFirstAndLastName) {
    for (const TableFacts& t : kTables) {
        SCOPED_TRACE(t.table);
        // This has to be an ASSERT: the loop below indexes names() up to the expected size, and
        // would read past the end of a shorter table.
        ASSERT_EQ(t.names.size(), t.size);
        EXPECT_EQ(nameOf(t.names, 0), t.first);
        // Positions count from zero, so a table of 50 names has its last one at 49.
        EXPECT_EQ(nameOf(t.names, static_cast<long long>(t.size) - 1), t.last);
        for (std::size_t i = 0; i < t.size; ++i) {
            // The null check comes first and stops the test, because building a string_view from a
            // null pointer is undefined.
            ASSERT_NE(t.names.names()[i], nullptr) << "entry " << i;
            EXPECT_FALSE(std::string_view(t.names.names()[i]).empty()) << "entry " << i;
        }
    }
}

TEST(EngineNameTables, ValuesOutsideATableNameNothing) {
    for (const TableFacts& t : kTables) {
        SCOPED_TRACE(t.table);
        const auto size = static_cast<long long>(t.size);
        // For the 50 distortion names, 50 is the first value past the end, and 255 lies beyond
        // every table here. The two limits catch a value narrowed before its range check: the low
        // 32 bits of the smallest long long are all zero, which would wrongly pick entry 0.
        for (long long value : {-1LL, size, size + 1, 255LL, std::numeric_limits<long long>::min(),
                                std::numeric_limits<long long>::max()}) {
            EXPECT_EQ(t.names.nameOf(value), std::nullopt) << "value " << value;
        }
    }
}

// Values as presets of the models store them, and the names users see.
TEST(EngineNameTables, StoredValuesOfThePedalsNameTheirEngines) {
    struct Case {
        const char* what;
        const NameTable& table;
        long long value;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"262 engine_a", orvel::reverbEngineNames, 13, "Metal Box"},
        {"262 engine_b", orvel::reverbEngineNames, 0, "Room"},
        {"260 effect", orvel::delayEngineNames, 24, "Binson Drum Echo (Single Head)"},
        // The trailing blank is part of the name.
        {"243 effect", orvel::tremoloEffectNames, 2, "Bias "},
        {"248 filter1_type, last", orvel::filterTypeNames, 28, "6 Pole All-Pass"},
        {"248 filter1_type, one past the last", orvel::filterTypeNames, 29, std::nullopt},
        {"244 engine in the middle", orvel::distortionEngineNames, 38, "38 Special"},
        {"263 engine_b", orvel::delayReverbEngineNames, 4, "Oil Can"},
        {"240 effect", orvel::modulationEffectNames, 7, "Vibe"},
        {"247 engine", orvel::springEngineNames, 9, "Oskaran Yelvin"},
        {"249 knob1_assign", orvel::synthControlNames, 25, "Drive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides are optionals, so the row with std::nullopt passes only if the table names
        // nothing for 29.
        EXPECT_EQ(nameOf(c.table, c.value), c.name);
    }
}

// Exactly these tremolo names end in a blank; trimming or adding one would
// change the text the cloud library shows and searches.
TEST(EngineNameTables, OnlyTheTremoloNamesWrittenWithABlankEndInOne) {
    // Zero-based positions in the tremolo table; 2 is the "Bias " of the test above, and 8 is left
    // out because its name has no trailing blank.
    const std::set<std::size_t> withBlank{2, 3, 4, 5, 6, 7, 9, 10};
    for (const TableFacts& t : kTables) {
        SCOPED_TRACE(t.table);
        // Compares addresses, not contents, so exactly one row counts as the tremolo table.
        const bool tremolo = &t.names == &orvel::tremoloEffectNames;
        for (std::size_t i = 0; i < t.names.size(); ++i) {
            const std::string_view name = t.names.names()[i];
            // The check works both ways: a listed tremolo name must end in a blank, and every
            // other name, in this table or another, must not. back() and front() need a non-empty
            // name, which the first test checks for.
            EXPECT_EQ(name.back() == ' ', tremolo && withBlank.count(i) == 1) << "entry " << i << " \"" << name << '"';
            EXPECT_NE(name.front(), ' ') << "entry " << i;
        }
    }
}

}  // namespace
