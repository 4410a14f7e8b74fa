#include "cloud/ui/CloudCellText.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <vector>

namespace orvel::cloud {

wxString likeCountText(int count) {
    auto value = static_cast<float>(count);
    const char* suffix = "";
    if (count > 1000) {
        value = std::floor(value / 1000.0f * 10.0f + 0.5f) / 10.0f;
        suffix = "k";
    }
    std::ostringstream text;
    text << value << suffix;
    return wxString::FromUTF8(text.str());
}

int ageInDays(const wxDateTime& createdAt, const wxDateTime& now) {
    wxDateTime startOfToday = now;
    startOfToday.ResetTime();
    const wxLongLong milliseconds = (startOfToday - createdAt).GetMilliseconds();
    const auto minutes = static_cast<std::int32_t>(milliseconds.GetValue() / 60000);
    return minutes / 1440;
}

wxString ageText(const wxDateTime* createdAt, const wxDateTime& now) {
    if (createdAt == nullptr || !createdAt->IsValid() || !now.IsValid()) return wxString();
    return wxString::Format("%dd ago", ageInDays(*createdAt, now));
}

wxString fitTextToWidth(const wxString& text, int width, const TextMeasure& measure) {
    if (width <= 0 || text.empty()) return text;
    // From the whole text down to its first two characters; nothing is
    // appended to a cut text.
    for (std::size_t length = text.length() + 1; length >= 2; --length) {
        const wxString candidate = text.Left(length);
        if (measure(candidate) < width) return candidate;
    }
    return text;
}

wxString wrapTextToWidth(const wxString& text, int width, const TextMeasure& measure) {
    if (width <= 0) return text;
    const int letterWidth = measure("g");
    // A font that measures nothing gives no line length to wrap to.
    if (letterWidth <= 0) return text;
    const std::size_t charsPerLine = static_cast<std::size_t>(width / letterWidth);

    wxString wrapped;
    // Every piece between line feeds is a line, the last one too, even empty.
    std::vector<wxString> lines(1);
    for (const wxUniChar c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    for (wxString& line : lines) {
        if (line.length() > charsPerLine + 1) {
            // Greedy: each line runs up to the last space that still fits,
            // and the next one is measured from just after that break.
            std::size_t start = 0;
            std::optional<std::size_t> lastFit;
            const auto fits = [&](std::size_t end) { return measure(line.Mid(start, end - start + 1)) < width; };
            for (std::size_t i = 0; i < line.length(); ++i) {
                if (line[i] != ' ') continue;
                if (fits(i)) {
                    lastFit = i;
                } else if (lastFit) {
                    line[*lastFit] = '\n';
                    start = *lastFit + 1;
                    lastFit.reset();
                    if (fits(i)) lastFit = i;
                }
            }
        }
        wrapped << line << "\n";
    }
    return wrapped;
}

bool isCloudPresetModel(int productId) {
    return (productId >= 240 && productId <= 252) || productId == 260 || productId == 262 || productId == 263 ||
           productId == 270;
}

CellButtons buttonsForList(int list) {
    switch (list) {
        case 0:
            return {.like = true, .burn = true, .saveToLibrary = true};
        case 1:
            return {.like = true, .burn = true};
        case 3:
            return {.burn = true, .edit = true, .publish = true, .remove = true};
        default:
            return {.like = true, .burn = true, .edit = true, .unpublish = true};
    }
}

}  // namespace orvel::cloud
