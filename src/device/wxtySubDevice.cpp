#include "device/wxtySubDevice.h"

void wxtySubDevice::drawCard(wxDC& /*dc*/) {}

void wxtySubDevice::buildRegions() {}
