/*
 * Maps an algorithm number to the constant row that tells the panel how to arrange itself. The
 * small arrays hold the box lists and assignment names, the rows point into them through spans,
 * and a bounds-checked lookup hands out the address of one row. OnProgramTypeChanged takes that
 * row and applies its boxes, damping, scale switches, buffer size and names. All the data has
 * static storage, so the spans and the returned pointer stay valid for the whole run and nobody
 * has to free them.
 */
#include "engineering/AlgorithmTable.h"

namespace orvel::engineering {

namespace {

using G = Group;
using D = AlgorithmRow::Damping;

constexpr G kCommonOnly[] = {G::common};
// The order inside a list has no effect, since the panel searches it for each group in turn.
constexpr G kLofi[] = {G::common, G::lofiDuckSwell, G::lofiDestructive};
constexpr G kPitchSingle[] = {G::common, G::pitchDetune, G::pitchSequencer};
constexpr G kPitchDouble[] = {G::common, G::pitchDouble};
constexpr G kTremolo[] = {G::common, G::lofiDuckSwell, G::tremolo};
// The single-box lists from here on leave out the common box, which is why their rows leave the
// damping controls unchanged.
constexpr G kSpring[] = {G::spring};
constexpr G kReverse[] = {G::reverse};
constexpr G kHall[] = {G::hall};
constexpr G kLaser[] = {G::laser};
constexpr G kPlate[] = {G::plate};
constexpr G kComb[] = {G::comb};

// These six names follow the eight fixed ones, so they fill positions 8 to 13 of the assignment
// lists. Their order matters: a list refill keeps the selected position, not the text. With
// position 8 selected, going from this set to the next turns "Pre-Delay Feedback Hi-Cut" into
// "Destruct - Distortion".
constexpr const char* kOrsoloNames[] = {"Pre-Delay Feedback Hi-Cut", "Pre-Delay Feedback Low-Cut",
                                        "Early Reflections Level",   "Reverb Level",
                                        "Custom 5 - Unassigned",     "Soft Control - Unassigned"};
constexpr const char* kLofiNames[] = {
    "Destruct - Distortion", "Destruct - Quantize", "Destruct - Sample Rate Reduction",
    "Clean/Destruct Mix",    "Destruct High Cut",   "Soft Control - Unassigned"};
constexpr const char* kPitchSingleNames[] = {"Normal/Pitch Shift Mix", "Pitch Shift Modulation",
                                             "Pitch Shift High Cut",   "Pitch Selection",
                                             "Pitch Feedback",         "Soft Control - Unassigned"};
constexpr const char* kPitchDoubleNames[] = {"Normal/Pitch Shift Mix",         "Pitch Shift Modulation",
                                             "Pitch Shift High Cut",           "Pitch 1 Control - Not for Knob",
                                             "Pitch 2 Control - Not for Knob", "Smart Pitch Control"};
constexpr const char* kTremoloNames[] = {"Tremolo Depth",      "Tremolo Rate",
                                         "Tremolo Shape",      "Tremolo Options - Not for Knob",
                                         "Tremolo L/R Offset", "Soft Control - Unassigned"};
constexpr const char* kReverseNames[] = {"Curve Shape - Tap Weights", "Tap Filtering Options",
                                         "Custom 3 - Unassigned",     "Custom 4 - Unassigned",
                                         "Custom 5 - Unassigned",     "Soft Control - Unassigned"};
constexpr const char* kHallNames[] = {"All Pass Modulation",   "Custom 2 - Unassigned", "Custom 3 - Unassigned",
                                      "Custom 4 - Unassigned", "Custom 5 - Unassigned", "Soft Control - Unassigned"};
constexpr const char* kLaserNames[] = {"Chain All Pass", "Offset Master",         "Early Reflections Level",
                                       "Reverb Level",   "Custom 5 - Unassigned", "Soft Control - Unassigned"};
constexpr const char* kPlateNames[] = {"Metallic Mix",          "Reverb Level",          "Early Reflections Level",
                                       "Custom 4 - Unassigned", "Custom 5 - Unassigned", "Soft Control - Unassigned"};
constexpr const char* kOutboardSpringNames[] = {"Drive",
                                                "Drive High Cut",
                                                "Custom 3 - Unassigned",
                                                "Custom 4 - Unassigned",
                                                "Custom 5 - Unassigned",
                                                "Soft Control - Unassigned"};

// A row's place is its algorithm number, so inserting or moving one renumbers the rest;
// kAlgorithmEcho (5) must keep pointing at the Echo row. The last row has no names of its own, so
// its lists end at position 7 and a selection of 8 or more is dropped.
const AlgorithmRow kRows[] = {
    {kCommonOnly, D::enabled, true, 296, kOrsoloNames},         // Orsolo
    {kLofi, D::disabled, false, 460, kLofiNames},               // Lo-Fi
    {kPitchSingle, D::enabled, false, 388, kPitchSingleNames},  // Pitch Single
    {kPitchDouble, D::enabled, false, 324, kPitchDoubleNames},  // Pitch Double
    {kTremolo, D::disabled, false, 380, kTremoloNames},         // Tremolo
    {kCommonOnly, D::enabled, true, 296, kOrsoloNames},         // Echo
    {kSpring, D::unchanged, false, 656, kTremoloNames},         // Yelvin
    {kReverse, D::unchanged, false, 620, kReverseNames},        // Reverse
    {kHall, D::unchanged, false, 572, kHallNames},              // Hall L
    {kLaser, D::unchanged, false, 356, kLaserNames},            // Laser
    {kPlate, D::unchanged, false, 456, kPlateNames},            // Plate
    {kSpring, D::unchanged, false, 688, kOutboardSpringNames},  // Outboard Spring
    {kComb, D::unchanged, false, 408, {}},                      // Comb
};

}  // namespace

const AlgorithmRow* algorithmRow(int n) {
    // The upper bound follows the array: with thirteen rows 12 passes and 13 gives null. A
    // negative number, such as wxNOT_FOUND (-1), is stopped before it can index the array.
    if (n < 0 || n >= static_cast<int>(std::size(kRows))) {
        return nullptr;
    }
    return &kRows[n];
}

}  // namespace orvel::engineering
