#include "presentation/features/order_edit/remove_item_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/order_edit/order_edit_rows.h"
#include "common/core/bound_task.h"
#include "common/core/codec.h"
#include "data/models/order/order_item_ext.h"
#include "generated/s.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_error.h"
#include "presentation/features/order_edit/void_reason_name.h"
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

bool offersLinkedStock(const OrderItem& line) { return OrderItemEx::isInventoryTrackingCombo(line); }

std::optional<std::vector<OrderLinkedProductGroup>> linkedStock(const std::vector<OrderLinkedProductGroup>& groups, int group,
                                                                int product, qint64 proposed, qint64 quantity) {
    if (proposed < 0 || group < 0 || group >= int(groups.size())) return std::nullopt;
    const auto& products = groups[size_t(group)].linkedProducts;
    if (product < 0 || product >= int(products.size()) || !products[size_t(product)].isInventoryTracking) return std::nullopt;
    std::vector<OrderLinkedProductGroup> out = groups;
    std::vector<OrderLinkProduct> changed = products;
    const qint64 most = std::max<qint64>(0, changed[size_t(product)].qty.value_or(0)) * quantity;
    changed[size_t(product)] =
        changed[size_t(product)].copyWith({.productTax = std::nullopt, .qtyRefundIngredient = std::min(proposed, most)});
    out[size_t(group)] = out[size_t(group)].copyWith(std::move(changed));
    return out;
}

std::vector<OrderLinkedProductGroup> capLinkedStock(std::vector<OrderLinkedProductGroup> groups, qint64 quantity) {
    for (OrderLinkedProductGroup& g : groups) {
        std::vector<OrderLinkProduct> products = g.linkedProducts;
        for (OrderLinkProduct& p : products) {
            const qint64 most = std::max<qint64>(0, p.qty.value_or(0)) * quantity;
            p = p.copyWith({.productTax = std::nullopt, .qtyRefundIngredient = std::min(p.qtyRefundIngredient, most)});
        }
        g = g.copyWith(std::move(products));
    }
    return groups;
}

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
    // The returned stock per linked product starts at none, whatever an earlier removal returned.
    const auto l = line();
    groups_ = l ? OrderItemEx::linkedProductGroupWithoutQtyRefund(*l) : std::vector<OrderLinkedProductGroup>{};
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

QVariantList RemoveItemViewModel::linkedStock() const {
    QVariantList out;
    const auto l = line();
    if (!l || !RemoveItemRules::offersLinkedStock(*l)) return out;
    for (size_t g = 0; g < groups_.size(); ++g) {
        const auto& products = groups_[g].linkedProducts;
        for (size_t p = 0; p < products.size(); ++p) {
            if (!products[p].isInventoryTracking) continue;
            out << rowValue(ReturnStockRow{.group = int(g),
                                           .index = int(p),
                                           .groupName = groups_[g].name.value_or(QString()),
                                           .name = OrderLinkProductExt::getName(products[p]),
                                           .value = int(products[p].qtyRefundIngredient)});
        }
    }
    return out;
}

QVariantList RemoveItemViewModel::reasons() const {
    QVariantList out;
    for (const auto& e : EnumInfo<VoidItemReasonEnum>::strings)
        out << rowValue(VoidReasonRow{.key = QString::fromLatin1(e.text.data(), qsizetype(e.text.size())),
                                      .title = VoidItemReasonEnumExt::toName(e.value),
                                      .selected = e.value == reason_});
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
    groups_ = RemoveItemRules::capLinkedStock(std::move(groups_), quantity_);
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

void RemoveItemViewModel::changeLinkedStock(int group, int index, int proposed) {
    const auto l = line();
    if (!l || !RemoveItemRules::offersLinkedStock(*l)) return;
    auto next = RemoveItemRules::linkedStock(groups_, group, index, proposed, quantity_);
    if (!next || *next == groups_) return;
    groups_ = std::move(*next);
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
    order_->add(OrderRemoveOrderItemEvent{lineId_, reason, quantity_, stock_, groups_, answer});
}

}  // namespace pos
