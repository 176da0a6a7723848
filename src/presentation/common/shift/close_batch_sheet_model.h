#pragma once
// The batch-close sheet: the terminal's card totals, the tip distribution switch, "Equally" and
// one money field per employee, and "Close all batches". Each sheet takes a new CloseBatchBloc
// from the registry when it is made and closes it when it goes; start() loads the figures.
//
// "Close all batches" is enabled only once the figures have loaded: while they load, and after
// a failed load (which offers a reload instead), it takes no taps, so a batch close never goes
// out without the distribution the cashier opened the sheet for.
#include "presentation/common/shift/close_batch_bloc.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <memory>

namespace pos {

class CloseBatchSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY changed FINAL)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed FINAL)
    Q_PROPERTY(QString totalCredit READ totalCredit NOTIFY changed FINAL)
    Q_PROPERTY(QString creditTips READ creditTips NOTIFY changed FINAL)
    Q_PROPERTY(QString distributing READ distributing NOTIFY changed FINAL)
    Q_PROPERTY(bool tipDistribution READ tipDistribution NOTIFY changed FINAL)
    // [{id, name, tip (currency units)}] in list order.
    Q_PROPERTY(QVariantList employees READ employees NOTIFY changed FINAL)
    // The money fields: " đ" or " $", and how they group and round.
    Q_PROPERTY(QString suffix READ suffix NOTIFY changed FINAL)
    Q_PROPERTY(int precision READ precision NOTIFY changed FINAL)
    Q_PROPERTY(QString thousandSeparator READ thousandSeparator NOTIFY changed FINAL)
public:
    explicit CloseBatchSheetModel(QObject* parent = nullptr);
    // Over a given holder (the shift-management area and tests).
    explicit CloseBatchSheetModel(std::shared_ptr<CloseBatchBloc> bloc, QObject* parent = nullptr);
    ~CloseBatchSheetModel() override;

    bool loading() const;
    bool failed() const;
    bool canSubmit() const;
    QString totalCredit() const;
    QString creditTips() const;
    QString distributing() const;
    bool tipDistribution() const;
    QVariantList employees() const;
    QString suffix() const;
    int precision() const;
    QString thousandSeparator() const;
    CloseBatchBloc* bloc() const { return bloc_.get(); }

    // After the sheet's first layout; a reload after a failed one.
    Q_INVOKABLE void start();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void toggleDistribution();
    Q_INVOKABLE void splitEqually();
    // What the cashier typed for the employee at `index`, in currency units: the share is at
    // most what the others leave. Answers the amount the field must show (units).
    Q_INVOKABLE double typeTip(int index, double units);
    // The distribution "Close all batches" hands back; nothing while it takes no taps.
    std::optional<DistributionData> submit() const;

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<CloseBatchBloc> bloc_;
    Subscription sub_;
    bool started_ = false;
};

}  // namespace pos
