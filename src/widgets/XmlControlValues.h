#pragma once
// Control values as XML elements, and the search for named child controls.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <rapidxml.hpp>

class wxClassInfo;
class wxWindow;

// Appends to `parent` an element `name` whose text is the control's value,
// chosen by the control's class; `offset` is added to some numeric values.
// A dual slider is written as "first, second", a range knob as "value, start,
// end" (reals in the C locale, no offset). Nothing is appended for a control
// of any other class. Name and text are stored as UTF-8 in the document's
// memory pool.
void appendXmlControlValue(rapidxml::xml_document<char>& document, rapidxml::xml_node<char>* parent,
                           const wxString& name, wxWindow* control, int offset);

// Adds to `names` the name of every descendant of `window` (depth first, in
// child order) that is of class `classInfo` and whose name matches the wildcard
// pattern (* and ?).
void collectChildNames(wxWindow* window, wxArrayString& names, wxClassInfo* classInfo, const wxString& pattern);
