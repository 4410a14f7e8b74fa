#pragma once
// A hardware options dialog under test over an emulated pedal: opens the
// dialog, keeps it until the test ends (the pedal outlives it), and reads what
// the pedal was sent since the dialog was made. Each dialog's test derives its
// own bed, which says how the dialog is made and how the pedal's settings
// block is set.

#include "device/wxtyUsbDevice.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsDialogDriver.h"
#include "sim/EmulatedDevice.h"

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace orvel::test::options {

template <typename Dialog, typename Emulator>
class OptionsDialogBed {
public:
    using Pedal = orvel::sim::EmulatedDevice<wxtyUsbDevice, Emulator>;

    explicit OptionsDialogBed(std::shared_ptr<Emulator> emulator) : m_pedal(std::move(emulator)) {}

    Emulator& emulator() { return m_pedal.emulator(); }
    Pedal& pedal() { return m_pedal; }

    Dialog& dialog() { return *m_dialog; }
    void destroy() { m_dialog.reset(); }

    // What the device wrote since the dialog was made.
    std::vector<Report> sent() const { return sentSince(m_pedal.sent(), m_before); }
    // The 0x6F requests, their first four bytes: code, option, value big-endian.
    std::vector<Report> optionRequests() const { return orvel::test::options::optionRequests(sent(), 4); }
    // The 0x6F requests as (option, value).
    std::vector<std::pair<int, int>> options() const { return optionValues(sent()); }
    // The settings block reads.
    int settingsReads() const { return countStartingWith(sent(), {0x75, 1}); }

protected:
    // Makes and shows the dialog the way the main window does.
    Dialog& openDialog(wxWindow* parent, int id, const wxString& name, const wxSize& size) {
        m_before = m_pedal.sent().size();
        m_dialog.reset(
            new Dialog(parent, &m_pedal.device(), id, name, wxDefaultPosition, size, orvel::kHardwareOptionsStyle));
        m_dialog->Show();
        return *m_dialog;
    }

private:
    Pedal m_pedal;  // outlives the dialog
    std::size_t m_before = 0;
    std::unique_ptr<Dialog, DialogDeleter<Dialog>> m_dialog;
};

}  // namespace orvel::test::options
