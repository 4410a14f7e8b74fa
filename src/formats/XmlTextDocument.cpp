#include "formats/XmlTextDocument.h"

#include "base/RegularFile.h"

#include <wx/convauto.h>
#include <wx/string.h>

#include <rapidxml_print.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace orvel {

namespace {

// The parser's own character classes, so the scan splits the text exactly where it does.
using Lookup = rapidxml::internal::lookup_tables<0>;

class NestingScanner {
public:
    NestingScanner(std::string_view text, int limit)
        : m_p(text.data()), m_end(text.data() + text.size()), m_limit(limit) {}

    XmlNestingScan run() {
        skipByteOrderMark();
        while (!m_result.malformed && m_result.depth <= m_limit) {
            if (m_depth == 0) {
                skipWhitespace();
                if (at(0) == '\0') break;
                if (at(0) != '<') return fail();
                ++m_p;
                node();
            } else if (at(0) == '\0') {
                return fail();  // an element is still open
            } else if (at(0) != '<') {
                ++m_p;  // character data
            } else if (at(1) == '/') {
                closingTag();
            } else {
                ++m_p;
                node();
            }
        }
        return m_result;
    }

private:
    char at(std::size_t i) const { return i < static_cast<std::size_t>(m_end - m_p) ? m_p[i] : '\0'; }
    static bool isWhitespace(char c) { return Lookup::lookup_whitespace[static_cast<unsigned char>(c)] != 0; }
    static bool isNodeName(char c) { return Lookup::lookup_node_name[static_cast<unsigned char>(c)] != 0; }
    static bool isAttributeName(char c) { return Lookup::lookup_attribute_name[static_cast<unsigned char>(c)] != 0; }

    XmlNestingScan fail() {
        m_result.malformed = true;
        return m_result;
    }
    void skipWhitespace() {
        while (isWhitespace(at(0))) ++m_p;
    }
    void skipByteOrderMark() {
        if (at(0) == '\xEF' && at(1) == '\xBB' && at(2) == '\xBF') m_p += 3;
    }
    // Moves past the next occurrence of the terminator; false when the text ends first.
    bool skipPast(std::string_view terminator) {
        for (;; ++m_p) {
            if (at(0) == '\0') return false;
            bool match = true;
            for (std::size_t i = 0; i < terminator.size() && match; ++i) match = at(i) == terminator[i];
            if (match) {
                m_p += terminator.size();
                return true;
            }
        }
    }
    bool startsWith(std::string_view s) const {
        for (std::size_t i = 0; i < s.size(); ++i)
            if (at(i) != s[i]) return false;
        return true;
    }

    // After '<': a declaration, processing instruction, comment, CDATA, document type, some other
    // "<!" construct or an element.
    void node() {
        if (at(0) == '?') {
            ++m_p;
            if (!skipPast("?>")) fail();
        } else if (at(0) == '!') {
            if (startsWith("!--")) {
                m_p += 3;
                if (!skipPast("-->")) fail();
            } else if (startsWith("![CDATA[")) {
                m_p += 8;
                if (!skipPast("]]>")) fail();
            } else if (startsWith("!DOCTYPE") && isWhitespace(at(8))) {
                m_p += 9;
                documentType();
            } else {
                ++m_p;
                if (!skipPast(">")) fail();
            }
        } else {
            element();
        }
    }

    void documentType() {
        while (at(0) != '>') {
            if (at(0) == '\0') {
                fail();
                return;
            }
            if (at(0) == '[') {
                ++m_p;
                for (int brackets = 1; brackets > 0; ++m_p) {
                    if (at(0) == '[') ++brackets;
                    if (at(0) == ']') --brackets;
                    if (at(0) == '\0') {
                        fail();
                        return;
                    }
                }
            } else {
                ++m_p;
            }
        }
        ++m_p;
    }

