#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9Lists.h"

namespace orvel::qy9 {

void fillQY9Choices(QY9Controls& controls, int firmwareHundredths) {
    (void)controls;
    (void)firmwareHundredths;
}

}  // namespace orvel::qy9
