#pragma once
// The one holder of the cashier's shift screens: the open shift of the current shop with its
// stock lines for the stock printout, and the three recordings made from those screens (a
// pay-out, a cash count, a card batch close). A new holder for every opening of "/shift"; the
// sheets opened from the screens take that same instance (the QObject is handed to them) and never
// close it.
//
// The recordings answer through their callback, exactly once, and never throw: nothing on
// success, else the error text (a back-end code such as "shift_has_ended", or "error"). A pay-out
// or cash count whose reply does not tell whether it was saved (lost, cut, unreadable, a 5xx, a
// time-out) is not answered before the shift report has been read back: saved is answered as
// done, not saved "shift_move_not_saved" (the next tap sends it again), and one the report cannot
// tell "shift_move_unknown" (`noticeOf` gives the message with the figures read); until a read has
// told, the next try of that kind reads again and sends nothing. Recordings run side by side;
// loads are not queued, and the load that ends last decides the state.
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/repositories/shift/shift.h"
#include "data/models/order/payment_method.h"
#include "data/repositories/payment/payment_request.h"
#include "data/repositories/shift/shift_requests.h"
#include "presentation/common/shift/shift_money_moves.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class ShiftInteractor;

enum class ShiftStatus { loading, success, failure };
QString toString(ShiftStatus v);  // "ShiftStatus.loading"

struct ShiftState {
    std::optional<Shift> shift;
    std::optional<ShiftStatus> status;
    std::vector<IngredientStockToPrint> stockPrint;

    // A field not given keeps its value: a copy never clears the shift.
    struct Patch {
        std::optional<Shift> shift{};
        std::optional<ShiftStatus> status{};
        std::optional<std::vector<IngredientStockToPrint>> stockPrint{};
    };
    ShiftState copyWith(const Patch& p) const;
    bool operator==(const ShiftState&) const = default;
};

namespace ShiftStock {
// One printable line per ingredient of the shift's current stock, in its order, set beside the
// first start entry of the same ingredient; only the first detail of each entry counts.
std::vector<IngredientStockToPrint> linesOf(const std::optional<Shift>& shift);
}  // namespace ShiftStock

// Nothing on success, else the error text.
using ShiftResultCallback = std::function<void(std::optional<QString>)>;

class ShiftCubit final : public Cubit<ShiftState> {
    Q_OBJECT
public:
    // `storedTerminal` answers the payment terminal chosen on this device (a batch close without
    // a terminal of its own closes that one's batch).
    ShiftCubit(std::shared_ptr<ShiftInteractor> interactor, std::function<std::optional<QString>()> storedTerminal);

    // The shift of that shop; nothing when the load failed or the back end holds none.
    QCoro::Task<std::optional<Shift>> getShift(QString shopId);

    // Done only when the reply succeeded and its data is not false, or the shift read after a
    // reply that did not tell shows it saved; then the shift of the request's shop is reloaded
    // after the callback (also when the read could not tell).
    QCoro::Task<> addWithdrawal(ShiftResultCallback callback, ShiftAddWithdrawalRequest request);
    QCoro::Task<> addCashCount(ShiftResultCallback callback, ShiftAddCashCountRequest request);

    // Only finix batches close here: any other provider sends nothing and answers "error". Done
    // when the reply's data is true, or when the terminal's open batch read after a reply that
    // did not tell shows it closed (`BatchCloseBook`). The shift is not reloaded.
    QCoro::Task<> batchClose(ShiftResultCallback callback, std::optional<DistributionData> distribution,
                             PaymentProviderMethod provider);

    // The holder behind a QObject handed over by QML (the screens give their sheets this one).
    static std::shared_ptr<ShiftCubit> of(QObject* object);

    // The message of "shift_move_not_saved" or "shift_move_unknown" (the last such move's, with
    // the figures the shift showed); none for any other answer.
    std::optional<QString> noticeOf(const QString& answer) const { return moves_.noticeOf(answer); }

private:
    QCoro::Task<> reload(QString shopId);
    template <class Call>
    QCoro::Task<> record(ShiftResultCallback callback, ShiftMoneyMove move, Call call);

    std::shared_ptr<ShiftInteractor> interactor_;
    std::function<std::optional<QString>()> storedTerminal_;
    ShiftMoneyMoveBook moves_;
    BatchCloseBook batches_;
};

// The request of a batch close as the cubit sends it (exposed for its tests).
namespace ShiftBatchClose {
BatchCloseRequest requestOf(const std::optional<DistributionData>& distribution, const std::optional<QString>& storedTerminal);
}  // namespace ShiftBatchClose

}  // namespace pos
