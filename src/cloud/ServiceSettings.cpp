/*
 * Gathers the cloud service's address and its two keys from command-line options and the
 * configuration, checks them, and holds one set for the whole process. takeServiceOption collects
 * overrides, loadServiceSettings lets them win over the configuration entries, and
 * configureService stores a set that configuredService hands out as copies under a shared mutex. A
 * bad option is an error at once, whereas a bad value met while loading is left empty and
 * reported, and the other values stay in use. Address checks go through parseBaseUrl, which also
 * supplies the parts for serviceEndpoint.
 */
#include "cloud/ServiceSettings.h"

#include "base/AppConfig.h"

#include <cpprest/base_uri.h>
#include <wx/config.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <variant>

namespace orvel::cloud {
namespace {

constexpr std::size_t kMaxKeyLength = 256;

// Changes only A to Z, whatever the locale; std::tolower would follow the locale.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// Leaves out the space (0x20), the control characters, DEL (0x7f) and every byte of a multi-byte
// UTF-8 character.
bool isVisibleAscii(unsigned char c) { return c > 0x20 && c < 0x7f; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True for an empty text, so callers that need content test for emptiness themselves.
bool allOf(const std::string& text, bool (*allowed)(char)) { return std::all_of(text.begin(), text.end(), allowed); }

// The address as an error message may show it: a user name and password
// are hidden, and characters a terminal would act on are replaced.
std::string shown(const std::string& text) {
    std::string result = text;
    const std::size_t schemeEnd = result.find("://");
    if (schemeEnd != std::string::npos) {
        const std::size_t authorityStart = schemeEnd + 3;
        const std::size_t authorityEnd = result.find_first_of("/?#", authorityStart);
        // The last '@' of the authority ends the user part, since a password may hold one itself:
        // u:a@b@h is shown as ...@h.
        const std::size_t at = result.rfind('@', authorityEnd == std::string::npos ? result.size() : authorityEnd);
        // rfind runs back to the start of the text, so an '@' found before the authority has to be
        // ruled out.
        if (at != std::string::npos && at >= authorityStart) {
            result.replace(authorityStart, at - authorityStart, "...");
        }
    }
    for (char& c : result) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    return result;
}

// What parseBaseUrl hands out once all checks have passed: the host is not empty, and the port is
// filled in from the scheme when the address has none.
struct ParsedUrl {
    std::string scheme;     // lower case
    std::string authority;  // as written
    std::string host;       // without brackets
    unsigned port = 0;
    std::string path;  // ending in '/'
};

std::string refusal(const char* what, const std::string& text) {
    return std::string("The cloud service address ") + what + ": " + shown(text);
}

bool isHostNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '.' || c == '_';
}

bool isIpv6Char(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

// A port written as 1-65535; an empty one is refused too (it says nothing).
bool parsePort(const std::string& text, unsigned& port) {
    // Five digits at most keep stoul from overflowing. 99999 passes here and fails the range check
    // below; 00080 is read as 80.
    if (text.empty() || text.size() > 5 || !allOf(text, isDigit)) {
        return false;
    }
    port = static_cast<unsigned>(std::stoul(text));
    return port >= 1 && port <= 65535;
}

// Gives the parts of the address or the text of the first refusal. The order matters: the
// authority has to be cut out before host and port are split, and the host must be known before
// plain http can be judged.
std::variant<ParsedUrl, std::string> parseBaseUrl(const std::string& text) {
    if (!std::all_of(text.begin(), text.end(), [](char c) { return isVisibleAscii(static_cast<unsigned char>(c)); })) {
        return refusal("must not hold spaces or characters other than ASCII", text);
    }
    const char* const mustStart = "must start with https:// (plain http only for this computer)";
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos) {
        return refusal(mustStart, text);
    }
    ParsedUrl url;
    url.scheme = lowered(text.substr(0, schemeEnd));
    if (url.scheme != "https" && url.scheme != "http") {
        return refusal(mustStart, text);
    }
    const std::size_t authorityStart = schemeEnd + 3;
    // npos is the largest size_t, so min turns "no delimiter" into the end of the text and the
    // positions below stay valid.
    const std::size_t authorityEnd = std::min(text.find_first_of("/?#", authorityStart), text.size());
    url.authority = text.substr(authorityStart, authorityEnd - authorityStart);
    // Tested before the split at ':', or the colon between user name and password would be taken
    // for the start of a port.
    if (url.authority.find('@') != std::string::npos) {
        return refusal("must not hold a user name or password", text);
    }
    if (text.find_first_of("?#", authorityEnd) != std::string::npos) {
        return refusal("must not hold a query or fragment ('?' or '#')", text);
    }

    std::string portText;
    bool hasPort = false;
    // Brackets enclose an IPv6 address, whose own colons would otherwise look like a port:
    // [::1]:8080 gives host ::1 and port 8080.
    if (!url.authority.empty() && url.authority.front() == '[') {
        const std::size_t close = url.authority.find(']');
        if (close == std::string::npos) {
            return refusal("names no usable host", text);
        }
        url.host = url.authority.substr(1, close - 1);
        const std::string after = url.authority.substr(close + 1);
        // The colon is required, so an IPv4 address in brackets is refused.
        if (url.host.empty() || url.host.find(':') == std::string::npos || !allOf(url.host, isIpv6Char)) {
            return refusal("names no usable host", text);
        }
        if (!after.empty()) {
            if (after.front() != ':') {
                return refusal("names no usable host", text);
            }
            hasPort = true;
            portText = after.substr(1);
        }
    } else {
        // The first colon splits host from port. A second one ends up in the port text and fails
        // there: h:1:2 leaves "1:2", which is not all digits.
        const std::size_t colon = url.authority.find(':');
        url.host = url.authority.substr(0, colon);
        if (colon != std::string::npos) {
            hasPort = true;
            portText = url.authority.substr(colon + 1);
        }
        if (url.host.empty()) {
            return refusal("names no host", text);
        }
        if (!allOf(url.host, isHostNameChar)) {
            return refusal("names no usable host", text);
        }
    }
    // A flag rather than a test of portText, so that "h:" with nothing after the colon is refused
    // instead of getting the default port.
    if (hasPort) {
        if (!parsePort(portText, url.port)) {
            return refusal("has no usable port (a number from 1 to 65535)", text);
        }
    } else {
        url.port = url.scheme == "https" ? 443 : 80;
    }
    // Passwords and session tokens travel in every request: unencrypted
    // only where they never leave the computer.
    if (url.scheme == "http" && !isLoopbackHost(url.host)) {
        return refusal(mustStart, text);
    }

    // An empty path becomes "/" and "/parse" becomes "/parse/"; a path that already ends in a
    // slash is kept.
    url.path = text.substr(authorityEnd);
    if (url.path.empty() || url.path.back() != '/') {
        url.path += '/';
    }
    // The REST library's client refuses what its own parser does not take.
    if (!web::uri::validate(url.scheme + "://" + url.authority + url.path)) {
        return refusal("is not a usable web address", text);
    }
    return url;
}

// The leading slash makes the name absolute, so the configuration's current path has no influence.
// A missing entry gives an empty string.
std::string readEntry(const wxConfigBase& config, const char* name) {
    wxString value;
    config.Read(wxString("/") + name, &value);
    return value.utf8_string();
}

// Which option or configuration entry a value came from, for a problem text.
std::string origin(bool fromOption, const char* option, const char* entry) {
    return fromOption ? std::string("option ") + option : std::string("configuration entry \"") + entry + "\"";
}

// An override counts once it is set, even to an empty string: an option given as name= hides the
// configured value.
template <typename Value>
std::string overriddenOr(const std::optional<Value>& override, std::string configured) {
    return override ? *override : std::move(configured);
}

// Names the key and its source but leaves out its value, which is a credential and may not even be
// printable.
std::string keyProblem(const char* what, const std::string& from) {
    return std::string("The cloud service's ") + what + " (" + from +
           ") is ignored: it may hold only ASCII letters, digits and punctuation, no spaces, at most " +
           std::to_string(kMaxKeyLength) + " characters.";
}

std::mutex& serviceMutex() {
    static std::mutex mutex;
    return mutex;
}

// To be touched only with serviceMutex held, as the two functions at the end of the file do.
ServiceSettings& serviceSlot() {
    static ServiceSettings settings;
    return settings;
}

// Ties an option's name to the override it fills. The pointer to member lets one loop in
// takeServiceOption serve the whole table.
struct ServiceOption {
    const char* name;
    const char* needs;  // what a missing value is called
    std::optional<std::string> ServiceSettingOverrides::*field;
};

constexpr ServiceOption kOptions[] = {
    {kCloudUrlOption, "the service's address, for instance https://presets.example.org/parse/",
     &ServiceSettingOverrides::baseUrl},
    {kCloudAppIdOption, "the service's application id", &ServiceSettingOverrides::applicationId},
    {kCloudRestKeyOption, "the service's REST key", &ServiceSettingOverrides::restApiKey},
};

}  // namespace

// Empty text is no error and gives an empty address. Otherwise the address is put together again
// from its parts: a scheme typed as HTTPS comes back as https and the path ends in a slash, while
// host and port keep their spelling.
BaseUrlCheck checkBaseUrl(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    auto parsed = parseBaseUrl(text);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return {{}, std::move(*error)};
    }
    const auto& url = std::get<ParsedUrl>(parsed);
    return {url.scheme + "://" + url.authority + url.path, {}};
}

