// The pedal thumbnails: which file each model's loader reads, the order of the
// shared set, and that the committed artwork has every file the program loads.

#include "base/ResourceFolder.h"
#include "ui/PedalThumbnails.h"
#include "ui/ResourceImages.h"
#include "ui/TestImages.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace {

using orvel::test::centreColour;
using orvel::test::colourText;

using Loader = std::unique_ptr<wxImage> (*)(int, double);

// One row per model. The loader is a plain function pointer, so a test can call each model's own
// function without going through the table under test.
struct Expected {
    int model;
    const char* resourceName;
    Loader loader;
};

// Written out here on purpose: a name or a loader that drifts in the code must not drift here too.
const Expected kExpected[] = {
    {220, "pedalPreview/pedal_thumb_pirrow_guitar", pedalThumbPirrowGuitar},
    {221, "pedalPreview/pedal_thumb_pirrow_bass", pedalThumbPirrowBass},
    {223, "pedalPreview/pedal_thumb_cavell_filter", pedalThumbCavellFilter},
    {224, "pedalPreview/pedal_thumb_wendric_filter", pedalThumbWendricFilter},
    {225, "pedalPreview/pedal_thumb_orsolo_reverb", pedalThumbOrsoloReverb},
    {226, "pedalPreview/pedal_thumb_tembra_modulator", pedalThumbTembraModulator},
    {227, "pedalPreview/pedal_thumb_jvt_guitar", pedalThumbJvtGuitar},
    {228, "pedalPreview/pedal_thumb_jvt_bass", pedalThumbJvtBass},
    {240, "pedalPreview/pedal-thumb-falvin-flanger", pedalThumbFalvinFlanger},
    {241, "pedalPreview/pedal-thumb-nelvo-phaser", pedalThumbNelvoPhaser},
    {242, "pedalPreview/pedal-thumb-casko-chorus", pedalThumbCaskoChorus},
    {243, "pedalPreview/pedal-thumb-druvel-tremolo", pedalThumbDruvelTremolo},
    {244, "pedalPreview/pedal-thumb-ostrel", pedalThumbOstrel},
    {245, "pedalPreview/pedal-thumb-baltrum-fuzz", pedalThumbBaltrumFuzz},
    {246, "pedalPreview/pedal-thumb-ggbd", pedalThumbGlemmer},
    {247, "pedalPreview/pedal-thumb-yelvin", pedalThumbYelvin},
    {248, "pedalPreview/pedal_thumb_lorivan_filter", pedalThumbLorivanFilter},
    {249, "pedalPreview/pedal_thumb_qy9_synth", pedalThumbQY9Synth},
    {250, "pedalPreview/pedal_sk_thumb", pedalThumbSkarvo},
    {251, "pedalPreview/pedal_sk_bass_thumb", pedalThumbSkarvoBass},
    {252, "pedalPreview/pedal-thumb-brovel", pedalThumbBrovel},
    {260, "pedalPreview/pedal-thumb-velmora-delay", pedalThumbVelmoraDelay},
    {262, "pedalPreview/pedal-thumb-oskaran-reverb", pedalThumbOskaranReverb},
    {263, "pedalPreview/pedal-thumb-dravmor", pedalThumbDravmor},
    {270, "pedalPreview/pedal-thumb-zorb", pedalThumbZorb},
};

// The same 25 models as in kExpected, in the order of the set: the index is the position and the
// value is the model, so position 0 must show model 246 and position 24 model 252.
const int kSetOrder[] = {246, 242, 245, 244, 241, 240, 260, 262, 263, 243, 247, 248, 249,
                         270, 250, 251, 220, 221, 223, 224, 225, 226, 227, 228, 252};

// A colour of its own for each model, so a picture tells which file it came from.
wxColour colourOf(int model) { return wxColour(model - 200, (model * 7) % 256, 255 - (model - 200) * 3); }

class PedalThumbnailsTest : public ::testing::Test {
protected:
    // The body runs before the folder member is destroyed, so the override stops naming the
    // temporary folder before that folder is deleted.
    ~PedalThumbnailsTest() override { orvel::setResourceFolderOverride({}); }

    // Every thumbnail file as a 20 x 30 picture in its model's colour.
    void writeAllThumbnails() {
        for (const Expected& entry : kExpected) {
            // The resource name contains a subfolder, which writeSolidPng creates. The suffix is
            // added as text because the names in the table carry no extension.
            orvel::test::writeSolidPng(folder.path() / (std::string(entry.resourceName) + ".png"), 20, 30,
                                       colourOf(entry.model));
        }
        orvel::setResourceFolderOverride(folder.wxPath());
    }

    // Made anew for each test, so files written by one test are not there for the next.
    orvel::test::TempFolder folder;
};

