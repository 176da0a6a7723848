#include "presentation/common/setting/setting_cubit.h"

#include "common/core/bound_task.h"

#include "common/core/async.h"
#include "common/core/project.h"
#include "common/log/log_categories.h"
#include "data/remote/corvask_api.h"
#include "presentation/common/payment/payment_method_name.h"

#include <algorithm>

namespace pos {

namespace {

QCoro::Task<DeviceInformation> readDevice(std::function<QCoro::Task<std::pair<QString, QString>>()> reader) {
    DeviceInformation device;
    if (reader) {
        const auto [name, uuid] = co_await reader();
        device.name = name;
        device.uuid = uuid;
    }
    co_return device;
}

// The deduct service's answer; a failed question counts as no service.
QCoro::Task<bool> askCorvask(std::shared_ptr<AppInteractor> interactor) {
    try {
        co_return co_await interactor->isCorvask();
    } catch (...) {
        logger().e(QStringLiteral("VerifyCorvaskService failed"), std::current_exception());
    }
    co_return false;
}

}  // namespace

namespace {
bool isTyped(const PaymentMethodModel& m) { return m.isActive && m.type.has_value(); }

std::vector<PaymentMethodModel> activeTyped(const SettingState& s) {
    std::vector<PaymentMethodModel> out;
    if (!s.paymentSetting) return out;
    for (const auto& m : s.paymentSetting->methods)
        if (isTyped(m)) out.push_back(m);
    return out;
}

std::vector<PaymentMethodModel> finixOf(const std::vector<PaymentMethodModel>& methods) {
    std::vector<PaymentMethodModel> out;
    for (const auto& m : methods)
        if (PaymentMethodSettingEx::isFinix(m)) out.push_back(m);
    return out;
}

int rank(const PaymentMethodModel& m) {
    if (!m.type) return -1;
    switch (*m.type) {
    case PaymentMethodTypeEnum::credit: return 0;
    case PaymentMethodTypeEnum::cash: return 1;
    case PaymentMethodTypeEnum::traditional_terminal: return 2;
    default: return -1;
    }
}

std::optional<QString> providerMethod(const std::optional<PaymentProvider>& p) { return p ? p->method : std::nullopt; }
}  // namespace

SettingState SettingState::copyWith(const Patch& p) const {
    SettingState s = *this;
    if (p.general) s.general = p.general;
    if (p.isPriceIncludedTax) s.isPriceIncludedTax = *p.isPriceIncludedTax;
    if (p.currency) s.currency = *p.currency;
    if (p.paymentSetting) s.paymentSetting = p.paymentSetting;
    if (p.refundSetting) s.refundSetting = *p.refundSetting;
    if (p.version) s.version = *p.version;
    if (p.isCorvask) s.isCorvask = *p.isCorvask;
    return s;
}

namespace SettingStateX {
std::vector<PaymentMethodModel> paymentMethods(const SettingState& s) { return activeTyped(s); }
bool isCashOnly(const SettingState& s) {
    const auto methods = activeTyped(s);
    return !methods.empty() && std::all_of(methods.begin(), methods.end(),
                                           [](const PaymentMethodModel& m) { return m.type == PaymentMethodTypeEnum::cash; });
}
std::vector<PaymentMethodModel> paymentMethodCanBatchClose(const SettingState& s) { return finixOf(activeTyped(s)); }
}  // namespace SettingStateX

SettingCubit::SettingCubit(std::shared_ptr<AppInteractor> interactor, std::shared_ptr<DataManager> dataManager,
                           SettingCubitOptions options)
    : Cubit<SettingState>(SettingState{}, QStringLiteral("SettingCubit")),
      interactor_(std::move(interactor)),
      dataManager_(std::move(dataManager)),
      options_(std::move(options)) {
    // The state starts from the stored currency so the two agree from the first read on.
    try {
        if (dataManager_) emitState(state().copyWith({.currency = dataManager_->getCurrency()}));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("SettingCubit: reading the stored currency failed"), std::current_exception());
    }
}

SettingCubit::~SettingCubit() = default;

QCoro::Task<> SettingCubit::init() {
    auto version = getVersion();
    auto device = getDevice();
    co_await version;
    co_await device;
}

