#pragma once
// The MIDI channel list the hardware options dialogs show, as their expected
// window trees have it.

#include <wx/string.h>

#include <vector>

namespace orvel::test::options {

// The MIDI channel list's entries, "1" to "16".
inline std::vector<wxString> midiChannels() {
    std::vector<wxString> items;
    for (int channel = 1; channel <= 16; ++channel) {
        items.push_back(wxString::Format("%d", channel));
    }
    return items;
}

}  // namespace orvel::test::options
