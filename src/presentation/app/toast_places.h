#pragma once
// Where each shown toast stands in the toast layer. A toast keeps the place it came in at until it
// goes: one that closes above leaves its gap, so a button the cashier is reaching for (a reprint)
// never moves under the finger. A new toast takes the first gap from the top that holds it, else
// comes in under the lowest. The toast list is made again on every change, and so are the toasts'
// views: the place of each (and whether it slid in already) is kept here by toast id.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <map>

namespace pos {

class ToastCenter;

class ToastPlaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The toasts placed; a toast that leaves its list leaves its place free.
    Q_PROPERTY(pos::ToastCenter* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The gap between two toasts.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
public:
    explicit ToastPlaces(QObject* parent = nullptr);

    ToastCenter* toasts() const { return toasts_; }
    void setToasts(ToastCenter* toasts);
    qreal spacing() const { return spacing_; }
    void setSpacing(qreal spacing);

    // The top of the toast with this id and height: its own place once it has one (which takes
    // the new height), else the first gap that holds it.
    Q_INVOKABLE qreal placeOf(int id, qreal height);
    // Whether the toast's view has slid in already (a view made again for a changed list stays).
    Q_INVOKABLE bool slidIn(int id) const;
    Q_INVOKABLE void markSlid(int id);

Q_SIGNALS:
    void toastsChanged();
    void spacingChanged();

private:
    struct Place {
        qreal y = 0;
        qreal height = 0;
        bool slid = false;
    };
    // Keeps the places of the toasts still shown only.
    void forgetGone();

    QPointer<ToastCenter> toasts_;
    QMetaObject::Connection listLink_;
    qreal spacing_ = 8;
    std::map<int, Place> places_;
};

}  // namespace pos