// Parses the address again, so it can be given any text; an empty or refused one gives none. The
// host comes without brackets and the port is always set, for instance 443 for https without a
// port.
std::optional<ServiceEndpoint> serviceEndpoint(const std::string& baseUrl) {
    if (baseUrl.empty()) {
        return std::nullopt;
    }
    auto parsed = parseBaseUrl(baseUrl);
    const auto* url = std::get_if<ParsedUrl>(&parsed);
    if (url == nullptr) {
        return std::nullopt;
    }
    return ServiceEndpoint{url->scheme, url->host, url->port};
}

// Decides whether plain http is allowed, so doubtful spellings count as remote. Of the IPv6 forms
// only ::1 is recognised, with or without brackets; no name is looked up.
bool isLoopbackHost(const std::string& host) {
    std::string name = host;
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2);
    }
    if (name == "::1" || lowered(name) == "localhost") {
        return true;
    }
    // 127.0.0.0/8 written as four decimal numbers. A leading zero is
    // refused: some resolvers read "0127" as octal, which is not loopback.
    unsigned octets[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth part takes all that is left, so 127.0.0.1.5 ends with "1.5" and fails the
        // digit test. The short form 127.1 fails earlier, for want of a second dot.
        const std::size_t end = i < 3 ? name.find('.', start) : name.size();
        if (end == std::string::npos) {
            return false;
        }
        const std::string octet = name.substr(start, end - start);
        // At most three digits, so stoul cannot overflow; 999 gets this far and is stopped by the
        // test against 255.
        if (octet.empty() || octet.size() > 3 || !allOf(octet, isDigit) || (octet.size() > 1 && octet.front() == '0')) {
            return false;
        }
        octets[i] = static_cast<unsigned>(std::stoul(octet));
        if (octets[i] > 255) {
            return false;
        }
        start = end + 1;
    }
    return octets[0] == 127;
}

