#pragma once
// The recall sheet of one completed order: a quantity per item (all at full at the start),
// "All", the button's label and whether a recall may go out. Recall and clear send through the
// display's history holder; a second tap while one of them runs is dropped.
#include "data/remote/kds/kds_order.h"

#include <functional>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class KdsHistoryCompletedBloc;
class ToastCenter;

class KdsRecallSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    // [{id, label: "x2 Phở bò", qty}]
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed FINAL)
    Q_PROPERTY(bool allSelected READ allSelected WRITE setAllSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString recallLabel READ recallLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool canRecall READ canRecall NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
public:
    explicit KdsRecallSheetModel(QObject* parent = nullptr);
    ~KdsRecallSheetModel() override;
    // The sheet of `order` over the display's history holder; toasts go to `toasts`.
    void open(const KdsOrder& order, std::shared_ptr<KdsHistoryCompletedBloc> history, QObject* toasts);

    QString title() const;
    QVariantList tiles() const;
    bool allSelected() const { return allSelected_; }
    void setAllSelected(bool all);
    QString recallLabel() const;
    bool canRecall() const;
    bool busy() const { return busy_; }
    const KdsRecallOrderRequest& request() const { return request_; }

    Q_INVOKABLE void add(int index);
    Q_INVOKABLE void subtract(int index);
    Q_INVOKABLE void recall();
    Q_INVOKABLE void clearHistory();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    void setQty(int index, qint64 qty);
    void reset();
    void finish(std::optional<QString> error);
    std::function<void(std::optional<QString>)> answer();

    KdsOrder order_;
    std::vector<KdsOrderItem> items_;
    KdsRecallOrderRequest request_;
    std::weak_ptr<KdsHistoryCompletedBloc> history_;
    QPointer<QObject> toasts_;
    qint64 totalQty_ = 0;
    bool allSelected_ = true;
    bool busy_ = false;
    // The request went through and the sheet was asked to close: a tap that still reaches it
    // (a double tap answered in between) sends nothing until the sheet opens again.
    bool done_ = false;
};

}  // namespace pos
