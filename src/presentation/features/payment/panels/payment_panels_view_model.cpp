#include "presentation/features/payment/panels/payment_panels_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/payment/payment_rows.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/user_info.h"
#include "data/models/order/order_ext.h"
#include "generated/message_runtime.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/payment/payment_view_support.h"

namespace pos {

namespace {
using payment_view::fromRegistry;
using payment_view::s;

template <class VM>
void follow(VM* vm, const std::shared_ptr<StateHolderBase>& holder) {
    if (holder) QObject::connect(holder.get(), &StateHolderBase::stateChanged, vm, &VM::changed);
}

QString methodName(const PaymentMethodModel& m) {
    const QString name = PaymentMethodSettingEx::displayName(m);
    return name.isEmpty() && m.type ? toString(*m.type) : name;
}
}  // namespace

PaymentInfoViewModel::PaymentInfoViewModel(QObject* parent)
    : PaymentInfoViewModel(fromRegistry<PaymentBloc>(), fromRegistry<UserCubit>(), parent) {}

PaymentInfoViewModel::PaymentInfoViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<UserCubit> user, QObject* parent)
    : QObject(parent), payment_(std::move(payment)), user_(std::move(user)) {
    follow(this, payment_);
    follow(this, user_);
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

PaymentInfoViewModel::~PaymentInfoViewModel() { messages::removeLanguageListener(this); }

bool PaymentInfoViewModel::editVisible() const { return payment_ && !PaymentStateExt::isGiftCardSale(payment_->state()); }

bool PaymentInfoViewModel::editEnabled() const {
    if (!payment_ || !payment_->state().order || !user_ || !user_->state().user) return false;
    return OrderExt::canEdit(*payment_->state().order) && UserExt::canVoidOrder(*user_->state().user);
}

QString PaymentInfoViewModel::orderId() const {
    return payment_ && payment_->state().order ? payment_->state().order->id.value_or(QString()) : QString();
}

QString PaymentInfoViewModel::place() const {
    if (!payment_ || !payment_->state().order) return {};
    const Order& o = *payment_->state().order;
    if (o.toGo.value_or(false)) {
        QString text = s().toGo();
        if (o.ticketNumber) text += QStringLiteral(" (") + s().ticketNumber(QVariant(*o.ticketNumber)) + QLatin1Char(')');
        return text;
    }
    return o.tableName.value_or(QString());
}

QString PaymentInfoViewModel::grandTotal() const {
    return formatCurrency(payment_ && payment_->state().order ? payment_->state().order->grandTotal : 0.0);
}

PaymentMethodListViewModel::PaymentMethodListViewModel(QObject* parent)
    : PaymentMethodListViewModel(fromRegistry<PaymentBloc>(), fromRegistry<SettingCubit>(), parent) {}

PaymentMethodListViewModel::PaymentMethodListViewModel(std::shared_ptr<PaymentBloc> payment,
                                                       std::shared_ptr<SettingCubit> setting, QObject* parent)
    : QObject(parent), payment_(std::move(payment)), setting_(std::move(setting)) {
    follow(this, payment_);
    follow(this, setting_);
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

PaymentMethodListViewModel::~PaymentMethodListViewModel() { messages::removeLanguageListener(this); }

QString PaymentMethodListViewModel::title() const { return title_.isEmpty() ? s().paymentMethods() : title_; }

void PaymentMethodListViewModel::setTitle(const QString& t) {
    if (t == title_) return;
    title_ = t;
    Q_EMIT changed();
}

QVariantList PaymentMethodListViewModel::methods() const {
    QVariantList out;
    if (!setting_) return out;
    const auto chosen = payment_ ? payment_->state().method : std::nullopt;
    for (const auto& m : setting_->paymentMethods())
        out << rowValue(PaymentMethodChip{.name = methodName(m), .icon = payment_view::methodIcon(m), .selected = chosen == m});
    return out;
}

bool PaymentMethodListViewModel::empty() const { return !setting_ || setting_->paymentMethods().empty(); }

QString PaymentMethodListViewModel::emptyText() const { return s().paymentMethodEmpty(); }

void PaymentMethodListViewModel::select(int index) {
    if (!setting_ || !payment_) return;
    const auto list = setting_->paymentMethods();
    if (index < 0 || index >= int(list.size())) return;
    // Tapping the method already chosen changes nothing.
    if (payment_->state().method == list[size_t(index)]) return;
    payment_->add(SetPaymentMethodEvent{list[size_t(index)]});
    Q_EMIT selected();
}

}  // namespace pos
