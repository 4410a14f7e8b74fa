// Where the cloud client sends its requests and which keys it sends: the
// address check that keeps passwords off unencrypted connections, the
// configuration entries and the command-line options over them, and the
// rule that a key's value never shows in a message.

#include "cloud/ServiceSettings.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/sstream.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud;

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) {
        all += text + "\n";
    }
    return all;
}

// The configuration file as the local server's configure step writes it:
// the service's entries at the top, before the program's own groups.
std::unique_ptr<wxFileConfig> configFrom(const std::string& text) {
    wxStringInputStream stream(wxString::FromUTF8(text));
    return std::make_unique<wxFileConfig>(stream);
}

TEST(ServiceBaseUrl, AcceptsHttpsAnywhereAndHttpOnThisComputerEndingInSlash) {
    struct Case {
        const char* text;
        const char* url;
        const char* scheme;
        const char* host;
        unsigned port;
    };
    const Case cases[] = {
        {"https://h", "https://h/", "https", "h", 443},
        {"https://presets.example.org/parse/", "https://presets.example.org/parse/", "https", "presets.example.org",
         443},
        {"http://127.0.0.1:1337/parse", "http://127.0.0.1:1337/parse/", "http", "127.0.0.1", 1337},
        {"HTTPS://Presets.Example.org/parse", "https://Presets.Example.org/parse/", "https", "Presets.Example.org",
         443},
        {"Http://LOCALHOST/parse/", "http://LOCALHOST/parse/", "http", "LOCALHOST", 80},
        {"http://127.254.3.9:8080", "http://127.254.3.9:8080/", "http", "127.254.3.9", 8080},
        {"http://[::1]:1337/parse/", "http://[::1]:1337/parse/", "http", "::1", 1337},
        {"https://[2001:db8::7]/parse", "https://[2001:db8::7]/parse/", "https", "2001:db8::7", 443},
        {"https://h:1/", "https://h:1/", "https", "h", 1},
        {"https://h:65535/a/b", "https://h:65535/a/b/", "https", "h", 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BaseUrlCheck check = checkBaseUrl(c.text);
        ASSERT_TRUE(check.ok()) << check.error;
        EXPECT_EQ(check.url, c.url);
        for (const std::string& form : {std::string(c.text), check.url}) {
            const auto endpoint = serviceEndpoint(form);
            ASSERT_TRUE(endpoint.has_value()) << form;
            EXPECT_EQ(endpoint->scheme, c.scheme);
            EXPECT_EQ(endpoint->host, c.host);
            EXPECT_EQ(endpoint->port, c.port);
        }
    }
}

TEST(ServiceBaseUrl, EmptyMeansNoServiceAndHasNoEndpoint) {
    const BaseUrlCheck check = checkBaseUrl("");
    EXPECT_TRUE(check.ok());
    EXPECT_EQ(check.url, "");
    EXPECT_FALSE(serviceEndpoint("").has_value());
}

TEST(ServiceBaseUrl, RefusesWithAMessageNamingTheAddress) {
    struct Case {
        const char* text;
        const char* error;  // a part of the message
        const char* shown;  // how the message names the address
    };
    const char* const httpsOnly = "must start with https:// (plain http only for this computer)";
    const Case cases[] = {
        {"http://example.org/parse/", httpsOnly, "http://example.org/parse/"},
        {"http://localhost.example.org/parse/", httpsOnly, "http://localhost.example.org/parse/"},
        {"http://127.0.0.1.example.org/", httpsOnly, "http://127.0.0.1.example.org/"},
        {"http://0127.0.0.1/", httpsOnly, "http://0127.0.0.1/"},
        {"http://[::2]/", httpsOnly, "http://[::2]/"},
        {"ftp://example.org/", httpsOnly, "ftp://example.org/"},
        {"presets.example.org/parse/", httpsOnly, "presets.example.org/parse/"},
        {"https:/presets.example.org/", httpsOnly, "https:/presets.example.org/"},
        {"https://", "names no host", "https://"},
        {"https:///parse/", "names no host", "https:///parse/"},
        {"https://:443/parse/", "names no host", "https://:443/parse/"},
        {"https://[::1/parse/", "names no usable host", "https://[::1/parse/"},
        {"https://pre*sets.org/", "names no usable host", "https://pre*sets.org/"},
        {"https://h:0/", "port", "https://h:0/"},
        {"https://h:65536/", "port", "https://h:65536/"},
        {"https://h:99999999999/", "port", "https://h:99999999999/"},
        {"https://h:http/", "port", "https://h:http/"},
        {"https://h:/", "port", "https://h:/"},
        {"https://h/parse/?where=1", "query or fragment", "https://h/parse/?where=1"},
        {"https://h/parse/#top", "query or fragment", "https://h/parse/#top"},
        {"https://h?x", "query or fragment", "https://h?x"},
        {"https://pre sets.org/", "spaces", "https://pre sets.org/"},
        {" https://h/", "spaces", " https://h/"},
        {"https://h/\xc3\xa9/", "other than ASCII", "https://h/\xc3\xa9/"},
        // A password in an address would travel wherever the address does.
        {"https://musician:hunter2@h/parse/", "user name or password", "https://...@h/parse/"},
        {"https://musician@h/parse/", "user name or password", "https://...@h/parse/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BaseUrlCheck check = checkBaseUrl(c.text);
        EXPECT_FALSE(check.ok());
        EXPECT_EQ(check.url, "");
        EXPECT_NE(check.error.find(c.error), std::string::npos) << check.error;
        EXPECT_NE(check.error.find(c.shown), std::string::npos) << check.error;
        EXPECT_EQ(check.error.find("hunter2"), std::string::npos) << check.error;
        EXPECT_FALSE(serviceEndpoint(c.text).has_value());
    }
}

TEST(ServiceBaseUrl, MessagesAreWrittenForTheUserAndShowNoControlCharacters) {
    EXPECT_EQ(checkBaseUrl("http://example.org/parse/").error,
              "The cloud service address must start with https:// (plain http only for this computer): "
              "http://example.org/parse/");
    const BaseUrlCheck check = checkBaseUrl("https://h/parse/\n\x1b[2J");
    EXPECT_FALSE(check.ok());
    EXPECT_EQ(check.error.find_first_of("\n\x1b"), std::string::npos) << check.error;
}

TEST(ServiceLoopbackHost, OnlyNamesThatNeverLeaveThisComputer) {
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.0.0.0", true},
        {"127.255.255.255", true},
        {"127.10.0.1", true},
        {"::1", true},
        {"[::1]", true},
        {"localhost.example.org", false},
        {"127.0.0.1.example.org", false},
        {"mylocalhost", false},
        {"128.0.0.1", false},
        {"126.255.255.255", false},
        {"127.0.0", false},
        {"127.1", false},
        {"127.0.0.1.1", false},
        {"127.0.0.256", false},
        {"127.0.0.-1", false},
        {"127..0.1", false},
        // Read as octal by some resolvers: 0127 is 87, not loopback.
        {"0127.0.0.1", false},
        {"127.0.0.01", false},
        {"::2", false},
        {"[::1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLoopbackHost(c.host), c.loopback) << c.host;
    }
}

TEST(ServiceKey, UsableOnlyAsOneLineOfVisibleAscii) {
    struct Case {
        std::string key;
        bool usable;
    };
    const Case cases[] = {
        {"", true},
        {"Ab0-._~!$%&'()*+,;=:@/?[]{}|^`\"<>\\#", true},
        {std::string(256, 'k'), true},
        {std::string(257, 'k'), false},
        {"two words", false},
        {"key\r\nX-Parse-Session-Token: stolen", false},
        {"tab\there", false},
        {std::string("nul\0here", 8), false},
        {"del\x7f", false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUsableServiceKey(c.key), c.usable) << c.key;
    }
}

constexpr const char* kConfigured =
    "cloudUrl=http://127.0.0.1:1337/parse\n"
    "cloudAppId=orvel-library\n"
    "cloudRestKey=rest-7f3a\n"
    "\n"
    "[MainFrame]\n"
    "width=900\n"
    "cloudUrl=https://not-this.example.org/parse/\n"
    "cloudAppId=not-this\n";

TEST(ServiceSettingsRead, TakesTheTopLevelEntriesWhateverTheCurrentGroup) {
    const auto config = configFrom(kConfigured);
    config->SetPath("/MainFrame");
    std::vector<std::string> problems;
    const ServiceSettings settings = readServiceSettings(*config, {}, &problems);
    EXPECT_EQ(settings.baseUrl, "http://127.0.0.1:1337/parse/");
    EXPECT_EQ(settings.applicationId, "orvel-library");
    EXPECT_EQ(settings.restApiKey, "rest-7f3a");
    EXPECT_TRUE(settings.configured());
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_EQ(config->GetPath(), "/MainFrame");
}

TEST(ServiceSettingsRead, NothingConfiguredMeansNoServiceAndNoComplaint) {
    const auto config = configFrom("[MainFrame]\nwidth=900\n");
    std::vector<std::string> problems;
    const ServiceSettings settings = readServiceSettings(*config, {}, &problems);
    EXPECT_FALSE(settings.configured());
    EXPECT_EQ(settings.applicationId, "");
    EXPECT_EQ(settings.restApiKey, "");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ServiceSettingsRead, OverridesWinEachOnItsOwn) {
    struct Case {
        const char* what;
        ServiceSettingOverrides overrides;
        ServiceSettings expected;
    };
    const Case cases[] = {
        {"none", {}, {"http://127.0.0.1:1337/parse/", "orvel-library", "rest-7f3a"}},
        {"all three",
         {"https://presets.example.org/parse", "other-app", "other-key"},
         {"https://presets.example.org/parse/", "other-app", "other-key"}},
        {"the address only",
         {"https://presets.example.org/parse/", std::nullopt, std::nullopt},
         {"https://presets.example.org/parse/", "orvel-library", "rest-7f3a"}},
        {"the REST key only",
         {std::nullopt, std::nullopt, "k2"},
         {"http://127.0.0.1:1337/parse/", "orvel-library", "k2"}},
        // An empty value given on purpose turns the configured one off.
        {"an empty address and key", {"", std::nullopt, ""}, {"", "orvel-library", ""}},
    };
    const auto config = configFrom(kConfigured);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems;
        const ServiceSettings settings = readServiceSettings(*config, c.overrides, &problems);
        EXPECT_EQ(settings.baseUrl, c.expected.baseUrl);
        EXPECT_EQ(settings.applicationId, c.expected.applicationId);
        EXPECT_EQ(settings.restApiKey, c.expected.restApiKey);
        EXPECT_TRUE(problems.empty()) << joined(problems);
    }
}

TEST(ServiceSettingsRead, DropsUnusableValuesAndNeverQuotesAKey) {
    struct Case {
        const char* what;
        std::string config;
        ServiceSettingOverrides overrides;
        ServiceSettings expected;
        std::vector<std::string> mentioned;  // each in one problem text
        std::string secret;                  // in no problem text
    };
    const std::string longKey = "secret-" + std::string(300, 'x');
    const Case cases[] = {
        {"an address for plain http elsewhere",
         "cloudUrl=http://presets.example.org/parse/\ncloudAppId=app\ncloudRestKey=rest-7f3a\n",
         {},
         {"", "app", "rest-7f3a"},
         {"http://presets.example.org/parse/", "cloudUrl"},
         "rest-7f3a"},
        {"an address with a password",
         "cloudUrl=https://me:secret-pw@presets.example.org/parse/\n",
         {},
         {"", "", ""},
         {"user name or password", "cloudUrl"},
         "secret-pw"},
        {"a REST key with a space",
         "cloudUrl=https://h/\ncloudRestKey=secret key\n",
         {},
         {"https://h/", "", ""},
         {"REST key", "cloudRestKey"},
         "secret"},
        {"an application id too long",
         "cloudAppId=" + longKey + "\ncloudRestKey=ok\n",
         {},
         {"", "", "ok"},
         {"application id", "cloudAppId"},
         "secret"},
        {"a REST key option that would add a header",
         std::string(kConfigured),
         {std::nullopt, std::nullopt, "secret\r\nX-Extra: 1"},
         {"http://127.0.0.1:1337/parse/", "orvel-library", ""},
         {"REST key", "--cloud-rest-key"},
         "secret"},
        {"an address option for plain http elsewhere",
         std::string(kConfigured),
         {"http://presets.example.org/", std::nullopt, std::nullopt},
         {"", "orvel-library", "rest-7f3a"},
         {"http://presets.example.org/", "--cloud-url"},
         "rest-7f3a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto config = configFrom(c.config);
        std::vector<std::string> problems;
        const ServiceSettings settings = readServiceSettings(*config, c.overrides, &problems);
        EXPECT_EQ(settings.baseUrl, c.expected.baseUrl);
        EXPECT_EQ(settings.applicationId, c.expected.applicationId);
        EXPECT_EQ(settings.restApiKey, c.expected.restApiKey);
        ASSERT_EQ(problems.size(), 1u) << joined(problems);
        for (const std::string& part : c.mentioned) {
            EXPECT_NE(problems[0].find(part), std::string::npos) << problems[0];
        }
        EXPECT_EQ(problems[0].find(c.secret), std::string::npos) << problems[0];
    }
}

TEST(ServiceSettingsRead, ReportsEveryUnusableValueWithoutAProblemList) {
    const auto config = configFrom("cloudUrl=ftp://h/\ncloudAppId=a b\ncloudRestKey=c d\n");
    std::vector<std::string> problems;
    EXPECT_FALSE(readServiceSettings(*config, {}, &problems).configured());
    EXPECT_EQ(problems.size(), 3u) << joined(problems);
    // Callers that only want the settings pass no list.
    const ServiceSettings settings = readServiceSettings(*config, {}, nullptr);
    EXPECT_EQ(settings.applicationId, "");
    EXPECT_EQ(settings.restApiKey, "");
}

struct OptionCase {
    const char* what;
    std::vector<std::string> args;  // after the program's name; taken from the first
    OptionTake take;
    int index;  // after the call
    ServiceSettingOverrides overrides;
    const char* error = nullptr;   // a part of the message
    const char* secret = nullptr;  // in no message
};

ServiceSettingOverrides urlGiven(const char* url) { return {url, std::nullopt, std::nullopt}; }
ServiceSettingOverrides appIdGiven(const char* id) { return {std::nullopt, id, std::nullopt}; }
ServiceSettingOverrides restKeyGiven(const char* key) { return {std::nullopt, std::nullopt, key}; }

TEST(ServiceOptions, TakesBothFormsAndRefusesUnusableValues) {
    const OptionCase cases[] = {
        {"address, separate",
         {"--cloud-url", "https://h/parse", "164"},
         OptionTake::taken,
         3,
         urlGiven("https://h/parse")},
        {"address, joined",
         {"--cloud-url=http://127.0.0.1:1337/parse/", "164"},
         OptionTake::taken,
         2,
         urlGiven("http://127.0.0.1:1337/parse/")},
        {"application id, separate",
         {"--cloud-app-id", "orvel-library"},
         OptionTake::taken,
         3,
         appIdGiven("orvel-library")},
        {"application id, joined", {"--cloud-app-id=orvel-library"}, OptionTake::taken, 2, appIdGiven("orvel-library")},
        {"REST key, separate", {"--cloud-rest-key", "rest-7f3a"}, OptionTake::taken, 3, restKeyGiven("rest-7f3a")},
        {"REST key, joined, holding '='", {"--cloud-rest-key=a=b"}, OptionTake::taken, 2, restKeyGiven("a=b")},
        {"a joined value may start with --", {"--cloud-rest-key=--k"}, OptionTake::taken, 2, restKeyGiven("--k")},
        {"an empty address turns the service off", {"--cloud-url="}, OptionTake::taken, 2, urlGiven("")},
        {"address missing", {"--cloud-url"}, OptionTake::error, 1, {}, "--cloud-url needs"},
        {"key missing before the next option",
         {"--cloud-rest-key", "--engineering"},
         OptionTake::error,
         1,
         {},
         "--cloud-rest-key needs"},
        {"application id missing", {"--cloud-app-id"}, OptionTake::error, 1, {}, "--cloud-app-id needs"},
        {"plain http elsewhere",
         {"--cloud-url", "http://example.org/parse/"},
         OptionTake::error,
         1,
         {},
         "--cloud-url: The cloud service address must start with https://"},
        {"an address with a password",
         {"--cloud-url=https://me:pw-secret@h/"},
         OptionTake::error,
         1,
         {},
         "user name or password",
         "pw-secret"},
        {"a key with a space",
         {"--cloud-rest-key", "my secret"},
         OptionTake::error,
         1,
         {},
         "--cloud-rest-key",
         "secret"},
        {"an application id with a line break",
         {"--cloud-app-id=app\nsecret"},
         OptionTake::error,
         1,
         {},
         "--cloud-app-id",
         "secret"},
        {"another option", {"--engineering", "--cloud-url", "https://h/"}, OptionTake::notMine, 1, {}},
        {"a longer name", {"--cloud-urls=https://h/"}, OptionTake::notMine, 1, {}},
        {"a device", {"164"}, OptionTake::notMine, 1, {}},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> storage{"orvel-desktop"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& arg : storage) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        int index = 1;
        ServiceSettingOverrides overrides;
        std::string error;
        EXPECT_EQ(takeServiceOption(static_cast<int>(storage.size()), argv.data(), index, overrides, error), c.take);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(overrides.baseUrl, c.overrides.baseUrl);
        EXPECT_EQ(overrides.applicationId, c.overrides.applicationId);
        EXPECT_EQ(overrides.restApiKey, c.overrides.restApiKey);
        if (c.error != nullptr) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "");
        }
        if (c.secret != nullptr) {
            EXPECT_EQ(error.find(c.secret), std::string::npos) << error;
        }
    }
}

