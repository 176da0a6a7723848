#include "presentation/features/order_edit/remove_item_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/codec.h"
#include "data/models/order/order_item_ext.h"
#include "generated/s.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_error.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos {

namespace RemoveItemRules {

qint64 remaining(const OrderItem& line) { return std::max<qint64>(0, line.qty.value_or(0) - OrderItemEditExt::deleteQty(line)); }

std::optional<qint64> quantity(const OrderItem& line, qint64 proposed) {
    if (proposed > 0 && proposed <= remaining(line)) return proposed;
    return std::nullopt;
}

std::optional<qint64> stock(const OrderItem& line, qint64 quantity, qint64 proposed) {
    if (line.isInventoryTracking && proposed >= 0 && proposed <= quantity) return proposed;
    return std::nullopt;
}

bool offersStock(const OrderItem& line) { return line.isInventoryTracking && line.productType != ProductType::bundle; }

std::optional<QString> refusal(const OrderItem& line, const QString& reason, qint64 quantity) {
    if (reason.isEmpty()) return S::current().errorCancelReasonRequired();
    // Never more than the line still holds: what an earlier removal in this edit marked is gone.
    if (quantity <= 0 || quantity > remaining(line)) return S::current().qtyInvalid();
    return std::nullopt;
}

}  // namespace RemoveItemRules

RemoveItemViewModel::RemoveItemViewModel(QObject* parent) : RemoveItemViewModel(fromRegistry<OrderBloc>("Remove item"), parent) {}

RemoveItemViewModel::RemoveItemViewModel(std::shared_ptr<OrderBloc> order, QObject* parent)
    : QObject(parent), order_(std::move(order)) {}

void RemoveItemViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void RemoveItemViewModel::setLineId(const QString& id) {
    if (lineId_ == id) return;
    lineId_ = id;
    quantity_ = 1;
    stock_ = 0;
    Q_EMIT changed();
}

std::optional<OrderItem> RemoveItemViewModel::line() const {
    if (!order_ || !order_->state().order) return std::nullopt;
    for (const OrderItem& l : order_->state().order->orderItems)
        if (l.id.value_or(QString()) == lineId_) return l;
    return std::nullopt;
}

QString RemoveItemViewModel::productName() const {
    const auto l = line();
    return l ? l->productName.value_or(QString()) : QString();
}

bool RemoveItemViewModel::offersStock() const {
    const auto l = line();
    return l && RemoveItemRules::offersStock(*l);
}

QVariantList RemoveItemViewModel::reasons() const {
    QVariantList out;
    for (const auto& e : EnumInfo<VoidItemReasonEnum>::strings)
        out << QVariantMap{{QStringLiteral("key"), QString::fromLatin1(e.text.data(), qsizetype(e.text.size()))},
                           {QStringLiteral("title"), VoidItemReasonEnumExt::toName(e.value)},
                           {QStringLiteral("selected"), e.value == reason_}};
    return out;
}

void RemoveItemViewModel::setOtherText(const QString& text) {
    if (otherText_ == text) return;
    otherText_ = text;
    Q_EMIT changed();
}

void RemoveItemViewModel::changeQuantity(int proposed) {
    const auto l = line();
    if (!l) return;
    const auto q = RemoveItemRules::quantity(*l, proposed);
    if (!q) return;
    quantity_ = *q;
    stock_ = std::min(stock_, quantity_);
    Q_EMIT changed();
}

void RemoveItemViewModel::changeStock(int proposed) {
    const auto l = line();
    if (!l) return;
    const auto s = RemoveItemRules::stock(*l, quantity_, proposed);
    if (!s) return;
    stock_ = *s;
    Q_EMIT changed();
}

void RemoveItemViewModel::selectReason(const QString& key) {
    for (const auto& e : EnumInfo<VoidItemReasonEnum>::strings) {
        if (QString::fromLatin1(e.text.data(), qsizetype(e.text.size())) != key) continue;
        reason_ = e.value;
        Q_EMIT changed();
        return;
    }
}

void RemoveItemViewModel::confirm() {
    const auto l = line();
    if (!l || !order_ || sending_) return;
    // "Other" sends the text as typed; a listed reason its text in the language in use.
    const QString reason = reason_ == VoidItemReasonEnum::other ? otherText_ : VoidItemReasonEnumExt::toName(reason_);
    if (const auto why = RemoveItemRules::refusal(*l, reason, quantity_)) {
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(*why, S::current().notification());
        return;
    }
    sending_ = true;
    Q_EMIT changed();
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        sending_ = false;
        Q_EMIT changed();
        if (!error) {
            Q_EMIT done();
            return;
        }
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(orderEditLineErrorMessage(*error));
    });
    order_->add(OrderRemoveOrderItemEvent{lineId_, reason, quantity_, stock_, OrderItemEx::linkedProductGroupWithoutQtyRefund(*l),
                                          answer});
}

}  // namespace pos
