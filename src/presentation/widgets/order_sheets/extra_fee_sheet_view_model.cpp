#include "presentation/widgets/order_sheets/extra_fee_sheet_view_model.h"

#include "common/core/gadget_rows.h"
#include "common/utils/money_format.h"
#include "presentation/common/extra_fee/extra_fee_rows.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "shell/services/registry_lookup.h"

#include <algorithm>

namespace pos {

namespace ExtraFeeSheetRules {

bool fixed(const ExtraFee& fee, bool toGo) {
    return toGo ? fee.isAutoApplyForTakeAway.value_or(false) : fee.isAutoApplyForDineIn.value_or(false);
}

QString valueText(const ExtraFee& fee) {
    if (fee.isPercent.value_or(false)) {
        QString number = QString::number(fee.percent.value_or(0), 'f', 2);
        // At least one digit after the point: 10 reads 10.0, 12.5 stays.
        while (number.endsWith(QLatin1Char('0')) && !number.endsWith(QStringLiteral(".0"))) number.chop(1);
        return number + QStringLiteral("%");
    }
    return formatCurrency(fee.cents.value_or(0));
}

}  // namespace ExtraFeeSheetRules

ExtraFeeSheetViewModel::ExtraFeeSheetViewModel(QObject* parent)
    : ExtraFeeSheetViewModel(fromRegistry<CartBloc>("Extra fee sheet"), parent) {}

ExtraFeeSheetViewModel::ExtraFeeSheetViewModel(std::shared_ptr<CartBloc> carts, QObject* parent)
    : QObject(parent), carts_(std::move(carts)) {
    if (carts_) cartSub_ = carts_->listen([this](const CartState&) { Q_EMIT changed(); });
}

void ExtraFeeSheetViewModel::setToGo(int v) {
    if (toGo_ == v) return;
    toGo_ = v;
    Q_EMIT changed();
}

bool ExtraFeeSheetViewModel::serviceToGo() const {
    if (toGo_ >= 0) return toGo_ == 1;
    return carts_ && carts_->activeCart().type == CartType::toGo;
}

QVariantList ExtraFeeSheetViewModel::fees() const {
    QVariantList out;
    if (!carts_) return out;
    const bool toGo = serviceToGo();
    const auto& selected = carts_->activeCart().extraFeesSelected;
    for (const ExtraFee& f : carts_->state().extraFees) {
        const bool chosen = std::any_of(selected.begin(), selected.end(), [&f](const ExtraFee& s) { return s.id == f.id; });
        out << rowValue(ExtraFeeChoice{.id = f.id.value_or(QString()),
                                       .name = f.name.value_or(QString()),
                                       .value = ExtraFeeSheetRules::valueText(f),
                                       .chosen = chosen,
                                       .fixed = ExtraFeeSheetRules::fixed(f, toGo)});
    }
    return out;
}

bool ExtraFeeSheetViewModel::loading() const { return carts_ && carts_->state().statusExtraFee == CartStatus::loading; }

QString ExtraFeeSheetViewModel::countText() const {
    return S::current().extraFeeCount(QString::number(carts_ ? carts_->state().extraFees.size() : 0));
}

void ExtraFeeSheetViewModel::start() {
    if (carts_) carts_->add(GetExtraFeesEvent{});
}

void ExtraFeeSheetViewModel::tap(const QString& id) {
    if (!carts_) return;
    const bool toGo = serviceToGo();
    for (const ExtraFee& f : carts_->state().extraFees) {
        if (f.id.value_or(QString()) != id) continue;
        if (!ExtraFeeSheetRules::fixed(f, toGo)) carts_->add(UpdateExtraFeeEvent{f});
        return;
    }
}

}  // namespace pos
