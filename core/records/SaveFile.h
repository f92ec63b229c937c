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

// Replaces the file at `path` with `content`, or leaves any old file untouched:
// the bytes go to a temporary file in the same folder, are flushed to disk and
// then renamed over the target, and the folder is flushed too. A symbolic link (or a
// chain of them) stays: its final target is replaced, or created when the link dangles.
// A device, a FIFO or a socket (/dev/stdout, /dev/null, a pipe) is written directly.
// Throws SaveError.
void SaveFileAtomically(const std::string& path, std::string_view content);
// The same for content in pieces, written one after another: a large file need not be
// gathered into one buffer first.
void SaveFileAtomically(const std::string& path, std::span<const std::string_view> content);

}  // namespace dovin
