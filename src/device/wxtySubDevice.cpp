#include "device/wxtySubDevice.h"

wxtySubDevice::wxtySubDevice(int productId, int portIndex, int midiChannel, int firmwareByte, bool engaged,
                             double scale, int width, int height, int x, int y) {
    reset(productId, portIndex, midiChannel, firmwareByte, engaged, scale, width, height, x, y);
}

wxtySubDevice::wxtySubDevice(double scale, int width, int height, int x, int y)
    : wxtySubDevice(0, 0, -1, 0, false, scale, width, height, x, y) {}

void wxtySubDevice::reset(int productId, int portIndex, int midiChannel, int firmwareByte, bool engaged, double scale,
                          int width, int height, int x, int y) {
    m_productId = productId;
    m_portIndex = portIndex;
    m_midiChannel = midiChannel;
    m_name.clear();
    m_firmwareByte = firmwareByte;
    m_firmwareText = firmwareTextFor(firmwareByte);
    m_engaged = engaged;
    m_selected = false;
    m_present = false;
    m_updateAvailable = false;
    m_hasUpdateButton = isOlderLine(productId);
    m_hasOptionsButton = false;
    m_hasChannelBox = true;
    m_hasEditorButton = false;
    m_programSize = m_hasUpdateButton ? kOlderLineProgramSize : 0;
    m_programStart = m_hasUpdateButton ? kOlderLineProgramStart : 0;
    m_cardWidth = width;
    m_cardHeight = height;
    m_cardX = x;
    m_cardY = y;
    m_scale = scale;
    buildRegions();
}

wxString wxtySubDevice::firmwareTextFor(int firmwareByte) {
    return firmwareByte > 9 ? wxString::Format("fw 1.%d", firmwareByte) : wxString::Format("fw 1.0%d", firmwareByte);
}

void wxtySubDevice::buildRegions() {
    const double s = m_scale;
    const auto scaled = [s](double length) { return static_cast<int>(length * s); };
    const int top = m_cardY + scaled(3);
    const wxRect update(m_cardWidth - scaled(52), top, scaled(20), scaled(20));
    const wxRect options(m_cardWidth - scaled(74), top, scaled(20), scaled(20));
    const wxRect channel(m_cardWidth - scaled(30), top, scaled(40), scaled(20));
    // The editor button shares the update button's place.
    m_buttonRects = {update, options, update, channel};
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        m_buttonRegions[i] = wxRegion(m_buttonRects[i]);
    }
    m_cardRegion = wxRegion(m_cardX, m_cardY, m_cardWidth, m_cardHeight);
}
