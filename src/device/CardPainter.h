#pragma once
// Who draws the cards. The device objects keep their drawCard operations but
// know nothing of drawing: the GUI layer installs the painters at start-up
// (device/ui/CardPainters.h) and drawCard hands the work to them. Without
// painters a card draws nothing.

class wxDC;
class wxtyUsbDevice;
class wxtySubDevice;

namespace orvel {

struct CardPainters {
    void (*device)(wxDC& dc, wxtyUsbDevice& device) = nullptr;
    void (*pedal)(wxDC& dc, wxtySubDevice& pedal) = nullptr;
};

// GUI thread only, like the drawing itself.
void installCardPainters(const CardPainters& painters);
const CardPainters& cardPainters();

}  // namespace orvel
