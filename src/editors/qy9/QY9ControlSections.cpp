#include "editors/qy9/QY9Layout.h"

namespace orvel::qy9 {

void buildPitchDetectorSection(const builders::Section& section, QY9Controls& controls) {
    (void)section;
    (void)controls;
}

void buildHarmonySection(const builders::Section& section, QY9Controls& controls) {
    (void)section;
    (void)controls;
}

void buildKnobAssignmentSection(const builders::Section& section, QY9Controls& controls) {
    (void)section;
    (void)controls;
}

void buildExternalControlSection(const builders::Section& section, QY9Controls& controls) {
    (void)section;
    (void)controls;
}

void buildRoutingSection(const builders::Section& section, QY9Controls& controls) {
    (void)section;
    (void)controls;
}

}  // namespace orvel::qy9
