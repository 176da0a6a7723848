#include "presentation/kit/tap_parts_mask.h"

namespace pos::qml {

TapPartsMask::~TapPartsMask() {
    if (layer_ && layer_->containmentMask() == this) layer_->setContainmentMask(nullptr);
}

void TapPartsMask::setLayer(QQuickItem* layer) {
    if (layer_ == layer) return;
    if (layer_ && layer_->containmentMask() == this) layer_->setContainmentMask(nullptr);
    layer_ = layer;
    if (layer_) layer_->setContainmentMask(this);
    Q_EMIT layerChanged();
}

void TapPartsMask::setParts(QQuickItem* parts) {
    if (parts_ == parts) return;
    parts_ = parts;
    Q_EMIT partsChanged();
}

bool TapPartsMask::contains(const QPointF& point) const {
    if (!layer_) return false;
    QQuickItem* within = parts_ ? parts_.data() : layer_.data();
    const QPointF scene = layer_->mapToScene(point);
    const auto children = within->childItems();
    for (QQuickItem* part : children) {
        if (!part->isVisible() || part->width() <= 0 || part->height() <= 0) continue;
        if (part->contains(part->mapFromScene(scene))) return true;
    }
    return false;
}

}  // namespace pos::qml
