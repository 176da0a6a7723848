#pragma once
// The open-drawer buttons of the shift headers: shown only while some printer prints customer
// receipts; a tap sends the drawer pulse through those printers and gives no feedback of its own.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

namespace pos {

class PrinterDeviceBloc;

class ShiftDrawerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed FINAL)
public:
    explicit ShiftDrawerModel(QObject* parent = nullptr);
    explicit ShiftDrawerModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent = nullptr);

    bool available() const;
    Q_INVOKABLE void openDrawer();

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PrinterDeviceBloc> printers_;
    Subscription watch_;
};

}  // namespace pos
