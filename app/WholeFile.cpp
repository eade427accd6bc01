#include "WholeFile.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vindeka {

namespace {

// The temporary file a signal handler removes: a copy of its path, and whether it exists.
// Signal handlers can reach only such plain, process-wide values.
std::array<char, 4096> pendingPath{};
volatile std::sig_atomic_t pending = 0;

constexpr std::array<int, 4> kEndingSignals = {SIGTERM, SIGINT, SIGHUP, SIGPIPE};

extern "C" void RemovePendingAndEnd(int signal) {
    if (pending != 0) {
        ::unlink(pendingPath.data());
    }
    // Ended by the signal itself, as without the handler, so the caller sees which one.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Catches the signals that end a process, once; one that is ignored (as under nohup) stays so.
void CatchEndingSignals() {
    static bool caught = false;
    if (caught) {
        return;
    }
    caught = true;
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
            struct sigaction now {};
            now.sa_handler = RemovePendingAndEnd;
            sigemptyset(&now.sa_mask);
            ::sigaction(signal, &now, nullptr);
        }
    }
}

// The permissions the file gets: the old file's, or what a new file gets under the umask.
// Nothing for a target that is there but no plain file (a device such as /dev/full, a folder,
// a pipe): renaming over it would put a file in its place.
std::optional<mode_t> ModeFor(const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        return S_ISREG(old.st_mode) ? std::optional<mode_t>(old.st_mode & 07777) : std::nullopt;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder's entry written to the disk too, so that the rename survives a power cut.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// A symbolic link is followed, so that the file it names is replaced and the link kept.
std::string Followed(std::string target) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* named = ::realpath(target.c_str(), nullptr)) {
            target = named;
            std::free(named);
        }
    }
    return target;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

WholeFile::WholeFile(std::string target) : target_(Followed(std::move(target))) {
    const std::size_t slash = target_.rfind('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    temporary_ = target_.substr(0, nameAt) + "." + target_.substr(nameAt) + ".XXXXXX";
    const std::optional<mode_t> mode = ModeFor(target_);
    if (!mode || temporary_.size() >= pendingPath.size()) {
        return;
    }
    CatchEndingSignals();
    std::vector<char> name(temporary_.begin(), temporary_.end());
    name.push_back('\0');
    const int made = ::mkstemp(name.data());
    if (made < 0) {
        return;
    }
    temporary_.assign(name.data());
    std::memcpy(pendingPath.data(), name.data(), name.size());
    pending = 1;
    // Kept above the standard descriptors: with standard output closed, mkstemp would give
    // descriptor 1, and the table meant for standard output would land in the file.
    descriptor_ = ::fcntl(made, F_DUPFD_CLOEXEC, 3);
    ::close(made);
    if (descriptor_ < 0 || ::fchmod(descriptor_, *mode) != 0) {
        Discard();
    }
}

WholeFile::~WholeFile() {
    Discard();
}

bool WholeFile::Commit(std::string_view bytes) {
    if (descriptor_ < 0) {
        return false;
    }
    const bool written = WriteAll(descriptor_, bytes) && ::fsync(descriptor_) == 0;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!written || !closed || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Discard();
        return false;
    }
    pending = 0;
    SyncFolderOf(target_);
    return true;
}

void WholeFile::Discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (pending != 0) {
        // Removed before it is forgotten, so that a signal in between removes it again at worst.
        ::unlink(temporary_.c_str());
        pending = 0;
    }
}

} // namespace vindeka
