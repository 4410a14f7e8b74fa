/*
 * Turns one flag into a full set of fixed colours, choosing each dark or light value on its own,
 * and keeps the flag beside them.
 */
#include "hub/HubEditorPalette.h"

HubEditorPalette::HubEditorPalette(bool darkAppearance)
    : panel(darkAppearance ? wxColour(52, 52, 52) : wxColour(236, 236, 236)),
      scene(darkAppearance ? wxColour(23, 23, 23) : wxColour(226, 226, 226)),
      selected(darkAppearance ? wxColour(100, 100, 100) : wxColour(213, 242, 255)),
      engaged(darkAppearance ? wxColour(0, 160, 20) : wxColour(0, 244, 44)),
      bypassed(darkAppearance ? wxColour(80, 80, 80) : wxColour(238, 238, 238)),
      dark(darkAppearance) {}
