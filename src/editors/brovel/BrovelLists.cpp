#include "editors/brovel/BrovelLists.h"

#include "editors/brovel/BrovelLayout.h"

namespace orvel::brovel {

// Being built: the lists and the start state.
void fillBrovelChoices(BrovelControls& controls, double contentScale) {
    (void)controls;
    (void)contentScale;
}

}  // namespace orvel::brovel