// An empty key passes, which is how a key that was not set gets through without a problem report.
bool isUsableServiceKey(const std::string& key) {
    return key.size() <= kMaxKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return isVisibleAscii(static_cast<unsigned char>(c)); });
}

// Judges the three values separately, so one bad key does not cost the address or the other key.
// `problems` may be null, in which case the reports are dropped.
ServiceSettings readServiceSettings(const wxConfigBase& config, const ServiceSettingOverrides& overrides,
                                    std::vector<std::string>* problems) {
    ServiceSettings settings;
    const auto report = [problems](std::string text) {
        if (problems != nullptr) {
            problems->push_back(std::move(text));
        }
    };

    const std::string url = overriddenOr(overrides.baseUrl, readEntry(config, kCloudUrlKey));
    const BaseUrlCheck check = checkBaseUrl(url);
    if (check.ok()) {
        settings.baseUrl = check.url;
    } else {
        report(check.error + " (" + origin(overrides.baseUrl.has_value(), kCloudUrlOption, kCloudUrlKey) +
               "); the program runs without it.");
    }

    settings.applicationId = overriddenOr(overrides.applicationId, readEntry(config, kCloudAppIdKey));
    if (!isUsableServiceKey(settings.applicationId)) {
        settings.applicationId.clear();
        report(keyProblem("application id",
                          origin(overrides.applicationId.has_value(), kCloudAppIdOption, kCloudAppIdKey)));
    }
    settings.restApiKey = overriddenOr(overrides.restApiKey, readEntry(config, kCloudRestKeyKey));
    if (!isUsableServiceKey(settings.restApiKey)) {
        settings.restApiKey.clear();
        report(keyProblem("REST key", origin(overrides.restApiKey.has_value(), kCloudRestKeyOption, kCloudRestKeyKey)));
    }
    return settings;
}

