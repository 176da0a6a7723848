#include "presentation/common/shift/close_batch_sheet_model.h"

#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "shell/services/registry_lookup.h"

#include <QVariantMap>
#include <cmath>

namespace pos {

CloseBatchSheetModel::CloseBatchSheetModel(QObject* parent)
    : CloseBatchSheetModel(fromRegistry<CloseBatchBloc>("CloseBatchBottomSheet"), parent) {}

CloseBatchSheetModel::CloseBatchSheetModel(std::shared_ptr<CloseBatchBloc> bloc, QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)) {
    if (bloc_) sub_ = bloc_->listen([this](const CloseBatchState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

CloseBatchSheetModel::~CloseBatchSheetModel() {
    messages::removeLanguageListener(this);
    sub_ = {};
    if (bloc_) bloc_->close();
}

bool CloseBatchSheetModel::loading() const { return bloc_ && bloc_->state().status == CloseBatchStatus::loading; }
bool CloseBatchSheetModel::failed() const { return !bloc_ || bloc_->state().status == CloseBatchStatus::failure; }
bool CloseBatchSheetModel::canSubmit() const { return bloc_ && bloc_->state().status == CloseBatchStatus::success; }

QString CloseBatchSheetModel::totalCredit() const { return formatCurrency(bloc_ ? bloc_->state().transactionTotalAmount : 0); }
QString CloseBatchSheetModel::creditTips() const { return formatCurrency(bloc_ ? bloc_->state().tipTotal : 0); }
QString CloseBatchSheetModel::distributing() const {
    return formatCurrency(bloc_ ? CloseBatchStateExt::totalTipDistribute(bloc_->state()) : 0);
}
bool CloseBatchSheetModel::tipDistribution() const { return bloc_ && bloc_->state().tipDistribution; }

QVariantList CloseBatchSheetModel::employees() const {
    QVariantList out;
    if (!bloc_) return out;
    for (const auto& e : bloc_->state().employees)
        out.push_back(QVariantMap{{QStringLiteral("id"), e.id.value_or(QString())},
                                  {QStringLiteral("name"), ShiftEmployeeExtension::fullName(e)},
                                  {QStringLiteral("tip"), convertDollar(e.tip.value_or(0))}});
    return out;
}

QString CloseBatchSheetModel::suffix() const {
    return bloc_ && bloc_->currency() == Currency::vnd ? QStringLiteral(" đ") : QStringLiteral(" $");
}
int CloseBatchSheetModel::precision() const { return bloc_ && bloc_->currency() == Currency::vnd ? 0 : 2; }
QString CloseBatchSheetModel::thousandSeparator() const {
    return bloc_ && bloc_->currency() == Currency::vnd ? QStringLiteral(".") : QStringLiteral(",");
}

void CloseBatchSheetModel::start() {
    if (!bloc_ || started_) return;
    started_ = true;
    bloc_->add(GetCloseBatchDataEvent{});
}

void CloseBatchSheetModel::reload() {
    if (!bloc_ || loading()) return;
    started_ = true;
    bloc_->add(GetCloseBatchDataEvent{});
}

void CloseBatchSheetModel::toggleDistribution() {
    if (canSubmit()) bloc_->add(UpdateTipDistributeEvent{});
}

void CloseBatchSheetModel::splitEqually() {
    if (canSubmit()) bloc_->add(EquallySplitTipEvent{});
}

double CloseBatchSheetModel::typeTip(int index, double units) {
    if (!bloc_) return 0;
    const auto& list = bloc_->state().employees;
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    const QString id = list[static_cast<size_t>(index)].id.value_or(QString());
    const double typed = std::isfinite(units) && units > 0 ? Ex::toCent(units) : 0;
    const double left = bloc_->calculateRemainTip(id);
    const double cents = std::min(typed, left);
    bloc_->add(UpdateEmployeeTipEvent{id, cents});
    return convertDollar(cents);
}

std::optional<DistributionData> CloseBatchSheetModel::submit() const {
    if (!canSubmit()) return std::nullopt;
    return bloc_->getDistributionsData();
}

}  // namespace pos
