#pragma once
// The invoice page of the tenant portal ("/invoice") in the embedded web view, opened for the
// signed-in terminal: once a page of the invoice address has loaded, it is handed the terminal's
// access token and, the first time only, the invoice address is loaded again so that it shows
// signed in. Only a page of the invoice address itself (same scheme, host and port, its path
// under the address's path segment by segment, once "." and ".." are resolved) is given the token;
// the token is never logged.
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

namespace pos {

class WebviewHandler;

class InvoiceViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready NOTIFY changed FINAL)  // the token was read: the page opens
    Q_PROPERTY(QString invoiceUrl READ invoiceUrl CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
public:
    using TokenReader = std::function<QCoro::Task<std::optional<QString>>()>;
    explicit InvoiceViewModel(QObject* parent = nullptr);
    InvoiceViewModel(QString invoiceUrl, TokenReader readToken, QObject* parent = nullptr);
    ~InvoiceViewModel() override;

    // Whether a page at `page` may be given the token of the invoice address `invoice`.
    static bool mayReceiveToken(const QUrl& invoice, const QUrl& page);

    bool ready() const { return token_.has_value(); }
    QString invoiceUrl() const { return invoiceUrl_; }
    QString title() const;
    bool reloadedOnce() const { return secondLoad_; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void onCreateHandler(QObject* handler);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void back();
    void onPageFinished(const QString& address);

Q_SIGNALS:
    void changed();

private:
    QString invoiceUrl_;
    TokenReader readToken_;
    std::optional<QString> token_;
    QPointer<WebviewHandler> handler_;
    bool started_ = false;
    bool secondLoad_ = false;
};

}  // namespace pos
