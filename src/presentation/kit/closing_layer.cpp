#include "presentation/kit/closing_layer.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

namespace pos::qml {

ClosingLayer::~ClosingLayer() {
    disconnectLayer();
    if (masked_ && masked_->containmentMask() == this) masked_->setContainmentMask(nullptr);
}

void ClosingLayer::disconnectLayer() {
    QObject::disconnect(hide_);
    QObject::disconnect(show_);
    QObject::disconnect(closed_);
}

void ClosingLayer::setLayer(QObject* layer) {
    if (layer_ == layer) return;
    if (closing_) reopen();
    disconnectLayer();
    layer_ = layer;
    if (layer_) {
        // By name: the popup types of Qt Quick Controls have no public C++ face.
        hide_ = connect(layer_, SIGNAL(aboutToHide()), this, SLOT(startClosing()));
        show_ = connect(layer_, SIGNAL(aboutToShow()), this, SLOT(reopen()));
        closed_ = connect(layer_, SIGNAL(closed()), this, SLOT(reopen()));
    }
    Q_EMIT layerChanged();
}

// The item the popup draws in: the parent of its content.
QQuickItem* ClosingLayer::layerItem() const {
    if (!layer_) return nullptr;
    auto* content = qvariant_cast<QQuickItem*>(layer_->property("contentItem"));
    return content ? content->parentItem() : nullptr;
}

void ClosingLayer::startClosing() {
    if (closing_ || !layer_) return;
    // A layer without a way out closes within this call: nothing to free. Nor one that goes
    // with its engine (a new barrier could not be made then).
    if (!layer_->property("exit").value<QObject*>()) return;
    const QQmlContext* context = qmlContext(layer_);
    if (!context || !context->isValid()) return;
    closing_ = true;
    wasModal_ = layer_->property("modal").toBool();
    if (wasModal_) layer_->setProperty("modal", false);
    masked_ = layerItem();
    if (masked_ && !masked_->containmentMask()) masked_->setContainmentMask(this);
    else masked_ = nullptr;
    Q_EMIT closingChanged();
}

void ClosingLayer::reopen() {
    if (!closing_) return;
    closing_ = false;
    if (masked_ && masked_->containmentMask() == this) masked_->setContainmentMask(nullptr);
    masked_ = nullptr;
    if (wasModal_ && layer_) layer_->setProperty("modal", true);
    Q_EMIT closingChanged();
}

}  // namespace pos::qml
