#include "cloud/SessionStore.h"

#include "base/AtomicFile.h"
#include "base/UserFolders.h"

#include <sys/stat.h>

#include <wx/config.h>
#include <wx/log.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

namespace orvel::cloud {

namespace {

using Entry = std::pair<std::string, std::string>;

bool hasBreak(const std::string& text) { return text.find_first_of("\t\r\n") != std::string::npos; }

// The file's lines that make sense; anything else is skipped.
std::vector<Entry> readEntries(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t tab = line.find('\t');
        if (tab == 0 || tab == std::string::npos) continue;
        std::string url = line.substr(0, tab);
        std::string token = line.substr(tab + 1);
        if (hasBreak(token)) continue;
        // A later line for the same service is the newer one.
        std::erase_if(entries, [&](const Entry& entry) { return entry.first == url; });
        entries.emplace_back(std::move(url), std::move(token));
    }
    return entries;
}

// A folder only the user may enter, made if missing and narrowed if not.
bool makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!folder.parent_path().empty() && !std::filesystem::exists(folder.parent_path(), ec)) {
        std::filesystem::create_directories(folder.parent_path(), ec);
        ::chmod(folder.parent_path().c_str(), 0700);
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & 07777) != 0700) ::chmod(folder.c_str(), 0700);
    return true;
}

bool writeEntries(const std::filesystem::path& file, const std::vector<Entry>& entries) {
    if (entries.empty()) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return !ec;
    }
    if (!makePrivateFolder(file.parent_path())) return false;
    std::string content;
    for (const auto& [url, token] : entries) {
        content += url + '\t' + token + '\n';
    }
    // Owner-only from the first byte, the temporary file included, also
    // when the old file was widened by hand.
    return orvel::writeFileAtomically(file, content, nullptr, orvel::FileAccess::ownerOnly);
}

}  // namespace

bool isStorableSession(const std::string& baseUrl, const std::string& token) {
    return !baseUrl.empty() && !hasBreak(baseUrl) && !hasBreak(token);
}

std::filesystem::path sessionFilePath() { return userFolder(UserFolder::config) / "OrvelDesktop" / "cloud-sessions"; }

FileSessionStore::FileSessionStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::optional<std::string> FileSessionStore::read(const std::string& baseUrl) {
    std::lock_guard lock(m_mutex);
    for (auto& [url, token] : readEntries(m_file)) {
        if (url == baseUrl) return std::move(token);
    }
    return std::nullopt;
}

bool FileSessionStore::save(const std::string& baseUrl, const std::string& token) {
    if (!isStorableSession(baseUrl, token)) return false;
    std::lock_guard lock(m_mutex);
    std::vector<Entry> entries = readEntries(m_file);
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == baseUrl; });
    entries.emplace_back(baseUrl, token);
    return writeEntries(m_file, entries);
}

void FileSessionStore::clear(const std::string& baseUrl) {
    std::lock_guard lock(m_mutex);
    std::vector<Entry> entries = readEntries(m_file);
    const std::size_t before = entries.size();
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == baseUrl; });
    std::error_code ec;
    if (entries.size() != before || (entries.empty() && std::filesystem::exists(m_file, ec))) {
        writeEntries(m_file, entries);
    }
}

std::shared_ptr<SessionStore> makeProcessSessionStore() {
    if (auto keyring = openKeyringSessionStore()) return keyring;
    return std::make_shared<FileSessionStore>();
}

namespace {

struct StoreSlot {
    std::mutex mutex;
    std::shared_ptr<SessionStore> installed;
    std::shared_ptr<SessionStore> made;
};

StoreSlot& storeSlot() {
    static StoreSlot slot;
    return slot;
}

}  // namespace

std::shared_ptr<SessionStore> sessionStore() {
    StoreSlot& slot = storeSlot();
    // Held while the default is made, so the keyring is probed only once.
    std::lock_guard lock(slot.mutex);
    if (slot.installed) return slot.installed;
    if (!slot.made) slot.made = makeProcessSessionStore();
    return slot.made;
}

void installSessionStore(std::shared_ptr<SessionStore> store) {
    StoreSlot& slot = storeSlot();
    std::lock_guard lock(slot.mutex);
    slot.installed = std::move(store);
}

bool migrateLastSession(wxConfigBase& config, const std::string& baseUrl) {
    if (baseUrl.empty() || !config.HasEntry(wxString("/") + kLastSessionKey)) return false;
    return migrateLastSession(config, *sessionStore(), baseUrl);
}

bool migrateLastSession(wxConfigBase& config, SessionStore& store, const std::string& baseUrl) {
    const wxString key = wxString("/") + kLastSessionKey;
    if (baseUrl.empty() || !config.HasEntry(key)) return false;
    wxString value;
    config.Read(key, &value);
    const std::string token = value.utf8_string();
    if (!token.empty() && isStorableSession(baseUrl, token) && !store.read(baseUrl)) {
        if (!store.save(baseUrl, token)) return false;
    }
    {
        wxLogNull quiet;
        config.DeleteEntry(key, false);
    }
    // A failed write is the toolkit's to tell the user about.
    config.Flush();
    return true;
}

}  // namespace orvel::cloud
