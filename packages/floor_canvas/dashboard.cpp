#include "floor_canvas/dashboard.h"

#include <QUuid>

namespace pos {

Dashboard::Dashboard(QObject* parent) : QAbstractListModel(parent) {}

FlowElement Dashboard::buildFlowElement(const FlowElement& p) const {
    FlowElement e = p;
    const double w = canvasSize_.width();
    const double h = canvasSize_.height();
    e.position = QPointF(p.position.x() * w, p.position.y() * h);
    e.size = QSizeF(p.size.width() * w, p.size.height() * h);
    if (e.id.isEmpty()) e.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return e;
}

void Dashboard::addElement(const FlowElement& proportional) {
    if (disposed_) return;
    const int row = count();
    beginInsertRows({}, row, row);
    elements_.push_back(buildFlowElement(proportional));
    endInsertRows();
    notifyChanged();
}

void Dashboard::updatedElement(const FlowElement& proportional) {
    if (disposed_) return;
    const FlowElement scaled = buildFlowElement(proportional);
    for (int row = 0; row < count(); ++row) {
        if (elements_[row].id != scaled.id || elements_[row] == scaled) continue;
        elements_[row] = scaled;
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at);
    }
    notifyChanged();
}

void Dashboard::removeElementById(const QString& id) {
    if (disposed_) return;
    // From the back, so the rows still to look at keep their numbers.
    for (int row = count() - 1; row >= 0; --row) {
        if (elements_[row].id != id) continue;
        beginRemoveRows({}, row, row);
        elements_.erase(elements_.begin() + row);
        endRemoveRows();
    }
    notifyChanged();
}

void Dashboard::setCanvasSize(const QSizeF& size) {
    if (disposed_ || size == canvasSize_) return;
    canvasSize_ = size;
    Q_EMIT canvasSizeChanged();
}

void Dashboard::dispose() { disposed_ = true; }

void Dashboard::notifyChanged() {
    if (!disposed_) Q_EMIT changed();
}

int Dashboard::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant Dashboard::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const FlowElement& e = elements_[index.row()];
    switch (role) {
    case IdRole: return e.id;
    case XRole: return e.position.x();
    case YRole: return e.position.y();
    case WidthRole: return e.size.width();
    case HeightRole: return e.size.height();
    case RotationRole: return e.rotation;
    case ChildRole: return e.child;
    }
    return {};
}

QHash<int, QByteArray> Dashboard::roleNames() const {
    return {{IdRole, "elementId"},       {XRole, "elementX"},           {YRole, "elementY"},
            {WidthRole, "elementWidth"}, {HeightRole, "elementHeight"}, {RotationRole, "elementRotation"},
            {ChildRole, "child"}};
}

}  // namespace pos
