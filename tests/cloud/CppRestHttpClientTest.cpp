// The REST library's client behind the HTTP seam, against a loopback server:
// what goes out on the wire, what comes back, and how each way of not getting
// an answer is reported.

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "cloud/HttpClient.h"
#include "cloud/ServiceSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using orvel::cloud::HttpClientConfigSummary;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;
using orvel::cloud::test::LoopbackHttpServer;
using orvel::cloud::test::resultWithin;
using ServerReply = LoopbackHttpServer::Reply;
using Headers = LoopbackHttpServer::Headers;

// Only a guard against a hang: every request here ends well before it.
constexpr auto kLoopbackGuard = 20s;

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

HttpRequest makeRequest(std::string method, std::string target, Headers headers = {}, std::string body = {},
                        std::string contentType = {}) {
    HttpRequest request;
    request.method = std::move(method);
    request.target = std::move(target);
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

// Zero bytes, bytes that are no UTF-8, a line break.
const std::string kBinary =
    "\x00\x01\xff\xfe\x80\r\n\xc3(\x00"
    "end"s;

struct SeenByServer {
    std::string method;
    std::string target;
    Headers headers;  // present with these values
    std::vector<std::string> absent;
    std::string body;
};

struct ExchangeCase {
    const char* what;
    std::vector<ServerReply> replies;
    // "{server}" stands for the loopback server's http://127.0.0.1:port,
    // "{closed}" for a loopback port on which nothing listens.
    HttpRequest request;
    HttpFailure failure;
    unsigned status;
    std::string reason;
    std::string body;
    std::optional<SeenByServer> seen;  // none: nothing may reach the server
};

ExchangeCase failing(const char* what, std::vector<ServerReply> replies, HttpRequest request, HttpFailure failure,
                     std::optional<SeenByServer> seen = std::nullopt) {
    return ExchangeCase{what, std::move(replies), std::move(request), failure, 0, "", "", std::move(seen)};
}

// The server's reply arrives as the result, just as it was sent.
ExchangeCase answered(const char* what, const ServerReply& reply, HttpRequest request, SeenByServer seen) {
    ExchangeCase c = failing(what, {reply}, std::move(request), HttpFailure::none, std::move(seen));
    c.status = reply.status;
    c.reason = reply.reason;
    c.body = reply.body;
    return c;
}

TEST(CppRestHttpClient, SendsAndReceivesAsTheServerSeesIt) {
    HttpRequest timingOut = makeRequest("GET", "classes/Preset");
    timingOut.timeout = 300ms;
    pplx::cancellation_token_source cancelled;
    cancelled.cancel();
    HttpRequest cancelledFirst = makeRequest("GET", "classes/Preset");
    cancelledFirst.cancellation = cancelled.get_token();
    const SeenByServer getPresets{"GET", "/parse/classes/Preset", {}, {}, ""};

    const ExchangeCase cases[] = {
        answered("an answer's status, reason and body", ServerReply::full(200, "OK", R"({"results":[]})"),
                 makeRequest("GET", "classes/Preset?limit=2&order=-updatedAt"),
                 {"GET", "/parse/classes/Preset?limit=2&order=-updatedAt", {}, {"Content-Type"}, ""}),
        answered("an error status is an answer too, with its reason",
                 ServerReply::full(404, "Object Not Found", R"({"code":101})"),
                 makeRequest("GET", "classes/Preset/abc"), {"GET", "/parse/classes/Preset/abc", {}, {}, ""}),
        answered("headers, content type and body go out as given",
                 ServerReply::full(201, "Created", R"({"objectId":"x1"})"),
                 makeRequest("POST", "classes/Preset",
                             {{"X-Parse-Application-Id", "app-1"}, {"X-Parse-Session-Token", "r:tok"}},
                             R"({"name":"Lead \u00e9"})", "application/json"),
                 {"POST",
                  "/parse/classes/Preset",
                  {{"X-Parse-Application-Id", "app-1"},
                   {"X-Parse-Session-Token", "r:tok"},
                   {"Content-Type", "application/json"}},
                  {},
                  R"({"name":"Lead \u00e9"})"}),
        answered("a content type without a body", ServerReply::full(200, "OK", "{}"),
                 makeRequest("GET", "users/me", {}, {}, "application/json"),
                 {"GET", "/parse/users/me", {{"Content-Type", "application/json"}}, {}, ""}),
        answered("a body without a content type goes out unlabelled", ServerReply::full(200, "OK"),
                 makeRequest("PUT", "files/raw", {}, "abc"), {"PUT", "/parse/files/raw", {}, {"Content-Type"}, "abc"}),
        answered("a relative target with a leading slash stays under the base", ServerReply::full(200, "OK"),
                 makeRequest("GET", "/functions/list"), {"GET", "/parse/functions/list", {}, {}, ""}),
        answered("an absolute target goes to its own address", ServerReply::full(200, "OK", "file"),
                 makeRequest("GET", "{server}/files/app-1/abc_preset.bin"),
                 {"GET", "/files/app-1/abc_preset.bin", {}, {}, ""}),
        // A charset in the answer's type must not turn the bytes into text.
        answered("binary bodies keep every byte both ways",
                 ServerReply::full(200, "OK", kBinary, {{"Content-Type", "text/plain; charset=utf-16"}}),
                 makeRequest("POST", "files/blob", {}, kBinary, "application/octet-stream"),
                 {"POST", "/parse/files/blob", {}, {}, kBinary}),
        failing("a body cut short by the server closing", {ServerReply::cutBody("{\"results\":[", 400)},
                makeRequest("GET", "classes/Preset"), HttpFailure::other, getPresets),
        failing("no answer within the request's time-out", {ServerReply::noAnswer()}, timingOut, HttpFailure::timedOut,
                getPresets),
        failing("a refused connection", {}, makeRequest("GET", "http://127.0.0.1:{closed}/parse/classes/Preset"),
                HttpFailure::cannotConnect),
        // Names under .invalid never resolve.
        failing("a host name that does not resolve", {},
                makeRequest("GET", "https://presets.nowhere.invalid/parse/classes/Preset"), HttpFailure::cannotConnect),
        failing("a token that fired before sending", {}, cancelledFirst, HttpFailure::cancelled),
        failing("a target that is no valid address", {}, makeRequest("GET", "classes/Preset?where={\"name\": \"a b\"}"),
                HttpFailure::other),
        failing("an absolute target that is no valid address", {}, makeRequest("GET", "{server}/files/a b.bin"),
                HttpFailure::other),
        failing("a scheme other than http or https", {}, makeRequest("GET", "ftp://127.0.0.1/presets/a.bin"),
                HttpFailure::other),
        failing("a scheme without slashes", {}, makeRequest("GET", "file:presets/a.bin"), HttpFailure::other),
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackHttpServer server;
        for (const ServerReply& reply : c.replies) {
            server.push(reply);
        }
        HttpRequest request = c.request;
        replaceAll(request.target, "{server}", server.url(""));
        replaceAll(request.target, "{closed}", std::to_string(LoopbackHttpServer::unusedPort()));

        const auto client = orvel::cloud::makeCppRestHttpClient(server.url("/parse/"));
        const std::optional<HttpResult> result = resultWithin(client->send(request), kLoopbackGuard);
        ASSERT_TRUE(result) << "no result within the guard";
        EXPECT_EQ(result->failure, c.failure)
            << orvel::cloud::httpFailureName(result->failure) << ": " << result->failureText;
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->reason, c.reason);
        EXPECT_EQ(result->body, c.body);
        EXPECT_EQ(result->answered(), result->failureText.empty()) << result->failureText;

        if (!c.seen) {
            EXPECT_TRUE(server.requests().empty());
            continue;
        }
        ASSERT_TRUE(server.waitForRequests(1, kLoopbackGuard));
        const std::vector<LoopbackHttpServer::Request> seen = server.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, c.seen->method);
        EXPECT_EQ(seen[0].target, c.seen->target);
        EXPECT_EQ(seen[0].version, "HTTP/1.1");
        for (const auto& [name, value] : c.seen->headers) {
            const std::string* actual = seen[0].header(name);
            ASSERT_NE(actual, nullptr) << name;
            EXPECT_EQ(*actual, value) << name;
        }
        for (const std::string& name : c.seen->absent) {
            EXPECT_EQ(seen[0].header(name), nullptr) << name << ": " << *seen[0].header(name);
        }
        EXPECT_EQ(seen[0].body, c.seen->body);
    }
}

