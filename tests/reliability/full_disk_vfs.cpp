/*
 * Puts a layer over SQLite's default VFS that hands file calls on to it, but answers writes with
 * SQLITE_FULL while a flag is set. SQLite calls shim_open for each file, which installs
 * shim_methods in a small header; later calls reach the real file object through that header. The
 * flag, the refusal count and the method tables are shared by the whole process. Make the
 * FullDiskVfs before opening a store, because an open connection keeps the VFS it started with.
 */
#include "full_disk_vfs.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

namespace test {
namespace {

bool disk_full = false;
int refused = 0;
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs shim_vfs;
sqlite3_io_methods shim_methods;

// Our file header, then the real VFS's file object right behind it.
struct ShimFile {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, and the casts to ShimFile
    // need both to share one address.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real_of(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int shim_close(sqlite3_file* f) { return real_of(f)->pMethods->xClose(real_of(f)); }
int shim_read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return real_of(f)->pMethods->xRead(real_of(f), out, n, at);
}
int shim_write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    // Refused before the real file is touched, so its old bytes stay. The offset is not looked at:
    // overwriting an existing page fails just like growing the file.
    if (disk_full) {
        ++refused;
        return SQLITE_FULL;
    }
    return real_of(f)->pMethods->xWrite(real_of(f), data, n, at);
}
int shim_truncate(sqlite3_file* f, sqlite3_int64 size) { return real_of(f)->pMethods->xTruncate(real_of(f), size); }
int shim_sync(sqlite3_file* f, int flags) { return real_of(f)->pMethods->xSync(real_of(f), flags); }
int shim_file_size(sqlite3_file* f, sqlite3_int64* size) { return real_of(f)->pMethods->xFileSize(real_of(f), size); }
int shim_lock(sqlite3_file* f, int level) { return real_of(f)->pMethods->xLock(real_of(f), level); }
int shim_unlock(sqlite3_file* f, int level) { return real_of(f)->pMethods->xUnlock(real_of(f), level); }
int shim_check_lock(sqlite3_file* f, int* out) { return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out); }
int shim_file_control(sqlite3_file* f, int op, void* arg) {
    return real_of(f)->pMethods->xFileControl(real_of(f), op, arg);
}
int shim_sector_size(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int shim_device(sqlite3_file* f) { return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f)); }
int shim_shm_map(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real_of(f)->pMethods->xShmMap(real_of(f), region, size, extend, out);
}
int shim_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    return real_of(f)->pMethods->xShmLock(real_of(f), offset, n, flags);
}
void shim_shm_barrier(sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); }
int shim_shm_unmap(sqlite3_file* f, int remove) { return real_of(f)->pMethods->xShmUnmap(real_of(f), remove); }
// No memory-mapped reads: every page then comes through xRead.
int shim_fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
}
int shim_unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

int shim_open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out_flags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    // Both objects share the one block SQLite allocated: with a 16-byte header, the real object
    // starts at byte 16.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    int rc = real_vfs->xOpen(real_vfs, name, shim->real, flags, out_flags);
    // SQLite calls xClose only on files whose methods are set.
    shim->base.pMethods = shim->real->pMethods ? &shim_methods : nullptr;
    return rc;
}

}  // namespace

FullDiskVfs::FullDiskVfs() {
    // Takes whatever is the default now. A second FullDiskVfs alive at the same time would find
    // shim_vfs here, and shim_open would then call itself.
    real_vfs = sqlite3_vfs_find(nullptr);
    shim_vfs = *real_vfs;
    shim_vfs.zName = "test_full_disk";
    // SQLite allocates this many bytes per file, so it must cover the header and the real object
    // behind it.
    shim_vfs.szOsFile = int(sizeof(ShimFile)) + real_vfs->szOsFile;
    shim_vfs.xOpen = shim_open;
    shim_vfs.pNext = nullptr;

    std::memset(&shim_methods, 0, sizeof shim_methods);
    // SQLite uses the xShm methods, which WAL mode needs, from version 2 on, and xFetch from
    // version 3.
    shim_methods.iVersion = 3;
    shim_methods.xClose = shim_close;
    shim_methods.xRead = shim_read;
    shim_methods.xWrite = shim_write;
    shim_methods.xTruncate = shim_truncate;
    shim_methods.xSync = shim_sync;
    shim_methods.xFileSize = shim_file_size;
    shim_methods.xLock = shim_lock;
    shim_methods.xUnlock = shim_unlock;
    shim_methods.xCheckReservedLock = shim_check_lock;
    shim_methods.xFileControl = shim_file_control;
    shim_methods.xSectorSize = shim_sector_size;
    shim_methods.xDeviceCharacteristics = shim_device;
    shim_methods.xShmMap = shim_shm_map;
    shim_methods.xShmLock = shim_shm_lock;
    shim_methods.xShmBarrier = shim_shm_barrier;
    shim_methods.xShmUnmap = shim_shm_unmap;
    shim_methods.xFetch = shim_fetch;
    shim_methods.xUnfetch = shim_unfetch;

    disk_full = false;
    refused = 0;
    // The 1 makes this the default VFS, so stores opened without naming one go through it.
    EXPECT_EQ(sqlite3_vfs_register(&shim_vfs, 1), SQLITE_OK);
}

FullDiskVfs::~FullDiskVfs() {
    disk_full = false;
    sqlite3_vfs_unregister(&shim_vfs);
    sqlite3_vfs_register(real_vfs, 1);
}

void FullDiskVfs::set_full(bool full) {
    // The count restarts only when the disk turns full, so it can still be read after room
    // returns.
    if (full && !disk_full) refused = 0;
    disk_full = full;
}

int FullDiskVfs::refused_writes() const { return refused; }

}  // namespace test
