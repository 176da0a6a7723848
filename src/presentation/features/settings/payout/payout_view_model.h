#pragma once
// The payout page ("/payout"): the signed-in employee's payout account when the back office has
// one, else the portal's onboarding form in the web view. The form's success is read from the
// address the page navigates to, parsed: the portal's own scheme, host and path with
// "status=success" in its query; the page then loads the account again.
#include "common/core/state_holder.h"
#include "data/models/order/payment_method.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class AppRepository;
class AuthRepository;
class PortalAddressHolder;
class WebviewHandler;

enum class PayoutStatus { initial, loading, success, failure };

struct PayoutState {
    PayoutStatus status = PayoutStatus::initial;
    std::optional<UserPayout> payout;
    bool operator==(const PayoutState&) const = default;
};

class PayoutCubit : public Cubit<PayoutState> {
public:
    explicit PayoutCubit(std::shared_ptr<AppRepository> app);
    QCoro::Task<> getPayout();

private:
    std::shared_ptr<AppRepository> app_;
};

namespace PayoutRules {
// The onboarding form reported success: the navigated address is the portal page itself
// (scheme, host, port and path of `portalAddress`) and its "status" query value is "success".
bool isOnboardingSuccess(const QString& navigated, const QString& portalAddress);
}  // namespace PayoutRules

class PayoutViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // "initial", "loading", "success", "failure".
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPayout READ hasPayout NOTIFY changed FINAL)
    // One card per instrument: [{label, value}].
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    Q_PROPERTY(QString formUrl READ formUrl NOTIFY formChanged FINAL)
    Q_PROPERTY(QVariantMap headers READ headers NOTIFY formChanged FINAL)
public:
    explicit PayoutViewModel(QObject* parent = nullptr);
    PayoutViewModel(std::shared_ptr<AppRepository> app, std::shared_ptr<PortalAddressHolder> portal,
                    std::shared_ptr<AuthRepository> auth, QObject* parent = nullptr);
    ~PayoutViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString status() const;
    bool hasPayout() const { return cubit_->state().payout.has_value(); }
    QVariantList cards() const;
    QString formUrl() const { return formUrl_; }
    QVariantMap headers() const;
    PayoutCubit& holder() { return *cubit_; }

    // After the first layout.
    Q_INVOKABLE void start();
    // The onboarding form asks for its address once per creation.
    Q_INVOKABLE void startForm();
    Q_INVOKABLE void onCreateHandler(QObject* handler);
    Q_INVOKABLE void onNavigated(const QString& address);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    void formChanged();

private:
    std::shared_ptr<PayoutCubit> cubit_;
    std::shared_ptr<PortalAddressHolder> portal_;
    std::shared_ptr<AuthRepository> auth_;
    Subscription sub_;
    QPointer<QObject> toasts_;
    QPointer<WebviewHandler> handler_;
    QString formUrl_, token_;
};

}  // namespace pos
