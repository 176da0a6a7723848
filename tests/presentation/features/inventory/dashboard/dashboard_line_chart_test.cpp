// The dashboard's line chart painted into an image: the markers at the points the geometry gives
// (one value in the middle, zeros on the 95 % line, 100 and 50 at the two edges, a negative value
// below the zero line), the grid lines, the area under the line and nothing for no values.
#include "presentation/features/inventory/dashboard/dashboard_line_chart.h"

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
    const QRgb line = DashboardLineChart::kLineColor;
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
    // Five grid lines: the top edge, the quarters and the bottom edge (above the area there).
    for (const int y : {0, 50}) EXPECT_EQ(chartPixel(image, 300, y), DashboardLineChart::kGridColor) << y;
    EXPECT_EQ(qAlpha(chartPixel(image, 300, 25)), 0);  // between the lines, above the line: clear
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

}  // namespace
}  // namespace pos::inventory
