/*
 * Formats printf-style text and hands it to the installed sink, or to standard output when none is
 * set, under one process-wide lock.
 */
#include "cloud/CloudDiagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace orvel::cloud {
namespace {

std::mutex& sinkLock() {
    static std::mutex lock;
    return lock;
}

DiagnosticSink& installedSink() {
    static DiagnosticSink sink;
    return sink;
}

}  // namespace

void diagnostic(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    // Text beyond 511 bytes is cut, since the last byte of the buffer holds the terminator.
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        return;
    }
    const std::string line(buffer);
    // One lock for the sink and the stream, so lines of two threads never mix.
    std::lock_guard<std::mutex> lock(sinkLock());
    if (installedSink()) {
        // Runs with the lock held, so a sink that calls diagnostic or installDiagnosticSink itself
        // would deadlock.
        installedSink()(line);
        return;
    }
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

void installDiagnosticSink(DiagnosticSink sink) {
    std::lock_guard<std::mutex> lock(sinkLock());
    installedSink() = std::move(sink);
}

}  // namespace orvel::cloud
