#pragma once
// The floor-map canvas as QML types of Pos.Shared.
#include "floor_canvas/dashboard.h"
#include "floor_canvas/flow_chart.h"

#include <QtQml/qqmlregistration.h>

namespace pos::qml {

// The chart's element list, as the type of its `dashboard` property.
struct QmlDashboard {
    Q_GADGET
    QML_FOREIGN(pos::Dashboard)
    QML_ANONYMOUS
};

class QmlFlowChart : public pos::FlowChart {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlowChart)
public:
    explicit QmlFlowChart(QQuickItem* parent = nullptr) : pos::FlowChart(parent) {}
};

}  // namespace pos::qml
