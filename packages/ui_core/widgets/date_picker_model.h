#pragma once
// The month grid of the calendar date picker: six weeks from Sunday, with the days outside
// [firstDate, lastDate] disabled. The picker opens on the initial date's month.
//
// In range mode a tap picks the range's first day, the next tap on a later day (or the same)
// its last; a tap before the first day, or once both are picked, starts a new range there.
// `rangeDates` is the selection: none, the first day alone, or the first and the last.
#include "ui_core/widgets/kit_rows.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace pos {

class DatePickerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime initialDate READ initialDateTime WRITE setInitialDateTime NOTIFY changed FINAL)
    // The days that may be chosen, from firstDate to lastDate (their dates; a QML Date binds to them).
    Q_PROPERTY(QDateTime firstDate READ firstDateTime WRITE setFirstDateTime NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime lastDate READ lastDateTime WRITE setLastDateTime NOTIFY changed FINAL)
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY changed FINAL)
    Q_PROPERTY(int year READ year NOTIFY changed FINAL)
    Q_PROPERTY(int month READ month NOTIFY changed FINAL)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY changed FINAL)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY changed FINAL)
    // The 42 cells of the grid.
    Q_PROPERTY(QList<pos::CalendarDay> days READ days NOTIFY changed FINAL)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed FINAL)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed FINAL)
    Q_PROPERTY(bool rangeMode READ rangeMode WRITE setRangeMode NOTIFY changed FINAL)
    // ["yyyy-MM-dd"]: the range picked so far.
    Q_PROPERTY(QStringList rangeDates READ rangeDates NOTIFY changed FINAL)
public:
    explicit DatePickerModel(QObject* parent = nullptr);

    QDate initialDate() const { return initial_; }
    void setInitialDate(const QDate& date);
    QDate firstDate() const { return first_; }
    void setFirstDate(const QDate& date);
    QDate lastDate() const { return last_; }
    void setLastDate(const QDate& date);
    QDateTime initialDateTime() const { return initial_.startOfDay(); }
    void setInitialDateTime(const QDateTime& date) { setInitialDate(dayOf(date)); }
    QDateTime firstDateTime() const { return first_.startOfDay(); }
    void setFirstDateTime(const QDateTime& date) { setFirstDate(dayOf(date)); }
    QDateTime lastDateTime() const { return last_.startOfDay(); }
    void setLastDateTime(const QDateTime& date) { setLastDate(dayOf(date)); }
    // The day a QML Date stands for: a day handed over from C++ arrives as its midnight in UTC,
    // a day made in QML as its local midnight (or any time of it).
    static QDate dayOf(const QDateTime& date);
    QDate selectedDate() const { return selected_; }
    int year() const { return shown_.year(); }
    int month() const { return shown_.month(); }
    QString monthTitle() const;
    QString selectedTitle() const;
    QStringList weekdayNames() const;
    QList<CalendarDay> days() const;
    bool canPrevious() const;
    bool canNext() const;

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // Selects a day ("yyyy-MM-dd"); false, and nothing changes, outside the range.
    Q_INVOKABLE bool select(const QString& isoDate);
    Q_INVOKABLE bool isSelectable(const QDate& date) const;

    bool rangeMode() const { return rangeMode_; }
    void setRangeMode(bool on);
    QStringList rangeDates() const;
    // The range to start with (either may be invalid); shows the first day's month.
    Q_INVOKABLE void setRange(const QDate& first, const QDate& last);
    // The same with the days as "yyyy-MM-dd" texts.
    Q_INVOKABLE void setRangeDays(const QString& first, const QString& last);

Q_SIGNALS:
    void changed();

private:
    QLocale locale() const;
    QDate clamp(const QDate& d) const;
    QDate initial_;
    QDate first_{1900, 1, 1};
    QDate last_{2100, 1, 1};
    QDate selected_;
    QDate shown_;  // first of the month shown
    bool rangeMode_ = false;
    QDate rangeFirst_, rangeLast_;
};

}  // namespace pos
