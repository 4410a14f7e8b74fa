// The editors' standard-output trace lines, exactly as written, and that a
// capture hands the lines back to the sink it replaced.

#include "editors/kit/TraceLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace tl = orvel::trace_lines;

TEST(TraceLines, EachLineHasItsExactForm) {
    struct Case {
        std::function<void()> write;
        const char* line;
    };
    const Case cases[] = {
        {[] { tl::write(26, 41); }, "write 26 41\n"},
        {[] { tl::write(-1, 0); }, "write -1 0\n"},
        {[] { tl::minSize(500, 890); }, "500, 890\n"},
        {[] { tl::readTempo(120); }, "Read Tempo 120\n"},
        {[] { tl::read(); }, "Read\n"},
    };
    for (const Case& c : cases) {
        const tl::Capture capture;
        c.write();
        EXPECT_EQ(capture.text(), c.line);
    }
}

TEST(TraceLines, CapturesNestAndRestoreTheSinkBefore) {
    const tl::Capture outer;
    {
        const tl::Capture inner;
        tl::read();
        EXPECT_EQ(inner.text(), "Read\n");
    }
    tl::minSize(1, 2);
    EXPECT_EQ(outer.text(), "1, 2\n");
}

}  // namespace
