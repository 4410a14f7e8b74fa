// The main window's answers to the flash read-back panel, pressed through the
// panel's own buttons against emulated pedals: what each request reads,
// erases or writes, what the output box shows, and what the user is asked.

#include "app/DeviceRequests.h"
#include "app/FrameWithDevices.h"
#include "engineering/FlashReadBack.h"
#include "formats/XmlValueHelpers.h"
#include "sim/FakeClock.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY163Emulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using orvel::sim::Family26xEmulator;
using orvel::sim::Report;
using orvel::test::kEraseSector;
using orvel::test::kReadFlash;
using orvel::test::ScriptedPrompter;

// First byte of the report a DSP read sends; sent() picks those reports out of the record by it.
constexpr std::uint8_t kDspRead = 0x3B;
// Bytes per sector, so sector n starts at n * 4096: sector 5 is address 0x5000, and one sector
// takes 128 reads of 32 bytes.
constexpr int kSector = 4096;

// The panel's spins in the order it creates them.
enum class Spin { sector, firstSector, lastSector, dspAddress, chip, bytesToRead };

// Flash content whose every 32-byte block differs from its neighbours, so a
// block read at the wrong address shows in the dump.
std::vector<std::uint8_t> blockPattern(std::size_t length, std::uint8_t seed) {
    // The values wrap at 256. From one block to the next each byte grows by 32 * 7 + 1 = 225, so
    // with seed 0x11 the first block starts with 0x11 and the second with 0xF2. Without the i / 32
    // term the content would repeat every 8 blocks; with it, every 256 blocks, which is two
    // sectors.
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 32);
    }
    return bytes;
}

