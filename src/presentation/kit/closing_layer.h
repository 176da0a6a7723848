#pragma once
// A popup, sheet or drawer that is closing leaves the screen to the finger at once: from the
// moment it starts to close (its slide or fade out may still run) it neither blocks the screen
// beneath as a modal layer nor takes a tap in its own area, so the control a person reaches for
// next acts on the first tap. Opened again, it is what it was. A layer that closes at once (no
// exit transition) needs nothing of it.
//
//   Drawer { id: drawer; ClosingLayer { layer: drawer } }
#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>

namespace pos::qml {

class ClosingLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The Popup (or Drawer, Menu …) watched.
    Q_PROPERTY(QObject* layer READ layer WRITE setLayer NOTIFY layerChanged FINAL)
    Q_PROPERTY(bool closing READ isClosing NOTIFY closingChanged FINAL)
public:
    explicit ClosingLayer(QObject* parent = nullptr) : QObject(parent) {}
    ~ClosingLayer() override;

    QObject* layer() const { return layer_; }
    void setLayer(QObject* layer);
    bool isClosing() const { return closing_; }

    // The containment of the closing layer's own item: nothing of it takes a tap.
    Q_INVOKABLE bool contains(const QPointF& point) const {
        Q_UNUSED(point);
        return false;
    }

Q_SIGNALS:
    void layerChanged();
    void closingChanged();

private Q_SLOTS:
    void startClosing();
    void reopen();

private:
    QQuickItem* layerItem() const;
    void disconnectLayer();

    QPointer<QObject> layer_;
    QPointer<QQuickItem> masked_;
    QMetaObject::Connection hide_, show_, closed_;
    bool closing_ = false;
    bool wasModal_ = false;
};

}  // namespace pos::qml