TEST(CppRestHttpClient, CancellingEndsAWaitingRequestPromptly) {
    LoopbackHttpServer server;
    server.push(ServerReply::noAnswer());
    const auto client = orvel::cloud::makeCppRestHttpClient(server.url("/parse/"));
    pplx::cancellation_token_source source;
    HttpRequest request = makeRequest("GET", "classes/Preset");
    request.cancellation = source.get_token();  // the default 30 s time-out stays far away

    pplx::task<HttpResult> task = client->send(request);
    ASSERT_TRUE(server.waitForRequests(1, kLoopbackGuard));
    source.cancel();

    const std::optional<HttpResult> result = resultWithin(task, 10s);
    ASSERT_TRUE(result) << "the cancelled request still waits";
    EXPECT_EQ(result->failure, HttpFailure::cancelled) << result->failureText;
}

// Clients are kept per address and time-out: a short time-out after a long
// one on the same address must still apply (with the long one the guard
// runs out first), and a kept client keeps answering afterwards.
TEST(CppRestHttpClient, EachRequestKeepsItsOwnTimeOutOnAReusedClient) {
    LoopbackHttpServer server;
    server.push(ServerReply::full(200, "OK", "first"));
    server.push(ServerReply::noAnswer());
    server.push(ServerReply::full(200, "OK", "third"));
    const auto client = orvel::cloud::makeCppRestHttpClient(server.url("/parse/"));

    const HttpRequest patient = makeRequest("GET", "classes/A");
    HttpRequest quick = patient;
    quick.timeout = 300ms;
    const auto first = resultWithin(client->send(patient), kLoopbackGuard);
    const auto second = resultWithin(client->send(quick), kLoopbackGuard);
    const auto third = resultWithin(client->send(patient), kLoopbackGuard);

    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->body, "first");
    EXPECT_EQ(second->failure, HttpFailure::timedOut);
    EXPECT_EQ(third->body, "third");
}

