#pragma once
// The report screen's logic: the sales report address from the portal-address holder, the
// "Authorization" header the web view sends with it (never part of the address), the web
// view's handler and the reload control. The holder and the token source come from the
// registry (PortalAddressHolder, AuthRepository).

#include "presentation/widgets/web_view/webview_handler.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <memory>

namespace pos {

class AuthRepository;
class PortalAddressHolder;

class ReportViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString reportUrl READ reportUrl NOTIFY changed FINAL)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap headers READ headers NOTIFY changed FINAL)
    Q_PROPERTY(bool hasHandler READ hasHandler NOTIFY handlerChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged FINAL)
public:
    explicit ReportViewModel(QObject* parent = nullptr);
    ReportViewModel(std::shared_ptr<PortalAddressHolder> portal, std::shared_ptr<AuthRepository> auth, QObject* parent = nullptr);
    ~ReportViewModel() override;

    QString reportUrl() const { return url_; }
    bool hasAddress() const { return !url_.isEmpty(); }
    // {"Authorization": "Bearer <token>"} once an address is known; empty otherwise.
    QVariantMap headers() const;
    bool hasHandler() const { return handler_ != nullptr; }
    QString title() const;

    // After the first layout: asks the holder for the address (not awaited by the screen).
    Q_INVOKABLE void start();
    // The web view's creation callback (null when the terminal cannot show web pages).
    Q_INVOKABLE void onCreateHandler(QObject* handler);
    // Reloads the page; nothing before the web view has handed over its handler.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void back();

    // The address request itself (tests await it).
    QCoro::Task<> loadAddress();

Q_SIGNALS:
    void changed();
    void textsChanged();
    void handlerChanged();

private:
    std::shared_ptr<PortalAddressHolder> portal_;
    std::shared_ptr<AuthRepository> auth_;
    QPointer<WebviewHandler> handler_;
    QString url_;
    QString token_;
    bool started_ = false;
};

}  // namespace pos
