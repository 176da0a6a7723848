#pragma once
// The one holder of the manager's shift-management area: the shift report of the current shop
// (every panel draws it), its load status, the rows of the printable stock report, the shop's
// cash-safe setting, and every money operation of the area (cash count, cash-safe deposit and
// withdrawal, manager withdrawal and purchase payout, card batch close). A new holder for every
// opening of "/shift-management"; the nested pages and sheets share that one.
//
// Amounts are cents held as doubles, in the state, in the requests and in the report.
//
// Each operation answers its callback exactly once: nothing on success, else the error text
// ("error" for a refused reply, the back end's code, or the failure's own text). A money move
// whose reply does not tell whether it was saved (lost, cut, unreadable, a 5xx, a time-out) is
// not answered before the shift has been read back: a move the shift shows is answered as done,
// one it shows was not made "shift_move_not_saved" (the next tap sends it again), and one it
// cannot tell "shift_move_unknown" (`noticeOf` gives the message with the figures read); until
// a read has told, the next try of that kind of move reads again and sends nothing. "not_in_shift"
// is answered like any other code: the shift interceptor renews the shift app-wide, and a
// caller's loading overlay still closes. Where the read showed the figure but could not tell
// (`questionOf`), the manager decides (`decide`); the unsure move is kept beyond this holder, so
// a new opening of the area neither forgets it nor sends it again. Whatever raises during a move
// (its read back included) answers it as a failure, "error" or the failure's text, once. Only the
// latest load decides the state: loads are numbered and the answer of an older one that arrives
// later is dropped.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/repositories/shift/shift_management.h"
#include "data/models/order/payment_method.h"
#include "data/repositories/payment/payment_request.h"
#include "data/repositories/shift/shift_requests.h"
#include "presentation/common/shift/shift_money_moves.h"

#include <QCoroTask>
#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class ShiftInteractor;

enum class ShiftMgmStatus { loading, success, failure };
QString toString(ShiftMgmStatus v);  // "ShiftMgmStatus.loading"

struct ShiftManagementState {
    std::optional<ShiftModel> shift;
    std::optional<ShiftMgmStatus> status;
    std::vector<IngredientStockToPrint> stockPrint;
    std::optional<CashSafeSetting> cashSafeSetting;
    std::optional<QString> shopId;  // of the last successful load

    // A field not given keeps its value: a copy never clears one.
    struct Patch {
        std::optional<ShiftModel> shift{};
        std::optional<ShiftMgmStatus> status{};
        std::optional<std::vector<IngredientStockToPrint>> stockPrint{};
        std::optional<CashSafeSetting> cashSafeSetting{};
        std::optional<QString> shopId{};
    };
    ShiftManagementState copyWith(const Patch& p) const;
    bool operator==(const ShiftManagementState&) const = default;
};

// Nothing on success, else the error text.
using ShiftMgmCallback = std::function<void(std::optional<QString>)>;

class ShiftManagementCubit final : public Cubit<ShiftManagementState> {
    Q_OBJECT
public:
    // `storedTerminal` answers the payment terminal chosen on this device; `unsure` keeps the
    // moves still unsure beyond this holder (each opening of the area makes a new one).
    ShiftManagementCubit(std::shared_ptr<ShiftInteractor> interactor, std::function<std::optional<QString>()> storedTerminal,
                         std::shared_ptr<ShiftUnsureMoves> unsure = nullptr);

    // The net cash of the shift on hand (0 without one), and whether the shop uses a cash safe.
    double netCash() const;
    bool isActiveCashSafe() const;

    QCoro::Task<> getShift(QString shopId);
    QCoro::Task<> getCashSafeSetting();
    // Done when the reply's isSuccess holds, whatever its data; then the request's shop reloads.
    QCoro::Task<> addCashCount(ShiftMgmCallback callback, ShiftAddCashCountRequest request);
    // Done only when the reply's data is true; then the shop of the last load reloads (nothing
    // reloads before any load succeeded).
    QCoro::Task<> addCashSafe(double amount, QString approvedById, ShiftMgmCallback callback, QString reason,
                              CashSafeTransactionType direction, CashSafeType actionType = CashSafeType::cash_count);
    // Done when isSuccess holds; then the request's shop reloads.
    QCoro::Task<> addManagerWithdrawal(ShiftMgmCallback callback, ShiftAddWithdrawalRequest request);
    // Only finix batches close here: any other provider sends nothing and answers "error". Done
    // when the reply's data is true, or when the open batch read after a reply that did not tell
    // shows it closed (`BatchCloseBook`); nothing reloads.
    QCoro::Task<> batchClose(ShiftMgmCallback callback, std::optional<DistributionData> distribution,
                             PaymentProviderMethod provider);

    // The holder behind a QObject handed over by QML.
    static std::shared_ptr<ShiftManagementCubit> of(QObject* object);

    // The codes a money move whose reply did not tell is answered with.
    static const QString kMoveNotSaved;  // "shift_move_not_saved"
    static const QString kMoveUnknown;   // "shift_move_unknown"
    // The message of one of those codes (for "shift_move_unknown" the last such move's, with the
    // figures the shift showed); none for any other answer.
    std::optional<QString> noticeOf(const QString& answer) const;
    // For "shift_move_unknown" after a read that showed the figure: the move it could not tell
    // apart and what it read, for the manager to decide; none otherwise.
    std::optional<ShiftMoveQuestion> questionOf(const QString& answer) const;
    // The manager's word on that move; the shop's shift reloads. A move taken as not saved is sent
    // by its next try.
    void decide(const ShiftMoveQuestion& question, ShiftMoveDecision decision);

private:
    void reloadInBackground(const QString& shopId);
    // The move of `figure` with the figure read just before it leaves (the held report's when the
    // read fails and it is the same shop's).
    QCoro::Task<ShiftMoneyMove> prepareMove(ShiftFigure figure, double amount, QString shopId, QString request);
    // How a move's reply is read: done by its data (else by isSuccess), and how a failure that
    // refused it is answered.
    struct MoveReply {
        bool doneByData = false;
        void (*answerRefusal)(const ShiftMgmCallback&, std::exception_ptr) = nullptr;
    };
    // Runs one try of a move under the rule of unknown outcomes and answers the callback once;
    // `call` sends the move's request.
    template <class Call>
    QCoro::Task<> runMove(ShiftMoneyMove move, Call call, MoveReply reply, ShiftMgmCallback callback);

    std::shared_ptr<ShiftInteractor> interactor_;
    std::function<std::optional<QString>()> storedTerminal_;
    LatestOnly loads_;  // the number of the latest load
    // The move of each figure whose outcome is still unknown, and what was read of it.
    ShiftMoneyMoveBook moves_;
    BatchCloseBook batches_;
};

}  // namespace pos
