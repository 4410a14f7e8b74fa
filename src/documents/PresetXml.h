#pragma once
// The element helpers through which every preset and scene document is read and written.
// Names and texts are copied into the document's memory pool, so callers may free their own
// strings at once; element texts are UTF-8.

#include <wx/string.h>
#include <rapidxml.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

// Appends <name>text</name> as the parent's last child and returns the new element.
rapidxml::xml_node<>* appendXmlText(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* parent, std::string_view name,
                                    const wxString& text);
// The same with the value written as "%u".
rapidxml::xml_node<>* appendXmlUint(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* parent, std::string_view name,
                                    std::uint32_t value);
// The same with the value written as "%d".
rapidxml::xml_node<>* appendXmlInt(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* parent, std::string_view name,
                                   std::int32_t value);

// The element's text as a whole base-10 number: leading white space and a sign are allowed,
// nothing may follow the digits. A missing element, a text that is no such number and a number
// too large for a long give the default. A number beyond 32 bits keeps its low 32 bits, so a
// 32-bit field written unsigned reads back into the same bits.
std::int32_t readXmlInt(const rapidxml::xml_node<>* element, std::int32_t defaultValue);
// The element's number when it lies in [min, max], read as readXmlInt reads it but never cut to
// 32 bits: a missing element or a text that is no number gives the default; a number outside
// the range, however large, gives nothing.
std::optional<std::int32_t> readXmlIntInRange(const rapidxml::xml_node<>* element, std::int32_t min, std::int32_t max,
                                              std::int32_t defaultValue);

// The first direct child element with exactly this name (case-sensitive), or null.
const rapidxml::xml_node<>* firstXmlChild(const rapidxml::xml_node<>* parent, std::string_view name);
rapidxml::xml_node<>* firstXmlChild(rapidxml::xml_node<>* parent, std::string_view name);
