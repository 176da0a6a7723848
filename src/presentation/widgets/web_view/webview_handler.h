#pragma once
// The handler of one embedded web view (WebviewWidget.qml): the owner loads, reloads and runs
// scripts through it and hears the page's address changes and finished loads. The QML view obeys
// its signals and asks it how to treat every navigation; it never decides anything itself.
//
//   loadUrl(address, headers)  the headers (e.g. {"Authorization": "Bearer …"}) ride only on
//                              requests to the address's origin over https (WebViewPolicy)
//   reload(), runJavaScript(script), dispose()
//   signals urlChanged(address), pageFinished(address)
// Pages get no channel to call the terminal.
#include "presentation/widgets/web_view/web_view_policy.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>

namespace pos {

class WebviewHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available CONSTANT FINAL)
    Q_PROPERTY(QObject* profile READ profile CONSTANT FINAL)
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY urlChanged FINAL)
    Q_PROPERTY(bool disposed READ disposed NOTIFY disposedChanged FINAL)
    Q_PROPERTY(QString unavailableText READ unavailableText CONSTANT FINAL)
public:
    enum Action { accept = 0, ignore = 1 };
    Q_ENUM(Action)
    using Launcher = std::function<void(const QUrl&)>;

    explicit WebviewHandler(QObject* parent = nullptr);
    ~WebviewHandler() override;

    bool available() const;
    QObject* profile() const;
    QString currentUrl() const { return current_.toString(); }
    bool disposed() const { return disposed_; }
    QString unavailableText() const;

    Q_INVOKABLE void loadUrl(const QString& address, const QVariantMap& headers = {});
    Q_INVOKABLE void reload();
    Q_INVOKABLE void runJavaScript(const QString& script);
    Q_INVOKABLE void dispose();

    // The view asks before every navigation; tel: and mailto: go to the system (the page stays),
    // file:, javascript:, data:, chrome: and unknown schemes are refused.
    Q_INVOKABLE int navigationAction(const QUrl& url, bool mainFrame);
    // The same question for the view, as a yes or no: whether the view itself loads the address.
    Q_INVOKABLE bool loadsInView(const QUrl& url, bool mainFrame) { return navigationAction(url, mainFrame) == accept; }
    // The view reports.
    Q_INVOKABLE void viewUrlChanged(const QUrl& url);
    Q_INVOKABLE void viewLoadFinished(const QUrl& url);
    // What the page writes to its own console goes to the terminal's log (debug), not among the
    // screen's own warnings: it is the web page's, whatever it says.
    Q_INVOKABLE void pageConsoleMessage(int level, const QString& message, int line, const QString& source);

    // Tests replace the system's URL opener.
    static void setExternalLauncher(Launcher launcher);

Q_SIGNALS:
    void loadRequested(const QUrl& url);
    void reloadRequested();
    void runJavaScriptRequested(const QString& script);
    void urlChanged(const QString& url);
    void pageFinished(const QString& url);
    void externalOpened(const QUrl& url);
    void navigationBlocked(const QUrl& url);
    void disposedChanged();

private:
    WebViewPolicy policy_{QUrl()};
    QUrl current_;
    bool disposed_ = false;
};

}  // namespace pos
