#pragma once
// An XML document read from outside text (files, downloads) or built for writing. Reading is
// guarded: the text's size and element nesting are checked before the parser sees the text, and
// a parser error becomes a status, never an exception.

#include <rapidxml.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// Preset and scene documents are a few kilobytes; anything this large is not one of ours.
inline constexpr std::size_t kMaxXmlTextBytes = 1024 * 1024;
// Scene files nest four elements deep; the parser recurses once per level.
inline constexpr int kMaxXmlNesting = 32;

enum class XmlReadStatus { ok, tooLarge, tooDeep, malformed };

// How deep the parser would nest elements on this text: the largest number of open elements
// seen before the text ends, the nesting passes `limit` or the text turns out not to be
// well-formed (malformed is then set). Comments, CDATA sections, declarations, processing
// instructions, document types and quoted attribute values are skipped as the parser skips them.
struct XmlNestingScan {
    int depth = 0;
    bool malformed = false;
};
XmlNestingScan scanXmlNesting(std::string_view text, int limit = kMaxXmlNesting);

// A document file's text as UTF-8 for the parser. Files with a UTF-16 or UTF-32 byte-order mark
// are converted, as are files that are not valid UTF-8 (read as Latin-1); UTF-8 text, with or
// without its mark, is passed on unchanged. Nothing when a marked file does not decode.
std::optional<std::string> decodeXmlFileText(std::string raw);

enum class XmlFileStatus { ok, cannotOpen, unreadable };
// Reads a whole document file into `text` (decoded as above). A path that is no regular file (a
// FIFO, a directory, a device) is refused before it is opened: cannotOpen. A file larger than the
// parser would take is not read at all: unreadable.
XmlFileStatus readXmlFileText(const std::filesystem::path& path, std::string& text);

class XmlTextDocument {
public:
    XmlTextDocument();
    ~XmlTextDocument();
    XmlTextDocument(const XmlTextDocument&) = delete;
    XmlTextDocument& operator=(const XmlTextDocument&) = delete;

    // Replaces the content by the parsed text (UTF-8, parsed with the default flags). On any
    // status but ok the document is left empty.
    XmlReadStatus parse(std::string_view text);
    // Empties the document and its memory pool.
    void clear();

    rapidxml::xml_document<>& xml() { return *m_doc; }
    const rapidxml::xml_document<>& xml() const { return *m_doc; }

    // The document printed with the default formatting (one element per line, tab indents).
    std::string print() const;

private:
    std::vector<char> m_text;  // the parsed text; element names and values point into it
    std::unique_ptr<rapidxml::xml_document<>> m_doc;
};

}  // namespace orvel
