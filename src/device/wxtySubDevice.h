#pragma once
// One pedal card on the hub's card: the pedal plugged into one hub port. Only
// the card geometry lives here so far; the hub fills in the port's pedal.

class wxDC;

class wxtySubDevice {
public:
    wxtySubDevice(double scale, int width, int height, int x, int y)
        : m_cardWidth(width), m_cardHeight(height), m_cardX(x), m_cardY(y), m_scale(scale) {
        buildRegions();
    }
    virtual ~wxtySubDevice() = default;
    wxtySubDevice(const wxtySubDevice&) = delete;
    wxtySubDevice& operator=(const wxtySubDevice&) = delete;

    virtual void drawCard(wxDC& dc);
    // Rebuilds the card's hit regions from its geometry.
    void buildRegions();

    int m_cardWidth;
    int m_cardHeight;
    int m_cardX;
    int m_cardY;
    double m_scale;
};