// Fills one 32-byte reply with consecutive values from `first`, so the words expected in the
// output can be read off: from 0x00 the first four-byte word is 00010203 and the last 1C1D1E1F.
std::array<std::uint8_t, 32> dspBlock(std::uint8_t first) {
    std::array<std::uint8_t, 32> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

// Shared set-up and helpers. A test opens a pedal first, then fills the panel's controls, presses
// a button and compares the output box, the record of sent reports and the emulated flash.
class FrameFlashReadBack : public orvel::test::FrameWithDevices {
protected:
    // Opens the frame with the pedal plugged and selected, the record empty.
    void openWith(std::shared_ptr<orvel::sim::FlashDeviceEmulator> emulator) {
        // The fixture keeps a share of the emulator, so a test can load the flash before a request
        // and inspect it afterwards.
        pedal = emulator;
        open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{pedal});
        // A failed assertion leaves only this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE. Without that they would go on with `selected` still null.
        ASSERT_EQ(manager->GetDeviceList().size(), 1u);
        selected = manager->GetDeviceList().front();
        manager->SelectDevice(selected);
        // Lets events queued by the selection be handled before the state is checked, so they
        // don't arrive in the middle of a test.
        orvel::test::flushToolkitEvents();
        ASSERT_EQ(manager->GetSelectedDevice(), selected);
        path = selected->m_path.ToStdString();
        // Reports sent while opening and selecting are dropped, so the tests count only what their
        // own button presses send.
        transport->clearRecord();
    }
    void openReverb() { openWith(std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran)); }

    // The panel as the user finds it once the pane is shown.
    FlashReadBack& panel() {
        // The controls must exist before anything looks through the panel's children. The helpers
        // all come through here, so a test needn't create them first.
        frame->GetFlashReadBack()->EnsureControls();
        return *frame->GetFlashReadBack();
    }

    void set(Spin spin, int value) {
        // Counts spin controls only; other children don't move the index. The enum must therefore
        // follow the panel's creation order, or a value lands in the wrong spin.
        int index = 0;
        for (wxWindow* child : panel().GetChildren()) {
            if (auto* control = dynamic_cast<wxSpinCtrl*>(child)) {
                if (index++ == static_cast<int>(spin)) {
                    control->SetValue(value);
                    return;
                }
            }
        }
        // Ends this helper, not the calling test: the test is marked failed but its next lines
        // still run.
        FAIL() << "no spin " << static_cast<int>(spin);
    }
    void tick(const wxString& label, bool value) {
        for (wxWindow* child : panel().GetChildren()) {
            if (auto* box = dynamic_cast<wxCheckBox*>(child); box != nullptr && box->GetLabel() == label) {
                box->SetValue(value);
                return;
            }
        }
        FAIL() << "no check box " << label;
    }
    // A click on the panel's button, then the main loop's turn that delivers
    // the request it queued to the frame.
    void press(const wxString& label) {
        for (wxWindow* child : panel().GetChildren()) {
            if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr && button->GetLabel() == label) {
                // The event is built by hand with the button's id and object, so that a handler
                // bound by id or one asking for the source finds what a real click would carry.
                wxCommandEvent event(wxEVT_BUTTON, button->GetId());
                event.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(event);
                // The tests compare the output and the record as soon as press() returns, so they
                // depend on this turn carrying the request through to its end.
                orvel::test::flushToolkitEvents();
                return;
            }
        }
        FAIL() << "no button " << label;
    }
    void chooseFormat(int selection) {
        for (wxWindow* child : panel().GetChildren()) {
            // Takes the first choice control among the children. SetSelection sends no choice
            // event, so only the control's stored selection changes.
            if (auto* choice = dynamic_cast<wxChoice*>(child)) {
                choice->SetSelection(selection);
                return;
            }
        }
        FAIL() << "no format choice";
    }
    wxString output() { return panel().GetOutput()->GetValue(); }

    // Returns, in the order recorded, the reports to the opened pedal whose first byte is
    // `command`. It needs the path set by openWith().
    std::vector<Report> sent(std::uint8_t command) const {
        std::vector<Report> reports;
        for (const Report& report : transport->outputReports(path)) {
            // The emptiness test comes first, since an empty report has no byte 0.
            if (!report.empty() && report[0] == command) {
                reports.push_back(report);
            }
        }
        return reports;
    }

    // What the read-back shows of `blocks` 32-byte blocks from `address`.
    wxString flashDump(int address, int blocks) const {
        // The expected text comes from the emulator's flash as it is now, so call this while the
        // flash still holds what the request read. Zero blocks give an empty string.
        wxString text;
        for (int block = 0; block < blocks; ++block) {
            const auto bytes = pedal->flash().read(static_cast<std::size_t>(address + 32 * block), 32);
            // Each block is formatted on its own, starting from 0, rather than as one long dump.
            text += formatHexDump(bytes, 0, 32, false, false);
        }
        return text;
    }

    std::shared_ptr<orvel::sim::FlashDeviceEmulator> pedal;
    wxtyUsbDevice* selected = nullptr;
    std::string path;
};

TEST_F(FrameFlashReadBack, ReadDumpsTheWholeBlocksAskedForFromTheSector) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    pedal->flash().load(3 * kSector, blockPattern(kSector, 0x11));
    set(Spin::sector, 3);
    struct Case {
        int bytesToRead;
        int blocks;
    };
    // The byte count is divided by 32 and the remainder dropped: 31 gives no block, 63 gives one
    // and 96 gives three.
    const Case cases[] = {{0, 0}, {31, 0}, {32, 1}, {63, 1}, {96, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytesToRead);
        // Old text is put in the box first, so the rows that read nothing also prove that the
        // request empties it.
        panel().GetOutput()->SetValue("an earlier dump");
        transport->clearRecord();
        set(Spin::bytesToRead, c.bytesToRead);
        press("Read");
        EXPECT_EQ(sent(kReadFlash).size(), static_cast<std::size_t>(c.blocks));
        EXPECT_EQ(output(), flashDump(3 * kSector, c.blocks));
    }
}

