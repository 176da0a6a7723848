#pragma once
// Report files of stock requests: fetched with a plain GET on an HTTP client made for that one
// download (none of the inventory headers go along), written as they arrive into a file of the
// terminal's download folder, then announced by a dialog that may open the file with the system's
// application for its type.
//
// Only an http or https address is taken. The file is named after the address's last path
// segment (query and fragment left out); a name holding anything but letters, digits, ".", "_"
// and "-", starting with a ".", or without one of the extensions xlsx, xls, csv and pdf is
// refused, so what the back end names can neither leave the folder nor start a program. A file
// already there is never replaced: "abc-1.xlsx", "abc-2.xlsx" … are taken instead. A refused,
// broken or partial download leaves no file behind.
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace pos {
class ToastCenter;
}

namespace pos::inventory {

struct DownloadedFile {
    QString path;      // where it was saved
    QString fileName;  // its name in the folder (with the suffix that kept an older file)
};

class DownloadUtils {
public:
    // Downloads and announces one file: the completion dialog once saved, the "Download failed"
    // toast on `toasts` otherwise. Completes when the dialog is closed; never raises.
    static QCoro::Task<> downloadFileFromUrl(ToastCenter* toasts, QString url);
    // "Download Complete" with Close and Open File; Open File opens the file at `savePath`.
    static QCoro::Task<> showDownloadAlert(QString savePath, QString fileName);
    // The folder, "/" and the name (whether a file is there already is not looked at).
    static QString getSavePath(const QString& fileName);
    // The terminal may always write its download folder.
    static bool requestStoragePermission() { return true; }

    // The name an address is stored under; none when the address or its name is refused.
    static std::optional<QString> fileNameOf(const QString& url);
    // The download alone: the saved file, or none (then nothing is left in the folder).
    static QCoro::Task<std::optional<DownloadedFile>> fetch(QString url);

    // Where files go (default: the user's download location) and how a saved file is opened
    // (default: the system's handler). Tests give a folder of their own and an opener that
    // starts nothing; an empty folder or opener restores the default.
    static void setSaveFolder(QString folder);
    static void setFileOpener(std::function<bool(const QUrl&)> opener);
};

}  // namespace pos::inventory