ServiceSettings loadServiceSettings(const ServiceSettingOverrides& overrides, std::vector<std::string>* problems) {
    // Silences wxWidgets' log messages until this function returns, so trouble with opening or
    // reading the configuration is not shown.
    wxLogNull quiet;
    const auto config = openAppConfig();
    // A key is taken as written: a '$' in it names no environment variable.
    config->SetExpandEnvVars(false);
    return readServiceSettings(*config, overrides, problems);
}

// Tries to take the one option at argv[index]. On success `index` already stands behind everything
// consumed, so the caller must not step over it again; on notMine or error both `index` and
// `overrides` are unchanged.
OptionTake takeServiceOption(int argc, char** argv, int& index, ServiceSettingOverrides& overrides,
                             std::string& error) {
    if (index < 0 || index >= argc || argv[index] == nullptr) {
        return OptionTake::notMine;
    }
    const std::string arg = argv[index];
    for (const ServiceOption& option : kOptions) {
        const std::size_t length = std::strlen(option.name);
        // The name must be followed by '=' or by nothing, so a longer option that merely begins
        // with it is not taken.
        if (arg.compare(0, length, option.name) != 0 || (arg.size() > length && arg[length] != '=')) {
            continue;
        }
        std::string value;
        int next = index + 1;
        if (arg.size() > length) {
            value = arg.substr(length + 1);
        } else if (next < argc && argv[next] != nullptr && std::strncmp(argv[next], "--", 2) != 0) {
            // The separate form does not swallow the next option: a value
            // that starts with "--" goes after '='.
            value = argv[next++];
        } else {
            error = std::string(option.name) + " needs " + option.needs + ".";
            return OptionTake::error;
        }
        // Only the address has a syntax of its own to check. It is stored as typed;
        // readServiceSettings checks it again and takes the normalised form.
        if (option.field == &ServiceSettingOverrides::baseUrl) {
            const BaseUrlCheck check = checkBaseUrl(value);
            if (!check.ok()) {
                error = std::string(option.name) + ": " + check.error;
                return OptionTake::error;
            }
        } else if (!isUsableServiceKey(value)) {
            error = std::string(option.name) +
                    ": the value may hold only ASCII letters, digits and punctuation, no spaces, at most " +
                    std::to_string(kMaxKeyLength) + " characters.";
            return OptionTake::error;
        }
        // Reached only after the checks. An option given twice overwrites its first value.
        overrides.*option.field = std::move(value);
        index = next;
        return OptionTake::taken;
    }
    return OptionTake::notMine;
}

// Replaces the set as a whole under the lock, so a reader cannot get a new address with old keys.
void configureService(ServiceSettings settings) {
    const std::lock_guard lock(serviceMutex());
    serviceSlot() = std::move(settings);
}

// The copy is made before the lock is released, so the caller may keep it; later changes do not
// reach it.
ServiceSettings configuredService() {
    const std::lock_guard lock(serviceMutex());
    return serviceSlot();
}

}  // namespace orvel::cloud