    void element() {
        const char* name = m_p;
        while (isNodeName(at(0))) ++m_p;
        if (m_p == name) {
            fail();
            return;
        }
        skipWhitespace();
        while (isAttributeName(at(0))) {
            while (isAttributeName(at(0))) ++m_p;
            skipWhitespace();
            if (at(0) != '=') {
                fail();
                return;
            }
            ++m_p;
            skipWhitespace();
            const char quote = at(0);
            if (quote != '"' && quote != '\'') {
                fail();
                return;
            }
            ++m_p;
            while (at(0) != quote && at(0) != '\0') ++m_p;
            if (at(0) != quote) {
                fail();
                return;
            }
            ++m_p;
            skipWhitespace();
        }
        if (at(0) == '>') {
            ++m_p;
            ++m_depth;
            if (m_depth > m_result.depth) m_result.depth = m_depth;
        } else if (at(0) == '/' && at(1) == '>') {
            m_p += 2;
            if (m_depth + 1 > m_result.depth) m_result.depth = m_depth + 1;
        } else {
            fail();
        }
    }

    void closingTag() {
        m_p += 2;
        while (isNodeName(at(0))) ++m_p;
        skipWhitespace();
        if (at(0) != '>') {
            fail();
            return;
        }
        ++m_p;
        --m_depth;
    }

    const char* m_p;
    const char* m_end;
    int m_limit;
    int m_depth = 0;
    XmlNestingScan m_result;
};

}  // namespace

XmlNestingScan scanXmlNesting(std::string_view text, int limit) {
    // The parser ends the text at its first NUL.
    return NestingScanner(text.substr(0, text.find('\0')), limit).run();
}

std::optional<std::string> decodeXmlFileText(std::string raw) {
    const auto startsWith = [&raw](std::string_view mark) {
        return std::string_view(raw).substr(0, mark.size()) == mark;
    };
    const bool wideMark =
        startsWith("\xFF\xFE") || startsWith("\xFE\xFF") || startsWith(std::string_view("\0\0\xFE\xFF", 4));
    if (!wideMark && wxConvUTF8.ToWChar(nullptr, 0, raw.data(), raw.size()) != wxCONV_FAILED) return raw;
    const wxString decoded(raw.data(), wxConvAuto(wxFONTENCODING_ISO8859_1), raw.size());
    if (decoded.empty() && !raw.empty()) return std::nullopt;
    return decoded.utf8_string();
}

XmlFileStatus readXmlFileText(const std::filesystem::path& path, std::string& text) {
    // Checked before opening: a FIFO would block the open itself.
    if (!isRegularFile(path)) return XmlFileStatus::cannotOpen;
    std::ifstream in(path, std::ios::binary);
    if (!in) return XmlFileStatus::cannotOpen;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return XmlFileStatus::cannotOpen;
    // A wide text takes up to four bytes per character the parser will see.
    if (static_cast<std::uint64_t>(size) > 4 * kMaxXmlTextBytes) return XmlFileStatus::unreadable;
    std::string raw(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(raw.data(), size)) return XmlFileStatus::cannotOpen;
    std::optional<std::string> decoded = decodeXmlFileText(std::move(raw));
    if (!decoded) return XmlFileStatus::unreadable;
    text = std::move(*decoded);
    return XmlFileStatus::ok;
}

XmlTextDocument::XmlTextDocument() : m_doc(std::make_unique<rapidxml::xml_document<>>()) {}
XmlTextDocument::~XmlTextDocument() = default;

void XmlTextDocument::clear() {
    m_doc->clear();
    m_text.clear();
}

XmlReadStatus XmlTextDocument::parse(std::string_view text) {
    clear();
    if (text.size() > kMaxXmlTextBytes) return XmlReadStatus::tooLarge;
    const XmlNestingScan scan = scanXmlNesting(text);
    if (scan.depth > kMaxXmlNesting) return XmlReadStatus::tooDeep;
    if (scan.malformed) return XmlReadStatus::malformed;

    m_text.assign(text.begin(), text.end());
    m_text.push_back('\0');
    try {
        m_doc->parse<rapidxml::parse_default>(m_text.data());
    } catch (const rapidxml::parse_error&) {
        clear();
        return XmlReadStatus::malformed;
    }
    return XmlReadStatus::ok;
}

std::string XmlTextDocument::print() const {
    std::string out;
    rapidxml::print(std::back_inserter(out), *m_doc);
    return out;
}

}  // namespace orvel
