// Placeholder conversions: filled by the conversions work.
#include "editors/zorb/ZorbConversions.h"

#include <cmath>

namespace orvel::zorb {

int levelFromDb(double db) { return static_cast<int>(std::trunc(5 * db)); }
int qIndexFromQ(double) { return 0; }
int thresholdFromDb(double db) { return static_cast<int>(std::trunc(db + 100)); }
int knobValue(double v) { return static_cast<int>(std::trunc(v)); }
int extValueFromSpin(int, double v) { return static_cast<int>(std::trunc(v)); }
ExtRange extControlRange(const AssignableParam& target, bool, int, int) {
    return {target.minimum, target.maximum, 1.0, "", "", target.minimum, target.maximum};
}
std::string outputVolumeLabel(int) { return {}; }
std::string trimLabel(int) { return {}; }
void applyEqualizerDefaults(ZorbParamBlock&) {}

}  // namespace orvel::zorb
