/*
 * Formats trace lines as text and hands each to one shared sink, or to standard output while that
 * sink is empty. A swap returns the previous sink, which is how a Capture can put back what it
 * displaced.
 */
#include "editors/kit/TraceLines.h"

#include <cstdio>
#include <utility>

namespace orvel::trace_lines {

namespace {

Sink& sink() {
    static Sink current;
    return current;
}

void emit(const char* line) {
    if (sink()) {
        sink()(line);
    } else {
        std::fputs(line, stdout);
        std::fflush(stdout);
    }
}

}  // namespace

void write(int paramId, int position) {
    char line[64];
    std::snprintf(line, sizeof line, "write %d %d\n", paramId, position);
    emit(line);
}

void minSize(int width, int height) {
    char line[64];
    std::snprintf(line, sizeof line, "%d, %d\n", width, height);
    emit(line);
}

void readTempo(int tempo) {
    char line[64];
    std::snprintf(line, sizeof line, "Read Tempo %d\n", tempo);
    emit(line);
}

void read() { emit("Read\n"); }

Sink setSink(Sink next) { return std::exchange(sink(), std::move(next)); }

Capture::Capture() : m_previous(setSink([this](const std::string& line) { m_text += line; })) {}
// Nested captures must end in reverse order of creation, since each restores the sink it found.
Capture::~Capture() { setSink(std::move(m_previous)); }

}  // namespace orvel::trace_lines