TEST_F(FrameFlashReadBack, ABlockTheDeviceDidNotAnswerAddsNothingToTheDump) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    // The sector spin is left untouched, and the blocks are expected from address 0.
    pedal->flash().load(0, blockPattern(kSector, 0x40));
    set(Spin::bytesToRead, 96);
    orvel::sim::FakeClock clock;  // the missing reply times out at once
    orvel::sim::ScopedDeviceClock clockScope(clock);
    // The faults are used up in order, one per request: the first block is answered, the second
    // isn't, and the third meets no fault.
    transport->injectFault(path, orvel::sim::Fault::passReply());
    transport->injectFault(path, orvel::sim::Fault::noReply());
    press("Read");
    EXPECT_EQ(sent(kReadFlash).size(), 3u) << "the read goes on after a failed block";
    // Blocks at 0 and 64 appear. The one at 32 is simply left out, with no gap or filler in its
    // place.
    EXPECT_EQ(output(), flashDump(0, 1) + flashDump(64, 1));
}

TEST_F(FrameFlashReadBack, ReadToFileReadsWholeSectorsIntoTheOutputBox) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    // Covers sectors 2 and 3, the widest range the cases ask for, so each expected block has
    // distinctive content.
    pedal->flash().load(2 * kSector, blockPattern(2 * kSector, 0x23));
    struct Case {
        const char* what;
        int first;
        int last;
        int blocks;
    };
    // Both ends of the range count: sectors 2 to 3 are two sectors of 128 blocks, so 256 reads.
    // With 2 to 1 the range is empty.
    const Case cases[] = {
        {"one sector", 2, 2, 128},
        {"two sectors", 2, 3, 256},
        {"last before first: nothing read", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel().GetOutput()->SetValue("an earlier dump");
        transport->clearRecord();
        set(Spin::firstSector, c.first);
        set(Spin::lastSector, c.last);
        ScriptedPrompter prompts;  // any question would fail the test
        press("Read To File");
        EXPECT_EQ(sent(kReadFlash).size(), static_cast<std::size_t>(c.blocks));
        EXPECT_EQ(output(), flashDump(c.first * kSector, c.blocks));
        EXPECT_TRUE(prompts.requests().empty()) << "nothing is saved to a file";
    }
}

