// The dashboard's line chart painted into an image: the markers at the points the geometry gives
// (one value in the middle, zeros on the 95 % line, 100 and 50 at the two edges, a negative value
// below the zero line), the grid lines at the axis' figures, the area under the line, nothing for no
// values, and the axis' figures, caption and days beside the plot.
#include "presentation/features/inventory/dashboard/dashboard_line_chart.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace pos::inventory {
namespace {

constexpr int kChartW = 400;
constexpr int kChartH = 200;

QImage paintedChart(const QList<qreal>& values, Qt::GlobalColor ground = Qt::transparent) {
    QImage image(kChartW, kChartH, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    DashboardLineChart::draw(painter, QSizeF(kChartW, kChartH), values);
    painter.end();
    return image;
}

// The pixel covering (x, y), kept inside the image.
QRgb chartPixel(const QImage& image, qreal x, qreal y) {
    const int px = std::clamp(int(std::floor(x)), 0, image.width() - 1);
    const int py = std::clamp(int(std::floor(y)), 0, image.height() - 1);
    return image.pixel(px, py);
}

TEST(DashboardLineChart, MarkersSitAtTheComputedPoints) {
    const struct {
        const char* name;
        QList<qreal> values;
        std::vector<QPointF> expected;
    } cases[] = {
        {"one value", {42}, {{200, 10}}},
        {"zeros", {0, 0, 0}, {{0, 190}, {200, 190}, {400, 190}}},
        {"100 and 50", {100, 50}, {{0, 10}, {400, 100}}},
        {"a negative value", {100, -5, 50}, {{0, 10}, {200, 199}, {400, 100}}},
    };
    const QRgb line = Theme::chartLine().rgba();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto points = DashboardLineChart::points(QSizeF(kChartW, kChartH), c.values);
        ASSERT_EQ(points.size(), c.expected.size());
        const QImage image = paintedChart(c.values, Qt::black);  // the white ring shows on black
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_DOUBLE_EQ(points[i].x(), c.expected[i].x());
            EXPECT_NEAR(points[i].y(), c.expected[i].y(), 1e-9);
            // The coloured dot at the point, in its white ring.
            const QPointF p = points[i];
            EXPECT_EQ(chartPixel(image, p.x(), p.y()), line) << i;
            const qreal ring = (DashboardLineChart::kInnerMarker + DashboardLineChart::kOuterMarker) / 2;
            const qreal side = p.x() < kChartW / 2 ? ring : -ring;
            const QRgb ringPixel = chartPixel(image, p.x() + side, p.y());
            EXPECT_GE(std::min({qRed(ringPixel), qGreen(ringPixel), qBlue(ringPixel)}), 200) << i;  // white, edges smoothed
        }
    }
}

TEST(DashboardLineChart, AValueThatIsNoNumberNeverSetsTheTop) {
    const auto points = DashboardLineChart::points(QSizeF(kChartW, kChartH), {qQNaN(), 10});
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1].y(), 10.0);  // 10 is the top
}

TEST(DashboardLineChart, GridAreaAndNothingForNoValues) {
    const QImage image = paintedChart({100, 50});
    // Five grid lines at 0, the quarters of the top value and the top value: 190, 145, 100, 55
    // and 10 on a plot 200 high (the two highest above the area at x = 300).
    EXPECT_EQ(DashboardLineChart::gridLines(kChartH), (std::vector<qreal>{190, 145, 100, 55, 10}));
    for (const int y : {10, 55}) EXPECT_EQ(chartPixel(image, 300, y), Theme::chartGrid().rgba()) << y;
    EXPECT_EQ(qAlpha(chartPixel(image, 300, 30)), 0);  // between the lines, above the line: clear
    EXPECT_EQ(qAlpha(chartPixel(image, 300, 2)), 0);   // no line along the top edge
    // Under the line the area is tinted in the line's colour, fading downwards.
    const QRgb high = chartPixel(image, 200, 70);
    const QRgb low = chartPixel(image, 200, 180);
    EXPECT_GT(qAlpha(high), qAlpha(low));
    EXPECT_GT(qAlpha(low), 0);
    EXPECT_GT(qBlue(high), qRed(high));

    const QImage empty = paintedChart({});
    for (int y = 0; y < kChartH; y += 10)
        for (int x = 0; x < kChartW; x += 10) ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0) << x << "," << y;
}

// The item keeps its figures beside the plot: the axis' widest figure and a gap to the left, the
// caption above, a line of days below; each figure and day is drawn where the plot leaves room.
TEST(DashboardLineChart, TheAxisFiguresAndTheDaysStandBesideThePlot) {
    QFont font;
    font.setPixelSize(11);
    const QFontMetricsF metrics(font);
    const QStringList axis{"$0.00", "$0.50", "$1.00", "$1.50", "$2.00"};
    const QStringList days{"10/04", "11/04"};
    const QRectF plot = DashboardLineChart::plotArea(QSizeF(kChartW, kChartH), font, axis, QStringLiteral("Value"), days);
    EXPECT_DOUBLE_EQ(plot.left(), metrics.horizontalAdvance(QStringLiteral("$0.00")) + 8);
    EXPECT_DOUBLE_EQ(plot.top(), metrics.height() + 4);
    EXPECT_DOUBLE_EQ(plot.bottom(), kChartH - metrics.height() - 6);
    EXPECT_DOUBLE_EQ(plot.right(), kChartW - metrics.horizontalAdvance(QStringLiteral("11/04")) / 2 - 2);
    // Without figures or days the plot is the whole item.
    EXPECT_EQ(DashboardLineChart::plotArea(QSizeF(kChartW, kChartH), font, {}, {}, {}), QRectF(0, 0, kChartW, kChartH));

    DashboardLineChart chart;
    chart.setSize(QSizeF(kChartW, kChartH));
    chart.setValues({100, 200});
    chart.setAxisLabels(axis);
    chart.setAxisTitle(QStringLiteral("Value"));
    chart.setDates(days);
    chart.setFont(font);
    chart.setTextColor(Qt::black);
    QImage image(kChartW, kChartH, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart.paint(&painter);
    painter.end();
    // Ink in a band of the image, as text leaves it.
    const auto inked = [&](const QRectF& band) {
        for (int y = int(band.top()); y < int(band.bottom()); ++y)
            for (int x = int(band.left()); x < int(band.right()); ++x)
                if (qAlpha(image.pixel(x, y)) > 128 && qBlue(image.pixel(x, y)) < 100) return true;
        return false;
    };
    EXPECT_TRUE(inked(QRectF(0, plot.top(), plot.left() - 4, plot.height()))) << "the axis' figures";
    EXPECT_TRUE(inked(QRectF(0, 0, kChartW, plot.top()))) << "the caption";
    EXPECT_TRUE(inked(QRectF(plot.left(), plot.bottom() + 2, plot.width() / 2, kChartH - plot.bottom() - 2))) << "the first day";
    EXPECT_TRUE(inked(QRectF(plot.center().x(), plot.bottom() + 2, kChartW - plot.center().x(), kChartH - plot.bottom() - 2)))
        << "the last day";
    // The top value's marker sits in the plot, 5 % below its top.
    const auto at = DashboardLineChart::points(plot.size(), {100, 200});
    EXPECT_EQ(chartPixel(image, plot.left() + at[1].x() - 1, plot.top() + at[1].y()), Theme::chartLine().rgba());
}

}  // namespace
}  // namespace pos::inventory
