#include "presentation/features/inventory/lost_goods/lost_goods_transaction_model.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/utils/date_time_utils.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"
#include "presentation/features/inventory/lost_goods/lost_goods_rows.h"

namespace pos::inventory {

LostGoodsTransactionModel::LostGoodsTransactionModel(QObject* parent) : QObject(parent) {}

LostGoodsTransactionModel::~LostGoodsTransactionModel() { gone_ = true; }

QObject* LostGoodsTransactionModel::cubit() const { return cubit_.lock().get(); }

void LostGoodsTransactionModel::setCubit(QObject* cubit) {
    auto* holder = dynamic_cast<LostGoodsCubit*>(cubit);
    const auto shared = holder ? std::static_pointer_cast<LostGoodsCubit>(holder->shared_from_this()) : nullptr;
    if (shared == cubit_.lock()) return;
    cubit_ = shared;
    Q_EMIT cubitChanged();
}

void LostGoodsTransactionModel::load(const QString& reportId) {
    if (reportId.isEmpty()) return;
    spawn(read(reportId), QStringLiteral("LostGoodsTransactionWidget"));
}

QCoro::Task<> LostGoodsTransactionModel::read(QString reportId) {
    const auto holder = cubit_.lock();
    if (!holder) co_return;
    showLoading();
    const auto apply = [this](std::optional<TransactionModel> found) {
        hideLoading();
        if (!found) return;
        loaded_ = true;
        code_ = found->code.value_or(QString());
        type_ = found->transactionType.value_or(QString());
        const double quantity = found->ingredients.empty() ? 0 : found->ingredients.front().requestQuantity.value_or(0);
        quantity_ = lostTransactionQuantityText(quantity);
        createdAt_ = found->createdAt ? inventoryDateTimeText(*found->createdAt) : QString();
        Q_EMIT changed();
    };
    QCoro::Task<std::optional<TransactionModel>> call = holder->getLostTransactionById(reportId);
    const bool applied = co_await bound(this, std::move(call), apply);
    // The sheet went first: the overlay still goes.
    if (!applied) LoadingOverlay::instance().hide();
}

}  // namespace pos::inventory
