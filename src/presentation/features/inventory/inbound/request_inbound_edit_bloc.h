#pragma once
// The holder of the stock request create-and-edit screen: loads the catalogues, keeps the
// request's type, ends and lines as the user edits them, reads the stock of the warehouse that
// matters for the type, and creates or updates the request. A new one per screen, closed with it.
//
// Amounts: a loaded request's line amounts arrive in cents and are held in currency units for
// editing (a percentage discount is a percentage and stays as it is); a new line takes the
// ingredient's cost per unit as it is; the submit sends currency units.
#include "common/core/json_fwd.h"
#include "common/core/state_holder.h"
#include "presentation/features/inventory/common/stock_moves.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_event.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_state.h"

#include <QCoroTask>
#include <memory>

namespace pos::inventory {

class RequestInboundRepository;

// The warehouse whose stock the form reads: out of a warehouse the source (the destination when
// there is no source), otherwise the destination; none when that end is not chosen.
std::optional<QString> stockWarehouseOf(const RequestInboundEditState& s);

// A loaded line as the form edits it: unit cost, total and an amount discount from cents to
// currency units (absent as 0).
TransactionItemModel editableLine(const TransactionItemModel& stored);

// The inputs of a create and of an update: the ends, type, date and code of the event, the lines
// of the state (a create sends only the complete ones, without ids).
json::OJson createRequestInput(const RequestInboundEditState& s, const SubmitRequestInboundEvent& e);
json::OJson updateRequestInput(const RequestInboundEditState& s, const SubmitRequestInboundEvent& e);

class RequestInboundEditBloc final : public Bloc<RequestInboundEditState> {
public:
    explicit RequestInboundEditBloc(std::shared_ptr<RequestInboundRepository> repository);
    ~RequestInboundEditBloc() override;

    const std::vector<WarehouseModel>& warehouses() const { return state().warehouses; }

private:
    using Emit = Emitter<RequestInboundEditState>;
    QCoro::Task<> init(InitRequestInboundEvent e, Emit emit);
    QCoro::Task<> submit(SubmitRequestInboundEvent e, Emit emit);
    QCoro::Task<> loadStock(Emit emit);

    std::shared_ptr<RequestInboundRepository> repository_;
    // A new request whose creation the service did not tell, until the count of requests tells.
    UnsureMove<NewRecordMove> unsureCreate_;
};

}  // namespace pos::inventory
