#include "device/DeviceList.h"

#include "base/Trace.h"
#include "base/WorkerFlow.h"
#include "device/Vendor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace orvel {

namespace {

// Every device object that was ever opened by the list. They live until the
// process ends: editors, dialogs and polling threads keep plain pointers to
// them, also after the device left the list. The worker adds to it.
wxtyUsbDevice* keepForTheRun(std::unique_ptr<wxtyUsbDevice> device) {
    static auto* mutex = new std::mutex;
    static auto* kept = new std::vector<std::unique_ptr<wxtyUsbDevice>>;
    std::lock_guard lock(*mutex);
    kept->push_back(std::move(device));
    return kept->back().get();
}

wxString widenPath(const std::string& path) { return wxString::FromUTF8(path.data(), path.size()); }

// Whether `entries` name exactly the given paths (paths are unique within
// each).
bool holdsSamePaths(const std::vector<UsbDeviceEntry>& entries, const std::vector<UsbDeviceEntry>& others) {
    if (entries.size() != others.size()) {
        return false;
    }
    return std::all_of(others.begin(), others.end(), [&](const UsbDeviceEntry& other) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const UsbDeviceEntry& entry) { return entry.path == other.path; });
    });
}

DeviceConstruction constructionFor(const UsbDeviceEntry& entry) {
    DeviceConstruction construction;
    construction.productId = entry.productId;
    construction.path = entry.path;
    construction.productString = entry.productString;
    construction.enumerationIndex = entry.number;
    return construction;
}

// Identification of an open device, as listing and refreshing ask for it.
// Each command takes the device's I/O lock.
void identifyOpened(wxtyUsbDevice& device) {
    traceMessage("Initial Ping", true);
    device.queryDeviceInfo();
    if (device.m_hasVersionInfo) {
        device.readFirmwareVersion();
    }
}

// Clears a flag when a scope ends.
struct FlagScope {
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& m_flag;
};

}  // namespace

// ---- The worker ----

// One unit of the worker's work and what the owner's thread needs of it
// afterwards. The worker writes `opened` and the device; the owner reads
// them only once the job's end was posted to it.
struct DeviceList::Job {
    enum class Kind { Identify, Refresh };
    Kind kind = Kind::Identify;
    wxString path;
    wxtyUsbDevice* device = nullptr;
    // Identify: the new object, owned here until it opens.
    std::unique_ptr<wxtyUsbDevice> unopened;
    bool atStart = false;  // Identify: found by the start-up scan
    std::shared_ptr<RefreshBatch> batch;
    // Set by the owner when the device left the enumeration meanwhile.
    std::atomic<bool> cancelled{false};
    bool opened = false;
};

struct DeviceList::RefreshBatch {
    int remaining = 0;
    std::function<void()> done;
};

// One thread that runs jobs one at a time, in the order queued, and hands
// each one over to the owner's thread when it has run, before it counts as
// idle again.
class DeviceList::Worker {
public:
    using Run = std::function<void(Job&)>;
    using Ended = std::function<void(std::shared_ptr<Job>)>;

    Worker(Run run, Ended ended) : m_run(std::move(run)), m_ended(std::move(ended)) {}
    ~Worker() {
        stopTaking();
        join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void queue(std::shared_ptr<Job> job) {
        std::lock_guard lock(m_mutex);
        if (m_quit) {
            return;
        }
        m_queue.push_back(std::move(job));
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { loop(); });
        }
        m_changed.notify_all();
    }

    bool waitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_queue.empty() && !m_running; });
    }

    // Takes no more jobs and hands back those not started. The running one
    // goes on, but is not handed over when it ends.
    std::deque<std::shared_ptr<Job>> stopTaking() {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        // The running identification's waits end too: nobody is going to
        // look at what it finds.
        m_stopWork = true;
        m_changed.notify_all();
        return std::exchange(m_queue, {});
    }

    void join() {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

private:
    void loop() {
        // Identification only asks: a list that stops may cut it short.
        const orvel::StoppableWork stoppable(&m_stopWork);
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit) {
                return;
            }
            std::shared_ptr<Job> job = std::move(m_queue.front());
            m_queue.pop_front();
            m_running = true;
            lock.unlock();
            m_run(*job);
            lock.lock();
            if (!m_quit) {
                m_ended(std::move(job));
            }
            m_running = false;
            m_changed.notify_all();
        }
    }

    const Run m_run;
    const Ended m_ended;
    std::mutex m_mutex;
    std::condition_variable m_changed;  // the queue, the running mark or the quit mark changed
    std::deque<std::shared_ptr<Job>> m_queue;
    bool m_running = false;
    bool m_quit = false;
    std::atomic<bool> m_stopWork{false};
    std::thread m_thread;
};

