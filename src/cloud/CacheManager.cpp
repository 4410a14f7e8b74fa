#include "cloud/CacheManager.h"

#include "base/AtomicFile.h"
#include "base/UserFolders.h"
#include "cloud/CloudDiagnostics.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <utility>

namespace orvel::cloud {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "OrvelDesktop";
constexpr std::size_t kMaxFileNameBytes = 255;

// The part of `url` the client is asked for: what follows the endpoint,
// starting with '/'. None unless the url lies under the endpoint, so a
// stored address can never send the download to another host, port or path.
std::optional<std::string> targetUnder(const std::string& endpoint, const std::string& url) {
    if (endpoint.empty() || url.size() <= endpoint.size() + 1) {
        return std::nullopt;
    }
    if (url.compare(0, endpoint.size(), endpoint) != 0 || url[endpoint.size()] != '/') {
        return std::nullopt;
    }
    return url.substr(endpoint.size());
}

}  // namespace

CacheManager::CacheManager(std::string folder, std::string fileEndpoint, std::shared_ptr<HttpClient> client,
                           pplx::cancellation_token stop)
    : m_folder(std::move(folder)),
      m_fileEndpoint(std::move(fileEndpoint)),
      m_client(std::move(client)),
      m_stop(std::move(stop)) {
    if (!m_folder.empty() && !m_folder.ends_with('/')) {
        m_folder += '/';
    }
    // Urls are compared with the endpoint followed by '/', whichever way the
    // endpoint was written.
    while (m_fileEndpoint.ends_with('/')) {
        m_fileEndpoint.pop_back();
    }
}

std::string CacheManager::cacheFolder() {
    const fs::path base = userFolder(UserFolder::cache);
    std::error_code ignored;
    fs::create_directories(base, ignored);
    const fs::path folder = base / kFolderName;
    // Private: the pictures and presets of the user's account are nobody
    // else's business. A folder that exists already keeps its mode. Should
    // the folder not be made, downloads fail and say so.
    ::mkdir(folder.c_str(), 0700);
    return folder.string() + "/";
}

bool CacheManager::isPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > kMaxFileNameBytes || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        if (c == '/' || static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> CacheManager::getFile(WebPresetManager::File* file) {
    // Held for the whole fetch: a second caller for the same file waits and
    // then finds it in the folder instead of downloading it again.
    std::lock_guard lock(m_lock);
    return downloadFile(file);
}

std::optional<std::string> CacheManager::downloadFile(WebPresetManager::File* file) {
    if (file == nullptr) {
        return std::nullopt;
    }
    if (!isPlainFileName(file->name)) {
        diagnostic("File cache: refused a file name that is not a plain file name.\n");
        return std::nullopt;
    }
    const std::optional<std::string> target = targetUnder(m_fileEndpoint, file->url);
    if (!target) {
        diagnostic("File cache: refused \"%s\": its address is not one of the service's files.\n", file->name.c_str());
        return std::nullopt;
    }

    const std::string localPath = m_folder + file->name;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(localPath, ec))) {
        if (!fs::is_regular_file(fs::status(localPath, ec))) {
            // A folder or a dangling link: writing through it could land
            // anywhere, and it would never be replaced by a file anyway.
            diagnostic("File cache: \"%s\" is in the way of the file of that name.\n", localPath.c_str());
            return std::nullopt;
        }
        file->localPath = localPath;
        return localPath;
    }

    HttpRequest request;
    request.method = "GET";
    request.target = *target;
    // What the service expects for every stored file, presets included.
    request.contentType = "image/png";
    request.cancellation = m_stop;

    HttpResult result;
    try {
        result = m_client->send(std::move(request)).get();
    } catch (const std::exception& e) {
        result = HttpResult::failed(HttpFailure::other, e.what());
    } catch (...) {
        result = HttpResult::failed(HttpFailure::other, "unknown error");
    }
    // Only a whole, successful answer is stored: whatever lands in the folder
    // is reused by every later run, so an error page or a cut body must not.
    if (!result.answered()) {
        diagnostic("File cache: \"%s\" not downloaded: %s.\n", file->name.c_str(), httpFailureName(result.failure));
        return std::nullopt;
    }
    if (result.status != 200) {
        diagnostic("File cache: \"%s\" not downloaded: the service answered %u.\n", file->name.c_str(), result.status);
        return std::nullopt;
    }
    if (result.body.size() > kMaxCachedFile) {
        diagnostic("File cache: \"%s\" not stored: %zu bytes is more than a file may have.\n", file->name.c_str(),
                   result.body.size());
        return std::nullopt;
    }
    wxString error;
    if (!writeFileAtomically(localPath, result.body, &error)) {
        diagnostic("File cache: %s\n", error.utf8_str().data());
        return std::nullopt;
    }
    file->localPath = localPath;
    return localPath;
}

}  // namespace orvel::cloud
