#include "data/models/catalog/opening_hour.h"

#include "common/core/codec/json_reader.h"
#include "common/utils/date_time_utils.h"
#include "data/models/catalog/opening_hour_fields.h"

namespace pos {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The minute of "HH:mm" when `at(i)` gives exactly that (five characters, hour 0 .. 23, minute
// 0 .. 59); -1 otherwise.
template <class At>
int plainMinute(std::size_t size, At&& at) {
    if (size != 5 || at(2) != u':') return -1;
    if (!isDigit(at(0)) || !isDigit(at(1)) || !isDigit(at(3)) || !isDigit(at(4))) return -1;
    const int hour = (at(0) - u'0') * 10 + (at(1) - u'0');
    const int minute = (at(3) - u'0') * 10 + (at(4) - u'0');
    if (hour > 23 || minute > 59) return -1;
    return hour * 60 + minute;
}

}  // namespace

ScheduleTime::ScheduleTime(const QString& text) : present_(true) {
    const int plain =
        plainMinute(std::size_t(text.size()), [&](std::size_t i) { return char16_t(text.at(qsizetype(i)).unicode()); });
    if (plain >= 0) {
        minute_ = qint16(plain);
        return;
    }
    kept_ = true;
    other_ = text;
    if (const auto t = DateTimeUtils::stringToTimeOfDay(text)) minute_ = qint16(t->hour * 60 + t->minute);
}

ScheduleTime::ScheduleTime(const char* text) : ScheduleTime(QString::fromUtf8(text)) {}

ScheduleTime::ScheduleTime(const std::optional<QString>& text) {
    if (text) *this = ScheduleTime(*text);
}

ScheduleTime ScheduleTime::fromUtf8(std::string_view text) {
    const int plain = plainMinute(text.size(), [&](std::size_t i) { return char16_t(static_cast<unsigned char>(text[i])); });
    if (plain < 0) return ScheduleTime(QString::fromUtf8(text.data(), qsizetype(text.size())));
    ScheduleTime out;
    out.present_ = true;
    out.minute_ = qint16(plain);
    return out;
}

std::optional<QString> ScheduleTime::text() const {
    if (!present_) return std::nullopt;
    if (kept_) return other_;
    const QChar digits[5] = {QChar(u'0' + minute_ / 600), QChar(u'0' + minute_ / 60 % 10), QChar(u':'),
                             QChar(u'0' + minute_ % 60 / 10), QChar(u'0' + minute_ % 10)};
    return QString(digits, 5);
}

json::OJson ScheduleTimeRule::write(const ScheduleTime& time) { return codec::writeValue(time.text()); }

POS_JSON_RECORD(SizePrice)
POS_JSON_RECORD(TimeRange)
POS_JSON_RECORD(OpeningHour)

}  // namespace pos
