/*
 * Turns a measured operation into a list of fault points and arms a transport with one of them.
 * Whether a fault strikes a reply or an output report, as hitsAReply() decides, sets which count
 * bounds the indexes and how inject() reaches the chosen step.
 */
#include "sim/FaultSweep.h"

namespace orvel::sim {

bool hitsAReply(SweepFault fault) { return fault != SweepFault::FailedWrite && fault != SweepFault::UnplugAfter; }

std::string describe(const SweepPoint& point) {
    // Indexed by the enumerator's value, so the names must keep the order of SweepFault.
    static constexpr const char* kNames[] = {
        "no reply", "late reply", "two late replies", "short report", "wrong code", "failed write", "unplug"};
    const char* name = kNames[static_cast<int>(point.fault)];
    return std::string(name) + (hitsAReply(point.fault) ? " at reply " : " at report ") + std::to_string(point.index);
}

std::vector<SweepPoint> sweepPoints(const OperationSize& size, std::span<const SweepFault> faults) {
    std::vector<SweepPoint> points;
    for (SweepFault fault : faults) {
        const int count = hitsAReply(fault) ? size.answered : size.reports;
        // With 2 answered requests and 3 reports, NoReply gives indexes 0 and 1 and FailedWrite
        // gives 0 to 2.
        for (int index = 0; index < count; ++index) {
            points.push_back({fault, index});
        }
    }
    return points;
}

void inject(FakeHidTransport& transport, const std::string& path, const SweepPoint& point) {
    transport.clearFaults(path);
    // Index 2 queues two passes, so the fault queued after them meets the third reply. Write and
    // unplug faults carry the index themselves.
    if (hitsAReply(point.fault) && point.index > 0) {
        transport.injectFault(path, Fault::passReply(), point.index);
    }
    switch (point.fault) {
        case SweepFault::NoReply:
            transport.injectFault(path, Fault::noReply());
            break;
        case SweepFault::LateReply:
            transport.injectFault(path, Fault::lateReply(kSweepLateDelay));
            break;
        case SweepFault::TwoLateReplies:
            transport.injectFault(path, Fault::lateReply(kSweepLateDelay), 2);
            break;
        case SweepFault::ShortReport:
            transport.injectFault(path, Fault::shortReport(kSweepShortLength));
            break;
        case SweepFault::WrongCode:
            transport.injectFault(path, Fault::wrongReplyCode(kSweepWrongCode));
            break;
        case SweepFault::FailedWrite:
            transport.failWriteAfter(path, point.index);
            break;
        case SweepFault::UnplugAfter:
            transport.unplugAfter(path, point.index);
            break;
    }
}

}  // namespace orvel::sim
