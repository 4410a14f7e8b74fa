#pragma once
// Typed values out of XML element texts, and the hex dump of DSP words.
// The XML documents are rapidxml documents with UTF-8 text.

#include <wx/string.h>

#include <rapidxml.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <typeinfo>

// Converts the node's text (empty when there is no node or no value) into the
// destination whose type `type` names:
//   typeid(std::uint8_t)  base-10 integer, its low 8 bits
//   typeid(bool)          true only for exactly "true"
//   typeid(float)         real number
//   typeid(int)           base-10 integer, its low 32 bits
//   typeid(double)        real number
//   typeid(char)          character array of `length` bytes: the text cut to
//                         `length` characters or padded with blanks, as UTF-8,
//                         no terminator; a character that would be cut in the
//                         middle is left out and replaced by blanks
// Numbers written with "." as decimal point are read in every locale; numbers
// in the locale's own form (with its thousands separators) are read too. A
// text that goes on after its number gives the number it begins with ("12abc"
// is 12, "4.5" as an integer is 4). A text that begins with no number, a
// number too large for its reading, and "nan" or "inf" all read as 0.
// A destination of any other type is left unchanged.
void readXmlValue(const rapidxml::xml_node<char>* node, void* destination, const std::type_info& type, int length = 0);

// Typed forms of the above: the type and the array size come from the destination.
template <typename T>
requires std::same_as<T, std::uint8_t> || std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, int> ||
    std::same_as<T, double>
void readXmlValue(const rapidxml::xml_node<char>* node, T& destination) { readXmlValue(node, &destination, typeid(T)); }
template <std::size_t N>
void readXmlValue(const rapidxml::xml_node<char>* node, char (&destination)[N]) {
    static_assert(N <= 0x7FFFFFFF);
    readXmlValue(node, destination, typeid(char), static_cast<int>(N));
}

// One line per whole 4-byte word of the first `length` bytes (never more than
// `bytes` holds): the four bytes in hex and the word as a DSP fixed-point value,
// numbered from firstNumber when `numbered`, comma-separated when `commas`.
// Lines end in "\r\n".
wxString formatHexDump(std::span<const std::uint8_t> bytes, int firstNumber, int length, bool commas, bool numbered);
