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
#include <mutex>
#include <utility>
#include <vector>

#include "SaveTemporary.h"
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

FolderSync gFolderSync = ::fsync;
// One save at a time: the signal handler knows one temporary file.
std::mutex gSaveLock;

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

// Gives the new file the replaced one's owner, group and mode, or a new file the usual mode.
// An owner or group the process may not give is left as it is; a failure to set the mode fails
// the save (the file would be readable by others, or not by its owner).
bool TakeOverOwnerAndMode(int fd, const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0;
    }
    struct stat made {};
    if (::fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        // Before the mode: a change of owner clears the set-user and set-group bits.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // a member of the group may still give that
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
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
// The file is already in place, so a failure says that it was saved.
void SyncFolder(const std::string& path, const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;  // a folder that may be written but not read: the rename stands unsynced
    if (gFolderSync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        int error = errno;
        ::close(fd);
        throw SaveNotDurableError(texts::kSaveNotDurablePrefix + Reason(path, error) + texts::kSaveFailedSuffix,
                                  path);
    }
    ::close(fd);
}

void ReplaceFile(const std::string& path, const std::string& target,
                 std::span<const std::string_view> content) {
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    const std::lock_guard<std::mutex> oneAtATime(gSaveLock);
    RemoveLeftoverTemporaries(folder, name);
    SaveTemporary temporary(folder, name);
    if (temporary.fd() < 0)
        Fail(path, temporary.error());
    if (!TakeOverOwnerAndMode(temporary.fd(), target) || !WriteAll(temporary.fd(), content) ||
        ::fsync(temporary.fd()) != 0 || temporary.close() != 0)
        Fail(path, errno);
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        Fail(path, errno);
    temporary.renamed();
    SyncFolder(path, folder);
}

// Whether the two paths name the same entry of the same folder once their links are followed.
bool SameEntry(const std::string& one, const std::string& other) {
    const std::string a = FollowLinks(one), b = FollowLinks(other);
    struct stat folderA {}, folderB {};
    return NameOf(a) == NameOf(b) && ::stat(FolderOf(a).c_str(), &folderA) == 0 &&
           ::stat(FolderOf(b).c_str(), &folderB) == 0 && folderA.st_dev == folderB.st_dev &&
           folderA.st_ino == folderB.st_ino;
}

}  // namespace

FolderSync ReplaceFolderSyncForTesting(FolderSync sync) {
    const std::lock_guard<std::mutex> lock(gSaveLock);
    return std::exchange(gFolderSync, sync);
}

void RefuseToReplaceInput(const std::string& path, const std::string& input) {
    struct stat out {}, in {};
    if (path.empty() || ::stat(path.c_str(), &out) != 0 || !S_ISREG(out.st_mode) ||
        ::stat(input.c_str(), &in) != 0 || out.st_dev != in.st_dev || out.st_ino != in.st_ino)
        return;
    // One file under two names is two entries: only the same entry is refused.
    if (out.st_nlink > 1 && !SameEntry(path, input))
        return;
    throw SaveError(texts::kSaveFailedPrefix + texts::kSaveOverInput + texts::kSaveFailedSuffix, path);
}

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
