#include "SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "Texts.h"

namespace dovin {

SaveError::SaveError(std::string text, std::string path)
    : std::runtime_error(text + path), text_(std::move(text)), path_(std::move(path)) {}

namespace {

// Why a save failed: Russian for the causes a user meets and can mend, the system's own
// words for the rest.
std::string Reason(const std::string& path, int error) {
    if (path.empty())
        return texts::kSaveNoName;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return texts::kSaveNoFolder;
        case EACCES:
        case EPERM:
            return texts::kSaveNoPermission;
        case ENOSPC:
        case EDQUOT:
            return texts::kSaveDiskFull;
        case EROFS:
            return texts::kSaveReadOnly;
        case EISDIR:
            return texts::kIsAFolder;
        default:
            return std::strerror(error);
    }
}

[[noreturn]] void Fail(const std::string& path, int error) {
    throw SaveError(texts::kSaveFailedPrefix + Reason(path, error) + texts::kSaveFailedSuffix, path);
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t ModeForNewFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void SaveFileAtomically(const std::string& path, std::string_view content) {
    if (path.empty())
        Fail(path, ENOENT);
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode))
        Fail(path, EISDIR);

    // A short prefix of the name keeps the temporary name within the folder's name limit.
    std::string pattern = FolderOf(path) + "/." + NameOf(path).substr(0, 64) + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);

    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.data());
        Fail(path, error);
    };
    if (::fchmod(fd, ModeForNewFile(path)) != 0)
        abandon(errno);
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0)
        abandon(errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.data());
        Fail(path, error);
    }
    if (::rename(temp.data(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.data());
        Fail(path, error);
    }
}

}  // namespace dovin
