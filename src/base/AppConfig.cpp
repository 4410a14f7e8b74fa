#include "base/AppConfig.h"

#include "base/AtomicFile.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orvel {

namespace {

// False when the file exists but cannot be read whole: the toolkit then
// starts from an empty configuration, and saving that would wipe the file.
bool readableOrMissing(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return false;
    return bytes.empty() || !wxString(bytes.data(), wxConvAuto(), bytes.size()).empty();
}

// A file that group or others may read (as earlier versions left it) is made
// the owner's alone; a link's target is what gets tightened.
void keepPrivate(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) {
        ::chmod(file.c_str(), 0600);
    }
}

// The toolkit reads and edits the file, but its own save removes the old
// file before renaming the new one into place without flushing it, turns a
// link into a plain file and leaves the file readable by all. Here every
// save (Flush, and the destruction that ends each use) serialises the
// configuration and hands it to the atomic writer; the toolkit's save on
// destruction is switched off.
class AppConfigFile final : public wxFileConfig {
public:
    explicit AppConfigFile(const wxString& file)
        : wxFileConfig(kAppConfigName, wxEmptyString, file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE),
          m_file(file.fn_str().data()),
          m_writable(readableOrMissing(m_file)) {
        DisableAutoSave();
        m_saved = serialised();
    }
    ~AppConfigFile() override { AppConfigFile::Flush(); }

    AppConfigFile(const AppConfigFile&) = delete;
    AppConfigFile& operator=(const AppConfigFile&) = delete;

    bool Flush(bool /*currentOnly*/ = false) override {
        std::string text = serialised();
        // Nothing changed since the file was read or last saved: a use that
        // only reads leaves the file alone (and makes none).
        if (text == m_saved) return true;
        // The toolkit could not read the file and has warned; keep it.
        if (!m_writable) return false;
        wxString error;
        if (!writeFileAtomically(m_file, text, &error, FileAccess::ownerOnly)) {
            wxLogError("%s", error);
            return false;
        }
        m_saved = std::move(text);
        return true;
    }

private:
    std::string serialised() {
        wxMemoryOutputStream out;
        Save(out, wxConvUTF8);
        std::string text(out.GetLength(), '\0');
        out.CopyTo(text.data(), text.size());
        return text;
    }

    std::filesystem::path m_file;
    bool m_writable;
    std::string m_saved;  // the file's content as last read or written
};

}  // namespace

std::unique_ptr<wxFileConfig> openAppConfig() {
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    // The configuration folder may not exist yet on a fresh account.
    const wxString folder = wxStandardPaths::Get().GetUserConfigDir();
    if (!wxFileName::DirExists(folder)) {
        wxLogNull quiet;
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    }
    const wxString file = wxFileConfig::GetLocalFileName(kAppConfigName, wxCONFIG_USE_LOCAL_FILE);
    keepPrivate(file.fn_str().data());
    return std::make_unique<AppConfigFile>(file);
}

}  // namespace orvel
