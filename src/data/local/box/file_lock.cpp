#include "data/local/box/file_lock.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace pos::box {

namespace {

bool lockHandle(int fd, bool& heldElsewhere) {
    heldElsewhere = false;
#ifdef Q_OS_WIN
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    OVERLAPPED ov{};
    if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &ov)) return true;
    heldElsewhere = GetLastError() == ERROR_LOCK_VIOLATION;
    return false;
#else
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    heldElsewhere = errno == EWOULDBLOCK;
    return false;
#endif
}

// Whether the locked handle is still the file at `path`: a holder that released removed the
// file, and a new one may stand there by now.
bool stillAtPath(int fd, const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(fd);
    Q_UNUSED(path);
    return true;  // a file open elsewhere cannot be removed there
#else
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0) return false;
    if (::stat(QFile::encodeName(path).constData(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
#endif
}

// Bounded: each retry means another holder released meanwhile.
constexpr int kAcquireAttempts = 16;

}  // namespace

bool FileLock::acquire(const QString& path, const QByteArray& content, bool& heldElsewhere) {
    release();
    heldElsewhere = false;
    file_.setFileName(path);
    for (int attempt = 0; attempt < kAcquireAttempts; ++attempt) {
        // Lock before truncating: the file of another holder must stay as it is.
        if (!file_.open(QIODevice::ReadWrite)) return false;
        step(Step::opened);
        if (!lockHandle(file_.handle(), heldElsewhere)) {
            file_.close();
            return false;
        }
        if (!stillAtPath(file_.handle(), path)) {
            // Locked a file that its holder removed on release: not the box's lock any more.
            file_.close();
            continue;
        }
        if (!file_.resize(0) || file_.write(content) != content.size() || !file_.flush()) {
            release();
            return false;
        }
        return true;
    }
    file_.close();
    return false;
}

void FileLock::release() {
    if (!file_.isOpen()) return;
    const QString path = file_.fileName();
#ifdef Q_OS_WIN
    // Closing the handle ends the lock; the file cannot be removed while another process has it
    // open, so removing afterwards takes nobody's lock file away.
    file_.close();
    step(Step::releaseMidway);
    QFile::remove(path);
#else
    // Still holding the lock: whoever locks the name after this gets a new file.
    QFile::remove(path);
    step(Step::releaseMidway);
    ::flock(file_.handle(), LOCK_UN);
    file_.close();
#endif
}

bool syncToDisk(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#elif defined(Q_OS_MACOS)
    return ::fsync(file.handle()) == 0;
#else
    return ::fdatasync(file.handle()) == 0;
#endif
}

bool syncFolder(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;  // Windows commits a rename with the file system's own journal
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

}  // namespace pos::box
