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
// ("error" for a refused reply, the back end's code, or the failure's own text). "not_in_shift"
// is answered like any other code: the shift interceptor renews the shift app-wide, and a
// caller's loading overlay still closes. Only the latest load decides the state: loads are
// numbered and the answer of an older one that arrives later is dropped.
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/models/history/shift/shift_management.h"
#include "data/models/order/payment_method.h"
#include "data/remote/payment/payment_request.h"
#include "data/remote/shift/shift_requests.h"

#include <QCoroTask>
#include <QString>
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
    // `storedTerminal` answers the payment terminal chosen on this device.
    ShiftManagementCubit(std::shared_ptr<ShiftInteractor> interactor, std::function<std::optional<QString>()> storedTerminal);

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
    // when the reply's data is true; nothing reloads.
    QCoro::Task<> batchClose(ShiftMgmCallback callback, std::optional<DistributionData> distribution,
                             PaymentProviderMethod provider);

    // The holder behind a QObject handed over by QML.
    static std::shared_ptr<ShiftManagementCubit> of(QObject* object);

private:
    void reloadInBackground(const QString& shopId);

    std::shared_ptr<ShiftInteractor> interactor_;
    std::function<std::optional<QString>()> storedTerminal_;
    quint64 loads_ = 0;  // the number of the latest load
};

}  // namespace pos
