#include "presentation/features/inventory/lost_goods/lost_goods_balance_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "data/models/inventory/inventory_util.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"
#include "shell/services/shell_services.h"

namespace pos::inventory {

double lostTypedQuantity(const QString& text) {
    return typedQuantityNumber(text).value_or(0);
}

namespace {
const LostReportModel* balancedReport(const LostGoodsCubit* cubit, const QString& id) {
    if (!cubit || id.isEmpty()) return nullptr;
    for (const auto& report : cubit->state().lostReportsList)
        if (report.id.value_or(QString()) == id) return &report;
    return nullptr;
}
}  // namespace

LostGoodsBalanceModel::LostGoodsBalanceModel(QObject* parent) : QObject(parent) {}

LostGoodsBalanceModel::~LostGoodsBalanceModel() { gone_ = true; }

QObject* LostGoodsBalanceModel::cubit() const { return cubit_.lock().get(); }

void LostGoodsBalanceModel::setCubit(QObject* cubit) {
    auto* holder = dynamic_cast<LostGoodsCubit*>(cubit);
    const auto shared = holder ? std::static_pointer_cast<LostGoodsCubit>(holder->shared_from_this()) : nullptr;
    if (shared == cubit_.lock()) return;
    cubit_ = shared;
    Q_EMIT changed();
}

void LostGoodsBalanceModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT changed();
}

void LostGoodsBalanceModel::setReportId(const QString& id) {
    if (reportId_ == id) return;
    reportId_ = id;
    Q_EMIT changed();
}

ToastCenter* LostGoodsBalanceModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

QString LostGoodsBalanceModel::ingredientName() const {
    const auto* report = balancedReport(cubit_.lock().get(), reportId_);
    return report && report->ingredient ? report->ingredient->name.value_or(QString()) : QString();
}

namespace {
// The unit a report's quantity is in: its name, else its code.
QString lostUnitName(const LostReportModel& report) {
    QString unit = report.unit ? report.unit->name.value_or(QString()) : QString();
    if (unit.isEmpty()) unit = report.measureUnitCode.value_or(QString());
    return unit;
}
}  // namespace

QString LostGoodsBalanceModel::lostText() const {
    const auto* report = balancedReport(cubit_.lock().get(), reportId_);
    if (!report) return {};
    // The exact figure: it is the most the field takes.
    QString text = S::current().lost() + QStringLiteral(": ") + InventoryUtil::formatQty(report->qtyLost.value_or(0));
    const QString unit = lostUnitName(*report);
    if (!unit.isEmpty()) text += QLatin1Char(' ') + unit;
    return text;
}

void LostGoodsBalanceModel::submit(const QString& text) {
    if (busy_) return;
    const auto* report = balancedReport(cubit_.lock().get(), reportId_);
    const double quantity = lostTypedQuantity(text);
    const S& s = S::current();
    if (!report) return;
    // What is wrong, in words: no quantity, or more than was lost.
    QString wrong;
    if (!(quantity > 0)) wrong = s.invLostMakeUpNeedsQuantity();
    else if (quantity > report->qtyLost.value_or(0))
        wrong = s.invLostMakeUpTooMuch(quantityText(report->qtyLost.value_or(0), lostUnitName(*report)));
    if (!wrong.isEmpty()) {
        if (ToastCenter* toasts = toastCenter()) toasts->showError(wrong, s.error());
        return;
    }
    spawn(book(quantity), QStringLiteral("LostGoodsBalanceSheet"));
}

QCoro::Task<> LostGoodsBalanceModel::book(double quantity) {
    const auto holder = cubit_.lock();
    const auto* shown = balancedReport(holder.get(), reportId_);
    if (!holder || !shown) co_return;
    const LostReportModel report = *shown;
    busy_ = true;
    Q_EMIT busyChanged();
    showLoading();
    QCoro::Task<double> ratioCall = holder->makeUpRatioOf(report);
    const double ratio = co_await std::move(ratioCall);
    QCoro::Task<LostBooking> call = holder->onCreateLostReport(report.ingredientId.value_or(QString()), report.measureUnitCode.value_or(QString()),
                                                        report.warehouseId.value_or(QString()), quantity, ratio,
                                                        QString::fromLatin1(kMakeUpStatus));
    const auto apply = [this, holder, report](const LostBooking& booked) {
        hideLoading();
        busy_ = false;
        Q_EMIT busyChanged();
        const S& s = S::current();
        ToastCenter* toasts = toastCenter();
        if (!booked) {
            // A make-up the stock could not tell is not said to have failed.
            const bool unsure =
                holder->bookingUnsure(report.warehouseId.value_or(QString()), report.ingredientId.value_or(QString()));
            // A refusal says the service's reason where it gave one.
            if (toasts) toasts->showError(unsure ? unsureMoveText() : booked.refusal.value_or(s.updateFailed()), s.error());
            return;
        }
        Q_EMIT balanced();
        if (toasts) toasts->showSuccess(s.updateSuccessfully(), s.success());
    };
    const bool applied = co_await bound(this, std::move(call), apply);
    if (!applied) LoadingOverlay::instance().hide();
}

}  // namespace pos::inventory
