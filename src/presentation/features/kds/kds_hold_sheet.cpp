#include "presentation/features/kds/kds_hold_sheet.h"

#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"

#include <algorithm>

namespace pos {

namespace {
constexpr qint64 kStartAheadSecs = 300;
constexpr qint64 kLatestAheadSecs = 30 * 86400;

DateTime now() { return appClock().now(); }
}  // namespace

KdsHoldSheet::KdsHoldSheet() : latest_(now().addSecs(kLatestAheadSecs)) {}

void KdsHoldSheet::choose(KDSOrderOnHoldType type) {
    type_ = type;
    if (type != KDSOrderOnHoldType::custom_date_time) return;
    const DateTime at = now();
    earliest_ = at;
    selected_ = at.addSecs(kStartAheadSecs);
}

void KdsHoldSheet::setPresetIndex(int index) { presetIndex_ = std::clamp(index, 0, int(kdsOrderOnHoldPresetTimes.size()) - 1); }

void KdsHoldSheet::setCustomTime(int hours, int minutes) {
    hours_ = std::clamp(hours, 0, 23);
    minutes_ = std::clamp(minutes, 0, 59);
}

void KdsHoldSheet::setDateTime(const DateTime& value) {
    if (!earliest_ || !value.isAfter(now())) return;
    qint64 micros = value.epochMicros();
    micros = std::clamp(micros, earliest_->epochMicros(), latest_.epochMicros());
    selected_ = DateTime::fromEpochMicros(micros, false);
}

bool KdsHoldSheet::validateHoldTime() const {
    switch (type_) {
    case KDSOrderOnHoldType::preset: return true;
    case KDSOrderOnHoldType::custom_time: return hours_ > 0 || minutes_ > 0;
    case KDSOrderOnHoldType::custom_date_time: return selected_ && earliest_ && selected_->isAfter(*earliest_);
    }
    return false;
}

QString KdsHoldSheet::summary() const {
    switch (type_) {
    case KDSOrderOnHoldType::preset: return QStringLiteral("%1:00").arg(kdsOrderOnHoldPresetTimes[size_t(presetIndex_)]);
    case KDSOrderOnHoldType::custom_time:
        return QStringLiteral("%1:%2").arg(hours_, 2, 10, QLatin1Char('0')).arg(minutes_, 2, 10, QLatin1Char('0'));
    case KDSOrderOnHoldType::custom_date_time:
        return selected_ ? DateTimeUtils::getDate(*selected_, QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
    }
    return {};
}

std::optional<DateTime> KdsHoldSheet::onConfirm() const {
    if (!validateHoldTime()) return std::nullopt;
    switch (type_) {
    case KDSOrderOnHoldType::preset: return now().addSecs(qint64(kdsOrderOnHoldPresetTimes[size_t(presetIndex_)]) * 60);
    case KDSOrderOnHoldType::custom_time: return now().addSecs(qint64(hours_) * 3600 + qint64(minutes_) * 60);
    case KDSOrderOnHoldType::custom_date_time: return selected_;
    }
    return std::nullopt;
}

}  // namespace pos
