#pragma once
// Where the cloud session's token waits between runs: one token per service
// (its base URL), kept apart from the shared configuration file. The desktop
// keyring holds it when a Secret Service answers; otherwise a file only the
// user can read, in the user's configuration folder. A token is a password
// in all but name: nothing here logs or prints one.

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class wxConfigBase;

namespace orvel::cloud {

class SessionStore {
public:
    virtual ~SessionStore() = default;

    // The token saved for the service at `baseUrl`; nothing when there is none.
    virtual std::optional<std::string> read(const std::string& baseUrl) = 0;
    // Replaces the service's token; false when it could not be kept (an empty
    // base URL, a tab or line break in either text, a store that failed).
    virtual bool save(const std::string& baseUrl, const std::string& token) = 0;
    // Forgets the service's token; other services keep theirs.
    virtual void clear(const std::string& baseUrl) = 0;
};

// Whether a base URL and a token can be stored: a base URL that is not
// empty, and neither text holding a tab or a line break.
bool isStorableSession(const std::string& baseUrl, const std::string& token);

// The fallback file: $XDG_CONFIG_HOME (else ~/.config), then
// "OrvelDesktop/cloud-sessions".
std::filesystem::path sessionFilePath();

// One "base-url<TAB>token" line per service. The file is readable by the
// user only (its folder too) and replaced as a whole on every change; a
// damaged line is skipped when reading and dropped on the next change.
class FileSessionStore : public SessionStore {
public:
    explicit FileSessionStore(std::filesystem::path file = sessionFilePath());

    std::optional<std::string> read(const std::string& baseUrl) override;
    bool save(const std::string& baseUrl, const std::string& token) override;
    void clear(const std::string& baseUrl) override;

    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::mutex m_mutex;
};

// How long one keyring call may take before it is given up: a keyring that
// does not answer must not hold up the program.
inline constexpr std::chrono::milliseconds kKeyringBound{2000};

// The desktop keyring through the Secret Service, with the file as fallback
// for any call the keyring fails or does not answer in time. Nothing when no
// session bus is set (DBUS_SESSION_BUS_ADDRESS: no bus is ever started for
// it) or no Secret Service answers within `bound`.
std::shared_ptr<SessionStore> openKeyringSessionStore(std::chrono::milliseconds bound = kKeyringBound);

// The keyring when it answers, else the file.
std::shared_ptr<SessionStore> makeProcessSessionStore();

// The process's store: the one installed, else makeProcessSessionStore()'s,
// made on first use. installSessionStore(nullptr) goes back to that default;
// tests install their own.
std::shared_ptr<SessionStore> sessionStore();
void installSessionStore(std::shared_ptr<SessionStore> store);

// Moves a token that an earlier version kept under "lastSession" at the top
// level of the configuration file into `store` for the service at `baseUrl`,
// deletes the entry and flushes the configuration. A token the store already
// has for that service wins over the old entry; an empty or unstorable old
// token is dropped. The entry stays where it is when no service is
// configured or the store cannot take the token, so nothing is lost. True
// when the entry was taken out of the configuration.
bool migrateLastSession(wxConfigBase& config, SessionStore& store, const std::string& baseUrl);
// The same into the process's store, which is only opened (the keyring
// asked) when the configuration holds such an entry.
bool migrateLastSession(wxConfigBase& config, const std::string& baseUrl);

inline constexpr const char* kLastSessionKey = "lastSession";

}  // namespace orvel::cloud
