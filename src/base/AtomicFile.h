#pragma once
// Saving a file so that it holds either its old content or all of the new one. Presets, scenes,
// backups and configurations go through here: the content goes to a temporary file in the same
// folder, is flushed to the disk, and only then is renamed over the target. A write that fails
// part-way (disk full, folder gone, target not replaceable) leaves the old file as it was and
// no temporary file behind.

#include <wx/string.h>

#include <filesystem>
#include <string_view>

namespace orvel {

// Writes `content` to `target`. A target that exists keeps its permission bits; a new file gets
// the usual ones for the user's umask. A `target` that is a symbolic link stays one: the file it
// points to is replaced (or created, if missing) in that file's own folder. False on failure,
// with a text for the user in `error`.
// Who may read the file once written.
enum class FileAccess {
    usual,      // a new file: the umask's bits; an existing one keeps its own
    ownerOnly,  // 0600 from the first byte on, the temporary file included (secrets)
};

bool writeFileAtomically(const std::filesystem::path& target, std::string_view content, wxString* error = nullptr,
                         FileAccess access = FileAccess::usual);

}  // namespace orvel
