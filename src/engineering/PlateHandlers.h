#pragma once
// The plate group's handlers ("Plate Controls").

#include "engineering/ValueRows.h"

class TY261_Test_Editor;

namespace orvel::engineering {}  // namespace orvel::engineering
