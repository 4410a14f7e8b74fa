// The pictures of the foot controller's editor's eight title buttons: the
// committed artwork, and which button shows which picture.

#include "GandrelMainBed.h"

#include "base/ResourceFolder.h"
#include "ui/AppearanceManager.h"
#include "ui/ResourceImages.h"

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

bool samePixels(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha()) {
        return false;
    }
    const auto bytes = static_cast<std::size_t>(a.GetWidth()) * static_cast<std::size_t>(a.GetHeight());
    if (std::memcmp(a.GetData(), b.GetData(), bytes * 3) != 0) {
        return false;
    }
    return !a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), bytes) == 0;
}

// Every picture the buttons look up is committed in both appearances and at
// both scales: square, 24 points on a side, with a clear corner (the
// background shows through) and some ink.
TEST(GandrelTitleImages, EveryPictureIsInTheResources) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    for (const char* name : {"import_gray", "export_gray", "DarkMode/import_gray", "DarkMode/export_gray"}) {
        for (const double scale : {1.0, 2.0}) {
            const std::unique_ptr<wxImage> image = loadResourceImage(name, "png", 0, scale);
            ASSERT_TRUE(image->IsOk()) << name << " at " << scale;
            const int side = static_cast<int>(24 * scale);
            EXPECT_EQ(image->GetSize(), wxSize(side, side)) << name << " at " << scale;
            ASSERT_TRUE(image->HasAlpha()) << name;
            EXPECT_EQ(image->GetAlpha(0, 0), 0) << name << " at " << scale;
            EXPECT_EQ(image->GetAlpha(side / 2, static_cast<int>(19 * scale)), 255)
                << name << " at " << scale << ": the tray's floor";
        }
    }
    orvel::setResourceFolderOverride({});
}

// The editor made while the resource folder is `folder`.
class GandrelImagesBed : public orvel::test::GandrelBed<> {
protected:
    void SetUp() override {
        orvel::setResourceFolderOverride(folder());
        GandrelBed::SetUp();
    }
    void TearDown() override {
        GandrelBed::TearDown();
        orvel::setResourceFolderOverride({});
    }
    virtual wxString folder() const { return ORVEL_SOURCE_RESOURCES; }

    std::array<wxBitmapButton*, 4> importButtons() const {
        return {editor->m_scene_import_button, editor->m_list_import_button, editor->m_macro_import_button,
                editor->m_panel_import_button};
    }
    std::array<wxBitmapButton*, 4> exportButtons() const {
        return {editor->m_scene_export_button, editor->m_list_export_button, editor->m_macro_export_button,
                editor->m_panel_export_button};
    }
};

// Each import button shows the import picture and each export button the
// export picture of the current appearance, 24 points on a side, and the
// buttons keep their requested height.
TEST_F(GandrelImagesBed, ImportButtonsShowTheImportPictureExportButtonsTheExportOne) {
    const wxString prefix = AppearanceManager::getInstance().isDarkMode() ? "DarkMode/" : "";
    const double scale = editor->GetContentScaleFactor();
    const std::unique_ptr<wxImage> importImage = loadResourceImage(prefix + "import_gray", "png", 0, scale);
    const std::unique_ptr<wxImage> exportImage = loadResourceImage(prefix + "export_gray", "png", 0, scale);
    ASSERT_FALSE(samePixels(*importImage, *exportImage));

    const auto check = [&](wxBitmapButton* button, const wxImage& expected, const wxImage& other) {
        const wxBitmap bitmap = button->GetBitmap();
        ASSERT_TRUE(bitmap.IsOk()) << button->GetToolTipText();
        EXPECT_EQ(bitmap.GetLogicalSize(), wxSize(24, 24)) << button->GetToolTipText();
        const wxImage shown = bitmap.ConvertToImage();
        EXPECT_TRUE(samePixels(shown, expected)) << button->GetToolTipText();
        EXPECT_FALSE(samePixels(shown, other)) << button->GetToolTipText();
        EXPECT_EQ(button->GetSize().GetHeight(), 28) << button->GetToolTipText();
    };
    for (wxBitmapButton* button : importButtons()) {
        check(button, *importImage, *exportImage);
    }
    for (wxBitmapButton* button : exportButtons()) {
        check(button, *exportImage, *importImage);
    }
}

// A resource folder with the import picture but not the export one: all
// eight buttons stay without a picture rather than half of them getting one.
class GandrelHalfImagesBed : public GandrelImagesBed {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("gandrel-images-" + std::to_string(wxGetProcessId()));
        std::filesystem::create_directories(dir / "DarkMode");
        const std::filesystem::path source(ORVEL_SOURCE_RESOURCES);
        std::filesystem::copy_file(source / "import_gray.png", dir / "import_gray.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(source / "DarkMode" / "import_gray.png", dir / "DarkMode" / "import_gray.png",
                                   std::filesystem::copy_options::overwrite_existing);
        s_dir = dir;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_dir); }
    wxString folder() const override { return wxString(s_dir.string()); }

    static inline std::filesystem::path s_dir;
};

TEST_F(GandrelHalfImagesBed, EitherPictureMissingLeavesAllEightButtonsWithout) {
    for (wxBitmapButton* button : importButtons()) {
        EXPECT_FALSE(button->GetBitmap().IsOk()) << button->GetToolTipText();
    }
    for (wxBitmapButton* button : exportButtons()) {
        EXPECT_FALSE(button->GetBitmap().IsOk()) << button->GetToolTipText();
    }
}

}  // namespace
