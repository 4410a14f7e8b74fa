/*
 * Builds and reads the child elements of a rapidxml tree. The append functions turn their value
 * into text and hand it to appendElement, which copies name and text into the document's pool and
 * links the node last, so an element lives no longer than that pool. The number readers share
 * parseNumberText and differ in how they treat numbers that don't fit. They accept null, so a
 * failed firstXmlChild lookup can be passed straight in and yields the default.
 */
#include "documents/PresetXml.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

// A copy in the document's pool, NUL-terminated like the names and values of a parsed document.
char* poolString(rapidxml::xml_document<>& doc, std::string_view text) {
    // A null source makes rapidxml reserve the bytes without filling them. The extra byte holds
    // the terminator and keeps the size above 0, which rapidxml would take as a request to measure
    // the source.
    char* copy = doc.allocate_string(nullptr, text.size() + 1);
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

rapidxml::xml_node<>* appendElement(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* parent, std::string_view name,
                                    std::string_view value) {
    // Tested before anything is taken from the pool, so a null parent leaves the document
    // unchanged.
    if (parent == nullptr) return nullptr;
    char* ownName = poolString(doc, name);
    char* ownValue = value.empty() ? nullptr : poolString(doc, value);
    rapidxml::xml_node<>* element =
        doc.allocate_node(rapidxml::node_element, ownName, ownValue, name.size(), value.size());
    parent->append_node(element);
    return element;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

rapidxml::xml_node<>* appendXmlText(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* parent, std::string_view name,
                                    const wxString& text) {
    // The buffer must outlive the call, since the view points into it until appendElement has
    // copied the text.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return appendElement(doc, parent, name, std::string_view(utf8.data(), utf8.length()));
}

rapidxml::xml_node<>* appendXmlUint(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* parent, std::string_view name,
                                    std::uint32_t value) {
    // Enough for the longest 32-bit texts: 10 digits for 4294967295, 11 characters for
    // -2147483648, plus the terminator.
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    return appendElement(doc, parent, name, std::string_view(text, static_cast<std::size_t>(n)));
}

rapidxml::xml_node<>* appendXmlInt(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* parent, std::string_view name,
                                   std::int32_t value) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return appendElement(doc, parent, name, std::string_view(text, static_cast<std::size_t>(n)));
}

namespace {

enum class NumberText { none, number, tooLarge };

// The element's text as a whole base-10 number: leading white space and a sign, nothing after
// the digits. `value` is set only for a number that fits a long.
NumberText parseNumberText(const rapidxml::xml_node<>* element, long& value) {
    if (element == nullptr) return NumberText::none;
    const char* p = element->value();
    const char* end = p + element->value_size();
    while (p != end && isSpace(*p)) ++p;
    // from_chars accepts a minus but no plus, so the plus is skipped by hand: "+5" gives 5, "+-5"
    // no number.
    if (p != end && *p == '+') {
        ++p;
        // from_chars would take a second sign; a plus must be followed by a digit.
        if (p == end || *p == '-') return NumberText::none;
    }
    const auto [stop, error] = std::from_chars(p, end, value, 10);
    // Checked before the range error, so an overlong digit run followed by a letter counts as no
    // number, not as too large.
    if (stop != end) return NumberText::none;
    if (error == std::errc::result_out_of_range) return NumberText::tooLarge;
    // Empty text gets this far, because from_chars then stops at the end; only its error code
    // tells it from a number.
    return error == std::errc() ? NumberText::number : NumberText::none;
}

}  // namespace

std::int32_t readXmlInt(const rapidxml::xml_node<>* element, std::int32_t defaultValue) {
    long value = 0;
    if (parseNumberText(element, value) != NumberText::number) return defaultValue;
    // The unsigned casts keep the low 32 bits: with a 64-bit long, 4294967295 becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long>(value)));
}

std::optional<std::int32_t> readXmlIntInRange(const rapidxml::xml_node<>* element, std::int32_t min, std::int32_t max,
                                              std::int32_t defaultValue) {
    long value = 0;
    switch (parseNumberText(element, value)) {
        case NumberText::none:
            // The default is returned without a range check, so a caller can pass one outside
            // [min, max] to recognise a missing value.
            return defaultValue;
        case NumberText::tooLarge:
            return std::nullopt;
        case NumberText::number:
            break;
    }
    // Compared while still a long: narrowed first, 4294967297 would turn into 1 and pass a range
    // of 0 to 10.
    if (value < min || value > max) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

const rapidxml::xml_node<>* firstXmlChild(const rapidxml::xml_node<>* parent, std::string_view name) {
    if (parent == nullptr || name.empty()) return nullptr;
    for (const rapidxml::xml_node<>* child = parent->first_node(); child != nullptr; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element && std::string_view(child->name(), child->name_size()) == name)
            return child;
    }
    return nullptr;
}

rapidxml::xml_node<>* firstXmlChild(rapidxml::xml_node<>* parent, std::string_view name) {
    // The cast to const selects the other overload; without it this function would call itself
    // without end.
    return const_cast<rapidxml::xml_node<>*>(firstXmlChild(static_cast<const rapidxml::xml_node<>*>(parent), name));
}
