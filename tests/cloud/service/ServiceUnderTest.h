#pragma once
// The tests' own instance of the cloud service, as
// tests/cloud-server/with-service.sh describes it in the environment.

#include "cloud/ServiceSettings.h"

#include <cstdlib>
#include <string>

namespace orvel::cloud::test {

inline std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

inline ServiceSettings serviceUnderTest() {
    ServiceSettings settings;
    settings.baseUrl = fromEnvironment("ORVEL_CLOUD_URL");
    settings.applicationId = fromEnvironment("ORVEL_CLOUD_APP_ID");
    settings.restApiKey = fromEnvironment("ORVEL_CLOUD_REST_KEY");
    return settings;
}

}  // namespace orvel::cloud::test
