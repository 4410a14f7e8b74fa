#pragma once
// Whether a path the user chose names a file a reader may open. Opening a FIFO for reading waits
// for a writer that may never come, and would hold the thread that asked for good; a directory,
// a device or a socket holds no document either. Every reader of a chosen file asks this first,
// so such a path is refused at once.

#include <filesystem>

namespace orvel {

// True when `path` names a regular file, reached through symbolic links if it is one. False for
// anything else and for a path that does not exist or cannot be examined. Never opens the path.
bool isRegularFile(const std::filesystem::path& path);

}  // namespace orvel
