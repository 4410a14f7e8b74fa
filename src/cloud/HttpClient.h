#pragma once
// The one door through which the cloud client talks HTTP. The program uses
// the REST library's client behind it; tests put a scripted client in its
// place before the cloud manager is first used.
//
// A request never throws and its task never ends in an exception: every
// outcome, a lost connection or a cancellation included, arrives as an
// HttpResult.

#include <pplx/pplxtasks.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::cloud {

struct ServiceSettings;

// Why no answer arrived.
enum class HttpFailure {
    none,           // an answer arrived; its status may still be an error
    cannotConnect,  // no connection: the host is unknown, refused or unreachable
    timedOut,       // no whole answer within the request's time-out
    cancelled,      // the request's cancellation token fired first
    other,          // anything else: the connection broke, the body was cut short, ...
};

const char* httpFailureName(HttpFailure failure);

inline constexpr std::chrono::seconds kDefaultHttpTimeout{30};

struct HttpRequest {
    std::string method = "GET";
    // A path (with its query) relative to the service's base URL, or an
    // absolute http(s) URL such as a stored file's address.
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Sent as the Content-Type header when not empty, also without a body.
    std::string contentType;
    pplx::cancellation_token cancellation = pplx::cancellation_token::none();
    std::chrono::milliseconds timeout = kDefaultHttpTimeout;

    // The value of a header (names compare without regard to case), or
    // null when the request has none of that name.
    const std::string* header(const std::string& name) const;
};

struct HttpResult {
    unsigned status = 0;  // 0 unless an answer arrived
    std::string reason;
    std::string body;  // the body's bytes as they came
    HttpFailure failure = HttpFailure::none;
    std::string failureText;  // what went wrong, for diagnostics; empty on an answer

    bool answered() const { return failure == HttpFailure::none; }

    static HttpResult answer(unsigned status, std::string body, std::string reason = {});
    static HttpResult failed(HttpFailure failure, std::string text);
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual pplx::task<HttpResult> send(HttpRequest request) = 0;
};

// The REST library's client on the service's base URL (which may be empty
// when only absolute targets are sent), configured by makeHttpClientConfig.
std::shared_ptr<HttpClient> makeCppRestHttpClient(const std::string& baseUrl);

// What makeHttpClientConfig produced, in plain terms, for tests and
// diagnostics: the REST library's own configuration type stays inside the
// backend.
struct HttpClientConfigSummary {
    std::chrono::seconds timeout{0};
    bool validatesCertificates = false;
    enum class Proxy { systemDefault, autoDiscovery, disabled, address } proxy = Proxy::systemDefault;
    std::string proxyAddress;  // set only for Proxy::address
};
HttpClientConfigSummary describeHttpClientConfig();

// Makes the HTTP client of the cloud manager. The program's factory makes
// the REST library's client; a test binary installs its own before the
// manager's first use.
using HttpClientFactory = std::function<std::shared_ptr<HttpClient>(const ServiceSettings&)>;
void installHttpClientFactory(HttpClientFactory factory);
std::shared_ptr<HttpClient> makeServiceHttpClient(const ServiceSettings& settings);

}  // namespace orvel::cloud