TEST(CppRestHttpClient, ABaseUrlWithoutItsFinalSlashKeepsItsLastSegment) {
    LoopbackHttpServer server;
    server.push(ServerReply::full(200, "OK"));
    const auto client = orvel::cloud::makeCppRestHttpClient(server.url("/parse"));
    ASSERT_TRUE(resultWithin(client->send(makeRequest("GET", "classes/A")), kLoopbackGuard));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/parse/classes/A");
}

TEST(CppRestHttpClient, WithoutABaseUrlRelativeTargetsReachNoOne) {
    LoopbackHttpServer server;
    server.push(ServerReply::full(200, "OK", "stored file"));
    const auto client = orvel::cloud::makeCppRestHttpClient("");

    const auto relative = resultWithin(client->send(makeRequest("GET", "classes/Preset")), kLoopbackGuard);
    ASSERT_TRUE(relative);
    EXPECT_EQ(relative->failure, HttpFailure::cannotConnect);

    const auto absolute = resultWithin(client->send(makeRequest("GET", server.url("/files/a.bin"))), kLoopbackGuard);
    ASSERT_TRUE(absolute);
    EXPECT_EQ(absolute->body, "stored file");
    EXPECT_EQ(server.requests().size(), 1u);
}

// The environment's proxy setting is read but the client always ends on
// automatic discovery, which on this platform means a direct connection.
TEST(CppRestHttpClientConfig, AlwaysAutomaticDiscoveryWithValidatedCertificates) {
    const char* saved = std::getenv("http_proxy");
    const std::optional<std::string> original = saved ? std::optional<std::string>(saved) : std::nullopt;
    struct Restore {
        const std::optional<std::string>& value;
        ~Restore() {
            if (value) {
                ::setenv("http_proxy", value->c_str(), 1);
            } else {
                ::unsetenv("http_proxy");
            }
        }
    } restore{original};

    const std::optional<std::string> settings[] = {
        std::nullopt, "http://proxy.example.org:3128", "auto", "::not a [proxy address", "",
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting ? "http_proxy=\"" + *setting + "\"" : "http_proxy unset");
        if (setting) {
            ::setenv("http_proxy", setting->c_str(), 1);
        } else {
            ::unsetenv("http_proxy");
        }
        HttpClientConfigSummary summary;
        ASSERT_NO_THROW(summary = orvel::cloud::describeHttpClientConfig());
        EXPECT_EQ(summary.proxy, HttpClientConfigSummary::Proxy::autoDiscovery);
        EXPECT_EQ(summary.proxyAddress, "");
        EXPECT_EQ(summary.timeout, std::chrono::seconds(30));
        EXPECT_TRUE(summary.validatesCertificates);
    }
}

TEST(ServiceHttpClientFactory, DefaultsToTheRestClientOnTheServiceUrlAndCanBeReplaced) {
    LoopbackHttpServer server;
    server.push(ServerReply::full(200, "OK", "from the server"));
    orvel::cloud::ServiceSettings settings;
    settings.baseUrl = server.url("/parse/");
    settings.applicationId = "app-1";

    orvel::cloud::installHttpClientFactory(nullptr);
    const auto real = orvel::cloud::makeServiceHttpClient(settings);
    const auto answered = resultWithin(real->send(makeRequest("GET", "health")), kLoopbackGuard);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->body, "from the server");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/parse/health");

    const auto fake = std::make_shared<orvel::cloud::test::ScriptedHttpClient>();
    std::string seenBaseUrl;
    orvel::cloud::installHttpClientFactory([&](const orvel::cloud::ServiceSettings& given) {
        seenBaseUrl = given.baseUrl;
        return fake;
    });
    EXPECT_EQ(orvel::cloud::makeServiceHttpClient(settings), fake);
    EXPECT_EQ(seenBaseUrl, settings.baseUrl);

    orvel::cloud::installHttpClientFactory(nullptr);
    EXPECT_NE(orvel::cloud::makeServiceHttpClient(settings), fake);
}

}  // namespace
