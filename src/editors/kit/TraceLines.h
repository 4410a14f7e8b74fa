#pragma once
// The trace lines the editors write to standard output. Nothing in the
// program reads them; tests swap the sink to see them.

#include <functional>
#include <string>

namespace orvel::trace_lines {

using Sink = std::function<void(const std::string& line)>;

// "write %d %d\n": a parameter sent through the hub and its scene-slot byte.
void write(int paramId, int position);
// "%d, %d\n": the scrolled panel's minimum size.
void minSize(int width, int height);
// "Read Tempo %d\n" and "Read\n".
void readTempo(int tempo);
void read();

// Replaces where the lines go (an empty sink restores standard output) and
// returns the previous sink. GUI thread only.
Sink setSink(Sink sink);

// Collects the lines for as long as it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    Sink m_previous;
};

}  // namespace orvel::trace_lines
