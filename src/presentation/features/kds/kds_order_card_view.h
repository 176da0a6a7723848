#pragma once
// One order card of the kitchen display: its order (read from the display by id), its colour and
// waiting text on every tick of the shared clock, the hold check, the priority count-up on its
// own timer, and the serve and complete of its lines. Made by the row's delegate, so only the
// cards the row keeps built do this work.
#include "common/core/state_holder.h"
#include "presentation/features/kds/kds_card_tick.h"
#include "presentation/features/kds/kds_home_view_model.h"
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <memory>

namespace pos {

class KdsPriorityCountUp;

class KdsOrderCardView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pos::KdsHomeViewModel* display READ display WRITE setDisplay NOTIFY changed FINAL)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY changed FINAL)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY changed FINAL)
    // "priority", "red", "yellow" or "normal".
    Q_PROPERTY(QString style READ style NOTIFY faceChanged FINAL)
    // The card's colours: its border and table ink, its header's surface.
    Q_PROPERTY(pos::tone::Tone tone READ tone NOTIFY faceChanged FINAL)
    Q_PROPERTY(QString waiting READ waiting NOTIFY faceChanged FINAL)
    Q_PROPERTY(QString serviceLabel READ serviceLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString placedAt READ placedAt NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    Q_PROPERTY(bool prioritised READ prioritised NOTIFY changed FINAL)
    Q_PROPERTY(QString countUp READ countUp NOTIFY countUpChanged FINAL)
    // [{id, counts, name, served, options: [{label, value}], note}] of this station, then the
    // items of other sections in `otherItems`.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList otherItems READ otherItems NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
public:
    explicit KdsOrderCardView(QObject* parent = nullptr);
    ~KdsOrderCardView() override;

    KdsHomeViewModel* display() const { return display_; }
    void setDisplay(KdsHomeViewModel* d);
    QString orderId() const { return orderId_; }
    void setOrderId(const QString& id);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    QString style() const;
    Tone tone() const;
    QString waiting() const { return face_.waiting; }
    QString serviceLabel() const;
    QString title() const;
    QString placedAt() const;
    QString note() const;
    bool prioritised() const { return order_.priorityTime.has_value(); }
    QString countUp() const;
    QVariantList items() const { return items_; }
    QVariantList otherItems() const { return otherItems_; }
    bool loading() const { return loading_; }

    // A tap on a line of this station; a second tap while its request runs is dropped.
    Q_INVOKABLE void serveItem(const QString& itemId);
    // The close button: completes the order when something is left to serve.
    Q_INVOKABLE void complete();
    Q_INVOKABLE void more();

    // What a tick of the shared clock does (tests call it through the clock).
    void tick(const DateTime& now);

Q_SIGNALS:
    void changed();
    void faceChanged();
    void countUpChanged();

private:
    void reread();
    void rebuildItems();

    QPointer<KdsHomeViewModel> display_;
    QString orderId_;
    bool readOnly_ = false;
    bool loading_ = false;
    KdsOrder order_;
    KdsHoldExpiry hold_;
    KdsCardFace face_;
    DateTime now_;
    QVariantList items_, otherItems_;
    QSet<QString> pendingItems_;
    std::unique_ptr<KdsPriorityCountUp> countUp_;
    Subscription tickSub_;
    QMetaObject::Connection ordersConn_, configConn_;
};

}  // namespace pos
