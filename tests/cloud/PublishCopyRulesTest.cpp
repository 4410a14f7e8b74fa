// What a confirmed publish form writes into its preset, for a publish and for
// an edit: the texts, the clip kept when no link was typed, the instrument
// left alone or stored as "not offered", and the guitar or bass version of
// the one pedal that has both.

#include "cloud/CloudRecords.h"
#include "cloud/PublishCopyRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvel::cloud::copyFormIntoPreset;
using orvel::cloud::FormCopy;
using orvel::cloud::PublishData;

// The two modes share the save-for rule and part on the instrument. A form instrument of -1 leaves
// a preset's 2 alone on publish, but overwrites it with -1 on edit. Save-for moves a preset
// between 250 and 251 only; a choice of 1 leaves 246 as it was, since no other version of that
// model exists to switch to.
TEST(PublishCopyRules, PublishAndEditCopyTheChoicesByTheirOwnRules) {
    struct Case {
        const char* what;
        FormCopy mode;
        int productBefore;
        int instrumentBefore;
        int instrument;  // the form's
        // 0 is guitar, 1 is bass and -1 means the choice was not offered. With 250 as the guitar
        // version and 251 as the bass one, a 250 saved for 1 ends as 251, while -1 keeps whichever
        // version the preset had.
        int saveFor;     // the form's
        int productAfter;
        int instrumentAfter;
    };
    const FormCopy publish = FormCopy::publish;
    const FormCopy edit = FormCopy::edit;
    // The out-of-range row starts at 1 and sends 3, so an expected 1 shows the old value
    // surviving, not a reset to 0 or a clamp to 2.
    const Case cases[] = {
        {"publish: guitar version saved for bass", publish, 250, -1, -1, 1, 251, -1},
        {"publish: bass version saved for guitar", publish, 251, -1, -1, 0, 250, -1},
        {"publish: guitar version kept", publish, 250, -1, -1, 0, 250, -1},
        {"publish: no save-for choice offered", publish, 251, -1, -1, -1, 251, -1},
        {"publish: another model ignores the bass choice", publish, 246, -1, -1, 1, 246, -1},
        {"publish: another model ignores the guitar choice", publish, 249, 2, 2, 0, 249, 2},
        {"publish: instrument not offered keeps the preset's", publish, 240, 2, -1, -1, 240, 2},
        {"publish: instrument chosen", publish, 249, 2, 1, -1, 249, 1},
        {"publish: any instrument", publish, 249, 2, 0, -1, 249, 0},
        {"publish: out-of-range instrument ignored", publish, 249, 1, 3, -1, 249, 1},
        {"edit: guitar version saved for bass", edit, 250, -1, -1, 1, 251, -1},
        {"edit: bass version saved for guitar", edit, 251, -1, -1, 0, 250, -1},
        {"edit: no save-for choice offered", edit, 250, -1, -1, -1, 250, -1},
        {"edit: another model ignores the bass choice", edit, 240, -1, -1, 1, 240, -1},
        {"edit: instrument not offered is stored as such", edit, 249, 2, -1, -1, 249, -1},
        {"edit: instrument chosen", edit, 249, 0, 2, -1, 249, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preset and form are built anew for each row, so no row inherits a value written by the
        // one before.
        WebPresetManager::Preset preset;
        preset.productID = c.productBefore;
        preset.instrumentId = c.instrumentBefore;
        PublishData form;
        form.instrument = c.instrument;
        form.saveFor = c.saveFor;
        copyFormIntoPreset(form, c.mode, preset);
        EXPECT_EQ(preset.productID, c.productAfter);
        EXPECT_EQ(preset.instrumentId, c.instrumentAfter);
    }
}

// Empty texts follow two rules: an empty description overwrites the old one, while an empty embed
// code leaves the stored preview code in place. Both modes must agree on this.
TEST(PublishCopyRules, TextsAreCopiedAndAnEmptyEmbedCodeKeepsThePreviewCode) {
    for (const FormCopy mode : {FormCopy::publish, FormCopy::edit}) {
        SCOPED_TRACE(mode == FormCopy::publish ? "publish" : "edit");
        WebPresetManager::Preset preset;
        preset.name = "Old name";
        preset.description = "Old words";
        preset.previewCode = "<iframe old>";
        PublishData form;
        form.title = "Crème brûlée";
        form.description = "";
        form.embedCode = "";
        copyFormIntoPreset(form, mode, preset);
        EXPECT_EQ(preset.name, "Crème brûlée");
        EXPECT_EQ(preset.description, "") << "an emptied description is stored empty";
        EXPECT_EQ(preset.previewCode, "<iframe old>");

        // The second copy goes into the same preset, so the old code that survived the first copy
        // is now seen to give way to a typed one.
        form.embedCode = "<iframe new>";
        copyFormIntoPreset(form, mode, preset);
        EXPECT_EQ(preset.previewCode, "<iframe new>");
    }
}

}  // namespace
