#pragma once
// The gift cards as QML sees them: typed values (see common/core/gadget_rows.h), for the gift-card
// sale screen and the home's gift-card tab.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

// One card of the list: the sale screen fills balance, discounted, save and badge, the home's
// tab the worth.
struct GiftCardTile {
    Q_GADGET
    QML_VALUE_TYPE(giftCardTile)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString image MEMBER image FINAL)
    Q_PROPERTY(QString price MEMBER price FINAL)
    Q_PROPERTY(QString balance MEMBER balance FINAL)
    Q_PROPERTY(QString worth MEMBER worth FINAL)
    Q_PROPERTY(bool discounted MEMBER discounted FINAL)
    Q_PROPERTY(QString save MEMBER save FINAL)
    Q_PROPERTY(QString expiry MEMBER expiry FINAL)
    Q_PROPERTY(QString badge MEMBER badge FINAL)
public:
    QString name{};
    QString image{};
    QString price{};
    QString balance{};
    QString worth{};
    bool discounted = false;
    QString save{};
    QString expiry{};
    QString badge{};
};

// The card of the detail sheet (every text empty while none is open).
struct GiftCardDetail {
    Q_GADGET
    QML_VALUE_TYPE(giftCardDetail)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString image MEMBER image FINAL)
    Q_PROPERTY(QString description MEMBER description FINAL)
    Q_PROPERTY(QString price MEMBER price FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(QString expiry MEMBER expiry FINAL)
public:
    QString name;
    QString image;
    QString description;
    QString price;
    QString value;
    QString expiry;
};

// One line of the gift-card cart.
struct GiftCardLine {
    Q_GADGET
    QML_VALUE_TYPE(giftCardLine)
    Q_PROPERTY(QString uuid MEMBER uuid FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(int quantity MEMBER quantity FINAL)
    Q_PROPERTY(QString amount MEMBER amount FINAL)
    Q_PROPERTY(QString worth MEMBER worth FINAL)
    Q_PROPERTY(QString expiry MEMBER expiry FINAL)
public:
    QString uuid;
    QString name;
    int quantity = 0;
    QString amount;
    QString worth;
    QString expiry;
};

// A gift card code applied to the payment: its card, balance and the amount it pays.
struct GiftCardCodeRow {
    Q_GADGET
    QML_VALUE_TYPE(giftCardCodeRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString image MEMBER image FINAL)
    Q_PROPERTY(QString balance MEMBER balance FINAL)
    Q_PROPERTY(QString used MEMBER used FINAL)
public:
    QString id;
    QString name;
    QString image;
    QString balance;
    QString used;
};

}  // namespace pos