// ---- Construction ----

DeviceList::DeviceList(Observer& observer, Factory factory, PostToOwner post, Enumerate enumerate)
    : m_observer(observer), m_factory(std::move(factory)), m_post(std::move(post)), m_enumerate(std::move(enumerate)) {
    if (!m_enumerate) {
        m_enumerate = [] { return hidTransport().enumerate(kTessalyVendorId, 0); };
    }
}

DeviceList::~DeviceList() { stop(); }

std::vector<UsbDeviceEntry> DeviceList::enumerate(bool supportedOnly) const {
    const std::vector<HidDeviceInfo> found = m_enumerate();
    std::vector<UsbDeviceEntry> entries;
    entries.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!supportedOnly || m_factory.supports(found[i].productId)) {
            entries.push_back(UsbDeviceEntry{widenPath(found[i].path), static_cast<int>(i), found[i].productId,
                                             wxString(found[i].product), 0});
        }
    }
    return entries;
}

void DeviceList::scanAtStart() {
    traceMessage("HID Init", true);
    traceMessage("First Scan", true);
    m_enumeration = enumerate(false);
    reconcile(true);
}

// ---- The tick ----

void DeviceList::tick() {
    if (!canTick()) {
        return;
    }
    {
        // Observers may run a modal loop, in which the timer keeps firing and
        // identifications keep ending: those ticks return above, the ends
        // wait until this tick is over.
        FlagScope busy(m_busy);

        std::vector<UsbDeviceEntry> supported = enumerate(true);

        if (m_firstTick) {
            m_firstTick = false;
            // The devices found at start count as listed by then.
            if (m_startPending == 0) {
                m_observer.listChanged();
            } else {
                m_firstTickOwed = true;
            }
        }

        // Paths, not counts: a device that leaves while another arrives within
        // one period changes the set, not its size.
        if (holdsSamePaths(supported, m_enumeration) && accountsFor(supported)) {
            // A device that cannot be opened (no permission) is tried again
            // at every tick, without rebuilding or repainting the list.
            retryFailedOpens();
        } else {
            m_enumeration = std::move(supported);
            wxtyUsbDevice* const selected = selectedDevice();
            const std::vector<wxtyUsbDevice*> before = m_devices;
            update();
            if (m_devices != before) {
                announceChange(selected);
            }
        }
    }
    runWaitingJobEnds();
}

bool DeviceList::accountsFor(const std::vector<UsbDeviceEntry>& entries) const {
    auto enumerated = [&](const wxString& path) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const UsbDeviceEntry& entry) { return entry.path == path; });
    };
    std::size_t accounted = 0;
    for (const wxtyUsbDevice* device : m_devices) {
        if (!enumerated(device->m_path)) {
            return false;
        }
        ++accounted;
    }
    for (const std::shared_ptr<Job>& job : m_pending) {
        if (!job->cancelled) {
            if (!enumerated(job->path)) {
                return false;
            }
            ++accounted;
        }
    }
    for (const wxString& path : m_failedOpens) {
        if (!enumerated(path)) {
            return false;
        }
        ++accounted;
    }
    return accounted == entries.size();
}

void DeviceList::update() { reconcile(false); }