TEST_F(FrameFlashReadBack, DspReadsFollowTheWordWidthOfTheFormat) {
    auto reverb = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    // Chip 2 holds the words; chip 0 at the same address holds others, so a
    // read of the wrong chip shows.
    reverb->setDspMemory(0x100, 2, dspBlock(0x00));
    // Used by the five- and six-byte formats, which read one word per request: after the word at
    // 0x100 the next request goes to 0x101.
    reverb->setDspMemory(0x101, 2, dspBlock(0xA0));
    // Used by the four-byte format: one reply of 32 bytes holds eight words, so the second request
    // goes to 0x100 + 8.
    reverb->setDspMemory(0x108, 2, dspBlock(0x40));
    reverb->setDspMemory(0x100, 0, dspBlock(0xE0));
    ASSERT_NO_FATAL_FAILURE(openWith(reverb));
    set(Spin::dspAddress, 0x100);
    set(Spin::chip, 2);

    // The dump starts numbering at the DSP address that was read, and the second read's dump
    // starts at its own address, 0x108.
    const wxString numbered = formatHexDump(dspBlock(0x00), 0x100, 32, false, true);
    const wxString numberedNext = formatHexDump(dspBlock(0x40), 0x108, 32, false, true);
    struct Case {
        const char* what;
        int format;  // the "Format" choice
        int bytesToRead;
        bool lineNumbers;
        bool commas;
        int reads;
        wxString text;
    };
    // The number of reads is the bytes asked divided by what one read yields, rounded down: 32
    // bytes in the four-byte format, 5 or 6 in the others. So 64 / 32 = 2, 10 / 5 = 2, 4 / 5 = 0
    // and 11 / 6 = 1. In the last two formats only the first 5 or 6 bytes of the reply are shown.
    const Case cases[] = {
        {"4 bytes, 31 asked: nothing", 0, 31, false, false, 0, ""},
        {"4 bytes, numbered dump of two reads eight words apart", 0, 64, false, false, 2, numbered + numberedNext},
        {"4 bytes, numbered dump with commas", 0, 32, false, true, 1,
         formatHexDump(dspBlock(0x00), 0x100, 32, true, true)},
        {"4 bytes, packed words", 0, 32, true, false, 1,
         "0x00010203\r\n0x04050607\r\n0x08090A0B\r\n0x0C0D0E0F\r\n"
         "0x10111213\r\n0x14151617\r\n0x18191A1B\r\n0x1C1D1E1F\r\n"},
        {"5 bytes, two words at consecutive addresses", 1, 10, false, false, 2,
         "0x00, \t0x01, \t0x02, \t0x03, \t0x04,\r\n0xA0, \t0xA1, \t0xA2, \t0xA3, \t0xA4,\r\n"},
        {"5 bytes, 4 asked: nothing", 1, 4, false, false, 0, ""},
        {"6 bytes, 11 asked: one word", 2, 11, false, false, 1, "0x00, 0x01, 0x02, 0x03, 0x04, 0x05,\r\n"},
        {"6 bytes, two words", 2, 12, true, true, 2,
         "0x00, 0x01, 0x02, 0x03, 0x04, 0x05,\r\n0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel().GetOutput()->SetValue("an earlier dump");
        transport->clearRecord();
        chooseFormat(c.format);
        set(Spin::bytesToRead, c.bytesToRead);
        // Both boxes are set for each case, because their state carries over from the previous
        // one.
        tick("Show Line Numbers", c.lineNumbers);
        tick("Separate with Commas", c.commas);
        press("Read DSP Address");
        EXPECT_EQ(sent(kDspRead).size(), static_cast<std::size_t>(c.reads));
        EXPECT_EQ(output(), c.text);
    }
}

TEST_F(FrameFlashReadBack, ADeviceWithoutDspReadsShowsNoWords) {
    ASSERT_NO_FATAL_FAILURE(openWith(std::make_shared<orvel::sim::TY163Emulator>()));
    set(Spin::bytesToRead, 64);
    // The three formats are tried in turn, as the four-byte format reads whole blocks while the
    // other two read word by word. Each must leave an empty box, with no zeros standing in for
    // missing data.
    for (int format : {0, 1, 2}) {
        SCOPED_TRACE(format);
        panel().GetOutput()->SetValue("an earlier dump");
        chooseFormat(format);
        press("Read DSP Address");
        EXPECT_EQ(output(), "");
    }
}

TEST_F(FrameFlashReadBack, WithoutASelectedDeviceTheUserIsToldToSelectOne) {
    ASSERT_NO_FATAL_FAILURE(open(std::vector<std::string>{}));
    ASSERT_EQ(manager->GetSelectedDevice(), nullptr);
    for (const char* button : {"Read", "Erase", "Erase All", "Read To File", "Read DSP Address"}) {
        SCOPED_TRACE(button);
        ScriptedPrompter prompts;
        // One answer is scripted for one expected message.
        prompts.answerMessage(wxOK);
        press(button);
        // Must stop the test here, since the next lines index the first request.
        ASSERT_EQ(prompts.requests().size(), 1u);
        EXPECT_EQ(prompts.requests()[0].message, "Please Select a device in the Connection Manager");
        EXPECT_EQ(prompts.requests()[0].caption, "No Device Selected");
        // Only these two bits are compared, so the message may carry further style bits, such as
        // an icon.
        EXPECT_EQ(prompts.requests()[0].style & (wxOK | wxCENTRE), wxOK | wxCENTRE);
    }
    ScriptedPrompter prompts;
    press("Test");
    EXPECT_TRUE(prompts.requests().empty()) << "the test pattern stops silently";
}

TEST_F(FrameFlashReadBack, EraseClearsTheChosenSectorOnly) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    // Three sectors are loaded from sector 6, so the erased one lies in the middle and an erase
    // that strays either way shows.
    const std::vector<std::uint8_t> before = blockPattern(3 * kSector, 0x05);
    pedal->flash().load(6 * kSector, before);
    set(Spin::sector, 7);
    press("Erase");
    std::vector<std::uint8_t> expected = before;
    // Erased flash reads 0xFF. The filled range is the second of the three sectors, which is
    // sector 7.
    std::fill(expected.begin() + kSector, expected.begin() + 2 * kSector, 0xFF);
    EXPECT_EQ(pedal->flash().read(6 * kSector, 3 * kSector), expected) << "sector 7 erased, 6 and 8 kept";
    EXPECT_EQ(sent(kEraseSector).size(), 1u);
}

