#pragma once
// The preference store: small values (texts, flags, whole numbers) under fixed keys, kept in one
// JSON object in "shared_preferences.json" in the application-support folder. Reads come from
// memory; each change is written at once and atomically (a temporary file, then a rename), so a
// crash leaves either the old or the new file, never half of one.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include "common/core/json_library.h"

namespace pos {

class PreferenceLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is there but cannot be read (permissions, an I/O error): not damaged, and never
// moved aside or written over.
class PreferenceReadError : public PreferenceLoadError {
public:
    using PreferenceLoadError::PreferenceLoadError;
};

class PreferenceStore {
public:
    static constexpr const char* kFileName = "shared_preferences.json";
    static constexpr const char* kBackupName = "shared_preferences_backup.json";

    // Loads the store of `directory` (created when missing); no file reads as an empty store.
    // A file that does not hold a JSON object throws PreferenceLoadError, one that cannot be read
    // PreferenceReadError.
    static std::unique_ptr<PreferenceStore> load(const QString& directory);

    const QString& directory() const { return directory_; }
    QString filePath() const;
    QString backupPath() const;

    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    bool contains(const QString& key) const;
    QStringList keys() const;

    // Each change is visible at once and written to disk before returning; false when the disk
    // write failed (the value stays in memory for this run and the failure is logged). Setting
    // the value a key already holds on disk writes nothing.
    bool setString(const QString& key, const QString& value);
    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    bool remove(const QString& key);
    bool clear();

    // Why the file on disk could not be read, when it could not: the store then holds this run's
    // values in memory only and never writes over the file it could not read.
    const std::optional<QString>& readProblem() const { return readProblem_; }

private:
    explicit PreferenceStore(QString directory) : directory_(std::move(directory)) {}
    bool put(const QString& key, nlohmann::json value);
    bool flush();
    friend std::unique_ptr<PreferenceStore> safeSharedPreferences(const QString& directory);

    QString directory_;
    nlohmann::json values_ = nlohmann::json::object();
    std::optional<QString> readProblem_;
    // The last write failed: the file holds less than memory does.
    bool unsaved_ = false;
};

// Writes `bytes` to `path` atomically: a temporary file beside it, written, synced to disk and
// renamed over it, then the folder synced. Any failed step leaves the old file as it was and
// answers the reason (nothing on success).
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes);

// Opens the preference store of `directory` with its backup: on success the file is copied to
// the backup (written beside it and renamed over, so the last good backup stays until a new one
// exists); when the file is damaged, the backup is used if it holds a JSON object, else both
// are moved aside (kept for inspection) and the store starts empty. A file that cannot be read
// (permissions, I/O) is not damaged: it is logged and left where it is, and the store reports it
// (`readProblem`). Never fails for a damaged file; throws only when the folder itself cannot be
// used.
std::unique_ptr<PreferenceStore> safeSharedPreferences(const QString& directory);

}  // namespace pos