void DeviceList::reconcile(bool atStart) {
    traceMessage("Update Device List", true);
    auto enumerated = [this](const wxString& path) {
        return std::any_of(m_enumeration.begin(), m_enumeration.end(),
                           [&](const UsbDeviceEntry& entry) { return entry.path == path; });
    };
    // A device that left while it was being identified is not listed when
    // its identification ends.
    for (const std::shared_ptr<Job>& job : m_pending) {
        if (!enumerated(job->path)) {
            job->cancelled = true;
        }
    }
    // Failed opens still enumerated are tried again below with the new ones.
    m_failedOpens.clear();

    // Removal: each listed device whose path was not enumerated.
    for (std::size_t i = 0; i < m_devices.size();) {
        wxtyUsbDevice* gone = m_devices[i];
        if (enumerated(gone->m_path)) {
            ++i;
            continue;
        }
        gone->m_isOpen = false;
        const int model = gone->m_model;
        const int counter = counterIndex(model);
        if (counter >= 0 && static_cast<std::size_t>(counter) < m_instanceCounters.size() &&
            m_instanceCounters[static_cast<std::size_t>(counter)] > 0) {
            --m_instanceCounters[static_cast<std::size_t>(counter)];
        }
        for (wxtyUsbDevice* other : m_devices) {
            if (other != gone && other->m_model == model && other->m_instance > gone->m_instance) {
                --other->m_instance;
            }
        }
        m_devices.erase(m_devices.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Addition: each enumerated path that no listed device has and that is
    // not being identified, in enumeration order.
    for (const UsbDeviceEntry& entry : m_enumeration) {
        if (!isListed(entry.path) && !isPending(entry.path)) {
            queueIdentification(entry, atStart);
        }
    }
    layoutCards();
    m_observer.repaint();
}

bool DeviceList::isListed(const wxString& path) const {
    return std::any_of(m_devices.begin(), m_devices.end(),
                       [&](const wxtyUsbDevice* device) { return device->m_path == path; });
}

bool DeviceList::isPending(const wxString& path) const {
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [&](const std::shared_ptr<Job>& job) { return !job->cancelled && job->path == path; });
}

void DeviceList::retryFailedOpens() {
    const std::vector<wxString> failed = std::exchange(m_failedOpens, {});
    for (const wxString& path : failed) {
        auto entry = std::find_if(m_enumeration.begin(), m_enumeration.end(),
                                  [&](const UsbDeviceEntry& candidate) { return candidate.path == path; });
        if (entry != m_enumeration.end()) {
            queueIdentification(*entry, false);
        }
    }
}

void DeviceList::announceChange(wxtyUsbDevice* selectedBefore) {
    // The observer sees the new list. The old selection index is kept for it
    // only while it still names the device it named.
    if (selectedDevice() != selectedBefore) {
        m_selectedIndex = -1;
    }
    // While the first tick's notification waits for the devices found at
    // start, it is the one that tells of this change too.
    if (!m_firstTickOwed) {
        m_observer.listChanged();
    }
    clearSelection();
}

void DeviceList::layoutCards() {
    int y = card::kTop;
    for (wxtyUsbDevice* device : m_devices) {
        device->setCardY(y);
        y += device->getCardHeight() + card::kGap;
    }
}

// ---- Identification on the worker ----

void DeviceList::queueIdentification(const UsbDeviceEntry& entry, bool atStart) {
    traceMessage("Add New Device", true);
    auto job = std::make_shared<Job>();
    // Construction talks to no device; it is done here so that a product
    // without a class costs nothing more.
    job->unopened = m_factory.create(constructionFor(entry));
    if (!job->unopened) {
        return;
    }
    job->device = job->unopened.get();
    job->path = entry.path;
    job->atStart = atStart;
    m_pending.push_back(job);
    if (atStart) {
        ++m_startPending;
    }
    queue(job);
}

void DeviceList::queue(const std::shared_ptr<Job>& job) {
    if (!m_worker) {
        m_worker =
            std::make_unique<Worker>(&DeviceList::runOnWorker, [this, alive = m_alive](std::shared_ptr<Job> ended) {
                m_post([this, alive, ended] {
                    // A list that stopped meanwhile is gone, or going.
                    if (*alive) {
                        jobEnded(ended);
                    }
                });
            });
    }
    m_worker->queue(job);
}

void DeviceList::runOnWorker(Job& job) {
    wxtyUsbDevice& device = *job.device;
    if (job.kind == Job::Kind::Refresh) {
        if (!job.cancelled && device.m_isOpen) {
            identifyOpened(device);
        }
        return;
    }
    if (job.cancelled) {
        return;
    }
    device.open();
    if (!device.m_isOpen) {
        return;
    }
    // Once open, the object lives for the run, whatever becomes of the list.
    keepForTheRun(std::move(job.unopened));
    job.opened = true;
    identifyOpened(device);
}

void DeviceList::jobEnded(const std::shared_ptr<Job>& job) {
    m_waitingEnds.push_back(job);
    runWaitingJobEnds();
}

void DeviceList::runWaitingJobEnds() {
    while (!m_waitingEnds.empty() && !m_busy && !m_stopped && m_suspendCount == 0) {
        const std::shared_ptr<Job> job = std::move(m_waitingEnds.front());
        m_waitingEnds.pop_front();
        FlagScope busy(m_busy);
        if (job->kind == Job::Kind::Identify) {
            std::erase(m_pending, job);
            identificationEnded(*job);
        } else {
            refreshEnded(*job);
        }
    }
}

void DeviceList::identificationEnded(Job& job) {
    if (job.atStart) {
        --m_startPending;
    }
    if (!job.opened) {
        job.unopened.reset();  // deleted here, on the owner's thread
        if (!job.cancelled) {
            // Remembered, so that quiet ticks only try it again.
            m_failedOpens.push_back(job.path);
        }
    } else if (job.cancelled) {
        job.device->m_isOpen = false;  // it left: kept, closed, never listed
    } else {
        wxtyUsbDevice* const selected = selectedDevice();
        numberDevice(*job.device);
        m_devices.push_back(job.device);
        layoutCards();
        m_observer.repaint();
        // The start-up scan's devices are listed silently, as they were
        // listed before the first tick.
        if (!job.atStart) {
            announceChange(selected);
        }
    }
    if (m_firstTickOwed && m_startPending == 0) {
        m_firstTickOwed = false;
        m_observer.listChanged();
    }
}

// ---- Numbering ----

int DeviceList::addNewDevice(const UsbDeviceEntry& entry) {
    traceMessage("Add New Device", true);
    std::unique_ptr<wxtyUsbDevice> device = m_factory.create(constructionFor(entry));
    if (!device) {
        return -1;
    }
    device->open();
    if (!device->m_isOpen) {
        return 0;  // not listed; the object goes now (the next tick tries again)
    }
    wxtyUsbDevice* listed = keepForTheRun(std::move(device));
    identifyOpened(*listed);
    numberDevice(*listed);
    m_devices.push_back(listed);
    return listed->m_instance;
}

int DeviceList::counterIndex(int model) const { return m_factory.counterIndex ? m_factory.counterIndex(model) : -1; }

void DeviceList::numberDevice(wxtyUsbDevice& device) {
    const int model = device.m_model;
    if (isNewDevice(device.m_path, model)) {
        const int counter = counterIndex(model);
        int number = 0;
        if (counter >= 0) {
            if (static_cast<std::size_t>(counter) >= m_instanceCounters.size()) {
                m_instanceCounters.resize(static_cast<std::size_t>(counter) + 1, 0);
            }
            number = m_instanceCounters[static_cast<std::size_t>(counter)]++;
            device.m_instance = number;
        }
        m_knownDevices.push_back(UsbDeviceEntry{device.m_path, number, 0, wxString(), model});
    } else {
        device.m_instance = rememberedInstance(device.m_path, model);
    }
}

bool DeviceList::isNewDevice(const wxString& path, int model) const {
    return std::none_of(m_knownDevices.begin(), m_knownDevices.end(),
                        [&](const UsbDeviceEntry& entry) { return entry.path == path && entry.model == model; });
}

int DeviceList::rememberedInstance(const wxString& path, int model) const {
    for (const UsbDeviceEntry& entry : m_knownDevices) {
        if (entry.path == path && entry.model == model) {
            return entry.number;
        }
    }
    return 0;
}

void DeviceList::refreshDevices(std::function<void()> done) {
    traceMessage("Refresh Device", true);
    auto batch = std::make_shared<RefreshBatch>();
    batch->done = std::move(done);
    for (wxtyUsbDevice* device : m_devices) {
        if (!device->m_isOpen) {
            continue;
        }
        auto job = std::make_shared<Job>();
        job->kind = Job::Kind::Refresh;
        job->path = device->m_path;
        job->device = device;
        job->batch = batch;
        ++batch->remaining;
        queue(job);
    }
    if (batch->remaining == 0) {
        m_observer.repaint();
        if (batch->done) {
            batch->done();
        }
    }
}

void DeviceList::refreshEnded(Job& job) {
    wxtyUsbDevice* device = job.device;
    // A device that left meanwhile keeps its number.
    if (device->m_isOpen && std::find(m_devices.begin(), m_devices.end(), device) != m_devices.end()) {
        numberDevice(*device);
    }
    RefreshBatch& batch = *job.batch;
    if (--batch.remaining == 0) {
        m_observer.repaint();
        if (batch.done) {
            batch.done();
        }
    }
}

bool DeviceList::waitUntilIdle(std::chrono::milliseconds limit) { return !m_worker || m_worker->waitUntilIdle(limit); }

// ---- Selection and look-up ----

wxtyUsbDevice* DeviceList::selectedDevice() const {
    if (m_selectedIndex < 0 || static_cast<std::size_t>(m_selectedIndex) >= m_devices.size()) {
        return nullptr;
    }
    return m_devices[static_cast<std::size_t>(m_selectedIndex)];
}

void DeviceList::selectDevice(wxtyUsbDevice* device) {
    auto found = std::find(m_devices.begin(), m_devices.end(), device);
    if (device == nullptr || found == m_devices.end()) {
        return;
    }
    const int index = static_cast<int>(found - m_devices.begin());
    for (wxtyUsbDevice* other : m_devices) {
        other->m_selected = other == device;
    }
    if (index == m_selectedIndex) {
        return;
    }
    m_selectedIndex = index;
    m_observer.selectionChanged(index);
    m_observer.repaint();
}

bool DeviceList::pressDevice(int index) {
    wxtyUsbDevice* pressed = m_devices[static_cast<std::size_t>(index)];
    for (wxtyUsbDevice* other : m_devices) {
        other->m_selected = other == pressed;
    }
    if (index == m_selectedIndex) {
        return false;
    }
    m_selectedIndex = index;
    return true;
}

void DeviceList::clearSelection() {
    m_selectedIndex = -1;
    for (wxtyUsbDevice* device : m_devices) {
        device->m_selected = false;
    }
    m_observer.repaint();
}

wxtyUsbDevice* DeviceList::findDeviceByModel(int model) const {
    for (wxtyUsbDevice* device : m_devices) {
        if (device->m_model == model) {
            return device;
        }
    }
    return nullptr;
}

wxtyUsbDevice* DeviceList::findDeviceByModels(const std::vector<int>& models) const {
    for (wxtyUsbDevice* device : m_devices) {
        if (std::find(models.begin(), models.end(), device->m_model.load()) != models.end()) {
            return device;
        }
    }
    return nullptr;
}

std::vector<wxtyUsbDevice*> DeviceList::findDevicesByModels(const std::vector<int>& models) const {
    std::vector<wxtyUsbDevice*> result;
    for (wxtyUsbDevice* device : m_devices) {
        for (int model : models) {
            if (device->m_model == model) {
                result.push_back(device);
            }
        }
    }
    return result;
}

// ---- Suspension and stop ----

void DeviceList::resume() {
    if (m_suspendCount > 0) {
        --m_suspendCount;
    }
    runWaitingJobEnds();
}

void DeviceList::stop() {
    m_stopped = true;
    *m_alive = false;
    if (m_worker) {
        // Work not started is dropped: those devices were never opened and
        // their objects go now. The running identification gives up at its
        // next wait, within a slice of a silent device's time-out.
        for (const std::shared_ptr<Job>& dropped : m_worker->stopTaking()) {
            std::erase(m_pending, dropped);
        }
        m_worker->join();
    }
    // Devices the worker opened that never made it into the list are closed
    // as ones that left are; the objects stay.
    auto closeUnlisted = [](const std::shared_ptr<Job>& job) {
        if (job->kind == Job::Kind::Identify && job->opened) {
            job->device->m_isOpen = false;
        }
    };
    std::for_each(m_pending.begin(), m_pending.end(), closeUnlisted);
    std::for_each(m_waitingEnds.begin(), m_waitingEnds.end(), closeUnlisted);
    m_pending.clear();
    m_waitingEnds.clear();
    m_startPending = 0;
    m_firstTickOwed = false;
    m_failedOpens.clear();
    m_devices.clear();  // the objects stay alive for whoever still holds them
    m_enumeration.clear();
    m_knownDevices.clear();
}

}  // namespace orvel
