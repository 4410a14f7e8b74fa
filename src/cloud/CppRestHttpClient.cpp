// The REST library's HTTP client behind the HttpClient seam.

#include "cloud/HttpClient.h"

#include <cpprest/http_client.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

namespace orvel::cloud {
namespace {

namespace http = web::http;
using http::client::http_client;
using http::client::http_client_config;

// Shared by clientFor and describeHttpClientConfig, so the summary shows the settings real
// connections use, except that clientFor replaces the time-out with the request's own.
http_client_config makeHttpClientConfig() {
    http_client_config config;
    config.set_timeout(std::chrono::seconds(kDefaultHttpTimeout));

    const char* proxy = std::getenv("http_proxy");
    if (proxy != nullptr && *proxy != '\0') {
        if (std::string(proxy) == "auto") {
            config.set_proxy(web::web_proxy(web::web_proxy::use_auto_discovery));
        } else {
            try {
                config.set_proxy(web::web_proxy(web::uri(utility::conversions::to_string_t(proxy))));
            } catch (const std::exception&) {
                // An address that does not parse leaves the proxy as it was:
                // a typing error in the environment must not stop the client.
            }
        }
    }
    // Whatever the environment said, the client asks for automatic proxy
    // discovery. The REST library has no discovery on this platform, so in
    // effect every connection goes direct.
    config.set_proxy(web::web_proxy(web::web_proxy::use_auto_discovery));

    config.set_validate_certificates(true);
    return config;
}

std::string lowercase(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for the negative values
    // a plain char can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The scheme a target starts with ("https" in "https://host/x"), or none for
// a relative reference: a scheme is a letter followed by letters, digits,
// '+', '-' or '.' up to the first ':'.
std::optional<std::string> schemeOf(const std::string& target) {
    if (target.empty() || !std::isalpha(static_cast<unsigned char>(target[0]))) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < target.size(); ++i) {
        const auto c = static_cast<unsigned char>(target[i]);
        if (c == ':') {
            return lowercase(target.substr(0, i));
        }
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

HttpResult classify(const std::error_code& code, const std::string& what) {
    // Turns a platform error number into its portable condition, so that the comparisons with
    // std::errc below hold: a system ECONNREFUSED becomes connection_refused and ends as
    // cannotConnect.
    const std::error_condition condition = code.default_error_condition();
    if (condition == std::errc::operation_canceled) {
        return HttpResult::failed(HttpFailure::cancelled, what);
    }
    if (condition == std::errc::timed_out) {
        return HttpResult::failed(HttpFailure::timedOut, what);
    }
    if (condition == std::errc::connection_refused || condition == std::errc::host_unreachable ||
        condition == std::errc::network_unreachable || condition == std::errc::network_down) {
        return HttpResult::failed(HttpFailure::cannotConnect, what);
    }
    // A host name that does not resolve comes with the resolver's own error
    // number (HOST_NOT_FOUND and its kin), which reads as an unrelated system
    // error; the backend's message is what tells it apart.
    if (what.starts_with("Error resolving address") || what.starts_with("Failed to resolve address")) {
        return HttpResult::failed(HttpFailure::cannotConnect, what);
    }
    return HttpResult::failed(HttpFailure::other, what);
}

// Turns an exception into a failed result. `error` must not be null, since rethrowing a null
// pointer is undefined; the callers pass std::current_exception() from inside a catch block.
HttpResult failureOf(std::exception_ptr error, const pplx::cancellation_token& cancellation) {
    // Looked at before the exception: aborting a request can surface as some unrelated network
    // error, and the token tells that the caller wanted it to end.
    if (cancellation.is_canceled()) {
        return HttpResult::failed(HttpFailure::cancelled, "the request was cancelled");
    }
    // The specific types come before std::exception, their common base; with that handler first,
    // the error codes would never reach classify.
    try {
        std::rethrow_exception(std::move(error));
    } catch (const pplx::task_canceled&) {
        return HttpResult::failed(HttpFailure::cancelled, "the request was cancelled");
    } catch (const http::http_exception& e) {
        return classify(e.error_code(), e.what());
    } catch (const std::system_error& e) {
        return classify(e.code(), e.what());
    } catch (const std::exception& e) {
        return HttpResult::failed(HttpFailure::other, e.what());
    } catch (...) {
        return HttpResult::failed(HttpFailure::other, "unknown error");
    }
}

// Sends requests through library clients it keeps for reuse. Each request passes from send to
// start, which resolves the address, builds the message and picks a client; the continuations then
// turn the reply into an HttpResult. Errors travel as failed results inside the task, not as
// exceptions.
class CppRestHttpClient final : public HttpClient {
public:
    explicit CppRestHttpClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
        // Relative targets continue the base's path, never replace its last part.
        if (!baseUrl_.empty() && !baseUrl_.ends_with('/')) {
            baseUrl_ += '/';
        }
    }

    // Whatever start throws, such as an exception from building the message or the client, becomes
    // a finished task with a failed result, so callers need to look in one place only.
    pplx::task<HttpResult> send(HttpRequest request) override {
        // Copied first because `request` is moved from before the handler needs the token.
        const pplx::cancellation_token cancellation = request.cancellation;
        try {
            return start(std::move(request));
        } catch (...) {
            return pplx::task_from_result(failureOf(std::current_exception(), cancellation));
        }
    }

private:
    pplx::task<HttpResult> start(HttpRequest request) {
        const pplx::cancellation_token cancellation = request.cancellation;
        // A request cancelled beforehand ends here, before an address is resolved or a client is
        // made.
        if (cancellation.is_canceled()) {
            return pplx::task_from_result(HttpResult::failed(HttpFailure::cancelled, "the request was cancelled"));
        }

        std::string address;
        // A target with a scheme is used as it stands and ignores the base URL; a target without
        // one is appended to it.
        if (const auto scheme = schemeOf(request.target)) {
            if (*scheme != "http" && *scheme != "https") {
                return failedAtOnce(HttpFailure::other,
                                    "only http and https addresses can be requested, not " + *scheme + ":");
            }
            address = request.target;
        } else if (baseUrl_.empty()) {
            return failedAtOnce(HttpFailure::cannotConnect, "no service address is configured");
        } else {
            std::string_view relative = request.target;
            if (relative.starts_with('/')) {
                relative.remove_prefix(1);
            }
            address = baseUrl_ + std::string(relative);
        }

        std::optional<web::uri> uri;
        try {
            uri.emplace(utility::conversions::to_string_t(address));
        } catch (const web::uri_exception& e) {
            return failedAtOnce(HttpFailure::other, std::string("not a valid address: ") + e.what());
        }
        // Checked again on the parsed address, because the base URL's scheme has not been looked
        // at before, and an address may parse without naming a host.
        const std::string scheme = lowercase(uri->scheme());
        if ((scheme != "http" && scheme != "https") || uri->host().empty()) {
            return failedAtOnce(HttpFailure::other, "not a valid http or https address");
        }

        http::http_request message(http::method(request.method));
        message.set_request_uri(uri->resource());
        for (const auto& [name, value] : request.headers) {
            message.headers().add(name, value);
        }
        // Worked out before set_body, which adds a Content-Type of its own when the headers have
        // none; afterwards the two could not be told apart.
        const bool typeGiven = !request.contentType.empty() || request.header("Content-Type") != nullptr;
        if (!request.body.empty()) {
            message.set_body(std::vector<unsigned char>(request.body.begin(), request.body.end()));
        }
        // Set after the headers, so the contentType field wins over a Content-Type header in the
        // request.
        if (!request.contentType.empty()) {
            message.headers().set_content_type(request.contentType);
        } else if (!typeGiven) {
            // The library labels a body it is given as octet-stream; the
            // request goes out with the headers it was given.
            message.headers().remove(http::header_names::content_type);
        }

        auto client = clientFor(uri->authority(), request.timeout);
        // The continuation takes the task rather than its value, so it also runs after a failure
        // or a cancel, and get() rethrows the error here for failureOf. The lambdas capture the
        // token and plain values but not `this`.
        return client->request(message, cancellation)
            .then([cancellation](pplx::task<http::http_response> responded) -> pplx::task<HttpResult> {
                try {
                    http::http_response response = responded.get();
                    const unsigned status = response.status_code();
                    std::string reason = response.reason_phrase();
                    // The response task can finish once the headers are in, so the body is read in
                    // a second step. A connection that breaks during it yields a failure, not an
                    // answer with part of the body. The bytes are taken raw, with no charset
                    // conversion, and a status such as 404 still counts as an answer.
                    return response.extract_vector().then(
                        [cancellation, status, reason](pplx::task<std::vector<unsigned char>> read) {
                            try {
                                const std::vector<unsigned char> bytes = read.get();
                                return HttpResult::answer(status, std::string(bytes.begin(), bytes.end()), reason);
                            } catch (...) {
                                return failureOf(std::current_exception(), cancellation);
                            }
                        });
                } catch (...) {
                    return pplx::task_from_result(failureOf(std::current_exception(), cancellation));
                }
            });
    }

    static pplx::task<HttpResult> failedAtOnce(HttpFailure failure, std::string text) {
        return pplx::task_from_result(HttpResult::failed(failure, std::move(text)));
    }

    // One library client per authority and time-out: a client's time-out is
    // part of its configuration, and reusing clients keeps their connections.
    std::shared_ptr<http_client> clientFor(const web::uri& authority, std::chrono::milliseconds timeout) {
        std::lock_guard lock(mutex_);
        // Inserts an empty pointer for a new key. Should making the client throw, that empty entry
        // stays and the next request tries again. Requests to one host with time-outs of 10 and 30
        // seconds use two entries, with 10000 and 30000 in their keys.
        auto& client = clients_[{authority.to_string(), timeout.count()}];
        if (!client) {
            http_client_config config = makeHttpClientConfig();
            config.set_timeout(timeout);
            client = std::make_shared<http_client>(authority, config);
        }
        return client;
    }

    std::string baseUrl_;
    // Guards clients_ only; baseUrl_ does not change after construction and is read without it.
    std::mutex mutex_;
    // Entries are added but not removed, so a client lives at least as long as this object.
    std::map<std::pair<std::string, std::chrono::milliseconds::rep>, std::shared_ptr<http_client>> clients_;
};

}  // namespace

HttpClientConfigSummary describeHttpClientConfig() {
    const http_client_config config = makeHttpClientConfig();
    HttpClientConfigSummary summary;
    // The default time-out, not that of any particular request.
    summary.timeout = config.timeout();
    summary.validatesCertificates = config.validate_certificates();
    const web::web_proxy& proxy = config.proxy();
    // The address is read only in this case, as the other proxy modes have none.
    if (proxy.is_specified()) {
        summary.proxy = HttpClientConfigSummary::Proxy::address;
        summary.proxyAddress = proxy.address().to_string();
    } else if (proxy.is_auto_discovery()) {
        summary.proxy = HttpClientConfigSummary::Proxy::autoDiscovery;
    } else if (proxy.is_disabled()) {
        summary.proxy = HttpClientConfigSummary::Proxy::disabled;
    } else {
        summary.proxy = HttpClientConfigSummary::Proxy::systemDefault;
    }
    return summary;
}

// An empty baseUrl is accepted: absolute targets still work, while relative ones fail with
// cannotConnect.
std::shared_ptr<HttpClient> makeCppRestHttpClient(const std::string& baseUrl) {
    return std::make_shared<CppRestHttpClient>(baseUrl);
}

}  // namespace orvel::cloud