QCoro::Task<> SettingCubit::getVersion() {
    if (!options_.versionReader) co_return;
    const QString kept = state().version;
    try {
        QCoro::Task<QString> reading = options_.versionReader();
        const auto apply = [this](QString version) {
            if (!version.isEmpty()) emitState(state().copyWith({.version = version}));
        };
        QCoro::Task<bool> applying = bound(this, std::move(reading), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetVersion failed; keeping %1").arg(kept), std::current_exception());
    }
}

QCoro::Task<> SettingCubit::getDevice() {
    try {
        QCoro::Task<DeviceInformation> reading = readDevice(options_.deviceReader);
        const auto apply = [this](DeviceInformation device) {
            dataManager_->saveDeviceInfo(device);
            logger(lcUi()).i(QStringLiteral("GetDevice: uuid %1").arg(device.uuid.isEmpty() ? QStringLiteral("-") : device.uuid));
        };
        QCoro::Task<bool> applying = bound(this, std::move(reading), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetDevice failed"), std::current_exception());
    }
}

QCoro::Task<> SettingCubit::getSetting() {
    getIncludedTax();
    auto general = getGeneralSetting();
    auto payment = getPaymentSetting();
    auto refund = getRefundSetting();
    co_await general;
    co_await payment;
    co_await refund;
}

void SettingCubit::getIncludedTax() {
    // The tax split of every line reads the stored shop's flag; the preference and the state
    // follow that same flag so the totals and the screens never disagree.
    try {
        const bool stored = dataManager_->getPriceIncludedTax();
        bool value = stored;
        if (const std::optional<Shop> shop = dataManager_->getShop()) {
            value = shop->isPriceIncludedTax;
            if (value != stored)
                logger(lcUi()).w(
                    QStringLiteral("Prices-include-tax preference (%1) disagreed with shop %2 (%3); using the shop's")
                        .arg(stored ? QStringLiteral("true") : QStringLiteral("false"),
                             shop->shopId.value_or(QStringLiteral("-")),
                             value ? QStringLiteral("true") : QStringLiteral("false")));
            if (value != stored) dataManager_->savePriceIncludedTax(value);
        }
        emitState(state().copyWith({.isPriceIncludedTax = value}));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetIncludedTax failed"), std::current_exception());
    }
}

void SettingCubit::updateIncludedTax(bool value) {
    emitState(state().copyWith({.isPriceIncludedTax = value}));
    try {
        dataManager_->savePriceIncludedTax(value);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Saving the prices-include-tax flag failed"), std::current_exception());
    }
}

QCoro::Task<> SettingCubit::getGeneralSetting() {
    try {
        QCoro::Task<BaseResponse<GeneralSetting>> loading = interactor_->getGeneralSetting();
        const auto apply = [this](BaseResponse<GeneralSetting> reply) { applyGeneralSetting(reply); };
        QCoro::Task<bool> applying = bound(this, std::move(loading), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetGeneralSetting failed; stored currency kept"), std::current_exception());
    }
}

void SettingCubit::applyGeneralSetting(const BaseResponse<GeneralSetting>& reply) {
    const std::optional<Currency> currency = reply.data ? reply.data->currency : std::nullopt;
    emitState(state().copyWith({.general = reply.data, .currency = currency}));
    // The store mirrors the state: a reply without a currency keeps both as they were.
    if (currency) dataManager_->saveCurrency(*currency);
    logger().i(QStringLiteral("GetGeneralSetting: %1")
                   .arg(reply.data ? reply.data->id.value_or(QStringLiteral("(no id)")) : QStringLiteral("null")));
}

QCoro::Task<> SettingCubit::getPaymentSetting() {
    try {
        QCoro::Task<BaseResponse<PaymentSetting>> loading = interactor_->getPaymentSetting();
        const auto apply = [this](BaseResponse<PaymentSetting> reply) { applyPaymentSetting(reply); };
        QCoro::Task<bool> applying = bound(this, std::move(loading), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetPaymentSetting failed"), std::current_exception());
    }
}

void SettingCubit::applyPaymentSetting(const BaseResponse<PaymentSetting>& reply) {
    if (!reply.data) return;
    std::vector<PaymentMethodModel> methods;
    methods.reserve(reply.data->methods.size());
    for (const auto& m : reply.data->methods)
        methods.push_back(m.type == PaymentMethodTypeEnum::deduct ? m.copyWith({.isActive = false}) : m);
    emitState(state().copyWith({.paymentSetting = reply.data->copyWith({.methods = std::move(methods)})}));

    const auto deduct = std::find_if(reply.data->methods.begin(), reply.data->methods.end(),
                                     [](const PaymentMethodModel& m) { return m.type == PaymentMethodTypeEnum::deduct; });
    if (deduct == reply.data->methods.end()) return;
    const QString ip = deduct->ip.value_or(QString()).trimmed();
    if (ip.isEmpty()) {
        // Without an address there is no service to reach.
        logger().w(QStringLiteral("GetPaymentSetting: deduct method without an address; LAN service off"));
        emitState(state().copyWith({.isCorvask = false}));
        return;
    }
    try {
        CorvaskApi::setCorvaskUrl(ip, static_cast<int>(deduct->port));
    } catch (const CorvaskError& e) {
        logger().w(
            QStringLiteral("GetPaymentSetting: unusable deduct address (%1); LAN service off").arg(QString::fromUtf8(e.what())));
        emitState(state().copyWith({.isCorvask = false}));
        return;
    }
    CorvaskApi::setCorvaskKey(deduct->key.value_or(QString()));
    spawn(verifyCorvaskService(), QStringLiteral("SettingCubit.verifyCorvaskService"));
}

QCoro::Task<> SettingCubit::verifyCorvaskService() {
    if (!Project::isDrevik() || CorvaskApi::corvaskUrl().isEmpty()) {
        emitState(state().copyWith({.isCorvask = false}));
        co_return;
    }
    QCoro::Task<bool> asking = askCorvask(interactor_);
    const auto apply = [this](bool answer) {
        logger().i(QStringLiteral("VerifyCorvaskService: %1").arg(answer ? QStringLiteral("true") : QStringLiteral("false")));
        emitState(state().copyWith({.isCorvask = answer}));
    };
    QCoro::Task<bool> applying = bound(this, std::move(asking), apply);
    co_await std::move(applying);
}

QCoro::Task<> SettingCubit::getRefundSetting() {
    try {
        QCoro::Task<BaseListResponse<RefundSetting>> loading = interactor_->getRefundSetting();
        const auto apply = [this](BaseListResponse<RefundSetting> reply) {
            emitState(state().copyWith({.refundSetting = reply.data.value_or(std::vector<RefundSetting>{})}));
        };
        QCoro::Task<bool> applying = bound(this, std::move(loading), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetRefundSetting failed"), std::current_exception());
    }
}

std::vector<PaymentMethodModel> SettingCubit::sortPaymentMethods(std::vector<PaymentMethodModel> methods) {
    std::stable_sort(methods.begin(), methods.end(), [](const PaymentMethodModel& a, const PaymentMethodModel& b) {
        const int ra = rank(a), rb = rank(b);
        if (ra >= 0 && rb >= 0) return ra < rb;
        if (ra >= 0) return true;
        if (rb >= 0) return false;
        return PaymentMethodSettingEx::displayName(a) < PaymentMethodSettingEx::displayName(b);
    });
    return methods;
}

std::vector<PaymentMethodModel> SettingCubit::paymentMethods() const {
    return Project::isOmbrix() ? sortedPaymentMethods() : activeTyped(state());
}

std::vector<PaymentMethodModel> SettingCubit::sortedPaymentMethods() const { return sortPaymentMethods(activeTyped(state())); }

std::vector<PaymentMethodModel> SettingCubit::allPaymentMethods() const {
    return state().paymentSetting ? state().paymentSetting->methods : std::vector<PaymentMethodModel>{};
}

std::vector<qint64> SettingCubit::tipOptions() const {
    return state().paymentSetting ? state().paymentSetting->tipOptions : std::vector<qint64>{};
}

std::optional<PaymentMethodModel> SettingCubit::getPaymentModel(const std::optional<PaymentProvider>& provider,
                                                                std::optional<PaymentMethodTypeEnum> type) const {
    for (const auto& m : allPaymentMethods())
        if (m.type == type && providerMethod(m.provider) == providerMethod(provider)) return m;
    return std::nullopt;
}

std::optional<QString> SettingCubit::paymentProviderName(const PaymentMethodModel& method) const {
    for (const auto& m : allPaymentMethods())
        if (m.type == method.type && m.provider == method.provider) return m.name;
    return std::nullopt;
}

bool SettingCubit::hasPaymentCash() const {
    const auto methods = paymentMethods();
    return std::any_of(methods.begin(), methods.end(), [](const auto& m) { return m.type == PaymentMethodTypeEnum::cash; });
}

bool SettingCubit::hasPaymentCredit() const {
    const auto methods = paymentMethods();
    return std::any_of(methods.begin(), methods.end(), [](const auto& m) { return m.type == PaymentMethodTypeEnum::credit; });
}

bool SettingCubit::hasEmployeePayout() const {
    const auto finix = finixOf(paymentMethods());
    return !finix.empty() && finix.front().isTipDistribution;
}

std::vector<PaymentMethodModel> SettingCubit::paymentMethodCanBatchClose() const { return finixOf(paymentMethods()); }

}  // namespace pos