TEST_F(PedalThumbnailsTest, EachModelLoadsItsOwnFile) {
    const auto table = pedalThumbnails();
    // Fatal on purpose: the loop below indexes kExpected with positions of table, and a longer
    // table would read past its end.
    ASSERT_EQ(table.size(), std::size(kExpected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].model, kExpected[i].model);
        // Compares the text of the names, not the two pointers.
        EXPECT_STREQ(table[i].resourceName, kExpected[i].resourceName);
    }

    writeAllThumbnails();
    for (const Expected& entry : kExpected) {
        const auto image = entry.loader(50, 1.0);
        ASSERT_NE(image, nullptr);
        // The height follows the 20 x 30 source: 50 * 30 / 20 = 75.
        EXPECT_EQ(image->GetSize(), wxSize(50, 75)) << entry.model;
        EXPECT_EQ(centreColour(*image), colourText(colourOf(entry.model))) << entry.model;
    }
    // A model without a row still gives a non-null pointer, but to an invalid image, so callers
    // have to ask IsOk() and not test for null.
    const auto none = pedalThumbnail(222, 50, 1.0);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->IsOk()) << "model 222 has no thumbnail";
}

TEST_F(PedalThumbnailsTest, SetHoldsTheModelsInItsFixedOrderAtWidth44) {
    writeAllThumbnails();
    // Width 44 at scale 2 makes 88 pixels, and the 20 x 30 source makes the height 88 * 30 / 20 =
    // 132.
    const PedalThumbnailSet set(2.0F);
    // Checked at compile time, so the loop cannot ask the set for a position it does not have, nor
    // leave one out.
    static_assert(PedalThumbnailSet::kCount == std::size(kSetOrder));
    for (std::size_t position = 0; position < std::size(kSetOrder); ++position) {
        const wxImage& image = set.image(position);
        EXPECT_EQ(image.GetSize(), wxSize(88, 132)) << "position " << position;
        // The colour shows which file landed at this position. For position 0, model 246 gives red
        // 246 - 200 = 46, green 1722 % 256 = 186 and blue 255 - 138 = 117, so "46,186,117" is
        // expected.
        EXPECT_EQ(centreColour(image), colourText(colourOf(kSetOrder[position]))) << "position " << position;
    }
}

TEST_F(PedalThumbnailsTest, HighDensityScreensGetTheBaseFileEnlarged) {
    // The @2 and @3 files get another colour, so a loader that picked one of them would show
    // 160,40,40 at the centre. The size alone would not tell, as all three files have the same
    // ratio.
    const wxColour base(40, 160, 40), denser(160, 40, 40);
    orvel::test::writeSolidPng(folder.path() / "pedalPreview/pedal-thumb-zorb.png", 20, 30, base);
    orvel::test::writeSolidPng(folder.path() / "pedalPreview/pedal-thumb-zorb@2.png", 40, 60, denser);
    orvel::test::writeSolidPng(folder.path() / "pedalPreview/pedal-thumb-zorb@3.png", 60, 90, denser);
    orvel::setResourceFolderOverride(folder.wxPath());
    for (const double scale : {2.0, 3.0}) {
        const auto image = pedalThumbZorb(44, scale);
        // 66 is the height for width 44 at the 20 x 30 ratio. Scale 2 gives 88 x 132 and scale 3
        // gives 132 x 198.
        EXPECT_EQ(image->GetSize(), wxSize(static_cast<int>(44 * scale), static_cast<int>(66 * scale)));
        EXPECT_EQ(centreColour(*image), colourText(base)) << "scale " << scale;
    }
}

// Every picture the code loads is in the committed resources, for the light and
// the dark appearance. Thumbnails have no dark variant: both use the same file.
TEST_F(PedalThumbnailsTest, CommittedResourcesHoldEveryLoadedFile) {
    // Separate names for the two appearances, so an image with a dark file of its own can be
    // listed beside those that share one.
    struct Named {
        std::string light;
        std::string dark;
    };
    std::vector<Named> names;
    for (const PedalThumbnail& entry : pedalThumbnails()) {
        names.push_back({entry.resourceName, entry.resourceName});
    }
    // Reads the real artwork instead of the temporary folder, which stays empty in this test.
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    for (const bool dark : {false, true}) {
        for (const Named& name : names) {
            const wxString chosen = wxString::FromUTF8(dark ? name.dark : name.light);
            // State 0 at scale 1 adds no suffix, so the path is the plain name with ".png".
            const wxString path = resourceImagePath(chosen, "png", 0, 1.0);
            EXPECT_TRUE(wxFileName::FileExists(path)) << path;
            // Existence and decoding are checked apart, so a failure tells an absent file from one
            // that cannot be read as a picture.
            const auto image = loadResourceImage(chosen, "png", 0, 1.0);
            EXPECT_TRUE(image->IsOk()) << path;
        }
    }
}

}  // namespace
