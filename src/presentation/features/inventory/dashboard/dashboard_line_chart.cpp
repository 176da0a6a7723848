#include "presentation/features/inventory/dashboard/dashboard_line_chart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pos::inventory {

DashboardLineChart::DashboardLineChart(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void DashboardLineChart::setValues(const QList<qreal>& values) {
    // Every series handed over repaints, equal or not.
    values_ = values;
    update();
    Q_EMIT valuesChanged();
}

void DashboardLineChart::paint(QPainter* painter) { draw(*painter, QSizeF(width(), height()), values_); }

std::vector<QPointF> DashboardLineChart::points(const QSizeF& size, const QList<qreal>& values) {
    std::vector<QPointF> out;
    if (values.isEmpty()) return out;
    const qreal w = size.width();
    const qreal h = size.height();
    // A value that is no number never wins.
    qreal top = 0.0;
    for (const qreal v : values)
        if (v > top) top = v;
    if (!(top > 0)) top = 1.0;
    const qsizetype n = values.size();
    const qreal step = n >= 2 ? w / qreal(n - 1) : w;
    out.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const qreal x = n < 2 ? w / 2 : qreal(i) * step;
        out.emplace_back(x, h - (values[i] / top) * h * 0.9 - h * 0.05);
    }
    return out;
}

void DashboardLineChart::draw(QPainter& painter, const QSizeF& size, const QList<qreal>& values) {
    const auto at = points(size, values);
    if (at.empty()) return;
    const qreal w = size.width();
    const qreal h = size.height();
    const QColor line = QColor::fromRgba(kLineColor);
    painter.save();

    // Crisp one-unit grid lines at the top, the quarters and the bottom.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgba(kGridColor), 1.0));
    for (int i = 0; i < kGridLines; ++i) {
        const qreal y = h / 4 * i;
        painter.drawLine(QPointF(0, y), QPointF(w, y));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath path;
    path.moveTo(at.front());
    for (size_t i = 1; i < at.size(); ++i) path.lineTo(at[i]);

    QPainterPath area = path;
    area.lineTo(at.back().x(), h);
    area.lineTo(0, h);
    area.closeSubpath();
    QLinearGradient fill(QPointF(w / 2, 0), QPointF(w / 2, h));
    QColor top = line;
    top.setAlphaF(0.3f);
    QColor bottom = line;
    bottom.setAlphaF(0.0f);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.fillPath(area, fill);

    QPen stroke(line, kLineWidth);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(path, stroke);

    painter.setPen(Qt::NoPen);
    for (const QPointF& p : at) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(p, kOuterMarker, kOuterMarker);
        painter.setBrush(line);
        painter.drawEllipse(p, kInnerMarker, kInnerMarker);
    }
    painter.restore();
}

}  // namespace pos::inventory
