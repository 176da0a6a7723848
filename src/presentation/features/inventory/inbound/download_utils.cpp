#include "presentation/features/inventory/inbound/download_utils.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"

#include <QCoroNetworkReply>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <memory>

namespace pos::inventory {

namespace {

// A stalled download ends as a failure instead of leaving the user waiting for a dialog.
constexpr int kDownloadTransferTimeoutMs = 30000;
// Longer names are refused (folders cap a name near 255 bytes, and a suffix may be added).
constexpr qsizetype kDownloadMaxNameLength = 200;
// Numbered names tried beside a file already there.
constexpr int kDownloadMaxSuffix = 999;

struct DownloadSettings {
    QString folder;
    std::function<bool(const QUrl&)> opener;
};

DownloadSettings& downloadSettings() {
    static DownloadSettings settings;
    return settings;
}

QString downloadFolder() {
    const QString& chosen = downloadSettings().folder;
    if (!chosen.isEmpty()) return chosen;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty()) folder = QDir::home().filePath(QStringLiteral("Downloads"));
    return folder;
}

bool isDownloadNameChar(QChar c) { return c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-'; }

bool isReportExtension(const QString& suffix) {
    static const QStringList kinds{QStringLiteral("xlsx"), QStringLiteral("xls"), QStringLiteral("csv"), QStringLiteral("pdf")};
    return kinds.contains(suffix.toLower());
}

// The name with "-n" before its extension.
QString numberedDownloadName(const QString& name, int n) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + u'-' + QString::number(n) + name.mid(dot);
}

// Makes an empty file under the first free name (the name itself, else a numbered one), so no
// other download takes it while this one runs; the path, or empty when none could be made.
QString reserveDownloadPath(const QString& folder, const QString& name, QString& why) {
    if (!QDir().mkpath(folder)) {
        why = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return {};
    }
    const QDir dir(folder);
    for (int n = 0; n <= kDownloadMaxSuffix; ++n) {
        const QString path = dir.filePath(n == 0 ? name : numberedDownloadName(name, n));
        QFile placeholder(path);
        if (placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
        if (!QFileInfo::exists(path)) {
            why = placeholder.errorString();
            return {};
        }
    }
    why = QStringLiteral("no free name beside %1").arg(name);
    return {};
}

QString downloadFailureOf(QNetworkReply* reply) {
    if (reply->error() != QNetworkReply::NoError) return reply->errorString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) return QStringLiteral("no HTTP status");
    const int code = status.toInt();
    if (code < 200 || code >= 300) return QStringLiteral("HTTP status %1").arg(code);
    return {};
}

}  // namespace

std::optional<QString> DownloadUtils::fileNameOf(const QString& url) {
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty()) return std::nullopt;
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")) return std::nullopt;
    // The segment is cut from the encoded path, then decoded: an encoded "/" stays inside the
    // name, where it is refused below, rather than naming a folder.
    const QString encodedPath = address.path(QUrl::FullyEncoded);
    const QString name = QUrl::fromPercentEncoding(encodedPath.mid(encodedPath.lastIndexOf(u'/') + 1).toUtf8());
    if (name.isEmpty() || name.size() > kDownloadMaxNameLength || name.startsWith(u'.')) return std::nullopt;
    for (const QChar c : name)
        if (!isDownloadNameChar(c)) return std::nullopt;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || !isReportExtension(name.mid(dot + 1))) return std::nullopt;
    return name;
}

QString DownloadUtils::getSavePath(const QString& fileName) { return QDir(downloadFolder()).filePath(fileName); }

void DownloadUtils::setSaveFolder(QString folder) { downloadSettings().folder = std::move(folder); }

void DownloadUtils::setFileOpener(std::function<bool(const QUrl&)> opener) { downloadSettings().opener = std::move(opener); }

