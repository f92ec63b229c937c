#pragma once

#include <string>
#include <string_view>

namespace dovin {

// The temporary file of one save, beside its target: ".NAME.dovin-PID.XXXXXX", NAME being the
// target's name cut to 64 bytes. While it exists, SIGINT, SIGTERM and SIGHUP (where they
// would end the process) first remove it and then end the process as they would have.
// One at a time in a process: the saves hold a lock around it.
class SaveTemporary {
  public:
    // Creates the file (mode 0600); on failure fd() is -1 and error() the errno.
    SaveTemporary(const std::string& folder, std::string_view targetName);
    // Closes it when still open and removes it unless it was renamed.
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }
    const std::string& path() const { return path_; }
    // Closes the descriptor: 0, or -1 with errno set.
    int close();
    // The file now stands under the target's name: nothing to remove any more.
    void renamed();

  private:
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool present_ = false;  // under its temporary name
    bool watched_ = false;  // by the signal handler
};

// Removes from `folder` the temporary files of saves to `targetName` whose process no longer
// exists; those of a running process stay.
void RemoveLeftoverTemporaries(const std::string& folder, std::string_view targetName);

}  // namespace dovin
