#pragma once
// The local copies of files the service stores (preset files, pictures):
// fetched once into a flat folder and read from there in every later run.

#include "cloud/CloudRecords.h"
#include "cloud/HttpClient.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace orvel::cloud {

// Larger downloads are refused: presets and pictures are far smaller.
inline constexpr std::size_t kMaxCachedFile = 16u << 20;

class CacheManager {
public:
    // `fileEndpoint` is the service's base URL followed by "files"; every
    // file url must begin with it. `client` sends relative to it. `stop`
    // (the manager's shutdown) cancels a download in flight.
    CacheManager(std::string folder, std::string fileEndpoint, std::shared_ptr<HttpClient> client,
                 pplx::cancellation_token stop = pplx::cancellation_token::none());

    // Does nothing: the folder is not scanned.
    void start() {}

    // The per-user cache folder of the program ($XDG_CACHE_HOME, else
    // ~/.cache, then "OrvelDesktop/"), made when missing; ends in '/'.
    static std::string cacheFolder();

    // The local path of the file, downloading it first unless the folder has
    // it; records the path in the file. None when the file is null, its name
    // or url is refused, or the download failed (nothing is left in the
    // folder then). Blocks until done; one fetch at a time, from any thread.
    std::optional<std::string> getFile(WebPresetManager::File* file);

    const std::string& folder() const { return m_folder; }

    // Whether a service-supplied name can be used as a file of the folder:
    // not empty, no '/', no control byte, not starting with '.', at most 255 bytes.
    static bool isPlainFileName(const std::string& name);

private:
    std::optional<std::string> downloadFile(WebPresetManager::File* file);

    std::string m_folder;
    std::string m_fileEndpoint;
    std::shared_ptr<HttpClient> m_client;
    pplx::cancellation_token m_stop;
    std::mutex m_lock;
};

}  // namespace orvel::cloud
