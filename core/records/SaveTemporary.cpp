#include "SaveTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace dovin {

namespace {

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kCleanupSignals);
// A short prefix of the target's name keeps the temporary name within the folder's name limit.
constexpr std::size_t kNameKept = 64;
// What follows the process ID: "." and the six characters mkostemp fills in.
constexpr std::size_t kRandomPart = 7;

// The temporary file the handler removes, while there is one.
std::atomic<const char*> gTemporary{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "the signal handler reads it");
// Which signals have the handler: only those that would have ended the process.
bool gHandled[kSignalCount] = {};

void RemoveTemporaryAndEnd(int signal) {
    if (const char* path = gTemporary.load())
        ::unlink(path);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);  // delivered with the default action as soon as the handler returns
}

void InstallHandlers() {
    struct sigaction ours {};
    ours.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&ours.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        // An ignored signal (nohup) or one the program handles itself stays as it is.
        gHandled[i] = ::sigaction(kCleanupSignals[i], nullptr, &current) == 0 &&
                      !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL &&
                      ::sigaction(kCleanupSignals[i], &ours, nullptr) == 0;
    }
}

void RestoreHandlers() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (gHandled[i])
            ::sigaction(kCleanupSignals[i], &standard, nullptr);
        gHandled[i] = false;
    }
}

std::string Prefix(std::string_view targetName) {
    std::string prefix(".");
    prefix.append(targetName.substr(0, kNameKept)).append(".dovin-");
    return prefix;
}

// The process that made the temporary file named `rest` after the prefix ("PID.XXXXXX"), or 0.
pid_t OwnerOf(std::string_view rest) {
    pid_t pid = 0;
    const char* end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data(), end, pid);
    if (error != std::errc() || pid <= 0 || end - stop != static_cast<std::ptrdiff_t>(kRandomPart) ||
        *stop != '.')
        return 0;
    return pid;
}

}  // namespace

SaveTemporary::SaveTemporary(const std::string& folder, std::string_view targetName)
    : path_(folder) {
    path_.append("/").append(Prefix(targetName)).append(std::to_string(::getpid())).append(".XXXXXX");
    // A signal that comes while the file is made waits until the handler knows its name.
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    for (int signal : kCleanupSignals)
        sigaddset(&blocked, signal);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
    } else {
        present_ = watched_ = true;
        gTemporary.store(path_.c_str());
        InstallHandlers();
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

SaveTemporary::~SaveTemporary() {
    if (fd_ >= 0)
        ::close(fd_);
    if (present_)
        ::unlink(path_.c_str());
    renamed();
}

int SaveTemporary::close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd);
}

void SaveTemporary::renamed() {
    present_ = false;
    if (!watched_)
        return;
    watched_ = false;
    gTemporary.store(nullptr);
    RestoreHandlers();
}

void RemoveLeftoverTemporaries(const std::string& folder, std::string_view targetName) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const std::string prefix = Prefix(targetName);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix))
            continue;
        const pid_t owner = OwnerOf(name.substr(prefix.size()));
        // EPERM: the process runs under another user, so it still exists.
        if (owner == 0 || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace dovin
