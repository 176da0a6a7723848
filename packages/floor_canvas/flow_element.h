#pragma once
// One element of a floor-map canvas: a box placed on the canvas, turned about its centre, with
// what is drawn inside it. A caller hands elements over in proportions of the canvas (0 to 1 on
// each axis); the dashboard keeps them in pixels of the canvas as it was measured then.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariant>

namespace pos {

struct FlowElement {
    QString id;           // identity within one dashboard; empty: the dashboard makes one
    QPointF position;     // top-left corner of the unrotated box
    QSizeF size;          // the box
    double rotation = 0;  // degrees, clockwise, about the box's centre
    QVariant child;       // what the chart's delegate draws inside the box

    bool operator==(const FlowElement&) const = default;
};

}  // namespace pos
