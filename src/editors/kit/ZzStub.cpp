// TEMP STUB
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY262_USB.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/EditorModels.h"
#include "editors/kit/EditorSendQueue.h"
namespace orvel {
namespace {
const EditorModelRow kRows[] = {{.model = 262,
                                 .family = LinkFamily::family26x,
                                 .blockSize = 61,
                                 .editBufferLength = 61,
                                 .keyTable = &kOskaranPresetKeys,
                                 .hubKeyTable = &kOskaranPresetKeys}};
class L262 : public EditorDeviceLink {
public:
    explicit L262(TY262_USB& d) : m_d(d) {}
    bool supports(SendForm f) const override { return f == SendForm::param; }
    bool canReadBlock() const override { return true; }
    bool canWriteBlock() const override { return true; }
    bool canRecall() const override { return true; }
    bool sendParam(const ParamSend& s) override { return m_d.setParam(s.paramId, s.value, false) > 0; }
    std::optional<BlockRead> readBlock() override {
        BlockRead r;
        // The read is given this storage to fill, so it needs its full 61 bytes beforehand; a
        // failed read drops the block and returns none.
        r.block.resize(61);
        if (m_d.readEditBuffer(r.block) != Family26xDevice::kReadSucceeded) return std::nullopt;
        r.edited = m_d.m_presetEdited.load();
        r.currentPreset = m_d.m_currentPreset.load();
        return r;
    }
    bool writeBlock(std::span<const std::uint8_t> b) override { return m_d.writeEditBuffer(b) > 0; }
    bool recall(int l) override { return m_d.recallPreset(l) > 0; }
    TY262_USB& m_d;
};
class H : public HubPedalLink {
public:
    H(TY164_USB& h, int ch) : m_h(h), m_ch(ch) {}
    bool supports(SendForm f) const override { return f == SendForm::param; }
    bool canReadBlock() const override { return true; }
    bool canWriteBlock() const override { return false; }
    bool canRecall() const override { return false; }
    bool sendParam(const ParamSend& s) override {
        m_h.sendPedalParamByte(62, m_ch, s.paramId, s.value);
        return true;
    }
    std::optional<BlockRead> readBlock() override {
        HUB_PEDAL_DATA p;
        if (!m_h.readPedalPreset(262, m_ch, p)) return std::nullopt;
        BlockRead r;
        // Zeros first, so that bytes the record's parameters do not reach have a defined value.
        r.block.assign(61, 0);
        p.copyParametersTo(r.block);
        return r;
    }
    bool writeBlock(std::span<const std::uint8_t>) override { return false; }
    bool recall(int) override { return false; }
    bool writePedalRecord(const HUB_PEDAL_DATA& p) override { return m_h.writePedalPreset(p); }
    TY164_USB& m_h;
    int m_ch;
};
}  // namespace
std::span<const EditorModelRow> editorModelRows() { return kRows; }
const EditorModelRow* editorModelRow(int m) { return m == 262 ? &kRows[0] : nullptr; }
int editorHubRecordSize(int model) { return model == 262 ? 61 : 0; }
// The device's dynamic type decides, not the row: null for anything but a TY262_USB. The link
// keeps a reference, so the device must outlive it.
std::unique_ptr<EditorDeviceLink> makeDirectLink(const EditorModelRow&, wxtyUsbDevice& d) {
    auto* p = dynamic_cast<TY262_USB*>(&d);
    return p ? std::make_unique<L262>(*p) : nullptr;
}
std::unique_ptr<HubPedalLink> makeHubLink(const EditorModelRow&, TY164_USB& h, int ch) {
    return std::make_unique<H>(h, ch);
}

EditorSendQueue::EditorSendQueue() {
    // Started in the body, once every member the thread uses has been constructed.
    m_thread = std::thread([this] { run(); });
}
EditorSendQueue::~EditorSendQueue() { close(); }
bool EditorSendQueue::enqueue(SendKey key, Send send) {
    std::lock_guard l(m_mutex);
    if (m_closed) return false;
    // A waiting send with the same key is replaced where it stands: with A1, B waiting, adding A2
    // leaves A2, B. A send already running has left the list, so a new one with its key waits its
    // turn. Nothing is notified here because the number of waiting items stays the same.
    for (auto& i : m_items)
        if (i.key && *i.key == key) {
            i.send = std::move(send);
            return true;
        }
    m_items.push_back({key, std::move(send)});
    // The worker and waiting callers share this condition variable; waking just one could pick a
    // caller and leave the worker asleep.
    m_changed.notify_all();
    return true;
}
bool EditorSendQueue::enqueue(Send send) {
    std::lock_guard l(m_mutex);
    if (m_closed) return false;
    m_items.push_back({std::nullopt, std::move(send)});
    m_changed.notify_all();
    return true;
}
// Refuses new sends, then blocks until the worker has made those still waiting. The lock is
// released before the join because the worker needs the mutex to finish. A send must not call
// this: it would join its own thread.
void EditorSendQueue::close() {
    {
        std::lock_guard l(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable()) m_thread.join();
}
bool EditorSendQueue::isClosed() const {
    std::lock_guard l(m_mutex);
    return m_closed;
}
bool EditorSendQueue::isBusy() const {
    std::lock_guard l(m_mutex);
    return m_running || !m_items.empty();
}
std::uint64_t EditorSendQueue::completedCount() const {
    std::lock_guard l(m_mutex);
    return m_completed;
}
void EditorSendQueue::waitIdle() const {
    std::unique_lock l(m_mutex);
    m_changed.wait(l, [&] { return !m_running && m_items.empty(); });
}
void EditorSendQueue::waitUntilOnlyRunning() const {
    std::unique_lock l(m_mutex);
    // An idle queue does not satisfy this; the wait lasts until a send is running with nothing
    // behind it.
    m_changed.wait(l, [&] { return m_running && m_items.empty(); });
}
void EditorSendQueue::run() {
    std::unique_lock l(m_mutex);
    for (;;) {
        m_changed.wait(l, [&] { return m_closed || !m_items.empty(); });
        // Tests the list rather than m_closed, so that after a close the remaining items still
        // run.
        if (m_items.empty()) return;
        Item item = std::move(m_items.front());
        m_items.pop_front();
        m_running = true;
        m_changed.notify_all();
        // Unlocked for the send, so that others can enqueue or query meanwhile; m_running keeps
        // the queue busy although the item has left the list.
        l.unlock();
        item.send();
        l.lock();
        m_running = false;
        ++m_completed;
        m_changed.notify_all();
    }
}
}  // namespace orvel
