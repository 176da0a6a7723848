#pragma once
// The dashboard's stock movement chart: a series of amounts, one per day, drawn left to right as
// a line over a soft filled area on a light grid, with a marker on every point. No axes, labels
// or interaction. Every new series repaints it.
//
// Geometry, for a width W and height H: the top value M is the largest value from 0.0 upwards
// (1.0 when it is not above 0); with n values point i lies at x = i * W / (n - 1) (W / 2 for a
// single value) and y = H - (value / M) * H * 0.9 - H * 0.05, so the top value sits 5 % below
// the top edge, 0 sits 5 % above the bottom edge and a negative value lower still.
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <vector>

class QPainter;

namespace pos::inventory {

class DashboardLineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged FINAL)
public:
    static constexpr quint32 kGridColor = 0xFFE8E8E8u;
    static constexpr int kGridLines = 5;
    static constexpr quint32 kLineColor = 0xFF00B4DBu;
    static constexpr qreal kLineWidth = 2.5;
    static constexpr qreal kOuterMarker = 5.0;
    static constexpr qreal kInnerMarker = 3.5;

    explicit DashboardLineChart(QQuickItem* parent = nullptr);

    QList<qreal> values() const { return values_; }
    void setValues(const QList<qreal>& values);

    void paint(QPainter* painter) override;

    // Where each value's point lies on a canvas of `size`.
    static std::vector<QPointF> points(const QSizeF& size, const QList<qreal>& values);
    // Grid, area, line and markers, in that order; an empty series draws nothing.
    static void draw(QPainter& painter, const QSizeF& size, const QList<qreal>& values);

Q_SIGNALS:
    void valuesChanged();

private:
    QList<qreal> values_;
};

}  // namespace pos::inventory
