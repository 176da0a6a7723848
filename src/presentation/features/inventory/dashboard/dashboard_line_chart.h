#pragma once
// The dashboard's stock movement chart: a series of amounts, one per day, drawn left to right as
// a line over a soft filled area, with a marker on every point, on a value axis (the figure of
// each grid line, a caption above them) and with each point's day under it. Every new series
// repaints it.
//
// Geometry of the plot, for a width W and height H: the top value M is the largest value from 0.0
// upwards (1.0 when it is not above 0); with n values point i lies at x = i * W / (n - 1) (W / 2
// for a single value) and y = H - (value / M) * H * 0.9 - H * 0.05, so the top value sits 5 %
// below the top edge, 0 sits 5 % above the bottom edge and a negative value lower still. The five
// grid lines stand at 0, M / 4, M / 2, 3 M / 4 and M, the axis' figures beside them. The item
// keeps the plot inside its own bounds: the axis' figures to the left, the days below.
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <vector>

class QPainter;

namespace pos::inventory {

class DashboardLineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged FINAL)
    // The day under each point, in the series' order.
    Q_PROPERTY(QStringList dates READ dates WRITE setDates NOTIFY valuesChanged FINAL)
    // The figure of each grid line, from the bottom (0) to the top (M).
    Q_PROPERTY(QStringList axisLabels READ axisLabels WRITE setAxisLabels NOTIFY valuesChanged FINAL)
    // What the axis counts, above its figures.
    Q_PROPERTY(QString axisTitle READ axisTitle WRITE setAxisTitle NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY valuesChanged FINAL)
public:
    static constexpr int kGridLines = 5;
    static constexpr qreal kLineWidth = 2.5;
    static constexpr qreal kOuterMarker = 5.0;
    static constexpr qreal kInnerMarker = 3.5;

    explicit DashboardLineChart(QQuickItem* parent = nullptr);

    QList<qreal> values() const { return values_; }
    void setValues(const QList<qreal>& values);
    QStringList dates() const { return dates_; }
    void setDates(const QStringList& dates);
    QStringList axisLabels() const { return axisLabels_; }
    void setAxisLabels(const QStringList& labels);
    QString axisTitle() const { return axisTitle_; }
    void setAxisTitle(const QString& title);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);

    void paint(QPainter* painter) override;

    // Where each value's point lies on a plot of `size`.
    static std::vector<QPointF> points(const QSizeF& size, const QList<qreal>& values);
    // The height of each grid line on a plot of height `height`, from the bottom (0) to the top (M).
    static std::vector<qreal> gridLines(qreal height);
    // The top value M of a series: its largest value from 0.0 upwards, 1.0 when none is above 0.
    static qreal topValue(const QList<qreal>& values);
    // The plot's place inside an item of `size` that writes `axisLabels`, `axisTitle` and `dates`
    // in `font`: the figures' width to the left, the caption above, a line of days below, and
    // room on the right for half of the last day.
    static QRectF plotArea(const QSizeF& size, const QFont& font, const QStringList& axisLabels, const QString& axisTitle,
                           const QStringList& dates);
    // Grid, area, line and markers on a plot of `size`, in that order; an empty series draws nothing.
    static void draw(QPainter& painter, const QSizeF& size, const QList<qreal>& values);

Q_SIGNALS:
    void valuesChanged();

private:
    void changed();

    QList<qreal> values_;
    QStringList dates_;
    QStringList axisLabels_;
    QString axisTitle_;
    QFont font_;
    QColor textColor_ = Theme::textSecondary();
};

}  // namespace pos::inventory
