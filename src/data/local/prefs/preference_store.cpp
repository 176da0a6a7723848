#include "data/local/prefs/preference_store.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include "common/core/json.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pos {

namespace {

// Reads a file that must hold one JSON object; nullopt when missing, throws when damaged.
std::optional<nlohmann::json> readObjectFile(const QString& path) {
    QFile f(path);
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly))
        throw PreferenceReadError("cannot read " + path.toStdString() + ": " + f.errorString().toStdString());
    const QByteArray text = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw PreferenceReadError("cannot read " + path.toStdString() + ": " + f.errorString().toStdString());
    nlohmann::json j;
    try {
        j = json::parse(text);
    } catch (const std::exception& e) {
        throw PreferenceLoadError("not JSON: " + std::string(e.what()));
    }
    if (!j.is_object()) throw PreferenceLoadError("not a JSON object");
    return j;
}

void moveAside(const QString& path) {
    if (!QFile::exists(path)) return;
    const QString target =
        path + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    if (!QFile::rename(path, target)) QFile::remove(path);
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::load(const QString& directory) {
    if (!QDir().mkpath(directory)) throw PreferenceLoadError("cannot create " + directory.toStdString());
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(directory));
    if (auto j = readObjectFile(store->filePath())) store->values_ = std::move(*j);
    return store;
}

QString PreferenceStore::filePath() const { return QDir(directory_).filePath(QString::fromLatin1(kFileName)); }
QString PreferenceStore::backupPath() const { return QDir(directory_).filePath(QString::fromLatin1(kBackupName)); }

std::optional<QString> PreferenceStore::getString(const QString& key) const {
    auto it = values_.find(key.toStdString());
    if (it == values_.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const {
    auto it = values_.find(key.toStdString());
    if (it == values_.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

std::optional<qint64> PreferenceStore::getInt(const QString& key) const {
    auto it = values_.find(key.toStdString());
    if (it == values_.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<qint64>();
}

bool PreferenceStore::contains(const QString& key) const { return values_.contains(key.toStdString()); }

QStringList PreferenceStore::keys() const {
    QStringList out;
    for (auto it = values_.begin(); it != values_.end(); ++it) out << QString::fromStdString(it.key());
    return out;
}

bool PreferenceStore::put(const QString& key, nlohmann::json value) {
    const std::string name = key.toStdString();
    // A value the file already holds costs no write (the device's details are set again at
    // each start); after a failed write the file holds less than memory, and it is written.
    if (const auto it = values_.find(name); it != values_.end() && *it == value && !unsaved_ && !readProblem_) return true;
    values_[name] = std::move(value);
    return flush();
}

bool PreferenceStore::setString(const QString& key, const QString& value) { return put(key, value.toStdString()); }

bool PreferenceStore::setBool(const QString& key, bool value) { return put(key, value); }

bool PreferenceStore::setInt(const QString& key, qint64 value) { return put(key, value); }

bool PreferenceStore::remove(const QString& key) {
    if (values_.erase(key.toStdString()) == 0) return true;
    return flush();
}

bool PreferenceStore::clear() {
    values_ = nlohmann::json::object();
    return flush();
}

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const QString temp = target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".tmp"));
    QFile f(temp);
    const auto failed = [&f, &temp](const QString& step) {
        const QString why = step + QStringLiteral(": ") + f.errorString();
        f.close();
        QFile::remove(temp);
        return std::optional<QString>(why);
    };
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return failed(QStringLiteral("open"));
    if (f.write(bytes) != bytes.size()) return failed(QStringLiteral("write"));
    if (!f.flush()) return failed(QStringLiteral("flush"));
    if (::fsync(f.handle()) != 0) return failed(QStringLiteral("sync"));
    f.close();
    if (f.error() != QFileDevice::NoError) return failed(QStringLiteral("close"));
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QStringLiteral("rename: ") + QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temp);
        return why;
    }
    // The rename itself lasts once the folder is on disk.
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

bool PreferenceStore::flush() {
    if (readProblem_) {
        logger(lcStore()).e(
            QStringLiteral("[Preferences] not saved: the preference file could not be read (%1)").arg(*readProblem_));
        return false;
    }
    const std::string text = values_.dump();
    if (const auto why = writeFileAtomically(filePath(), QByteArray::fromStdString(text))) {
        logger(lcStore()).e(QStringLiteral("[Preferences] cannot write the preference file (%1)").arg(*why));
        unsaved_ = true;
        return false;
    }
    unsaved_ = false;
    return true;
}

std::unique_ptr<PreferenceStore> safeSharedPreferences(const QString& directory) {
    const QString file = QDir(directory).filePath(QString::fromLatin1(PreferenceStore::kFileName));
    const QString backup = QDir(directory).filePath(QString::fromLatin1(PreferenceStore::kBackupName));
    try {
        auto store = PreferenceStore::load(directory);
        if (QFile::exists(file)) {
            // The new backup is written beside the old one and replaces it only once it is whole.
            QFile source(file);
            const QByteArray text = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
            // A backup that already holds the file as it is stays (no write, no sync at the start).
            QFile held(backup);
            if (!text.isEmpty() && held.open(QIODevice::ReadOnly) && held.readAll() == text) return store;
            const auto why = text.isEmpty() ? std::optional<QString>(source.errorString()) : writeFileAtomically(backup, text);
            if (why)
                logger(lcStore()).w(
                    QStringLiteral("[Preferences] could not refresh the backup of the preference file (%1)").arg(*why));
        }
        return store;
    } catch (const PreferenceReadError& e) {
        // Not damaged: moving it aside or writing over it would lose every preference.
        const QString why = QString::fromUtf8(e.what());
        logger(lcStore()).e(QStringLiteral("[Preferences] the preference file cannot be read, left as it is (%1)").arg(why));
        std::unique_ptr<PreferenceStore> store(new PreferenceStore(directory));
        store->readProblem_ = why;
        return store;
    } catch (const PreferenceLoadError& e) {
        logger(lcStore()).e(QStringLiteral("[Preferences] the preference file is damaged (%1)").arg(QString::fromUtf8(e.what())));
    }
    std::optional<nlohmann::json> saved;
    try {
        saved = readObjectFile(backup);
    } catch (const std::exception&) {
        saved.reset();
    }
    if (saved) {
        moveAside(file);
        std::unique_ptr<PreferenceStore> store(new PreferenceStore(directory));
        store->values_ = std::move(*saved);
        if (const auto why = writeFileAtomically(file, QByteArray::fromStdString(store->values_.dump())))
            logger(lcStore()).e(
                QStringLiteral("[Preferences] restored the preferences from the backup for this run only (%1)").arg(*why));
        else
            logger(lcStore()).w(QStringLiteral("[Preferences] restored the preferences from the backup"));
        return store;  // the backup itself stays as it is
    }
    moveAside(file);
    moveAside(backup);
    logger(lcStore()).e(QStringLiteral("[Preferences] no usable backup: starting with empty preferences"));
    return PreferenceStore::load(directory);
}

}  // namespace pos
