#pragma once
// The settings every feature reads after sign-in: application version, device identity, the
// tenant's general setting and currency, the shop's payment setting (methods, tip presets),
// refund reasons, the prices-include-tax flag and whether the shop's LAN deduct service answers.
// One app-wide holder (singleton, never closed, never reset).
//
// API for the screens (settings, payment, order history, shift, hardware setup):
//   state()                    SettingState (fields below); listen()/stateChanged
//   init()                     version and device identity (start-up)
//   getSetting()               tax flag, then general, payment and refund settings together
//   updateIncludedTax(bool)    the chosen shop's flag (shop choice)
//   paymentMethods()           offered methods (active, typed; sorted in the Ombrix build)
//   allPaymentMethods(), tipOptions(), refundSetting(), getPaymentModel(provider, type),
//   paymentProviderName(method), hasPaymentCash(), hasPaymentCredit(), hasEmployeePayout(),
//   paymentMethodCanBatchClose(), isCorvaskDevice(), version()
// QML: `SettingQml` (shared_state_qml.h) publishes the state as a map and these getters.
//
// Loaders never raise: a failure is logged and the state stays as it was. The stored currency
// follows the state: it is written only when the state takes a new currency and left alone
// when a load fails or brings none.
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/local/manager/data_manager.h"
#include "data/models/catalog/general_setting.h"
#include "data/models/order/payment_method.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

// The settings side of the back office as this holder needs it (implemented over the settings
// repository; a fake in tests).
class AppInteractor {
public:
    virtual ~AppInteractor() = default;
    virtual QCoro::Task<BaseResponse<GeneralSetting>> getGeneralSetting() = 0;
    virtual QCoro::Task<BaseResponse<PaymentSetting>> getPaymentSetting() = 0;
    virtual QCoro::Task<BaseListResponse<RefundSetting>> getRefundSetting() = 0;
    // The LAN deduct service answered its info call; false on any failure.
    virtual QCoro::Task<bool> isCorvask() = 0;
};

struct SettingState {
    std::optional<GeneralSetting> general;
    bool isPriceIncludedTax = false;
    Currency currency = Currency::usd;
    std::optional<PaymentSetting> paymentSetting;
    std::vector<RefundSetting> refundSetting;
    QString version = QStringLiteral("1.0.0");
    bool isCorvask = false;

    struct Patch {
        std::optional<GeneralSetting> general{};
        std::optional<bool> isPriceIncludedTax{};
        std::optional<Currency> currency{};
        std::optional<PaymentSetting> paymentSetting{};
        std::optional<std::vector<RefundSetting>> refundSetting{};
        std::optional<QString> version{};
        std::optional<bool> isCorvask{};
    };
    SettingState copyWith(const Patch& p) const;
    bool operator==(const SettingState&) const = default;
};

namespace SettingStateX {
// Active methods with a type, in server order.
std::vector<PaymentMethodModel> paymentMethods(const SettingState& s);
bool isCashOnly(const SettingState& s);
std::vector<PaymentMethodModel> paymentMethodCanBatchClose(const SettingState& s);
}  // namespace SettingStateX

struct SettingCubitOptions {
    // "version.build"; may raise (caught, logged, "1.0.0" kept).
    std::function<QCoro::Task<QString>()> versionReader;
    // The device's (name, uuid); empty texts when the platform fails.
    std::function<QCoro::Task<std::pair<QString, QString>>()> deviceReader;
};

class SettingCubit final : public Cubit<SettingState> {
public:
    SettingCubit(std::shared_ptr<AppInteractor> interactor, std::shared_ptr<DataManager> dataManager,
                 SettingCubitOptions options = {});
    ~SettingCubit() override;

    QCoro::Task<> init();
    QCoro::Task<> getVersion();
    QCoro::Task<> getDevice();
    QCoro::Task<> getSetting();
    void getIncludedTax();
    void updateIncludedTax(bool value);
    QCoro::Task<> getGeneralSetting();
    QCoro::Task<> getPaymentSetting();
    QCoro::Task<> getRefundSetting();
    QCoro::Task<> verifyCorvaskService();

    std::vector<PaymentMethodModel> paymentMethods() const;
    std::vector<PaymentMethodModel> sortedPaymentMethods() const;
    std::vector<PaymentMethodModel> allPaymentMethods() const;
    std::vector<qint64> tipOptions() const;
    const std::vector<RefundSetting>& refundSetting() const { return state().refundSetting; }
    std::optional<PaymentMethodModel> getPaymentModel(const std::optional<PaymentProvider>& provider,
                                                      std::optional<PaymentMethodTypeEnum> type) const;
    std::optional<QString> paymentProviderName(const PaymentMethodModel& method) const;
    bool hasPaymentCash() const;
    bool hasPaymentCredit() const;
    bool hasEmployeePayout() const;
    std::vector<PaymentMethodModel> paymentMethodCanBatchClose() const;
    bool isCorvaskDevice() const { return state().isCorvask; }
    const QString& version() const { return state().version; }

    // The brand-build order: credit, cash, traditional terminal, then the rest by display name.
    static std::vector<PaymentMethodModel> sortPaymentMethods(std::vector<PaymentMethodModel> methods);

private:
    // The parts that apply a reply, run only while the holder is still there.
    void applyGeneralSetting(const BaseResponse<GeneralSetting>& reply);
    void applyPaymentSetting(const BaseResponse<PaymentSetting>& reply);

    std::shared_ptr<AppInteractor> interactor_;
    std::shared_ptr<DataManager> dataManager_;
    SettingCubitOptions options_;
};

}  // namespace pos
