// Placeholder tables: filled by the tables work.
#include "editors/zorb/ZorbTables.h"

namespace orvel::zorb {

const std::array<double, kQCount> ZorbQTable{};
const std::array<double, kHighPassCount> ZorbHighPassTable{};
double zorbQ(int) { return 1.0; }
double zorbHighPass(int) { return 10.0; }
const std::array<int, 10> kBandStartFrequencies{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
const std::array<const char*, 2> kBand1TypeItems{"", ""};
const std::array<const char*, 3> kBand10TypeItems{"", "", ""};
const std::array<const char*, 2> kFilterConfigItems{"", ""};
const std::array<const char*, 4> kGateModeItems{"", "", "", ""};
const std::array<const char*, 2> kGateSourceItems{"", ""};
const std::array<const char*, 6> kRoutingItems{"", "", "", "", "", ""};
const std::array<const char*, 5> kSwitchAssignItems{"", "", "", "", ""};
const std::array<const char*, 2> kSwitchActionItems{"", ""};
const std::array<const char*, 3> kControlSourceItems{"", "", ""};
wxArrayString highPassItems(int) { return {}; }
wxArrayString itemsOf(std::span<const char* const> items) {
    wxArrayString out;
    for (const char* item : items) {
        out.Add(item);
    }
    return out;
}
const char* const kSwitchInfoMessage = "";
const std::array<TargetRow, kTargetCount> kTargetRows{};
std::vector<AssignableParam> makeAssignableParams() { return {}; }
const std::array<int, kTargetRowTableSize> ZorbTargetRowTable{};
int targetRowOf(int) { return 0; }

}  // namespace orvel::zorb