TEST_F(FrameFlashReadBack, EraseAllAndTestAskFirstAndSendNothingOnNo) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    const wxString name = selected->m_name.load();
    // An empty name would make the later Contains(name) check true for whatever message came.
    ASSERT_FALSE(name.empty());
    for (const char* button : {"Erase All", "Test"}) {
        SCOPED_TRACE(button);
        // Eight sectors, so the content covers sector 5, which "Test" would change, as well as the
        // start of the range "Erase All" would clear.
        pedal->flash().load(0, blockPattern(kSector * 8, 0x31));
        ScriptedPrompter prompts;
        prompts.answerMessage(wxNO);
        press(button);
        ASSERT_EQ(prompts.requests().size(), 1u);
        const ScriptedPrompter::Request& question = prompts.requests()[0];
        EXPECT_EQ(question.caption, button);
        EXPECT_TRUE(question.style & wxYES_NO);
        EXPECT_TRUE(question.message.Contains(name)) << question.message;
        // The question must name what is about to be lost, and that differs between the two
        // buttons.
        EXPECT_TRUE(question.message.Contains(wxString(button) == "Test" ? "sector 5" : "sectors 0-127"))
            << question.message;
        // No report at all may have gone out, not merely no erase: the question comes before the
        // first exchange with the pedal.
        EXPECT_TRUE(transport->outputReports(path).empty());
        EXPECT_EQ(pedal->flash().read(0, kSector * 8), blockPattern(kSector * 8, 0x31));
    }
}

TEST_F(FrameFlashReadBack, EraseAllErasesSectorsZeroTo127) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    // Zeros mark the first, a middle and the last sector of the range, plus sector 128 just past
    // it. Without them an untouched sector could already read 0xFF and look erased.
    for (int sector : {0, 64, 127, 128}) {
        pedal->flash().load(static_cast<std::size_t>(sector) * kSector, std::vector<std::uint8_t>(16, 0x00));
    }
    // The counter is compared as a difference, so erases made before the button press don't
    // matter.
    const int erasesBefore = pedal->flash().eraseCount();
    ScriptedPrompter prompts;
    prompts.answerMessage(wxYES);
    press("Erase All");
    EXPECT_EQ(pedal->flash().eraseCount() - erasesBefore, 128);
    for (int sector : {0, 64, 127}) {
        EXPECT_EQ(pedal->flash().read(static_cast<std::size_t>(sector) * kSector, 16),
                  std::vector<std::uint8_t>(16, 0xFF))
            << sector;
    }
    EXPECT_EQ(pedal->flash().read(128 * kSector, 16), std::vector<std::uint8_t>(16, 0x00)) << "beyond the range";
}

TEST_F(FrameFlashReadBack, TestWritesTheDecimalPatternAt0x5000) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    // Sector 5 holds a MIDI map before; the pattern needs the sector erased
    // first or the old zero bits would show through.
    pedal->flash().load(0x5000, std::vector<std::uint8_t>(kSector, 0x00));
    ScriptedPrompter prompts;
    prompts.answerMessage(wxYES);
    press("Test");
    // Each byte's hex digits spell its index in decimal: index 9 is 0x09, index 10 is 0x10 and
    // index 31 is 0x31.
    const std::vector<std::uint8_t> pattern{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x10,
                                            0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x20, 0x21,
                                            0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x30, 0x31};
    EXPECT_EQ(pedal->flash().read(0x5000, 32), pattern);
    // The rest of the sector, 4064 bytes, must read as erased: the whole sector was cleared and
    // only 32 bytes were written.
    EXPECT_EQ(pedal->flash().read(0x5020, kSector - 32), std::vector<std::uint8_t>(kSector - 32, 0xFF));
    // Confirms the order as well as the result: no write may reach bytes that weren't erased
    // beforehand.
    EXPECT_EQ(pedal->flash().writesOverUnerased(), 0);
}

