#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for testing the real HTTP client: one
// request per connection, recorded as it arrived, answered from the test's
// script. It listens from construction to stop() or destruction.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvel::cloud::test {

class LoopbackHttpServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string target;  // as written on the request line
        std::string version;
        Headers headers;
        std::string body;  // the Content-Length bytes that followed the headers

        // The value of a header (names compare without regard to case), or
        // null when there is none of that name.
        const std::string* header(const std::string& name) const;
    };

    struct Reply {
        enum class Kind { full, cutBody, noAnswer };
        Kind kind = Kind::full;
        unsigned status = 200;
        std::string reason = "OK";
        Headers headers;
        std::string body;
        std::size_t promisedLength = 0;  // for cutBody: the Content-Length announced

        // A whole answer; the server adds Content-Length and Connection: close.
        static Reply full(unsigned status, std::string reason, std::string body = {}, Headers headers = {});
        // A 200 whose Content-Length promises `promisedLength` bytes, of which
        // only `body` is sent before the connection closes.
        static Reply cutBody(std::string body, std::size_t promisedLength);
        // The request is read and then nothing is sent until the server stops.
        static Reply noAnswer();
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Stops listening, closes every connection (also one a client still
    // waits on) and joins the server's thread. Further calls do nothing.
    void stop();

    unsigned short port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = "/") const;

    // Replies are used in the order pushed, one per request; without one the
    // server answers 500 "Nothing Scripted".
    void push(Reply reply);

    std::vector<Request> requests() const;
    // Waits until `count` requests have arrived; false when the guard ran out.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds guard) const;

    // A loopback port on which nothing listens (bound, read and closed again).
    static unsigned short unusedPort();

private:
    void serve();
    // Reads one request from a connection; false when the connection closed
    // first or the server is stopping.
    bool readRequest(int connection, Request& request);
    // Waits until `fd` is readable; false when the server is stopping.
    bool waitReadable(int fd);
    void answer(int connection, const Reply& reply);

    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    unsigned short port_ = 0;
    std::vector<int> unanswered_;  // connections held open by noAnswer; the server thread's own
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::deque<Reply> replies_;
    std::vector<Request> requests_;
};

}  // namespace orvel::cloud::test
