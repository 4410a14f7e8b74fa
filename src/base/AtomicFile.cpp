#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>

namespace orvel {

namespace {

wxString describe(const std::filesystem::path& target, const char* what, int err) {
    return wxString::Format("Could not save \"%s\": %s (%s).", wxString(target.c_str(), wxConvFile), what,
                            wxString(std::strerror(err)));
}

// A name beside the target that no other writer picks: the target's name, the process and a
// counter, plus a random part against stale leftovers of an earlier process with the same id.
constexpr std::size_t kMaxFileNameBytes = 255;

std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::minstd_rand random{std::random_device{}()};
    const std::string suffix = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                               std::to_string(random() % 100000);
    // A file name has at most 255 bytes: a target whose own name is near that
    // limit lends the temporary file a shortened copy of it, cut between
    // whole UTF-8 characters.
    std::string stem = target.filename().string();
    const std::size_t room = kMaxFileNameBytes - 1 - suffix.size();
    if (stem.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    return target.parent_path() / ("." + stem + suffix);
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced does not undo it.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a save should replace: a symbolic link (or a chain of them) is followed to the file
// it names, so the link stays a link and the file it points to gets the new content. A link
// whose target is missing names the file to create. A relative target is relative to the
// link's own folder. Fails with ELOOP on a loop of links.
bool resolveLinks(std::filesystem::path& path) {
    constexpr int maxLinks = 40;  // as the kernel allows when it follows links itself
    for (int followed = 0;; ++followed) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (followed == maxLinks) {
            errno = ELOOP;
            return false;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) {
            errno = ec.value();
            return false;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view content, wxString* error,
                         FileAccess access) {
    auto fail = [&](const char* what, int err) {
        if (error != nullptr) *error = describe(target, what, err);
        return false;
    };
    if (target.filename().empty()) return fail("no file name", EINVAL);
    std::filesystem::path file = target;
    if (!resolveLinks(file)) return fail("the link could not be followed", errno);
    if (file.filename().empty()) return fail("no file name", EINVAL);

    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
        temporary = temporaryNameFor(file);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    access == FileAccess::ownerOnly ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("the temporary file could not be created", errno);

    auto abandon = [&](const char* what) {
        const int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return fail(what, err);
    };

    struct stat old {};
    if (access == FileAccess::ownerOnly) {
        ::fchmod(fd, 0600);
    } else if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    if (!writeAll(fd, content)) return abandon("writing failed");
    if (::fsync(fd) != 0) return abandon("flushing to disk failed");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("closing failed");
    if (::rename(temporary.c_str(), file.c_str()) != 0) return abandon("the file could not be replaced");
    syncFolder(file.parent_path());
    return true;
}

}  // namespace orvel
