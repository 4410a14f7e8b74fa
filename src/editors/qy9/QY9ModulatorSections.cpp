#include "editors/qy9/QY9Layout.h"

namespace orvel::qy9 {

void buildEnvelopeSection(const builders::Section& section, int envelope, QY9Controls& controls) {
    (void)section;
    (void)envelope;
    (void)controls;
}

void buildLfoSection(const builders::Section& section, QY9Controls& controls) {
    (void)section;
    (void)controls;
}

void buildSequencerSection(const builders::Section& section, int sequencer, QY9Controls& controls) {
    (void)section;
    (void)sequencer;
    (void)controls;
}

}  // namespace orvel::qy9
