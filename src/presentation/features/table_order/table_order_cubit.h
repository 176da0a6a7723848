#pragma once
// The holder of the table-order screens, one per opening of the route: the table, its open
// orders, the selected order, and the table's actions against the back end (solve a help
// request, clear the table, merge a table into it, merge an order into the selected one, move
// or cancel the selected order).
//
// An action reports through its callback: nothing on success, else "error" (a check failed,
// or the reply did not succeed or answered false), "table_duplicate" / "order_duplicate" from
// the checks here, or the back end's error code, or the transport's text. Only a done action
// marks the state updated. Only the newest list load and the newest selection are applied: a
// reply overtaken by a newer call of the same kind is dropped.
//
// A merge, a move or a cancel whose reply does not tell (lost, cut, unreadable, a 5xx, a
// time-out once it may have arrived) is read back from the back office before anything is
// shown: done as the read shows it is answered as done, "change_not_saved" when the read shows
// it was not done (it may be tried again), "change_state_unknown" when the read cannot tell
// either. Until a read tells, no action of that kind is sent: the next try reads first.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "common/core/unsure_move.h"
#include "presentation/features/table_order/table_order_state.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class TableOrderInteractor;
template <class T>
struct BaseResponse;

class TableOrderCubit : public Cubit<TableOrderState> {
public:
    using Callback = std::function<void(std::optional<QString> error)>;

    explicit TableOrderCubit(std::shared_ptr<TableOrderInteractor> interactor, TableOrderState initial = {});

    void setTable(TableInfo table);
    QCoro::Task<> getOrders(QString tableId);
    QCoro::Task<> selectOrder(QString orderId);
    // The ids of the listed orders, in list order, orders without an id left out.
    std::vector<QString> orderIds() const;
    // True when the back end answered that the help request was solved.
    QCoro::Task<bool> solvedTable();
    QCoro::Task<> clearTable(Callback callback);
    // Brings the other table's orders to this one.
    QCoro::Task<> mergeTable(QString otherTableId, Callback callback);
    // Merges the other order into the selected one.
    QCoro::Task<> mergeOrder(QString otherOrderId, Callback callback);
    QCoro::Task<> moveOrder(QString targetTableId, Callback callback);
    QCoro::Task<> cancelOrder(std::optional<QString> approvedById, Callback callback, QString reason);
    void refreshTable();
    void markUpdated();

private:
    QString tableId() const;
    QString selectedOrderId() const;
    void emitNew(TableOrderState next);
    // Marks the state updated and reloads the table's orders (not awaited).
    void reloadAfter(const QString& tableId);
    // Awaits the action's call: true when done; otherwise the callback has had its error.
    QCoro::Task<bool> runAction(QCoro::Task<BaseResponse<bool>> call, const Callback& callback, QString what);

    // A merge, move or cancel: what it asks for (a later try asking the same is the same move)
    // and the read of the back office that shows what became of it.
    struct TableMove {
        QString what;
        std::function<QCoro::Task<MoveSeen>()> read;
        bool operator==(const TableMove& other) const { return what == other.what; }
    };
    // One try of the move through the rule of unknown outcomes: true when done (by its reply or
    // by the read after one that did not tell); otherwise the callback has had its error.
    QCoro::Task<bool> settleAction(UnsureMove<TableMove>& unsure, TableMove move,
                                   std::function<QCoro::Task<BaseResponse<bool>>()> call, const Callback& callback);

    std::shared_ptr<TableOrderInteractor> interactor_;
    LatestOnly ordersLoad_;  // of the newest list load
    LatestOnly orderLoad_;   // of the newest selection
    // The moves whose outcome is unknown, one per kind.
    UnsureMove<TableMove> unsureTableMerge_;
    UnsureMove<TableMove> unsureOrderMerge_;
    UnsureMove<TableMove> unsureOrderMove_;
    UnsureMove<TableMove> unsureCancel_;
};

}  // namespace pos
