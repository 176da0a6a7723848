#pragma once
// The customer sheet of a sale: a name and a phone number, both optional. Confirm checks the
// phone and reports the customer, or none when both fields are empty.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

class CustomerInfoViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed FINAL)
public:
    explicit CustomerInfoViewModel(QObject* parent = nullptr) : QObject(parent) {}
    QString phoneError() const { return phoneError_; }

    Q_INVOKABLE void confirm(const QString& name, const QString& phoneText);

Q_SIGNALS:
    void changed();
    // `has` false: no customer. The phone is its digits only.
    void confirmed(bool has, const QString& name, const QString& phone);

private:
    QString phoneError_;
};

}  // namespace pos
