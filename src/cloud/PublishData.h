#pragma once
// The record the publish form hands to whoever opened it, and the rules of
// the form that need no window: the description limit and its counter, the
// link's trimming, which extra row each pedal model shows and how the
// instrument choice follows the model, and the text conversion between the
// form's fields and the record (always UTF-8, whatever the locale).

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace WebPresetManager {
struct Preset;
}

namespace orvel::cloud {

struct PublishData {
    std::string title;        // UTF-8
    std::string description;  // UTF-8, at most kDescriptionLimit characters
    std::string link;         // UTF-8, trailing white space removed; empty when none
    std::string embedCode;    // markup made from the link; empty when the link is empty
    int instrument = 0;       // 0 any instrument, 1 guitar, 2 bass; -1 not offered
    int saveFor = -1;         // 0 guitar version, 1 bass version; -1 not offered
    bool publish = false;     // from "Save and Publish" rather than "Save"
    // Never set by the form: the opener carries the cloud preset it makes here.
    WebPresetManager::Preset* preset = nullptr;
};

// The longest description, in characters (not bytes).
inline constexpr std::size_t kDescriptionLimit = 170;

// What the counter under the description shows for a text of `length`
// characters: the count up to the limit, and whether it warns (at the limit).
struct DescriptionCount {
    std::size_t shown = 0;
    bool atLimit = false;
};
DescriptionCount describeCount(std::size_t length);

// "n/170".
wxString counterText(const DescriptionCount& count);

// Where the caret goes after an over-long edit was undone: where it was, but
// never past the limit.
long caretAfterUndo(long caret);

// A stored description as the form shows it: its first kDescriptionLimit
// characters, so that saving the form again keeps as much of it as fits.
wxString fitDescription(const wxString& description);

// The link as it is checked and sent: trailing white space removed, leading
// white space kept (a link that starts with a blank is not a link).
wxString trimLink(const wxString& link);

// The instrument choice of a model-249 preset as stored in the cloud: values
// outside 0-2 (unset is -1) mean "any".
int instrumentOfStoredPreset(int instrumentId);

// What the form shows for a pedal model and what its two choices become.
struct ProductFit {
    bool instrumentRow = false;  // model 249
    bool saveForRow = false;     // models 250 and 251
    int height = 360;            // the dialog's height; the width stays
    int saveFor = -1;
    int instrument = -1;
};
// `instrument` is the choice held so far: model 249 keeps it when it is one of
// its three, else starts at "any"; the other models carry none (-1), so one
// preset's instrument never reaches another model's record.
ProductFit fitToProduct(int productId, int instrument);

// The form's text conversions: the record holds UTF-8; a stored text that is
// not valid UTF-8 is read as Latin-1 rather than dropped.
std::string toUtf8(const wxString& text);
wxString fromUtf8(std::string_view text);

}  // namespace orvel::cloud