// ---- Off the GUI thread ----

// Every request's exchanges run on a worker: the pedal gets them all, none
// written from the GUI thread.
TEST_F(FrameFlashReadBack, NoRequestWritesToThePedalFromTheGuiThread) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    set(Spin::bytesToRead, 64);
    set(Spin::firstSector, 2);
    set(Spin::lastSector, 2);
    struct Request {
        const char* button;
        bool asks;
        std::uint8_t command;  // one of the reports it sends
    };
    const Request requests[] = {
        {"Read", false, kReadFlash},         {"Erase", false, kEraseSector},        {"Erase All", true, kEraseSector},
        {"Read To File", false, kReadFlash}, {"Read DSP Address", false, kDspRead}, {"Test", true, kEraseSector},
    };
    for (const Request& r : requests) {
        SCOPED_TRACE(r.button);
        transport->clearRecord();
        ScriptedPrompter prompts;
        // An answer is scripted only for the two buttons that ask; the others must run without a
        // question.
        if (r.asks) {
            prompts.answerMessage(wxYES);
        }
        const std::uint64_t before = transport->guiThreadReportCount();
        press(r.button);
        // Proves the request reached the pedal. Otherwise the thread check below would also pass
        // for a button that did nothing.
        EXPECT_FALSE(sent(r.command).empty());
        EXPECT_EQ(transport->guiThreadReportCount(), before);
    }
}

// Unplugged in the middle of a long read, the pedal answers no more: the
// read ends at once, the output box holding what came before.
TEST_F(FrameFlashReadBack, AnUnplugDuringAReadEndsItWithTheBlocksReadBefore) {
    ASSERT_NO_FATAL_FAILURE(openReverb());
    pedal->flash().load(0, blockPattern(2 * kSector, 0x52));
    set(Spin::firstSector, 0);
    set(Spin::lastSector, 127);
    // The second block's request is the last the pedal takes.
    transport->unplugAfter(path, 2);
    // The range asks for 128 * 128 = 16384 blocks, so a read that waited for a timeout on each
    // remaining block would far exceed the one-second limit below.
    const auto started = std::chrono::steady_clock::now();
    press("Read To File");
    const auto took = std::chrono::steady_clock::now() - started;
    // Two requests are taken but only the first is answered, so one block is shown.
    EXPECT_EQ(output(), flashDump(0, 1));
    EXPECT_LT(took, std::chrono::seconds(1));
}

// ---- The editor's poll and "Read" ----

// A pedal that, at the first flash read it gets, lets the test act while the
// read is in progress.
class PausingReverb : public Family26xEmulator {
public:
    PausingReverb() : Family26xEmulator(Model::Oskaran) {}
    // Set by the test before the read starts; an empty function means no pause.
    std::function<void()> onFirstFlashRead;

    std::vector<Report> handleOutputReport(const Report& report) override {
        if (!report.empty() && report[0] == kReadFlash && onFirstFlashRead) {
            // The hook is moved out and cleared before it runs, so it fires once and a later flash
            // read, the poll's included, passes straight through. Assigning nullptr is needed
            // because a moved-from std::function isn't guaranteed to be empty.
            auto hook = std::move(onFirstFlashRead);
            onFirstFlashRead = nullptr;
            hook();
        }
        // The report is handled only after the hook returns, so the reply to the first block is
        // held back for as long as the hook waits.
        return Family26xEmulator::handleOutputReport(report);
    }
};

// An editor whose poll, once armed, tries its device mutex, says whether it
// found it held, and then reads one flash block at a mark address the test
// finds in the record.
class ProbingEditor : public wxtyEditorBase {
public:
    // Far from the frame's own reads, which cover 0 to 0x1FF, so this address in the record can
    // only be the poll's.
    static constexpr int kMarkAddress = 0xF0000;
    // `nothing` means the poll hasn't tried yet; waitForProbe() waits for it to change and returns
    // it if the deadline passes.
    enum class Found { nothing, held, free };

    // Polling has to end before this class's members are destroyed, because the poll calls the
    // override below, which uses them.
    ~ProbingEditor() override { StopPolling(); }

