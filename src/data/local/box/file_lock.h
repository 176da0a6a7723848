#pragma once
// An exclusive operating-system lock held on a box's lock file while the box is open, so that a
// second process cannot open the same box and interleave frames.
#include <QFile>
#include <QString>

namespace pos::box {

class FileLock {
public:
    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Writes `content` to the file and locks it. Returns false when the file cannot be written
    // or another holder has the lock (`heldElsewhere` then true).
    bool acquire(const QString& path, const QByteArray& content, bool& heldElsewhere);
    // Unlocks and removes the lock file.
    void release();
    bool isHeld() const { return file_.isOpen(); }

private:
    QFile file_;
};

// Pushes a file's written bytes to the disk.
bool syncToDisk(QFile& file);

}  // namespace pos::box
