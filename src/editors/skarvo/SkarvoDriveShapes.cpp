#include "editors/skarvo/SkarvoDriveShapes.h"

namespace orvel::skarvo {

namespace {

constexpr BandDrives kFlat{127, 127, 127, 127, 127, 127, 127, 127, 127, 127};

// Rows 2 to 7 of the list.
constexpr BandDrives kShapes[] = {
    {64, 78, 92, 106, 120, 134, 148, 162, 176, 190},  // "Linear Up"
    {190, 176, 162, 148, 134, 120, 106, 92, 78, 64},  // "Linear Down"
    {64, 72, 81, 92, 104, 117, 132, 149, 168, 190},   // "Log Up"
    {190, 168, 149, 132, 117, 104, 92, 81, 72, 64},   // "Log Down"
    {64, 92, 120, 148, 176, 176, 148, 120, 92, 64},   // "Curve Up"
    {176, 148, 120, 92, 64, 64, 92, 120, 148, 176},   // "Curve Down"
};
constexpr int kFirstShapeRow = 2;

}  // namespace

const BandDrives& driveShape(int row) {
    const int at = row - kFirstShapeRow;
    if (at < 0 || at >= static_cast<int>(std::size(kShapes))) {
        return kFlat;
    }
    return kShapes[at];
}

}  // namespace orvel::skarvo
