#include "editors/qy9/QY9Layout.h"

namespace orvel::qy9 {

void buildDistortionSection(const builders::Section& section, int processor, QY9Controls& controls) {
    (void)section;
    (void)processor;
    (void)controls;
}

void buildFilteringSection(const builders::Section& section, int processor, QY9Controls& controls) {
    (void)section;
    (void)processor;
    (void)controls;
}

void buildMixSection(const builders::Section& section, int processor, QY9Controls& controls) {
    (void)section;
    (void)processor;
    (void)controls;
}

}  // namespace orvel::qy9
