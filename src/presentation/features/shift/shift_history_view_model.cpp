#include "presentation/features/shift/shift_history_view_model.h"

#include "common/core/clock.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/shift/shift_history_bloc.h"
#include "presentation/features/shift/shift_panels.h"
#include "shell/services/registry_lookup.h"

namespace pos {

using namespace cashier_shift;

QVariantList ShiftHistoryRows::rowsOf(const std::vector<Shift>& shifts) {
    const S& s = S::current();
    QVariantList out;
    int place = 0;
    for (const Shift& shift : shifts) {
        ++place;
        // A shift without a check-in time shows the time of the drawing.
        const DateTime in = shift.checkInTime.value_or(appClock().now());
        const bool open = !shift.checkOutTime.has_value();
        out << rowValue(ShiftHistoryLine{
            s.noValue(place), s.checkInTime(DateTimeUtils::shownTime(in, ShownParts::dateTime)),
            open ? s.stillInShift() : s.checkOutTime(DateTimeUtils::shownTime(*shift.checkOutTime, ShownParts::dateTime)), open,
            shift.id.value_or(QString()), shift.id.has_value() && !shift.id->isEmpty()});
    }
    return out;
}

ShiftHistoryViewModel::ShiftHistoryViewModel(QObject* parent)
    : ShiftHistoryViewModel(fromRegistry<ShiftHistoryBloc>("Shift history"), parent) {}

ShiftHistoryViewModel::ShiftHistoryViewModel(std::shared_ptr<ShiftHistoryBloc> bloc, QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)) {
    if (bloc_) watch_ = bloc_->listen([this](const ShiftHistoryState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

ShiftHistoryViewModel::~ShiftHistoryViewModel() {
    messages::removeLanguageListener(this);
    watch_.cancel();
    if (bloc_) bloc_->close();
}

QString ShiftHistoryViewModel::dateText() const {
    if (!bloc_ || !bloc_->state().date) return QStringLiteral("--:--");
    return DateTimeUtils::getDate(*bloc_->state().date);
}

bool ShiftHistoryViewModel::loading() const { return bloc_ && bloc_->state().status == ShiftHistoryStatus::loading; }

bool ShiftHistoryViewModel::empty() const { return !loading() && (!bloc_ || bloc_->state().shifts.empty()); }

QVariantList ShiftHistoryViewModel::rows() const {
    return bloc_ ? ShiftHistoryRows::rowsOf(bloc_->state().shifts) : QVariantList{};
}

void ShiftHistoryViewModel::start() {
    if (bloc_ && !bloc_->isClosed()) bloc_->add(GetShiftHistory{});
}

QDate ShiftHistoryViewModel::pickerInitialDate() const {
    const DateTime shown = bloc_ && bloc_->state().date ? *bloc_->state().date : appClock().now();
    return shown.toLocal().toQDateTime().date();
}

QDate ShiftHistoryViewModel::pickerLastDate() const { return appClock().now().toLocal().toQDateTime().date(); }

void ShiftHistoryViewModel::pickDate(const QDate& day) {
    if (!bloc_ || bloc_->isClosed() || !day.isValid()) return;
    bloc_->add(GetShiftHistory{DateTime::local(day.year(), day.month(), day.day())});
}

}  // namespace pos
