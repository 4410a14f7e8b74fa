#pragma once
// What a row of the cloud browser writes, without a window: the like count
// ("1.2k"), the age of a preset in days, an effect line cut to a width and a
// description wrapped to one. Text is measured through a seam, the row's
// font in the program and fixed widths in tests.

#include <wx/datetime.h>
#include <wx/string.h>

#include <functional>

namespace orvel::cloud {

// The width in pixels of a text as the row would draw it.
using TextMeasure = std::function<int(const wxString&)>;

// The count as shown beside the heart: as it is up to 1000, then in
// thousands with one decimal and "k" ("1k", "1.1k").
wxString likeCountText(int count);

// Whole days from `createdAt` to the start of the day of `now` (local time),
// truncated toward zero: 0 for anything since the start of yesterday,
// negative from the start of tomorrow.
int ageInDays(const wxDateTime& createdAt, const wxDateTime& now);
// "<days>d ago"; empty when there is no valid creation time.
wxString ageText(const wxDateTime* createdAt, const wxDateTime& now);

// The longest start of `text` (at least two characters) narrower than
// `width`; the whole text when none is, or when the width is 0 or less.
wxString fitTextToWidth(const wxString& text, int width, const TextMeasure& measure);
// The text with lines longer than the width broken at spaces that fit, each
// line ending in "\n". Unchanged when the width (or that of "g") is 0 or less.
wxString wrapTextToWidth(const wxString& text, int width, const TextMeasure& measure);

// The models the cloud library holds presets of.
bool isCloudPresetModel(int productId);

// Which controls a row shows for a list (0 Community, 1 Factory, 2 My
// Published, 3 My Library; any other list as 2). The edit, publish,
// unpublish and delete buttons are enabled when shown; the edit button is
// also disabled when hidden.
struct CellButtons {
    bool like = false;  // the heart and the count
    bool burn = false;
    bool edit = false;
    bool publish = false;
    bool unpublish = false;
    bool remove = false;  // delete
    bool saveToLibrary = false;
    bool operator==(const CellButtons&) const = default;
};
CellButtons buttonsForList(int list);

}  // namespace orvel::cloud
