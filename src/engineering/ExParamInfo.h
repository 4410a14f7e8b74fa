#pragma once
// One row of an extended parameter page: a further DSP parameter of the
// spring, reverse or hall engine, shown as a name label, one edit control and
// a description. The kind decides the control and how its value becomes
// words.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>
#include <utility>

namespace orvel::engineering {

enum class ExParamKind : std::int32_t {
    // encodeFixed28(v) to the index.
    Fraction = 0,
    // v truncated toward zero to the index.
    Integer = 1,
    // Degrees 0..90: cos to the index, sin to index + 1.
    MixAngle = 2,
    // Degrees 0..360: cos to the index, sin to index + 2.
    PhaseAngle = 3,
    // The selected position to the index.
    Choice = 4,
    // v × 43200 truncated toward zero to the index.
    TapLength = 5,
};

struct ExParamInfo {
    ExParamInfo(wxString rowName, std::int32_t index, ExParamKind rowKind, wxString rowDescription,
                wxColour labelColour, double initial, double minimum, double maximum, wxArrayString items = {})
        : name(std::move(rowName)),
          paramIndex(index),
          defaultValue(initial),
          kind(rowKind),
          description(std::move(rowDescription)),
          colour(labelColour),
          minValue(minimum),
          maxValue(maximum),
          choices(std::move(items)) {}

    wxString name;
    // For the angle kinds the index of the cosine word.
    std::int32_t paramIndex;
    // For a Choice row the position of the item selected at first.
    double defaultValue;
    ExParamKind kind;
    wxString description;
    wxColour colour;
    // The control's range on the hall page only.
    double minValue;
    double maxValue;
    // A Choice row's items; empty for every other row.
    wxArrayString choices;
};

}  // namespace orvel::engineering
