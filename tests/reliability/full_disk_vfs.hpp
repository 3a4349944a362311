#pragma once
// A full disk for SQLite, without filling one: a shim over the default VFS whose file
// writes fail with SQLITE_FULL while the disk is "full", as the unix VFS reports a write
// that got ENOSPC. Everything else (opens, reads, locks, the -shm mapping, renames done
// outside SQLite) works as on a real full disk. While it lives, it is the default VFS,
// so every connection opened meanwhile goes through it.
namespace test {

class FullDiskVfs {
public:
    FullDiskVfs();
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void set_full(bool full);
    /// @brief Writes refused since the disk last filled up.
    int refused_writes() const;
};

}  // namespace test
