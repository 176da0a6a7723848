#include "presentation/features/payment/customer/customer_info_view_model.h"

#include "common/core/bound_task.h"
#include "common/utils/phone_utils.h"
#include "common/utils/validator.h"
#include "generated/message_runtime.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/features/payment/payment_view_support.h"

namespace pos {

namespace {
using payment_view::s;

QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isDigit()) out += c;
    return out;
}

QString orEmpty(const std::optional<QString>& v) { return v.value_or(QString()); }
}  // namespace

QString CustomerInfoTexts::title() const { return s().customerInformation(); }
QString CustomerInfoTexts::searchHint() const { return s().searchCustomerCode(); }
QString CustomerInfoTexts::customerCode() const { return s().customerCode(); }
QString CustomerInfoTexts::name() const { return s().name(); }
QString CustomerInfoTexts::email() const { return s().email(); }
QString CustomerInfoTexts::phone() const { return s().phone(); }
QString CustomerInfoTexts::phoneHint() const { return s().loginUserNameHint(); }

PaymentCustomerInfoViewModel::PaymentCustomerInfoViewModel(std::shared_ptr<PaymentBloc> payment, QObject* parent)
    : QObject(parent), payment_(std::move(payment)) {
    if (payment_) stateSub_ = payment_->listen([this](const PaymentState& st) { onState(st); });
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

PaymentCustomerInfoViewModel::~PaymentCustomerInfoViewModel() {
    messages::removeLanguageListener(this);
    stateSub_.cancel();
}

bool PaymentCustomerInfoViewModel::giftCardSale() const {
    const auto& order = payment_ ? payment_->state().order : std::nullopt;
    return order && order->orderItemType == OrderItemTypeEnum::gift_card;
}

// The form starts from the order's buyer, or the attached customer; a newly attached (or removed)
// customer refills it.
void PaymentCustomerInfoViewModel::onState(const PaymentState& st) {
    const auto id = st.selectCustomer ? st.selectCustomer->id : std::nullopt;
    if (!filled_ && st.order) {
        filled_ = true;
        selectedId_ = id;
        if (st.selectCustomer)
            fillFrom(st);
        else {
            name_ = orEmpty(st.order->customerName);
            email_ = orEmpty(st.order->customerEmail);
            phone_ = formatUSPhoneNumber(orEmpty(st.order->customerPhone));
            ++formVersion_;
        }
    } else if (filled_ && id != selectedId_) {
        selectedId_ = id;
        sent_.reset();
        fillFrom(st);
    }
    Q_EMIT changed();
}

void PaymentCustomerInfoViewModel::fillFrom(const PaymentState& st) {
    const auto& c = st.selectCustomer;
    name_ = c ? CustomerExt::name(*c) : QString();
    email_ = c ? orEmpty(c->email) : QString();
    phone_ = c ? formatUSPhoneNumber(orEmpty(c->phoneNumber)) : QString();
    ++formVersion_;
}

bool PaymentCustomerInfoViewModel::hasFound() const { return payment_ && payment_->state().customer.has_value(); }

QString PaymentCustomerInfoViewModel::foundName() const {
    return hasFound() ? CustomerExt::name(*payment_->state().customer) : QString();
}

QString PaymentCustomerInfoViewModel::foundInfo() const {
    return hasFound() ? CustomerExt::descriptionInfo(*payment_->state().customer) : QString();
}

QString PaymentCustomerInfoViewModel::selectedCode() const {
    const auto& c = payment_ ? payment_->state().selectCustomer : std::nullopt;
    return c ? orEmpty(c->code) : QString();
}

QString PaymentCustomerInfoViewModel::nameError() const {
    if (!nameEdited_) return {};
    return Validator::required(std::optional<QString>(name_)).value_or(QString());
}

QString PaymentCustomerInfoViewModel::emailError() const {
    if (!emailEdited_) return {};
    if (const auto e = Validator::required(std::optional<QString>(email_))) return *e;
    return Validator::emailFormat(email_).value_or(QString());
}

QString PaymentCustomerInfoViewModel::phoneError() const {
    if (!phoneEdited_) return {};
    return Validator::validateMobile(phone_).value_or(QString());
}

bool PaymentCustomerInfoViewModel::valid() const {
    return !Validator::required(std::optional<QString>(name_)) && !Validator::required(std::optional<QString>(email_)) &&
           !Validator::emailFormat(email_) && !Validator::validateMobile(phone_);
}

void PaymentCustomerInfoViewModel::lookupTyped(const QString& text) {
    const QString code = text.trimmed();
    if (!payment_ || code.isEmpty()) return;
    const auto& current = payment_->state().customer;
    if (current && current->code == code) return;
    searching_ = true;
    Q_EMIT changed();
    payment_->add(GetCustomerEvent{code, boundCallback(this, [this](std::optional<QString>) {
                                       searching_ = false;
                                       Q_EMIT changed();
                                   })});
}

void PaymentCustomerInfoViewModel::selectFound() {
    if (payment_ && payment_->state().customer) payment_->add(SelectCustomerEvent{});
}

void PaymentCustomerInfoViewModel::removeSelected() {
    if (payment_) payment_->add(RemoveCustomerEvent{});
}

void PaymentCustomerInfoViewModel::nameTyped(const QString& text) {
    name_ = text;
    nameEdited_ = true;
    Q_EMIT changed();
    if (!nameError().isEmpty()) return;
    pushField(Field::name);
}

void PaymentCustomerInfoViewModel::emailTyped(const QString& text) {
    email_ = text;
    emailEdited_ = true;
    Q_EMIT changed();
    if (!emailError().isEmpty()) return;
    pushField(Field::email);
}

void PaymentCustomerInfoViewModel::phoneTyped(const QString& text) {
    phone_ = text;
    phoneEdited_ = true;
    Q_EMIT changed();
    if (!phoneError().isEmpty()) return;
    pushField(Field::phone);
}

// A valid field goes alone to the selected customer (its id, code and other fields stay).
void PaymentCustomerInfoViewModel::pushField(Field field) {
    if (!payment_) return;
    const Customer current = base();
    Customer next = current;
    switch (field) {
    case Field::name:
        if (CustomerExt::name(current) == name_) return;
        next.fullName = name_;
        break;
    case Field::email:
        if (current.email.value_or(QString()) == email_) return;
        next.email = email_;
        break;
    case Field::phone:
        if (current.phoneNumber.value_or(QString()) == digitsOf(phone_)) return;
        next.phoneNumber = digitsOf(phone_);
        break;
    }
    send(next);
}

// The holder takes the events in turn: the customer last sent is the one the next field changes.
Customer PaymentCustomerInfoViewModel::base() const {
    if (sent_) return *sent_;
    return payment_ ? payment_->state().selectCustomer.value_or(Customer{}) : Customer{};
}

void PaymentCustomerInfoViewModel::send(const Customer& customer) {
    sent_ = customer;
    payment_->add(PaymentUpdateCustomerEvent{customer});
}

bool PaymentCustomerInfoViewModel::confirm() {
    nameEdited_ = emailEdited_ = phoneEdited_ = true;
    Q_EMIT changed();
    if (!valid()) return false;
    const Customer current = base();
    Customer next = current;
    next.fullName = name_;
    next.email = email_;
    next.phoneNumber = digitsOf(phone_);
    if (payment_ && next != current) send(next);
    return true;
}

}  // namespace pos
