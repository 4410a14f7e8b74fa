#include "editors/quintar/QuintarCoefficientFiles.h"

#include "base/AppConfig.h"
#include "base/UserFolders.h"
#include "editors/quintar/QuintarConversions.h"
#include "formats/BiquadDesigners.h"
#include "formats/Interpolation.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace orvel::quintar {

std::string coefficientFileText(bool highPass) {
    std::string text;
    text.reserve(255 * 5 * 13);
    for (int step = 0; step <= 254; ++step) {
        const BiquadCoefficients stage = highPass ? biquadHighPass(logInterpolate(step, 254, 10, 1000), 1.0, 0, 48000)
                                                  : biquadLowPass(logInterpolate(step, 254, 500, 20000), 1.0, 0, 48000);
        for (const double coefficient : {stage.a1, stage.a2, stage.b0, stage.b1, stage.b2}) {
            std::array<char, 16> line{};
            std::snprintf(line.data(), line.size(), "0x%08X,\r\n", static_cast<unsigned>(enc(coefficient)));
            text += line.data();
        }
    }
    return text;
}

std::filesystem::path coefficientFolder() { return userFolder(UserFolder::data) / kAppConfigName; }

namespace {

// A fresh file beside the target, renamed over it: rename replaces a link at
// the target instead of writing through it.
bool replaceFile(const std::filesystem::path& target, const std::string& content) {
    std::string pattern = (target.parent_path() / (target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file for its owner alone; the tables are no secret.
    bool ok = written == content.size() && ::fchmod(fd, 0644) == 0;
    if (::close(fd) != 0) {
        ok = false;
    }
    if (!ok || std::rename(pattern.c_str(), target.c_str()) != 0) {
        ::unlink(pattern.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool writeCoefficientFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return false;
    }
    const bool highPass = replaceFile(folder / kHighPassCoefficientFile, coefficientFileText(true));
    const bool lowPass = replaceFile(folder / kLowPassCoefficientFile, coefficientFileText(false));
    return highPass && lowPass;
}

}  // namespace orvel::quintar
