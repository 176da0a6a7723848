#pragma once
// App-wide overlays of the root view: toasts (at most four at once) and the offline banner (the
// global loading overlay is presentation/mixins/loading_overlay.h). QML binds to them; C++ (hooks, state holders) drives them.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

class QJSEngine;
class QQmlEngine;

namespace pos {

// One toast as QML shows it (a typed value, see common/core/gadget_rows.h): kind "error",
// "success" or "info"; actionText empty without an action.
struct ToastRow {
    Q_GADGET
    QML_VALUE_TYPE(toastRow)
    Q_PROPERTY(int id MEMBER id FINAL)
    Q_PROPERTY(QString kind MEMBER kind FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString message MEMBER message FINAL)
    Q_PROPERTY(QString actionText MEMBER actionText FINAL)
public:
    int id = 0;
    QString kind;
    QString title;
    QString message;
    QString actionText;
};

class ToastCenter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Toasts)
    QML_SINGLETON
    Q_PROPERTY(QVariantList toasts READ toasts NOTIFY toastsChanged FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static ToastCenter* create(QQmlEngine* engine, QJSEngine*);
    static constexpr int kMaxToasts = 4;
    static constexpr int kWidth = 400;
    static constexpr int kSlideMs = 400;
    static constexpr int kShowMs = 3000;
    // A toast with an action stays long enough to be tapped.
    static constexpr int kActionShowMs = 8000;

    // Not default-constructible: QML must take the one instance through create().
    explicit ToastCenter(QObject* parent) : QObject(parent) {}
    Q_INVOKABLE int showError(const QString& message, const QString& title = {});
    Q_INVOKABLE int showSuccess(const QString& message, const QString& title = {});
    Q_INVOKABLE int showInfo(const QString& message, const QString& title = {});
    // An error toast with one action button ("Reprint"); tapping it runs the action once and
    // closes the toast.
    int showErrorWithAction(const QString& message, const QString& actionText, std::function<void()> action);
    Q_INVOKABLE void runAction(int id);
    Q_INVOKABLE void dismiss(int id);
    QVariantList toasts() const;
    int count() const { return static_cast<int>(items_.size()); }

Q_SIGNALS:
    void toastsChanged();

private:
    int add(const QString& kind, const QString& message, const QString& title, QString actionText = {},
            std::function<void()> action = {});
    struct Item {
        int id;
        QString kind, title, message, actionText;
        std::function<void()> action;
    };
    std::vector<Item> items_;
    int next_ = 1;
};

class ConnectionBanner : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ConnectionBanner)
    QML_SINGLETON
    Q_PROPERTY(bool offline READ isOffline NOTIFY offlineChanged FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static ConnectionBanner* create(QQmlEngine* engine, QJSEngine*);
    // Not default-constructible: QML must take the one instance through create().
    explicit ConnectionBanner(QObject* parent) : QObject(parent) {}
    bool isOffline() const { return offline_; }
    // Reacts only to a change of the online flag; the first state is online.
    void onConnectivity(bool online);
    int shownCount() const { return shown_; }

Q_SIGNALS:
    void offlineChanged();

private:
    bool lastOnline_ = true;
    bool offline_ = false;
    int shown_ = 0;
};

// The shell's own texts, from the message catalogue in the language in force.
class ShellTexts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShellTexts)
    QML_SINGLETON
    Q_PROPERTY(QString noInternet READ noInternet NOTIFY languageChanged FINAL)
    Q_PROPERTY(QString pageNotFound READ pageNotFound NOTIFY languageChanged FINAL)
    Q_PROPERTY(QString appUpdateTitle READ appUpdateTitle NOTIFY languageChanged FINAL)
    Q_PROPERTY(QString appUpdateDescription READ appUpdateDescription NOTIFY languageChanged FINAL)
    Q_PROPERTY(QString update READ update NOTIFY languageChanged FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static ShellTexts* create(QQmlEngine* engine, QJSEngine*);
    explicit ShellTexts(QObject* parent);
    ~ShellTexts() override;
    static QString noInternet();
    static QString pageNotFound();
    static QString appUpdateTitle();
    static QString appUpdateDescription();
    static QString update();
    static QString notification();
    static QString networkNotInWhitelist();

Q_SIGNALS:
    void languageChanged();
};

}  // namespace pos
