#pragma once
// The holder of one stock request's detail screen and of the confirm-quantity sheet it opens:
// loads the request, approves or rejects it, loads the stock of its warehouse, keeps the actual
// quantities entered line by line and confirms them. A successful change marks the holder
// modified and reads the request again. A new one per detail screen, closed with it.
//
// A change whose answer does not tell whether it was made (lost, cut, unreadable, a 5xx, a
// time-out) is answered by the request's status read back: the status asked means done, the one
// before means not done ("error"; the next try sends it again), anything else the text of an
// unsure change, and until a read tells, the next try reads again and sends nothing.
#include "common/core/json_fwd.h"
#include "common/core/state_holder.h"
#include "presentation/features/inventory/common/stock_moves.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_event.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_state.h"

#include <QCoroTask>
#include <memory>

namespace pos::inventory {

class RequestInboundRepository;

// The confirmation input of the loaded request: its fields as loaded and one map per line with
// the line's actual quantity from `actual` (null when it has none); null lines without lines.
json::OJson confirmQuantityRequest(const RequestTransactionDetailModel& detail, const std::map<QString, double>& actual);

// Every line's actual quantity starting from its requested quantity (0 without one), keyed by its
// ingredient ("" without one); of two lines of one ingredient the later counts.
std::map<QString, double> initialActualQuantities(const RequestTransactionDetailModel& detail);

class RequestInboundDetailBloc final : public Bloc<RequestInboundDetailState> {
public:
    explicit RequestInboundDetailBloc(std::shared_ptr<RequestInboundRepository> repository);
    ~RequestInboundDetailBloc() override;

private:
    using Emit = Emitter<RequestInboundDetailState>;
    QCoro::Task<> load(GetRequestInboundDetailEvent e, Emit emit);
    QCoro::Task<> updateStatus(UpdateStatusRequestInboundEvent e, Emit emit);
    QCoro::Task<> loadStock(Emit emit);
    QCoro::Task<> confirm(ConfirmQuantityEvent e, Emit emit);
    // After a change the back end took: modified, then the request read again.
    void reloadChanged(const QString& id);

    // Answers a change run under the rule of unknown outcomes; true when it was done.
    bool answerChange(MoveOutcome outcome, const QString& id, const RequestInboundDetailCallback& onComplete, bool reload);

    std::shared_ptr<RequestInboundRepository> repository_;
    UnsureMove<StatusMove> unsureStatus_;
    UnsureMove<StatusMove> unsureConfirm_;
};

}  // namespace pos::inventory
