#include "presentation/features/inventory/dashboard/dashboard_line_chart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace pos::inventory {

DashboardLineChart::DashboardLineChart(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void DashboardLineChart::changed() {
    // Every series handed over repaints, equal or not.
    update();
    Q_EMIT valuesChanged();
}

void DashboardLineChart::setValues(const QList<qreal>& values) {
    values_ = values;
    changed();
}

void DashboardLineChart::setDates(const QStringList& dates) {
    dates_ = dates;
    changed();
}

void DashboardLineChart::setAxisLabels(const QStringList& labels) {
    axisLabels_ = labels;
    changed();
}

void DashboardLineChart::setAxisTitle(const QString& title) {
    axisTitle_ = title;
    changed();
}

void DashboardLineChart::setFont(const QFont& font) {
    font_ = font;
    changed();
}

void DashboardLineChart::setTextColor(const QColor& color) {
    textColor_ = color;
    changed();
}

qreal DashboardLineChart::topValue(const QList<qreal>& values) {
    // A value that is no number never wins.
    qreal top = 0.0;
    for (const qreal v : values)
        if (v > top) top = v;
    return top > 0 ? top : 1.0;
}

std::vector<QPointF> DashboardLineChart::points(const QSizeF& size, const QList<qreal>& values) {
    std::vector<QPointF> out;
    if (values.isEmpty()) return out;
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal top = topValue(values);
    const qsizetype n = values.size();
    const qreal step = n >= 2 ? w / qreal(n - 1) : w;
    out.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const qreal x = n < 2 ? w / 2 : qreal(i) * step;
        out.emplace_back(x, h - (values[i] / top) * h * 0.9 - h * 0.05);
    }
    return out;
}

std::vector<qreal> DashboardLineChart::gridLines(qreal height) {
    std::vector<qreal> out;
    for (int i = 0; i < kGridLines; ++i) out.push_back(height - (qreal(i) / (kGridLines - 1)) * height * 0.9 - height * 0.05);
    return out;
}

QRectF DashboardLineChart::plotArea(const QSizeF& size, const QFont& font, const QStringList& axisLabels, const QString& axisTitle,
                                    const QStringList& dates) {
    const QFontMetricsF metrics(font);
    qreal labelWidth = 0;
    for (const QString& label : axisLabels) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
    const qreal left = labelWidth > 0 ? labelWidth + 8 : 0;
    const qreal top = axisTitle.isEmpty() ? 0 : metrics.height() + 4;
    const qreal bottom = dates.isEmpty() ? 0 : metrics.height() + 6;
    // The last day is centred under the last point, on the right edge of the plot.
    const qreal right = dates.isEmpty() ? 0 : metrics.horizontalAdvance(dates.last()) / 2 + 2;
    return QRectF(left, top, std::max<qreal>(0, size.width() - left - right), std::max<qreal>(0, size.height() - top - bottom));
}

void DashboardLineChart::paint(QPainter* painter) {
    if (values_.isEmpty()) return;
    const QRectF plot = plotArea(QSizeF(width(), height()), font_, axisLabels_, axisTitle_, dates_);
    painter->save();
    painter->translate(plot.topLeft());
    draw(*painter, plot.size(), values_);
    painter->restore();

    painter->save();
    painter->setFont(font_);
    painter->setPen(textColor_);
    const QFontMetricsF metrics(font_);
    const qreal lineHeight = metrics.height();
    // The caption and the figure of each grid line, right-aligned beside it.
    if (!axisTitle_.isEmpty())
        painter->drawText(QRectF(0, 0, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, axisTitle_);
    const std::vector<qreal> grid = gridLines(plot.height());
    for (qsizetype i = 0; i < axisLabels_.size() && size_t(i) < grid.size(); ++i) {
        const qreal y = plot.top() + grid[size_t(i)];
        painter->drawText(QRectF(0, y - lineHeight / 2, plot.left() - 8, lineHeight), Qt::AlignRight | Qt::AlignVCenter, axisLabels_[i]);
    }
    // Each day under its point; a day that would run into the one before is left out.
    const auto at = points(plot.size(), values_);
    qreal freeFrom = -1e9;
    for (size_t i = 0; i < at.size() && qsizetype(i) < dates_.size(); ++i) {
        const QString& day = dates_[qsizetype(i)];
        const qreal w = metrics.horizontalAdvance(day);
        const qreal x = plot.left() + at[i].x() - w / 2;
        if (x < freeFrom) continue;
        painter->drawText(QRectF(x, plot.bottom() + 6, w, lineHeight), Qt::AlignCenter, day);
        freeFrom = x + w + 6;
    }
    painter->restore();
}

void DashboardLineChart::draw(QPainter& painter, const QSizeF& size, const QList<qreal>& values) {
    const auto at = points(size, values);
    if (at.empty()) return;
    const qreal w = size.width();
    const qreal h = size.height();
    const QColor line = Theme::chartLine();
    painter.save();

    // Crisp one-unit grid lines at 0, the quarters of the top value and the top value.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Theme::chartGrid(), 1.0));
    for (const qreal y : gridLines(h)) painter.drawLine(QPointF(0, y), QPointF(w, y));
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
        painter.setBrush(Theme::card());
        painter.drawEllipse(p, kOuterMarker, kOuterMarker);
        painter.setBrush(line);
        painter.drawEllipse(p, kInnerMarker, kInnerMarker);
    }
    painter.restore();
}

}  // namespace pos::inventory
