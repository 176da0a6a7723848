#pragma once
// The way into a pay-out from the shift screens: the signed-in user's own password first; only a
// passed check opens the pay-out sheet.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace pos {

class CashOutFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checking READ checking NOTIFY changed FINAL)
public:
    explicit CashOutFlowModel(QObject* parent = nullptr) : QObject(parent) {}

    bool checking() const { return checking_; }
    // Asks for the password; a second call while the popup is up is dropped.
    Q_INVOKABLE void verifyThenPayOut();

Q_SIGNALS:
    void changed();
    // The password was right: open the pay-out sheet.
    void payOutAllowed();

private:
    bool checking_ = false;
};

}  // namespace pos
