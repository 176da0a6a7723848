#include "data/local/prefs/preference_store.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace pos {

namespace {

// Reads a file that must hold one JSON object; nullopt when missing, throws when damaged.
std::optional<nlohmann::json> readObjectFile(const QString& path) {
    QFile f(path);
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) throw PreferenceLoadError("cannot read " + path.toStdString());
    const QByteArray text = f.readAll();
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text.toStdString());
    } catch (const std::exception& e) {
        throw PreferenceLoadError("not JSON: " + std::string(e.what()));
    }
    if (!j.is_object()) throw PreferenceLoadError("not a JSON object");
    return j;
}

bool usableBackup(const QString& path) {
    try {
        return readObjectFile(path).has_value();
    } catch (const std::exception&) {
        return false;
    }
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

bool PreferenceStore::setString(const QString& key, const QString& value) {
    values_[key.toStdString()] = value.toStdString();
    return flush();
}

bool PreferenceStore::setBool(const QString& key, bool value) {
    values_[key.toStdString()] = value;
    return flush();
}

bool PreferenceStore::setInt(const QString& key, qint64 value) {
    values_[key.toStdString()] = value;
    return flush();
}

bool PreferenceStore::remove(const QString& key) {
    if (values_.erase(key.toStdString()) == 0) return true;
    return flush();
}

bool PreferenceStore::clear() {
    values_ = nlohmann::json::object();
    return flush();
}

bool PreferenceStore::flush() {
    QSaveFile f(filePath());
    if (!f.open(QIODevice::WriteOnly)) {
        logger(lcStore()).e(QStringLiteral("[Preferences] cannot write the preference file: ") + f.errorString());
        return false;
    }
    const std::string text = values_.dump();
    f.write(text.data(), qint64(text.size()));
    if (!f.commit()) {
        logger(lcStore()).e(QStringLiteral("[Preferences] cannot write the preference file: ") + f.errorString());
        return false;
    }
    return true;
}

std::unique_ptr<PreferenceStore> safeSharedPreferences(const QString& directory) {
    const QString file = QDir(directory).filePath(QString::fromLatin1(PreferenceStore::kFileName));
    const QString backup = QDir(directory).filePath(QString::fromLatin1(PreferenceStore::kBackupName));
    try {
        auto store = PreferenceStore::load(directory);
        if (QFile::exists(file)) {
            QFile::remove(backup);
            if (!QFile::copy(file, backup))
                logger(lcStore()).w(QStringLiteral("[Preferences] could not refresh the backup of the preference file"));
        }
        return store;
    } catch (const PreferenceLoadError& e) {
        logger(lcStore()).e(QStringLiteral("[Preferences] the preference file is damaged (%1)").arg(QString::fromUtf8(e.what())));
    }
    if (usableBackup(backup)) {
        moveAside(file);
        if (QFile::copy(backup, file)) {
            logger(lcStore()).w(QStringLiteral("[Preferences] restored the preferences from the backup"));
            return PreferenceStore::load(directory);
        }
    }
    moveAside(file);
    moveAside(backup);
    logger(lcStore()).e(QStringLiteral("[Preferences] no usable backup: starting with empty preferences"));
    return PreferenceStore::load(directory);
}

}  // namespace pos
