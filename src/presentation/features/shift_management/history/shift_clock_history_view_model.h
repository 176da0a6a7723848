#pragma once
// The clock-in and clock-out history page "/history" of the shift-management area: a new
// history holder for the page (closed with it), its periods as cards, the range's text, the
// date sheet's button, and the desktop's report of the selected period with "Print summary".
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pos {

class PrinterDeviceBloc;
class UserCubit;

namespace shift_management {
class ShiftHistoryCubit;
struct ShiftHistoryState;
}  // namespace shift_management

// One clock-in period of the list (typed for QML, see common/core/gadget_rows.h); `end` is empty
// while the period is open.
struct ShiftHistoryEntry {
    Q_GADGET
    QML_VALUE_TYPE(shiftHistoryEntry)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString reportId MEMBER reportId FINAL)
    Q_PROPERTY(QString start MEMBER start FINAL)
    Q_PROPERTY(QString end MEMBER end FINAL)
    Q_PROPERTY(QString hours MEMBER hours FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id;
    QString reportId;
    QString start;
    QString end;
    QString hours;
    bool selected = false;
    bool operator==(const ShiftHistoryEntry&) const = default;
};

namespace ShiftHistoryTexts {
// The date sheet's button: "Select Date Range" with fewer than two days, "Select 05 Mar" for
// one day, "Select 02 Mar - 05 Mar" for a range (days as "yyyy-MM-dd").
QString buttonLabel(const QStringList& days);
}  // namespace ShiftHistoryTexts

class ShiftClockHistoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // [{id, reportId, start, end (empty for an open period), hours, selected}]
    Q_PROPERTY(QVariantList items READ items NOTIFY changed FINAL)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed FINAL)
    Q_PROPERTY(QString rangeStart READ rangeStart NOTIFY changed FINAL)  // "yyyy-MM-dd"
    Q_PROPERTY(QString rangeEnd READ rangeEnd NOTIFY changed FINAL)
    // The last day the date sheet offers: today on the terminal's clock.
    Q_PROPERTY(QDate today READ today NOTIFY changed FINAL)
    Q_PROPERTY(bool summaryLoading READ summaryLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed FINAL)
    Q_PROPERTY(QString reportTitle READ reportTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString shopName READ shopName NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList reportRows READ reportRows NOTIFY changed FINAL)
public:
    explicit ShiftClockHistoryViewModel(QObject* parent = nullptr);
    struct Deps {
        std::shared_ptr<shift_management::ShiftHistoryCubit> cubit;
        std::shared_ptr<UserCubit> user;
        std::shared_ptr<PrinterDeviceBloc> printers;
    };
    explicit ShiftClockHistoryViewModel(Deps deps, QObject* parent = nullptr);
    ~ShiftClockHistoryViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool loading() const;
    QVariantList items() const;
    QString rangeText() const;
    QString rangeStart() const;
    QString rangeEnd() const;
    QDate today() const;
    bool summaryLoading() const;
    bool hasSummary() const;
    QString reportTitle() const;
    QString shopName() const;
    QVariantList reportRows() const;
    shift_management::ShiftHistoryCubit* holder() const { return deps_.cubit.get(); }

    // The first load, after the page's first layout.
    Q_INVOKABLE void start();
    // A tap on a period's card: its report, unless it is the one selected.
    Q_INVOKABLE void select(const QString& id);
    // The date sheet's days ("yyyy-MM-dd"): a new range when there are two.
    Q_INVOKABLE void chooseDays(const QStringList& days);
    Q_INVOKABLE QString buttonLabel(const QStringList& days) const { return ShiftHistoryTexts::buttonLabel(days); }
    // "Print summary" of the selected period's report; nothing without one.
    Q_INVOKABLE void print();

Q_SIGNALS:
    void changed();

private:
    Deps deps_;
    QPointer<QObject> toasts_;
    Subscription sub_, userSub_;
    bool started_ = false;
};

}  // namespace pos
