// One writer per store file. The store serves reads from its own copy of the values,
// so two games writing one file would each add their coins to a balance the other has
// already changed, and one update would be lost. The first game takes `<path>.lock`;
// a second one finds it taken and plays on in memory (progress_store_recovery.cpp).
//
// A POSIX record lock belongs to the process: the kernel drops it when the game exits or
// is killed, so a stale lock file never keeps a store locked, and one process may open
// its store more than once (tests do). It also drops when any descriptor of the file
// in the process closes, which one store per game never does.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/store/progress_store_forwarding.hpp"
#include "platform/store/progress_store_sqlite.hpp"

namespace engine::sqlite_store {
namespace {

class LockedStore final : public ForwardingStore {
public:
    LockedStore(std::unique_ptr<ProgressStore> inner, StoreLock lock)
        : ForwardingStore(std::move(inner)), lock_(std::move(lock)) {}
    ~LockedStore() override { close_inner(); }  // the file is closed before the lock is let go

private:
    StoreLock lock_;
};

}  // namespace

StoreLock::~StoreLock() {
    if (fd >= 0) ::close(fd);
}

StoreLock take_lock(const std::string& path) {
    StoreLock lock;
#ifdef __EMSCRIPTEN__
    // A browser tab's file system is its own: no other process can open the store.
    (void)path;
    return lock;
#endif
    const std::string name = path + ".lock";
    // O_NOFOLLOW: a link planted at the lock file's name is not followed to its target.
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return lock;  // a read-only folder: the store cannot be written there either
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;  // start 0, length 0: the whole file
    if (::fcntl(fd, F_SETLK, &whole) == 0) {
        lock.fd = fd;
        return lock;
    }
    lock.in_use = errno == EACCES || errno == EAGAIN;
    ::close(fd);  // any other failure (no locks on this file system): go on unlocked
    return lock;
}

std::unique_ptr<ProgressStore> keep_locked(std::unique_ptr<ProgressStore> store, StoreLock lock) {
    if (lock.fd < 0) return store;
    return std::make_unique<LockedStore>(std::move(store), std::move(lock));
}

}  // namespace engine::sqlite_store
