#pragma once
// The drawing of the device cards and the hub's pedal cards in the
// "Connections" pane. The pane installs them before its first paint.

class wxDC;
class wxtyUsbDevice;
class wxtySubDevice;

namespace orvel {

void paintDeviceCard(wxDC& dc, wxtyUsbDevice& device);
void paintPedalCard(wxDC& dc, wxtySubDevice& pedal);
// Makes every device's and pedal's drawCard use the two painters above.
void installDefaultCardPainters();

}  // namespace orvel
