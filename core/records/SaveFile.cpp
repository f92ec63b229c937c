#include "SaveFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "Texts.h"

namespace dovin {

SaveError::SaveError(std::string text, std::string path)
    : std::runtime_error(text + path), text_(std::move(text)), path_(std::move(path)) {}

namespace {

// The kernel's own limit on the links it follows in one path.
constexpr int kMaxLinksFollowed = 40;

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

// The target of the link at `link`; false with errno set when it cannot be read.
bool ReadLink(const std::string& link, std::string& target) {
    // Links under /proc tell no size, so the buffer grows until the target fits.
    for (std::size_t size = 256;; size *= 2) {
        std::vector<char> buffer(size);
        ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(length));
            return true;
        }
    }
}

// The file that `path` finally names when its last part is a symbolic link, or a chain of
// them: the path itself when it is none. A link's relative target counts from the link's
// folder. A dangling link gives the path its target would have.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string target;
        if (!ReadLink(current, target))
            Fail(path, errno);
        if (target.empty())
            Fail(path, ENOENT);
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    Fail(path, ELOOP);
}

mode_t ModeForNewFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes all the pieces one after another, waiting where the descriptor would block;
// false with errno set when a write fails.
bool WriteAll(int fd, std::span<const std::string_view> pieces) {
    std::size_t piece = 0, offset = 0;  // the first byte not written yet
    std::vector<iovec> batch;
    while (piece < pieces.size()) {
        batch.clear();
        for (std::size_t i = piece; i < pieces.size() && batch.size() < IOV_MAX; ++i) {
            const std::size_t skip = i == piece ? offset : 0;
            if (pieces[i].size() > skip)
                batch.push_back({const_cast<char*>(pieces[i].data() + skip), pieces[i].size() - skip});
        }
        if (batch.empty())
            return true;
        ssize_t written = ::writev(fd, batch.data(), static_cast<int>(batch.size()));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd ready{fd, POLLOUT, 0};
                ::poll(&ready, 1, -1);
                continue;
            }
            return false;
        }
        for (auto left = static_cast<std::size_t>(written); piece < pieces.size();) {
            const std::size_t rest = pieces[piece].size() - offset;
            if (left < rest) {
                offset += left;
                break;
            }
            left -= rest;
            ++piece;
            offset = 0;
        }
    }
    return true;
}

// A descriptor for writing to the socket at `path`: the process's own standard output or
// error when the path names that socket (/dev/stdout), else a connection to it.
int OpenSocket(const std::string& path, const struct stat& socket) {
    for (int standard : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(standard, &open) == 0 && open.st_dev == socket.st_dev && open.st_ino == socket.st_ino)
            return ::fcntl(standard, F_DUPFD_CLOEXEC, 0);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// A device, a FIFO or a socket takes the bytes as they come: there is no file to replace,
// and a rename would put a plain file in the node's place.
void WriteInPlace(const std::string& path, const struct stat& node,
                  std::span<const std::string_view> content) {
    int fd = S_ISSOCK(node.st_mode) ? OpenSocket(path, node)
                                    : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    if (!WriteAll(fd, content)) {
        int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    if (::close(fd) != 0 && errno != EINTR)
        Fail(path, errno);
}

// Makes the folder's new entry last: without it a power cut may bring back the old file.
void SyncFolder(const std::string& path, const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;  // a folder that may be written but not read: the rename stands unsynced
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    ::close(fd);
}

void ReplaceFile(const std::string& path, const std::string& target,
                 std::span<const std::string_view> content) {
    const std::string folder = FolderOf(target);
    // A short prefix of the name keeps the temporary name within the folder's name limit.
    std::string pattern = folder + "/." + NameOf(target).substr(0, 64) + ".XXXXXX";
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
    if (::fchmod(fd, ModeForNewFile(target)) != 0)
        abandon(errno);
    if (!WriteAll(fd, content))
        abandon(errno);
    if (::fsync(fd) != 0)
        abandon(errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.data());
        Fail(path, error);
    }
    if (::rename(temp.data(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.data());
        Fail(path, error);
    }
    SyncFolder(path, folder);
}

}  // namespace

void SaveFileAtomically(const std::string& path, std::string_view content) {
    SaveFileAtomically(path, std::span<const std::string_view>(&content, 1));
}

void SaveFileAtomically(const std::string& path, std::span<const std::string_view> content) {
    if (path.empty())
        Fail(path, ENOENT);
    struct stat node {};
    // stat() follows links as open() would, so /dev/stdout reaches the pipe or terminal behind it.
    if (::stat(path.c_str(), &node) == 0) {
        if (S_ISDIR(node.st_mode))
            Fail(path, EISDIR);
        if (!S_ISREG(node.st_mode)) {
            WriteInPlace(path, node, content);
            return;
        }
    }
    ReplaceFile(path, FollowLinks(path), content);
}

}  // namespace dovin
