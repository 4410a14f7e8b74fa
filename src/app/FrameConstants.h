#pragma once
// What several of the main frame's files share: the model numbers they test a
// device for, the margin firmware numbers are compared with, and the filter of
// the firmware file dialogs.

constexpr int kHubModel = 164;
constexpr int kFootControllerModel = 165;

// Firmware numbers are decimal texts read as doubles: compare with a margin.
constexpr double kFirmwareMargin = 1e-6;

constexpr const char* kFileWildcard = "TYXF Files (*.tyxf)|*.tyxf";
