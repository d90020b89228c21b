/*
 * A SQLite VFS layered over the default one: calls are forwarded to the base file system unless
 * the current mode refuses them. SQLite enters through the VFS functions, and a successful open
 * hands it a file whose method table leads to the forwarding functions here. Mode, base and VFS
 * record are globals because SQLite calls plain functions, so they are shared by every connection
 * and only one instance should live at a time. The base must be found before this VFS is
 * registered as the default.
 */
#include "tests/engine/support/FaultVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace engine::test {
namespace {

FaultVfs::Mode gMode = FaultVfs::Mode::Healthy;
sqlite3_vfs* gBase = nullptr;
sqlite3_vfs gVfs{};

// The base file follows this header in the same allocation (szOsFile covers both).
struct FaultFile {
    // Must stay the first member: SQLite sees the allocation as a sqlite3_file and reads the
    // method table from its start.
    sqlite3_file Header;
    sqlite3_file* Base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultFile* asFault(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file); }
sqlite3_file* base(sqlite3_file* file) { return asFault(file)->Base(); }

// Call only when the mode is not Healthy, since anything but Full yields SQLITE_READONLY.
int refusal() { return gMode == FaultVfs::Mode::Full ? SQLITE_FULL : SQLITE_READONLY; }

int fClose(sqlite3_file* f) { return base(f)->pMethods->xClose(base(f)); }
int fRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return base(f)->pMethods->xRead(base(f), buffer, amount, offset);
}
int fWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // The refusal comes before the base is touched, so a failed write leaves the file's contents
    // as they were.
    if (gMode != FaultVfs::Mode::Healthy) return refusal();
    return base(f)->pMethods->xWrite(base(f), buffer, amount, offset);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (gMode != FaultVfs::Mode::Healthy) return refusal();
    return base(f)->pMethods->xTruncate(base(f), size);
}
int fSync(sqlite3_file* f, int flags) { return base(f)->pMethods->xSync(base(f), flags); }
int fFileSize(sqlite3_file* f, sqlite3_int64* size) { return base(f)->pMethods->xFileSize(base(f), size); }
int fLock(sqlite3_file* f, int level) { return base(f)->pMethods->xLock(base(f), level); }
int fUnlock(sqlite3_file* f, int level) { return base(f)->pMethods->xUnlock(base(f), level); }
int fCheckReservedLock(sqlite3_file* f, int* out) { return base(f)->pMethods->xCheckReservedLock(base(f), out); }
int fFileControl(sqlite3_file* f, int op, void* arg) { return base(f)->pMethods->xFileControl(base(f), op, arg); }
int fSectorSize(sqlite3_file* f) { return base(f)->pMethods->xSectorSize(base(f)); }
int fDeviceCharacteristics(sqlite3_file* f) { return base(f)->pMethods->xDeviceCharacteristics(base(f)); }
// A nonzero extend asks for the region to be created if it is absent. Mapping with extend at 0 is
// still forwarded on a full disk, so shared memory that already exists stays usable.
int fShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A full disk cannot grow the shared-memory file either.
    if (gMode == FaultVfs::Mode::Full && extend != 0) return SQLITE_IOERR_SHMSIZE;
    return base(f)->pMethods->xShmMap(base(f), region, size, extend, out);
}
int fShmLock(sqlite3_file* f, int offset, int n, int flags) { return base(f)->pMethods->xShmLock(base(f), offset, n, flags); }
void fShmBarrier(sqlite3_file* f) { base(f)->pMethods->xShmBarrier(base(f)); }
int fShmUnmap(sqlite3_file* f, int deleteFlag) { return base(f)->pMethods->xShmUnmap(base(f), deleteFlag); }
int fFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return base(f)->pMethods->xFetch(base(f), offset, amount, out);
}
int fUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return base(f)->pMethods->xUnfetch(base(f), offset, page); }

// The entries are positional and must follow the order in sqlite3_io_methods. Version 3 tells
// SQLite that the table reaches as far as xFetch and xUnfetch.
const sqlite3_io_methods gMethods{3,          fClose,      fRead,       fWrite,
                                  fTruncate,  fSync,       fFileSize,   fLock,
                                  fUnlock,    fCheckReservedLock, fFileControl, fSectorSize,
                                  fDeviceCharacteristics, fShmMap, fShmLock, fShmBarrier,
                                  fShmUnmap,  fFetch,      fUnfetch};

