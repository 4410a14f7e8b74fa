#pragma once
// The one text line that every list of a device's memory locations shows for
// a location: the preset pane's rows, the save-as dialog's choices and the
// frame's own location choices. The same record gives the same text
// everywhere. The edited mark ("*") is the pane's business, never added here.

#include "device/HubSceneRecords.h"
#include "device/StoredRecords.h"

#include <wx/string.h>

#include <vector>

namespace orvel {

// The label of a preset location at list row `row` (0 is shown as 001). Where
// the label shows the stored name, the trailing white space is first removed
// from `location.name` itself, so the record keeps the trimmed name.
//   kind 0: "NNN G: --empty--", "NNN G: <name>" or "NNN G: User Preset N"
//   kind 1: "Effect Selector G - <name>", "... - (edited)", "... - (default)"
//   kind 2: "Factory Engine - G"; any other kind: empty text.
wxString FormatPresetLocationLabel(int row, TYPresetLocation& location);

// The label of a hub scene at list row `row`: "NNN: --empty--" when the scene's
// empty flag is set, else "NNN: " and the name without its trailing blanks and
// NUL characters (other white space stays). The record is not changed.
wxString FormatSceneLabel(int row, const HUB_SCENE_DATA& scene);
// A scene name without its trailing blanks and NUL characters (other white
// space stays), as the scene labels show it.
wxString trimmedSceneName(const wxString& name);

// The labels of row `row` of a pane's copy of the locations or scenes; empty
// text for a row outside the list.
wxString GetPresetLabel(std::vector<TYPresetLocation>& locations, int row);
wxString GetSceneLabel(const std::vector<HUB_SCENE_DATA>& scenes, int row);

}  // namespace orvel

using orvel::FormatPresetLocationLabel;