    void arm() { m_armed = true; }
    // Waits for the poll's answer; nothing after a generous deadline.
    Found waitForProbe() {
        std::unique_lock lock(m_mutex);
        // The result stays set after the probe, so a second call returns at once with the same
        // answer. The test uses this: the hook waits first, then the test body reads the result.
        m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_found != Found::nothing; });
        return m_found;
    }
    bool waitForMarkRead() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_markRead; });
    }

    void ReadDevicePreset() override {
        // The exchange clears the flag as it reads it, so one arm() gives one probe, and the other
        // poll turns return without touching the device.
        if (!m_armed.exchange(false)) {
            return;
        }
        // A successful TryLock already owns the mutex, while a failed one means somebody else
        // holds it.
        const bool held = m_deviceMutex.TryLock() != wxMUTEX_NO_ERROR;
        {
            // m_mutex guards the two results only and is released before the device mutex is
            // waited for, so a waiting test can read the answer meanwhile.
            std::lock_guard lock(m_mutex);
            m_found = held ? Found::held : Found::free;
        }
        // Must come before the blocking Lock below. The read that holds the device mutex is itself
        // paused in the hook until this answer arrives, so telling it later would leave both sides
        // waiting until the deadline.
        m_changed.notify_all();
        if (held) {
            // Waits until the holder lets go. After this both paths own the device mutex, so the
            // single Unlock below fits either case.
            m_deviceMutex.Lock();
        }
        m_device->readFlashChecked(kMarkAddress);
        m_deviceMutex.Unlock();
        {
            std::lock_guard lock(m_mutex);
            m_markRead = true;
        }
        m_changed.notify_all();
    }

private:
    // Atomic because the hook arms the editor while the poll may be testing the flag on another
    // thread.
    std::atomic<bool> m_armed{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Found m_found = Found::nothing;
    bool m_markRead = false;
};

TEST_F(FrameFlashReadBack, ReadKeepsTheEditorsPollAwayUntilItsLastBlock) {
    auto reverb = std::make_shared<PausingReverb>();
    ASSERT_NO_FATAL_FAILURE(openWith(reverb));
    // The cast is valid because addPage is asked to create exactly this type.
    auto* editor = static_cast<ProbingEditor*>(addPage<ProbingEditor>(selected, 0, "probe"));
    editor->SetPollTiming(1, 1);
    editor->StartPolling();
    // The poll's try comes while the frame is between the write and the
    // reply of its first block.
    reverb->onFirstFlashRead = [editor] {
        // Arm first, then wait: the pedal's first reply is held until the poll has tried the
        // mutex, so the probe is certain to fall inside the read.
        editor->arm();
        editor->waitForProbe();
    };
    set(Spin::bytesToRead, 32 * 16);
    press("Read");
    EXPECT_EQ(editor->waitForProbe(), ProbingEditor::Found::held);
    // The poll's read must be finished before the record is examined, or the seventeenth report
    // might still be missing.
    ASSERT_TRUE(editor->waitForMarkRead());
    // With polling stopped, the editor adds no more reports while the record is read.
    editor->StopPolling();

    // In the record: the frame's sixteen blocks, then the poll's read.
    std::vector<int> addresses;
    for (const Report& report : sent(kReadFlash)) {
        // The flash address travels in bytes 1 to 3, highest first: 0x0F, 0x00, 0x00 gives
        // 0xF0000.
        addresses.push_back(report[1] << 16 | report[2] << 8 | report[3]);
    }
    // Checked before the loop indexes the list: sixteen blocks from the frame and one from the
    // poll.
    ASSERT_EQ(addresses.size(), 17u);
    for (std::size_t i = 0; i < 16; ++i) {
        // The frame's addresses run 0, 32 and so on up to 480 without a break. Had the mutex been
        // released between blocks, the poll's read could have slipped in among them.
        EXPECT_EQ(addresses[i], static_cast<int>(32 * i)) << i;
    }
    EXPECT_EQ(addresses.back(), ProbingEditor::kMarkAddress);
}

}  // namespace
