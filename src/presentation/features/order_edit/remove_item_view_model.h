#pragma once
// The remove-item sheet of one loaded line of the edited order: how many to remove, how many of
// them go back to stock, and why. Confirming marks the quantity on the order holder; it reaches
// the back end with the save.
#include "data/models/order/order.h"
#include "data/models/order/order_item.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class OrderBloc;

namespace RemoveItemRules {
// What is left on the line to remove: its quantity less what is marked already.
qint64 remaining(const OrderItem& line);
// A proposed quantity to remove is taken only between 1 and what is left.
std::optional<qint64> quantity(const OrderItem& line, qint64 proposed);
// A proposed stock to return is taken only for stock-tracked lines, between 0 and the quantity.
std::optional<qint64> stock(const OrderItem& line, qint64 quantity, qint64 proposed);
// The stock line is offered for stock-tracked lines that are not bundles.
bool offersStock(const OrderItem& line);
// Tracked bundles with tracked linked products take the stock back per linked product instead.
bool offersLinkedStock(const OrderItem& line);
// A proposed stock for one linked product, kept within what the removed bundles hold of it
// (its quantity per bundle times the quantity removed); nothing when the proposal is refused.
std::optional<std::vector<OrderLinkedProductGroup>> linkedStock(const std::vector<OrderLinkedProductGroup>& groups, int group,
                                                                int product, qint64 proposed, qint64 quantity);
// Every linked product's stock cut to what a new quantity removed holds.
std::vector<OrderLinkedProductGroup> capLinkedStock(std::vector<OrderLinkedProductGroup> groups, qint64 quantity);
// Why the removal cannot be sent (a message), or nothing.
std::optional<QString> refusal(const OrderItem& line, const QString& reason, qint64 quantity);
}  // namespace RemoveItemRules

class RemoveItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(QString lineId READ lineId WRITE setLineId NOTIFY changed FINAL)
    Q_PROPERTY(QString productName READ productName NOTIFY changed FINAL)
    Q_PROPERTY(int quantity READ quantity NOTIFY changed FINAL)
    Q_PROPERTY(int stock READ stock NOTIFY changed FINAL)
    Q_PROPERTY(bool offersStock READ offersStock NOTIFY changed FINAL)
    // The tracked linked products of a tracked bundle {group, index, groupName, name, value}.
    Q_PROPERTY(QVariantList linkedStock READ linkedStock NOTIFY changed FINAL)
    // The four reasons {key, title, selected}, in the order shown.
    Q_PROPERTY(QVariantList reasons READ reasons NOTIFY changed FINAL)
    Q_PROPERTY(bool otherSelected READ otherSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString otherText READ otherText WRITE setOtherText NOTIFY changed FINAL)
    Q_PROPERTY(bool sending READ sending NOTIFY changed FINAL)
public:
    explicit RemoveItemViewModel(QObject* parent = nullptr);
    explicit RemoveItemViewModel(std::shared_ptr<OrderBloc> order, QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString lineId() const { return lineId_; }
    void setLineId(const QString& id);
    QString productName() const;
    int quantity() const { return int(quantity_); }
    int stock() const { return int(stock_); }
    bool offersStock() const;
    QVariantList linkedStock() const;
    QVariantList reasons() const;
    bool otherSelected() const { return reason_ == VoidItemReasonEnum::other; }
    QString otherText() const { return otherText_; }
    void setOtherText(const QString& text);
    bool sending() const { return sending_; }

    Q_INVOKABLE void changeQuantity(int proposed);
    Q_INVOKABLE void changeStock(int proposed);
    Q_INVOKABLE void changeLinkedStock(int group, int index, int proposed);
    Q_INVOKABLE void selectReason(const QString& key);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    // The removal is marked: the sheet closes.
    void done();

private:
    std::optional<OrderItem> line() const;

    std::shared_ptr<OrderBloc> order_;
    QPointer<QObject> toasts_;
    QString lineId_;
    qint64 quantity_ = 1;
    qint64 stock_ = 0;
    std::vector<OrderLinkedProductGroup> groups_;
    VoidItemReasonEnum reason_ = VoidItemReasonEnum::no_response_from_customer;
    QString otherText_;
    bool sending_ = false;
};

}  // namespace pos
