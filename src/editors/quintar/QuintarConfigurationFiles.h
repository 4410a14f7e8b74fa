#pragma once
// Configuration files of the lo-fi pedal's editor: the state of the controls
// of its scrolled area as a small XML document, each control under its
// window name. Loading sets the controls without events; the editor then
// re-sends everything it shows.

#include <wx/string.h>

#include <rapidxml.hpp>

#include <string>

class wxWindow;

namespace orvel::quintar {

inline constexpr const char* kConfigurationRoot = "quintar_configuration";
inline constexpr const char* kConfigurationExtension = ".qntcfg";
inline constexpr const char* kConfigurationWildcard = "Quintar Configurations (*.qntcfg)|*.qntcfg";
inline constexpr const char* kExportTitle = "Export Configuration to File...";
inline constexpr const char* kImportTitle = "Import Configuration from File...";
inline constexpr const char* kInvalidConfiguration = "Please Select a valid Quintar Configuration file!";
inline constexpr const char* kFileErrorCaption = "File Error";

// The file's text for the controls under `area`: first every descendant
// whose name begins with "m_", depth first in creation order, of the kinds
// every file holds (knob, spin, custom choice, toggle, panel with a switch);
// then, in the same order, the single sliders and the range knobs (value,
// start, end); last the element "knob_assignments" with the seven
// assignments' selected indexes.
std::string configurationText(wxWindow& area);

// Sets, for each child element of `root` in file order, the first window of
// the element's name under `top` (`top` itself first): a custom choice, a
// toggle, a spin, a knob, an EQ band, a single slider, a range knob (its
// value, and its range when the text holds both ends) or a panel's switch;
// "knob_assignments" sets the assignment choices. Other elements and windows
// are passed over. No events. True when the file held "knob_assignments",
// whose choices the import then re-sends.
bool applyConfiguration(wxWindow& top, const rapidxml::xml_node<>& root);

}  // namespace orvel::quintar
