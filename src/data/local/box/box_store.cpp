#include "data/local/box/box_store.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QDir>
#include <QFile>

namespace pos {

BoxStore::BoxStore(QString directory) : directory_(std::move(directory)) {}

BoxStore::~BoxStore() { closeAll(); }

std::unique_ptr<BoxStore> BoxStore::open(const QString& directory) {
    if (!QDir().mkpath(directory))
        throw box::BoxError("cannot create the box directory " + QDir::toNativeSeparators(directory).toStdString());
    return std::make_unique<BoxStore>(directory);
}

void BoxStore::logFailedOpening(const QString& name, const std::exception& e) {
    logger(lcBox()).e(QStringLiteral("[Box] Failed to open box '%1'").arg(name.toLower()), e);
}

bool BoxStore::deleteBoxFromDisk(const QString& name) {
    closeBox(name);
    const box::BoxFiles f = filesOf(name);
    box::FileLock lock;
    bool heldElsewhere = false;
    if (!lock.acquire(f.lock, QByteArrayLiteral("{\"isolated\":false}"), heldElsewhere)) {
        logger().e(heldElsewhere
                       ? QStringLiteral("[Box] Failed to delete box '%1': it is open in another process").arg(name.toLower())
                       : QStringLiteral("[Box] Failed to delete box '%1': cannot take its lock file").arg(name.toLower()));
        return false;
    }
    bool ok = true;
    for (const QString& path : {f.content, f.compaction}) {
        if (QFile::exists(path) && !QFile::remove(path)) {
            logger(lcBox()).e(QStringLiteral("[Box] Failed to delete box file %1").arg(path));
            ok = false;
        }
    }
    lock.release();  // removes the lock file, last
    return ok;
}

void BoxStore::setSyncWrites(bool on) {
    syncWrites_ = on;
    for (auto& [n, b] : boxes_) b->setSyncWrites(on);
}

void BoxStore::closeBox(const QString& name) {
    auto it = boxes_.find(name.toLower());
    if (it == boxes_.end()) return;
    it->second->close();
    boxes_.erase(it);
}

void BoxStore::closeAll() {
    for (auto& [n, b] : boxes_) b->close();
    boxes_.clear();
}

}  // namespace pos