// In ReadOnly mode a read-write request for an existing file is downgraded, while one for a
// missing file fails. A null name, which SQLite uses for temporary files, counts as missing.
int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    if (gMode == FaultVfs::Mode::ReadOnly && (flags & SQLITE_OPEN_READWRITE) != 0) {
        int exists = 0;
        if (name != nullptr) gBase->xAccess(gBase, name, SQLITE_ACCESS_EXISTS, &exists);
        if (exists == 0) return SQLITE_CANTOPEN;
        // What the system does with a file it may read but not write: it is opened read-only.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    FaultFile* fault = asFault(file);
    // SQLite calls xClose after a failed open if the method table is set, so it stays null until
    // the base has opened the file.
    fault->Header.pMethods = nullptr;
    // Starts as the requested flags so that outFlags gets a defined value even if the base reports
    // none. After a downgrade it tells SQLite that the file is read-only.
    int opened = flags;
    const int rc = gBase->xOpen(gBase, name, fault->Base(), flags, &opened);
    if (outFlags != nullptr) *outFlags = opened;
    if (rc == SQLITE_OK) fault->Header.pMethods = &gMethods;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // Full lets deletions through, as removing a file needs no new space.
    if (gMode == FaultVfs::Mode::ReadOnly) return SQLITE_IOERR_DELETE;
    return gBase->xDelete(gBase, name, syncDir);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    const int rc = gBase->xAccess(gBase, name, flags, out);
    // Only the question about write access is overridden; whether a file exists is still answered
    // by the base.
    if (gMode == FaultVfs::Mode::ReadOnly && flags == SQLITE_ACCESS_READWRITE) *out = 0;
    return rc;
}
int vFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gBase->xFullPathname(gBase, name, size, out);
}
int vRandomness(sqlite3_vfs*, int size, char* out) { return gBase->xRandomness(gBase, size, out); }
int vSleep(sqlite3_vfs*, int micros) { return gBase->xSleep(gBase, micros); }
int vCurrentTime(sqlite3_vfs*, double* out) { return gBase->xCurrentTime(gBase, out); }
int vGetLastError(sqlite3_vfs*, int size, char* out) { return gBase->xGetLastError(gBase, size, out); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gBase->xCurrentTimeInt64(gBase, out); }

}  // namespace

FaultVfs::FaultVfs() {
    gMode = Mode::Healthy;
    // Looked up before registration below; afterwards the default would be gVfs itself and each
    // forwarded call would recurse.
    gBase = sqlite3_vfs_find(nullptr);
    gVfs = sqlite3_vfs{};
    // Version 2 is what makes SQLite use xCurrentTimeInt64.
    gVfs.iVersion = 2;
    // SQLite allocates this many bytes per open file, which must hold the header and the base's
    // own file object right behind it.
    gVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gBase->szOsFile;
    gVfs.mxPathname = gBase->mxPathname;
    gVfs.zName = "vellmoor-fault";
    gVfs.xOpen = vOpen;
    gVfs.xDelete = vDelete;
    gVfs.xAccess = vAccess;
    gVfs.xFullPathname = vFullPathname;
    gVfs.xDlOpen = gBase->xDlOpen;
    gVfs.xDlError = gBase->xDlError;
    gVfs.xDlSym = gBase->xDlSym;
    gVfs.xDlClose = gBase->xDlClose;
    gVfs.xRandomness = vRandomness;
    gVfs.xSleep = vSleep;
    gVfs.xCurrentTime = vCurrentTime;
    gVfs.xGetLastError = vGetLastError;
    gVfs.xCurrentTimeInt64 = vCurrentTimeInt64;
    // The 1 makes this the default VFS. Connections that are already open keep the one they were
    // opened with.
    sqlite3_vfs_register(&gVfs, 1);
}

FaultVfs::~FaultVfs() {
    // The VFS that was the default before is next in SQLite's list and takes over again.
    sqlite3_vfs_unregister(&gVfs);
    gMode = Mode::Healthy;
}

// Writes and truncations look at the mode on each call, so a change also reaches files that are
// already open. The read-only downgrade happens at open, so a file opened that way stays read-only
// after a return to Healthy.
void FaultVfs::SetMode(Mode mode) { gMode = mode; }

}  // namespace engine::test
