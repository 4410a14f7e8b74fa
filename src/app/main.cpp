#include "app/MyApp.h"
#include "device/hidapi/HidApiTransport.h"

#include <memory>

int main(int argc, char** argv) {
    orvel::installHidTransport(std::make_unique<orvel::HidApiTransport>());
    return orvel::runApplication(argc, argv);
}
