/*
 * Serves scripted HTTP answers from one background thread that takes one connection at a time:
 * accept, read the request, record it, take the next reply, answer. The test's threads meet it
 * only at the reply queue and the request log, both guarded by mutex_, and arrived_ signals each
 * newly recorded request. Before it accepts or receives, the thread waits in waitReadable, which
 * also watches a pipe, so one byte written by stop() ends the loop. Connections left without an
 * answer are parked in unanswered_, which stop() empties only after joining the thread, so that
 * list needs no lock.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace orvel::cloud::test {
namespace {

// The four-iterator std::equal also compares lengths, so "Host" does not match "Hostname". The
// parameters are unsigned char because std::tolower is undefined for negative values other than
// EOF.
bool sameLetters(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank or empty text has to leave here, since substr with npos as its start would throw.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("loopback server: ") + what + ": " + std::strerror(errno));
}

// A TCP socket bound to 127.0.0.1 on an ephemeral port.
int boundLoopbackSocket(unsigned short& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        fail("socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // With sin_port 0 the kernel chooses the port during bind, so only getsockname afterwards can
    // tell which one it was.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        fail("bind");
    }
    port = ntohs(address.sin_port);
    return fd;
}

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE would by default end the whole test process. A send may accept only part of the
        // data, so the loop resumes at `sent`.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;  // the client went away; nothing more to tell it
        }
        sent += static_cast<std::size_t>(n);
    }
}

void closeAfterSending(int fd) {
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace

// The first match wins when a header is repeated. The pointer refers into `headers`, so it holds
// only while the request lives and its headers are unchanged.
const std::string* LoopbackHttpServer::Request::header(const std::string& name) const {
    for (const auto& [headerName, value] : headers) {
        if (sameLetters(headerName, name)) {
            return &value;
        }
    }
    return nullptr;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::full(unsigned status, std::string reason, std::string body,
                                                          Headers headers) {
    Reply reply;
    reply.status = status;
    reply.reason = std::move(reason);
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

// Status 200 and reason "OK" come from the member defaults. With body "abc" and promisedLength 10,
// the client is told 10 bytes, gets 3, and then meets the end of the stream.
LoopbackHttpServer::Reply LoopbackHttpServer::Reply::cutBody(std::string body, std::size_t promisedLength) {
    Reply reply;
    reply.kind = Kind::cutBody;
    reply.body = std::move(body);
    reply.promisedLength = promisedLength;
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::noAnswer() {
    Reply reply;
    reply.kind = Kind::noAnswer;
    return reply;
}

// The thread starts last because serve() uses both the listener and the pipe at once. A
// constructor that throws never runs the destructor, so each failing branch closes the listener
// itself.
LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = boundLoopbackSocket(port_);
    if (::listen(listener_, 16) != 0) {
        ::close(listener_);
        fail("listen");
    }
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        ::close(listener_);
        fail("pipe");
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

// The byte must be written before the join, as the thread may be in a poll without a timeout.
// Descriptors are closed only after the join, so the thread cannot poll a number that has been
// closed or reused. A thread that is no longer joinable marks the server as already stopped.
void LoopbackHttpServer::stop() {
    if (!thread_.joinable()) {
        return;
    }
    const char byte = 0;
    while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    for (const int fd : unanswered_) {
        ::close(fd);
    }
    unanswered_.clear();
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    listener_ = wakeRead_ = wakeWrite_ = -1;
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::push(Reply reply) {
    std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The predicate is checked before the first wait, so requests that arrived before the call count
// too.
bool LoopbackHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds guard) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, guard, [&] { return requests_.size() >= count; });
}

unsigned short LoopbackHttpServer::unusedPort() {
    unsigned short port = 0;
    ::close(boundLoopbackSocket(port));
    return port;
}

// The pipe is never read, so once stop() has written to it every later wait returns false as well.
// It is checked before `fd`, which lets stopping win over data that is ready. A hang-up or error
// on `fd` also counts as readable; the next accept or recv then reports it.
bool LoopbackHttpServer::waitReadable(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    for (;;) {
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || fds[1].revents != 0) {
            return false;
        }
        if (fds[0].revents != 0) {
            return true;
        }
    }
}

void LoopbackHttpServer::serve() {
    while (waitReadable(listener_)) {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            continue;
        }
        Request request;
        // A connection that ends before its request is complete is neither recorded nor given a
        // reply, so the script does not shift.
        if (!readRequest(connection, request)) {
            ::close(connection);
            continue;
        }
        Reply reply = Reply::full(500, "Nothing Scripted");
        {
            // The request is recorded before its answer is sent, so a client that has its answer
            // will find its request in requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
            if (!replies_.empty()) {
                reply = std::move(replies_.front());
                replies_.pop_front();
            }
        }
        arrived_.notify_all();
        answer(connection, reply);
    }
}

// Bytes pile up in `data` until the blank line is found; the headers are parsed once at that
// point, and the loop then goes on only until the body is complete.
bool LoopbackHttpServer::readRequest(int connection, Request& request) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t bodyLength = 0;
    for (;;) {
        if (headerEnd == std::string::npos) {
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                std::size_t lineStart = 0;
                std::size_t lineEnd = data.find("\r\n");
                const std::string requestLine = data.substr(0, lineEnd);
                const auto firstSpace = requestLine.find(' ');
                const auto lastSpace = requestLine.rfind(' ');
                request.method = requestLine.substr(0, firstSpace);
                if (firstSpace != std::string::npos && lastSpace > firstSpace) {
                    request.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
                    request.version = requestLine.substr(lastSpace + 1);
                }
                // The loop ends when lineEnd reaches the break that starts the blank line. For
                // "GET / HTTP/1.1" followed by "A: b", the first lineEnd is 14 and headerEnd is
                // 20; one pass reads positions 16 to 19 and sets lineEnd to 20.
                while (lineEnd < headerEnd) {
                    lineStart = lineEnd + 2;
                    lineEnd = data.find("\r\n", lineStart);
                    const std::string line = data.substr(lineStart, lineEnd - lineStart);
                    const auto colon = line.find(':');
                    if (colon == std::string::npos) {
                        continue;
                    }
                    request.headers.emplace_back(line.substr(0, colon), trimmed(line.substr(colon + 1)));
                }
                if (const std::string* length = request.header("Content-Length")) {
                    try {
                        bodyLength = std::stoul(*length);
                    } catch (const std::exception&) {
                        bodyLength = 0;  // recorded as it came; the test sees the header
                    }
                }
            }
        }
        // The 4 skips the blank line's two CRLF pairs: with headerEnd 20 and a body of 5, the
        // request is complete at 29 bytes. Without a Content-Length the body is empty.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) {
            request.body = data.substr(headerEnd + 4, bodyLength);
            return true;
        }
        if (!waitReadable(connection)) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

void LoopbackHttpServer::answer(int connection, const Reply& reply) {
    if (reply.kind == Reply::Kind::noAnswer) {
        // The descriptor now belongs to unanswered_, and the client sees an open, silent
        // connection until stop() closes it.
        unanswered_.push_back(connection);
        return;
    }
    const std::size_t announced = reply.kind == Reply::Kind::cutBody ? reply.promisedLength : reply.body.size();
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    head += "Content-Length: " + std::to_string(announced) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "\r\n";
    sendAll(connection, head + reply.body);
    closeAfterSending(connection);
}

}  // namespace orvel::cloud::test
