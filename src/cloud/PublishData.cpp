/*
 * Stateless helpers that turn a text length, a caret position, a model number or a stored text
 * into what the publish form shows or hands on.
 */
#include "cloud/PublishData.h"

#include <wx/strconv.h>

namespace orvel::cloud {

DescriptionCount describeCount(std::size_t length) {
    // A length of 200 shows as 170 with the warning on, 169 as 169 with it off; at exactly 170 the
    // warning is already on.
    const std::size_t shown = length < kDescriptionLimit ? length : kDescriptionLimit;
    return {shown, shown == kDescriptionLimit};
}

wxString counterText(const DescriptionCount& count) {
    return wxString::Format("%zu/%zu", count.shown, kDescriptionLimit);
}

long caretAfterUndo(long caret) {
    const long limit = static_cast<long>(kDescriptionLimit);
    if (caret < 0) return 0;
    return caret <= limit ? caret : limit;
}

wxString fitDescription(const wxString& description) { return description.Left(kDescriptionLimit); }

wxString trimLink(const wxString& link) {
    wxString trimmed = link;
    trimmed.Trim(true);
    return trimmed;
}

int instrumentOfStoredPreset(int instrumentId) { return instrumentId >= 0 && instrumentId <= 2 ? instrumentId : 0; }

ProductFit fitToProduct(int productId, int instrument) {
    ProductFit fit;
    switch (productId) {
        case 249:
            fit.instrumentRow = true;
            fit.height = 450;
            fit.instrument = instrumentOfStoredPreset(instrument);
            break;
        case 250:
        case 251:
            fit.saveForRow = true;
            fit.height = 500;
            fit.saveFor = productId == 250 ? 0 : 1;
            break;
        // Other models keep the defaults: no extra row and -1 for both choices, even when an
        // instrument was passed in.
        default:
            break;
    }
    return fit;
}

std::string toUtf8(const wxString& text) { return text.utf8_string(); }

wxString fromUtf8(std::string_view text) {
    wxString decoded = wxString::FromUTF8(text.data(), text.size());
    // FromUTF8 gives an empty string for invalid input, so empty output from non-empty text
    // signals failure. Latin-1 has a character for each byte value.
    if (decoded.empty() && !text.empty()) decoded = wxString(text.data(), wxConvISO8859_1, text.size());
    return decoded;
}

}  // namespace orvel::cloud
