#pragma once
// The placement the modulation and tremolo layouts and their shared sections
// give a sizer or group that takes no share of the space and has no border.

#include "editors/kit/EditorBuilders.h"

namespace orvel::modulation_layout {

inline constexpr builders::Placement kNone{0, wxALL, 0};

}  // namespace orvel::modulation_layout
