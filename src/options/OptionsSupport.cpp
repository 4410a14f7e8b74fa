#include "options/OptionsSupport.h"

#include <cmath>

namespace orvel {

int firmwareHundredths(double version) {
    // 1.13 is not exact in binary (1.1299999...); rounding, not truncating,
    // keeps it 113.
    return static_cast<int>(std::lround(version * 100.0));
}

void showSetting(wxChoice& choice, int index) {
    const bool fits = index >= 0 && static_cast<unsigned>(index) < choice.GetCount();
    // The base class's own selection, past a focused list's guard.
    choice.wxChoice::SetSelection(fits ? index : wxNOT_FOUND);
}

}  // namespace orvel
