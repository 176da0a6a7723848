#include "common/core/cron_schedule.h"

#include "common/core/clock.h"

#include <QDateTime>
#include <QTimer>
#include <stdexcept>

namespace pos {

namespace {

// One field: `*`, `*/n`, a number, or a comma list of those, within [lo, hi].
template <size_t N>
bool parseField(QStringView field, int lo, int hi, std::bitset<N>& out, bool& any, QString* why, const char* name) {
    const auto fail = [&](const QString& reason) {
        if (why) *why = QStringLiteral("%1 field \"%2\": %3").arg(QLatin1String(name), field.toString(), reason);
        return false;
    };
    out.reset();
    any = field == u"*";
    if (field.isEmpty()) return fail(QStringLiteral("empty"));
    for (QStringView part : field.split(u',')) {
        if (part == u"*") {
            for (int v = lo; v <= hi; ++v) out.set(size_t(v));
            continue;
        }
        if (part.startsWith(u"*/")) {
            bool ok = false;
            const int step = part.mid(2).toInt(&ok);
            if (!ok || step <= 0) return fail(QStringLiteral("the step must be a whole number above 0"));
            for (int v = lo; v <= hi; v += step) out.set(size_t(v));
            continue;
        }
        bool ok = false;
        const int v = part.toInt(&ok);
        if (!ok || part.startsWith(u'+') || part.startsWith(u'-'))
            return fail(QStringLiteral("\"%1\" is not a number").arg(part.toString()));
        if (v < lo || v > hi) return fail(QStringLiteral("%1 is outside %2..%3").arg(v).arg(lo).arg(hi));
        out.set(size_t(v));
    }
    return true;
}

constexpr qint64 kMinuteMs = 60 * 1000;

}  // namespace

std::optional<CronPattern> CronPattern::parse(QStringView text, QString* why) {
    const auto fields = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != 5) {
        if (why) *why = QStringLiteral("a pattern has five fields, \"%1\" has %2").arg(text.toString()).arg(fields.size());
        return std::nullopt;
    }
    CronPattern p;
    bool anyMinute = false, anyHour = false, anyMonth = false;
    std::bitset<8> weekdays;
    if (!parseField(fields[0], 0, 59, p.minutes_, anyMinute, why, "minute")) return std::nullopt;
    if (!parseField(fields[1], 0, 23, p.hours_, anyHour, why, "hour")) return std::nullopt;
    if (!parseField(fields[2], 1, 31, p.days_, p.anyDay_, why, "day-of-month")) return std::nullopt;
    if (!parseField(fields[3], 1, 12, p.months_, anyMonth, why, "month")) return std::nullopt;
    if (!parseField(fields[4], 0, 7, weekdays, p.anyWeekday_, why, "day-of-week")) return std::nullopt;
    for (size_t d = 0; d < 7; ++d) p.weekdays_[d] = weekdays[d];
    if (weekdays[7]) p.weekdays_.set(0);
    return p;
}

bool CronPattern::matches(const QDateTime& local) const {
    const QDate date = local.date();
    const QTime time = local.time();
    if (!minutes_[size_t(time.minute())] || !hours_[size_t(time.hour())] || !months_[size_t(date.month())]) return false;
    const bool dayOk = days_[size_t(date.day())];
    const bool weekdayOk = weekdays_[size_t(date.dayOfWeek() % 7)];
    // As calendar schedules have always read: with both day fields restricted, either may match.
    if (!anyDay_ && !anyWeekday_) return dayOk || weekdayOk;
    return dayOk && weekdayOk;
}

CronScheduler::CronScheduler(QStringView pattern, std::function<void()> task, QObject* parent)
    : QObject(parent), task_(std::move(task)), timer_(std::make_unique<QTimer>()) {
    QString why;
    auto parsed = CronPattern::parse(pattern, &why);
    if (!parsed) throw std::invalid_argument(why.toStdString());
    pattern_ = *parsed;
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, this, [this] { wake(); });
}

CronScheduler::~CronScheduler() = default;

void CronScheduler::start() {
    stopped_ = false;
    arm();
}

void CronScheduler::stop() {
    stopped_ = true;
    timer_->stop();
}

bool CronScheduler::isActive() const { return !stopped_; }

qint64 CronScheduler::armedDelayMs() const { return stopped_ || !timer_->isActive() ? -1 : timer_->interval(); }

void CronScheduler::arm() {
    // Until the next wall-clock minute, read afresh each time: no drift and no stale sleep.
    const qint64 now = appClock().nowMs();
    const qint64 intoMinute = ((now % kMinuteMs) + kMinuteMs) % kMinuteMs;
    timer_->start(int(kMinuteMs - intoMinute));
}

void CronScheduler::wake() {
    if (stopped_) return;
    const DateTime now = appClock().now();
    const qint64 ms = now.msecsSinceEpoch();
    const qint64 minute = ms >= 0 ? ms / kMinuteMs : (ms - kMinuteMs + 1) / kMinuteMs;
    const bool due = minute != lastRunMinute_ && pattern_.matches(now.toLocal().toQDateTime());
    if (due) lastRunMinute_ = minute;
    arm();
    // Last: the task may stop the scheduler (its holder closing).
    if (due && task_) task_();
}

}  // namespace pos
