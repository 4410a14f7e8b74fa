#include "editors/qy9/QY9Layout.h"

namespace orvel::qy9 {

void buildVoiceStrip(const builders::Section& section, int voice, QY9Controls& controls) {
    (void)section;
    (void)voice;
    (void)controls;
}

}  // namespace orvel::qy9
