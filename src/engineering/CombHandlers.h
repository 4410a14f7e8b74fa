#pragma once
// The comb group's handlers ("Comb Controls").

#include "engineering/ValueRows.h"

class TY261_Test_Editor;

namespace orvel::engineering {}  // namespace orvel::engineering
