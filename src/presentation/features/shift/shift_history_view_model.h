#pragma once
// The shift history sheet: the shifts of one day (today when it opens), each with its number,
// check-in and check-out and a print action, and the day picker. The sheet's own history holder
// is made with the view model and closed with it.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QVariantList>
#include <memory>

namespace pos {

class ShiftHistoryBloc;
struct Shift;

namespace ShiftHistoryRows {
// {number "No. 1", checkIn, checkOut, stillInShift, shiftId, canPrint}, in the list's order.
QVariantList rowsOf(const std::vector<Shift>& shifts);
}  // namespace ShiftHistoryRows

class ShiftHistoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
public:
    explicit ShiftHistoryViewModel(QObject* parent = nullptr);
    explicit ShiftHistoryViewModel(std::shared_ptr<ShiftHistoryBloc> bloc, QObject* parent = nullptr);
    ~ShiftHistoryViewModel() override;

    QString dateText() const;
    bool loading() const;
    bool empty() const;
    QVariantList rows() const;

    // Today's shifts (the sheet's first layout).
    Q_INVOKABLE void start();
    // The picker opens on the day shown (today before any); days after today cannot be picked.
    Q_INVOKABLE QDate pickerInitialDate() const;
    Q_INVOKABLE QDate pickerLastDate() const;
    Q_INVOKABLE void pickDate(const QDate& day);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<ShiftHistoryBloc> bloc_;
    Subscription watch_;
};

}  // namespace pos
