#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Message.h"

namespace dovin {

// A save that failed. text() is Windows-1251, gives the reason and ends where the path
// follows; path() keeps the path's own bytes. what() is the two joined.
class SaveError : public std::runtime_error {
  public:
    SaveError(std::string text, std::string path);
    const std::string& text() const { return text_; }
    const std::string& path() const { return path_; }
    Message message() const { return Message(text_).addPath(path_); }

  private:
    std::string text_;
    std::string path_;
};

// A save whose new file is in place but whose folder could not be flushed: a power cut may
// still bring back the old file. Not "could not save": the file was saved.
class SaveNotDurableError : public SaveError {
  public:
    using SaveError::SaveError;
};

// Replaces the file at `path` with `content`, or leaves any old file untouched:
// the bytes go to a temporary file in the same folder, are flushed to disk and
// then renamed over the target, and the folder is flushed too. The new file keeps the
// replaced one's mode, and its owner and group where the process may set them. A symbolic
// link (or a chain of them) stays: its final target is replaced, or created when the link
// dangles. A device, a FIFO or a socket (/dev/stdout, /dev/null, a pipe) is written directly.
// The temporary file is named ".NAME.dovin-PID.XXXXXX"; SIGINT, SIGTERM and SIGHUP during
// the save remove it before the process ends, and the save removes those of the same target
// left by processes that no longer run. Saves run one at a time.
// Throws SaveError, or SaveNotDurableError when only the folder's flush failed.
void SaveFileAtomically(const std::string& path, std::string_view content);
// The same for content in pieces, written one after another: a large file need not be
// gathered into one buffer first.
void SaveFileAtomically(const std::string& path, std::span<const std::string_view> content);

// Throws SaveError when a save to `path` would replace `input`, the file the saved content
// is made from: the same entry, named alike or through symbolic links. A hard link is an
// entry of its own and is replaced as any file; a device, a FIFO or a socket is written,
// not replaced. Nothing to refuse when either is missing.
void RefuseToReplaceInput(const std::string& path, const std::string& input);

// The flush of the folder after the rename (fsync); tests put a failing one in its place.
// Returns the one it replaces.
using FolderSync = int (*)(int fd);
FolderSync ReplaceFolderSyncForTesting(FolderSync sync);

}  // namespace dovin
