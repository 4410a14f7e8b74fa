#pragma once
// Where the cloud preset service is and how the program introduces itself
// to it. The values belong to a deployment, not to the program: they come
// from the per-user configuration, and the command line can override them
// for one run. Without a base URL there is no service: the cloud client
// sends nothing and finds the service unreachable.

#include <optional>
#include <string>
#include <vector>

class wxConfigBase;

namespace orvel::cloud {

struct ServiceSettings {
    // The service's REST root, for instance https://presets.example.org/parse/
    // (always ending in '/'); empty when none is configured.
    std::string baseUrl;
    std::string applicationId;
    std::string restApiKey;  // empty: requests carry no REST-key header

    bool configured() const { return !baseUrl.empty(); }
};

// The per-user configuration's top-level entries.
inline constexpr const char* kCloudUrlKey = "cloudUrl";
inline constexpr const char* kCloudAppIdKey = "cloudAppId";
inline constexpr const char* kCloudRestKeyKey = "cloudRestKey";

// The command-line options that override them for one run.
inline constexpr const char* kCloudUrlOption = "--cloud-url";
inline constexpr const char* kCloudAppIdOption = "--cloud-app-id";
inline constexpr const char* kCloudRestKeyOption = "--cloud-rest-key";

struct ServiceSettingOverrides {
    std::optional<std::string> baseUrl;
    std::optional<std::string> applicationId;
    std::optional<std::string> restApiKey;
};

// The host and port a base URL names (the port filled in from the scheme).
struct ServiceEndpoint {
    std::string scheme;  // "https" or "http"
    std::string host;    // without the brackets of an IPv6 address
    unsigned port = 0;
};

// A base URL the client may use: https to any host, plain http only to a
// loopback host (localhost, 127.0.0.0/8, ::1), since passwords and session
// tokens travel in it. On success `url` is the URL as the client uses it
// (a missing final '/' added); otherwise `error` says what is wrong.
struct BaseUrlCheck {
    std::string url;
    std::string error;
    bool ok() const { return error.empty(); }
};
BaseUrlCheck checkBaseUrl(const std::string& text);

// The endpoint of a URL that checkBaseUrl accepted; none for anything else.
std::optional<ServiceEndpoint> serviceEndpoint(const std::string& baseUrl);

bool isLoopbackHost(const std::string& host);

// Whether a text can be sent as a key header unchanged: visible ASCII only,
// no spaces or line breaks, at most 256 characters. Empty is acceptable
// (no key).
bool isUsableServiceKey(const std::string& key);

// The configuration's entries with the overrides applied over them. A value
// that is not usable is dropped (an unusable base URL leaves the service
// unconfigured) and described in `problems`, never with a key's value.
ServiceSettings readServiceSettings(const wxConfigBase& config, const ServiceSettingOverrides& overrides,
                                    std::vector<std::string>* problems = nullptr);

// The same from the per-user configuration file.
ServiceSettings loadServiceSettings(const ServiceSettingOverrides& overrides,
                                    std::vector<std::string>* problems = nullptr);

// Takes one of the three options at argv[index] ("--cloud-url VALUE" or
// "--cloud-url=VALUE"), moving index to the first argument after the option
// and its value. notMine leaves everything untouched; error fills `error`
// with a message for the user (a missing value, an unusable URL or key).
enum class OptionTake { notMine, taken, error };
OptionTake takeServiceOption(int argc, char** argv, int& index, ServiceSettingOverrides& overrides, std::string& error);

// The settings of the process-wide cloud manager: set once at start-up,
// before WebPresetManager::Manager::getInstance is first called; until then
// empty (no service).
void configureService(ServiceSettings settings);
ServiceSettings configuredService();

}  // namespace orvel::cloud