QCoro::Task<std::optional<DownloadedFile>> DownloadUtils::fetch(QString url) {
    const std::optional<QString> name = fileNameOf(url);
    if (!name) {
        logger(lcUi()).e(QStringLiteral("Download refused: not an http(s) address of a report file"));
        co_return std::nullopt;
    }
    QString why;
    const QString path = reserveDownloadPath(downloadFolder(), *name, why);
    if (path.isEmpty()) {
        logger(lcUi()).e(QStringLiteral("Download failed: %1").arg(why));
        co_return std::nullopt;
    }
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        logger(lcUi()).e(QStringLiteral("Download failed: %1").arg(file->errorString()));
        file.reset();
        QFile::remove(path);
        co_return std::nullopt;
    }

    // A client for this one download: no token, no tenant, no cookies of another call. It and
    // its reply are freed from the event loop, never inside one of their own signals.
    const auto later = [](QObject* o) { o->deleteLater(); };
    std::unique_ptr<QNetworkAccessManager, decltype(later)> nam(new QNetworkAccessManager, later);
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(kDownloadTransferTimeoutMs);
    std::unique_ptr<QNetworkReply, decltype(later)> reply(nam->get(request), later);
    QNetworkReply* raw = reply.get();

    // The body goes to the file as it arrives; a write that fails stops the download (aborted
    // from the event loop: an abort inside readyRead would finish the reply there).
    QString writeFailure;
    QSaveFile* out = file.get();
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [&writeFailure, out, raw]() {
        const QByteArray piece = raw->readAll();
        if (!writeFailure.isEmpty()) return;
        if (out->write(piece) != piece.size()) {
            writeFailure = out->errorString();
            QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    if (!raw->isFinished()) co_await raw;
    // The handler above refers to this frame, which ends before the reply is freed.
    raw->disconnect();
    if (writeFailure.isEmpty()) {
        const QByteArray rest = raw->readAll();
        if (out->write(rest) != rest.size()) writeFailure = out->errorString();
    }

    QString failure = writeFailure.isEmpty() ? downloadFailureOf(raw) : writeFailure;
    if (failure.isEmpty()) {
        // A body shorter than announced was cut off, however the connection ended.
        const QVariant announced = raw->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() != out->size())
            failure = QStringLiteral("%1 of %2 bytes arrived").arg(out->size()).arg(announced.toLongLong());
    }
    if (failure.isEmpty() && !out->commit()) failure = out->errorString();
    if (!failure.isEmpty()) {
        out->cancelWriting();
        file.reset();
        QFile::remove(path);
        logger(lcUi()).e(QStringLiteral("Download of a report file failed: %1").arg(failure));
        co_return std::nullopt;
    }
    co_return DownloadedFile{path, QFileInfo(path).fileName()};
}

QCoro::Task<> DownloadUtils::showDownloadAlert(QString savePath, QString fileName) {
    const S& s = S::current();
    ConfirmDialogOptions options;
    options.title = s.downloadComplete();
    options.confirmText = s.openFile();
    options.backText = s.close();
    const QString message = s.valueHasBeenSaved(fileName);
    const bool open = co_await DialogCenter::instance().confirmWith(message, options);
    if (!open) co_return;
    const QUrl fileUrl = QUrl::fromLocalFile(savePath);
    const auto& opener = downloadSettings().opener;
    // What the system does with the file is not looked at.
    if (opener)
        opener(fileUrl);
    else
        QDesktopServices::openUrl(fileUrl);
}

QCoro::Task<> DownloadUtils::downloadFileFromUrl(ToastCenter* toasts, QString url) {
    const S& s = S::current();
    if (!requestStoragePermission()) {
        if (toasts) toasts->showError(s.storageAccessDenied(), s.error());
        co_return;
    }
    std::optional<DownloadedFile> saved;
    try {
        saved = co_await fetch(url);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Download of a report file failed"), std::current_exception());
    }
    if (!saved) {
        if (toasts) toasts->showError(s.downloadFailed(), s.error());
        co_return;
    }
    co_await showDownloadAlert(saved->path, saved->fileName);
}

}  // namespace pos::inventory
