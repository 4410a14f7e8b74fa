// Closing the main window while a device flow runs. The flow's window waits
// on the GUI thread, deeper in its stack than the close, and the flow uses
// the frame: the frame must outlive it. A flow that only reads stops at its
// next wait; one that writes runs to its end, so no device is left
// half-written; the window goes once the flow has returned.

#include "app/FrameWithDevices.h"
#include "base/WorkerFlow.h"

#include <wx/window.h>

#include <chrono>

namespace orvel::test {
namespace {

using namespace std::chrono_literals;

// The flow's window, where the user closes the program while it waits: the
// toolkit handles the close while the window handles its events.
class ClosingWindow final : public Progress {
public:
    explicit ClosingWindow(wxFrame& frame) : m_frame(frame) {}
    bool update(int, const wxString&) override { return refresh(); }
    bool pulse(const wxString&) override { return refresh(); }
    bool refresh() override {
        if (!m_closed) {
            m_closed = true;
            m_frame.Close();
        }
        return true;
    }

private:
    wxFrame& m_frame;
    bool m_closed = false;
};

class FrameCloseTest : public FrameWithDevices {
protected:
    void watchDestruction() {
        frame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == frame) {
                destroyed = true;
            }
            event.Skip();
        });
    }
    bool destroyed = false;
};

struct CloseCase {
    const char* what;
    FlowKind kind;
    bool pauseRunsWhole;  // else the stop cut it short
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.what; }

class FrameCloseDuringFlowTest : public FrameCloseTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(FrameCloseDuringFlowTest, TheWindowGoesOnlyOnceTheFlowHasReturned) {
    const CloseCase& c = GetParam();
    open(std::vector<std::string>{"248"});
    watchDestruction();
    ClosingWindow window(*frame);
    // Reads would wait far longer than any test runs; writes wait briefly.
    const auto pause = c.pauseRunsWhole ? 200ms : std::chrono::milliseconds(std::chrono::hours(1));
    const bool whole = runFlow(
        window, [&](FlowProgress&) { return pauseUnlessStopped(pause); }, c.kind);
    EXPECT_EQ(whole, c.pauseRunsWhole);
    EXPECT_FALSE(destroyed) << "the frame outlives the flow that uses it";
    ASSERT_TRUE(waitForToolkit([&] { return destroyed; })) << "the close was carried out after the flow";
    frame = nullptr;
    // The next window of the program starts without this close's stop.
    EXPECT_TRUE(runFlow(
        window, [](FlowProgress&) { return pauseUnlessStopped(1ms); }, FlowKind::Reads));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FrameCloseDuringFlowTest,
                         ::testing::Values(CloseCase{"reads", FlowKind::Reads, false},
                                           CloseCase{"writes", FlowKind::Writes, true}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(FrameCloseTest, AClosingWindowDoesNotWaitOutASilentDevicesTimeOuts) {
    // Plugged after the window opened and silent from its first request:
    // its identification would wait seconds of time-outs.
    open(std::vector<std::string>{});
    watchDestruction();
    const std::string path = transport->plug(orvel::sim::createEmulator("248"));
    transport->injectFault(path, orvel::sim::Fault::noReply(), 1000);
    manager->GetList().tick();
    ASSERT_TRUE(waitForToolkit([&] { return transport->outputReportCount() > 0; }));

    const auto start = std::chrono::steady_clock::now();
    frame->Close(true);
    ASSERT_TRUE(waitForToolkit([&] { return destroyed; }));
    frame = nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms) << "shorter than one of the device's time-outs";
}

}  // namespace
}  // namespace orvel::test