// The configuration file's place comes from the toolkit's standard paths,
// which want an application object.
class ServiceSettingsLoad : public ::testing::Test {
protected:
    wxInitializer m_toolkit;
    orvel::test::ScopedTempHome m_home;
};

TEST_F(ServiceSettingsLoad, ReadsTheUsersConfigurationFile) {
    ASSERT_TRUE(m_toolkit.IsOk());
    std::ofstream(m_home.path() / ".config" / "OrvelDesktop.conf")
        << "cloudUrl=http://127.0.0.1:1337/parse/\n"
           "cloudAppId=orvel-library\n"
           // Taken as written: a '$' names no environment variable.
           "cloudRestKey=rest$HOME\n"
           "\n"
           "[MainFrame]\n"
           "width=900\n";
    std::vector<std::string> problems;
    ServiceSettings settings = loadServiceSettings({}, &problems);
    EXPECT_EQ(settings.baseUrl, "http://127.0.0.1:1337/parse/");
    EXPECT_EQ(settings.applicationId, "orvel-library");
    EXPECT_EQ(settings.restApiKey, "rest$HOME");
    EXPECT_TRUE(problems.empty()) << joined(problems);

    settings = loadServiceSettings({"https://presets.example.org/parse/", std::nullopt, "k2"}, &problems);
    EXPECT_EQ(settings.baseUrl, "https://presets.example.org/parse/");
    EXPECT_EQ(settings.applicationId, "orvel-library");
    EXPECT_EQ(settings.restApiKey, "k2");
}

TEST_F(ServiceSettingsLoad, NoConfigurationFileMeansNoService) {
    std::vector<std::string> problems;
    EXPECT_FALSE(loadServiceSettings({}, &problems).configured());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ServiceSettingsProcess, KeepsWhatStartUpConfigured) {
    configureService({"https://presets.example.org/parse/", "orvel-library", "rest-7f3a"});
    const ServiceSettings settings = configuredService();
    EXPECT_EQ(settings.baseUrl, "https://presets.example.org/parse/");
    EXPECT_EQ(settings.applicationId, "orvel-library");
    EXPECT_EQ(settings.restApiKey, "rest-7f3a");
    configureService({});
    EXPECT_FALSE(configuredService().configured());
}

}  // namespace
