#pragma once
// What of a layer takes a tap, for a layer that spans more than it shows: the notices stacked at
// the top of the window, with the gaps a closed one leaves, or a column of cards over a screen. A
// point is the layer's only where one of its shown parts lies; a tap anywhere else in its area
// goes on to the screen beneath. It becomes the `layer`'s containment mask; the parts are the
// visible children of `parts` (the layer itself when not given).
//
//   Popup { contentItem: Item { id: cards
//       TapPartsMask { layer: cards.parent; parts: cards } ... } }
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>

namespace pos::qml {

class TapPartsMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* layer READ layer WRITE setLayer NOTIFY layerChanged FINAL)
    Q_PROPERTY(QQuickItem* parts READ parts WRITE setParts NOTIFY partsChanged FINAL)
public:
    explicit TapPartsMask(QObject* parent = nullptr) : QObject(parent) {}
    ~TapPartsMask() override;

    QQuickItem* layer() const { return layer_; }
    void setLayer(QQuickItem* layer);
    QQuickItem* parts() const { return parts_; }
    void setParts(QQuickItem* parts);

    // `point` in the layer's coordinates: whether a shown part lies under it.
    Q_INVOKABLE bool contains(const QPointF& point) const;

Q_SIGNALS:
    void layerChanged();
    void partsChanged();

private:
    QPointer<QQuickItem> layer_;
    QPointer<QQuickItem> parts_;
};

}  // namespace pos::qml
