#pragma once
// One pedal card on the hub's card: the pedal plugged into one hub port, as
// the hub reports it, with the small card that stands for it in the device
// list. The hub owns its five records and refreshes them from its port table,
// on whichever thread identifies it (the device list's worker, when it
// identifies the hub again); the records are changed and read under the
// hub's m_cardMutex.

#include <wx/gdicmn.h>
#include <wx/region.h>
#include <wx/string.h>

#include <array>
#include <cstddef>

class wxDC;

class wxtySubDevice {
public:
    // The card's buttons, in the order of m_buttonRegions and m_buttonRects.
    enum Button : std::size_t { kUpdateButton = 0, kOptionsButton, kEditorButton, kChannelBox, kButtonCount };

    // Older-line pedals (product ids 220-229) are updated through the hub:
    // their firmware image and where it starts in pedal memory.
    static constexpr int kOlderLineProgramSize = 0x7800;
    static constexpr int kOlderLineProgramStart = 0x0400;

    wxtySubDevice(int productId, int portIndex, int midiChannel, int firmwareByte, bool engaged, double scale,
                  int width, int height, int x, int y);
    // An empty port's card (product id 0, MIDI channel -1) at that place.
    wxtySubDevice(double scale, int width, int height, int x, int y);
    virtual ~wxtySubDevice() = default;
    wxtySubDevice(const wxtySubDevice&) = delete;
    wxtySubDevice& operator=(const wxtySubDevice&) = delete;

    // What the record says about the pedal on its port, as a copy: a reader
    // on another thread than the one that identifies the hub takes it under
    // the hub's m_cardMutex and keeps it after the lock (the hub's
    // ports()), while the record itself may be rewritten meanwhile.
    struct State {
        int portIndex = 0;
        int productId = 0;  // 0 for an empty port
        int midiChannel = -1;
        int firmwareByte = 0;
        bool engaged = false;
        bool present = false;
        wxString name;
        wxString firmwareText;
        bool operator==(const State&) const = default;
    };
    // The caller holds the hub's m_cardMutex.
    State state() const {
        return {m_portIndex, m_productId, m_midiChannel, m_firmwareByte, m_engaged, m_present, m_name, m_firmwareText};
    }

    // Sets every field as the full constructor does, in place, so that a
    // pointer to the record stays valid when the hub reports a new pedal.
    void reset(int productId, int portIndex, int midiChannel, int firmwareByte, bool engaged, double scale, int width,
               int height, int x, int y);

    virtual void drawCard(wxDC& dc);
    // Rebuilds the card's hit regions and button rectangles from its width,
    // y and scale. Button x positions come from the width alone (the card's
    // own x is not added). The options button sits left of the update
    // button, clear of the channel box, so that one press raises one of them.
    void buildRegions();

    // "fw 1.05" for firmware byte 5, "fw 1.17" for 17.
    static wxString firmwareTextFor(int firmwareByte);
    static bool isOlderLine(int productId) { return productId >= 220 && productId <= 229; }
    // The 22X-line pedals that offer a hardware options dialog: 220, 221 and
    // 223-228 (not 222).
    static bool offersHardwareOptions(int productId) {
        return productId == 220 || productId == 221 || (productId >= 223 && productId <= 228);
    }

    int m_productId = 0;     // 200 + the port code; 0 for an empty port
    int m_portIndex = 0;     // 0-4
    int m_midiChannel = -1;  // 0-15; -1 = none (empty port)
    wxString m_name;         // short model name; empty for an empty port
    int m_firmwareByte = 0;  // the pedal's minor firmware version (the major is 1)
    wxString m_firmwareText;
    bool m_engaged = false;
    bool m_selected = false;
    bool m_present = false;  // a pedal sits on the port
    bool m_updateAvailable = false;
    bool m_hasUpdateButton = false;  // older-line pedals only
    // The hub sets it for an occupied port whose pedal offersHardwareOptions.
    bool m_hasOptionsButton = false;
    bool m_hasChannelBox = true;
    bool m_hasEditorButton = false;  // nothing sets it
    int m_programSize = 0;
    int m_programStart = 0;
    int m_cardWidth = 0;
    int m_cardHeight = 0;
    wxRegion m_cardRegion;
    std::array<wxRegion, kButtonCount> m_buttonRegions;
    std::array<wxRect, kButtonCount> m_buttonRects;
    int m_cardX = 0;
    int m_cardY = 0;
    double m_scale = 1.0;
};
