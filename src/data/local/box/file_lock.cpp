#include "data/local/box/file_lock.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace pos::box {

static bool lockHandle(int fd, bool& heldElsewhere) {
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

bool FileLock::acquire(const QString& path, const QByteArray& content, bool& heldElsewhere) {
    release();
    heldElsewhere = false;
    file_.setFileName(path);
    // Lock before truncating: the file of another holder must stay as it is.
    if (!file_.open(QIODevice::ReadWrite)) return false;
    if (!lockHandle(file_.handle(), heldElsewhere)) {
        file_.close();
        return false;
    }
    if (!file_.resize(0) || file_.write(content) != content.size() || !file_.flush()) {
        file_.close();
        return false;
    }
    return true;
}

void FileLock::release() {
    if (!file_.isOpen()) return;
    const QString path = file_.fileName();
#ifndef Q_OS_WIN
    ::flock(file_.handle(), LOCK_UN);
#endif
    file_.close();  // closing the handle also ends the lock on Windows
    QFile::remove(path);
}

bool syncToDisk(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

}  // namespace pos::box
