#include "presentation/features/kds/kds_recall_sheet_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/kds/kds_history_completed_bloc.h"
#include "presentation/features/kds/kds_rows.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/shell_services.h"

namespace pos {

KdsRecallSheetModel::KdsRecallSheetModel(QObject* parent) : QObject(parent) {
    // The title and the recall button's label are made here.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

KdsRecallSheetModel::~KdsRecallSheetModel() { messages::removeLanguageListener(this); }

void KdsRecallSheetModel::open(const KdsOrder& order, std::shared_ptr<KdsHistoryCompletedBloc> history, QObject* toasts) {
    order_ = order;
    items_ = order.orderItems.value_or(std::vector<KdsOrderItem>{});
    history_ = history;
    toasts_ = toasts;
    done_ = false;
    totalQty_ = 0;
    for (const KdsOrderItem& i : items_) totalQty_ += i.qty;
    reset();
}

void KdsRecallSheetModel::reset() {
    request_.orderId = order_.id;
    request_.orderItems.clear();
    for (const KdsOrderItem& i : items_) request_.orderItems.push_back({i.id, i.qty});
    allSelected_ = true;
    Q_EMIT changed();
}

QString KdsRecallSheetModel::title() const {
    QString t = S::current().kdsOrderOrderId(order_.incrementId ? QString::number(*order_.incrementId) : QString());
    if (!order_.toGo.value_or(false) && order_.tableName) t += QStringLiteral(" - ") + *order_.tableName;
    return t;
}

QVariantList KdsRecallSheetModel::tiles() const {
    QVariantList out;
    for (size_t n = 0; n < items_.size(); ++n) {
        const KdsOrderItem& i = items_[n];
        out << rowValue(KdsRecallTile{i.id.value_or(QString()), QStringLiteral("x%1 %2").arg(i.qty).arg(i.productName.value_or(QString())),
                                      static_cast<int>(request_.orderItems[n].qty)});
    }
    return out;
}

void KdsRecallSheetModel::setAllSelected(bool all) {
    if (all) {
        reset();
        return;
    }
    if (!allSelected_) return;
    allSelected_ = false;  // the quantities stay
    Q_EMIT changed();
}

QString KdsRecallSheetModel::recallLabel() const {
    const S& s = S::current();
    if (allSelected_) return s.kdsRecallAllLabel();
    qint64 chosen = 0;
    for (const KdsRecallOrderItem& i : request_.orderItems) chosen += i.qty;
    if (chosen == totalQty_) return s.kdsRecallAllLabel();
    if (chosen == 0) return s.kdsRecallLabel();
    return s.kdsRecallQtyItems(int(chosen));
}

bool KdsRecallSheetModel::canRecall() const {
    for (const KdsRecallOrderItem& i : request_.orderItems)
        if (i.qty > 0) return true;
    return false;
}

void KdsRecallSheetModel::setQty(int index, qint64 qty) {
    if (index < 0 || size_t(index) >= items_.size()) return;
    request_.orderItems[size_t(index)].qty = qty;
    allSelected_ = true;
    for (size_t n = 0; n < items_.size(); ++n)
        if (request_.orderItems[n].qty != items_[n].qty) allSelected_ = false;
    Q_EMIT changed();
}

void KdsRecallSheetModel::add(int index) {
    if (index < 0 || size_t(index) >= items_.size()) return;
    const qint64 now = request_.orderItems[size_t(index)].qty;
    if (now < items_[size_t(index)].qty) setQty(index, now + 1);
}

void KdsRecallSheetModel::subtract(int index) {
    if (index < 0 || size_t(index) >= items_.size()) return;
    const qint64 now = request_.orderItems[size_t(index)].qty;
    if (now > 0) setQty(index, now - 1);
}

void KdsRecallSheetModel::finish(std::optional<QString> error) {
    busy_ = false;
    Q_EMIT changed();
    if (!error) {
        done_ = true;
        Q_EMIT closeRequested();
        return;
    }
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
        t->showError(S::current().networkFailed(), S::current().notification());
}

std::function<void(std::optional<QString>)> KdsRecallSheetModel::answer() {
    // The overlay goes whatever became of the sheet meanwhile.
    auto onSheet = boundCallback(this, [this](std::optional<QString> e) { finish(std::move(e)); });
    return [onSheet](std::optional<QString> e) {
        LoadingOverlay::instance().hide();
        onSheet(std::move(e));
    };
}

void KdsRecallSheetModel::recall() {
    auto history = history_.lock();
    if (busy_ || done_ || !canRecall() || !history || history->isClosed()) return;
    busy_ = true;
    LoadingOverlay::instance().show();
    Q_EMIT changed();
    history->add(KdsHistoryCompletedRecallOrder{request_, answer()});
}

void KdsRecallSheetModel::clearHistory() {
    auto history = history_.lock();
    if (busy_ || done_ || !history || history->isClosed()) return;
    busy_ = true;
    LoadingOverlay::instance().show();
    Q_EMIT changed();
    history->add(KdsHistoryCompletedClearOrders{answer()});
}

}  // namespace pos
