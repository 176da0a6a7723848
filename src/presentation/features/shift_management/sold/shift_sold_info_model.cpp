#include "presentation/features/shift_management/sold/shift_sold_info_model.h"

#include "generated/message_runtime.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"

namespace pos {

namespace {
const ShiftModel* soldInfoShift(const ShiftManagementCubit* holder) {
    return holder && holder->state().shift ? &*holder->state().shift : nullptr;
}
}  // namespace

ShiftSoldInfoModel::ShiftSoldInfoModel(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this] { Q_EMIT textsChanged(); });
}

ShiftSoldInfoModel::~ShiftSoldInfoModel() {
    messages::removeLanguageListener(this);
    sub_ = {};
}

void ShiftSoldInfoModel::setCubit(QObject* object) {
    if (cubitObject_ == object) return;
    cubitObject_ = object;
    sub_ = {};
    holder_ = ShiftManagementCubit::of(object);
    seenStatus_.reset();
    if (holder_) {
        sub_ = holder_->listen([this](const ShiftManagementState& s) { onState(s); });
        onState(holder_->state());
    }
    Q_EMIT cubitChanged();
}

void ShiftSoldInfoModel::onState(const ShiftManagementState& s) {
    // A finished load starts the stock tables over from its rows; a failed one leaves them.
    const bool finished = s.status == ShiftMgmStatus::success && seenStatus_ != ShiftMgmStatus::success;
    const bool stockShown = seenStatus_ != ShiftMgmStatus::loading || s.status != ShiftMgmStatus::loading;
    seenStatus_ = s.status;
    if (finished) stock_.reset(s.shift ? &*s.shift : nullptr, s.stockPrint);
    Q_EMIT changed();
    if (finished || stockShown) Q_EMIT stockChanged();
}

bool ShiftSoldInfoModel::loading() const { return holder_ && holder_->state().status == ShiftMgmStatus::loading; }

QVariantList ShiftSoldInfoModel::categories() const {
    return ShiftMgmSold::toVariant(ShiftMgmSold::categories(soldInfoShift(holder_.get())));
}

QString ShiftSoldInfoModel::itemQuantity() const {
    const ShiftModel* shift = soldInfoShift(holder_.get());
    return QString::number(shift ? shift->itemQuantity : 0);
}

QVariantList ShiftSoldInfoModel::toppings() const {
    return ShiftMgmSold::toVariant(ShiftMgmSold::toppings(soldInfoShift(holder_.get())));
}

void ShiftSoldInfoModel::selectTab(const QString& key) {
    bool ok = false;
    const int position = key.toInt(&ok);
    if (!ok || position < 0 || position > static_cast<int>(ShiftMgmSold::SoldType::stock) || position == tab_) return;
    tab_ = position;
    Q_EMIT tabChanged();
}

void ShiftSoldInfoModel::chooseUnit(bool isCurrent, int row, int unit) {
    if (stock_.chooseUnit(isCurrent, row, unit)) Q_EMIT stockChanged();
}

void ShiftSoldInfoModel::toggleExpanded(bool isCurrent) {
    stock_.toggleExpanded(isCurrent);
    Q_EMIT stockChanged();
}

}  // namespace pos
