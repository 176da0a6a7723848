#pragma once
// An exclusive operating-system lock held on a box's lock file while the box is open, so that a
// second process cannot open the same box and interleave frames.
#include <QFile>
#include <QString>
#include <functional>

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
    // Removes the lock file and then gives up the lock. In that order no other holder can lock
    // a file that is about to vanish; a contender that opened the file before it was removed
    // sees that its file is no longer the lock file and starts over.
    void release();
    bool isHeld() const { return file_.isOpen(); }

    // The points between two system calls at which another process may act; a test runs the
    // other holder's steps there to check that no interleaving gives two holders.
    enum class Step {
        opened,         // acquire: the file is open, not yet locked
        releaseMidway,  // release: the first of its two steps is done
    };
    void setStepHook(std::function<void(Step)> hook) { stepHook_ = std::move(hook); }

private:
    void step(Step s) {
        if (stepHook_) stepHook_(s);
    }
    QFile file_;
    std::function<void(Step)> stepHook_;
};

// Pushes a file's written bytes to the disk (its data; the metadata needed to read it back).
bool syncToDisk(QFile& file);
// Pushes a folder's entries to the disk, so that a rename inside it survives a power loss.
bool syncFolder(const QString& path);

}  // namespace pos::box
