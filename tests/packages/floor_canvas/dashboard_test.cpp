// The floor-map element list: scaling to the measured canvas, ids made for elements without one,
// replacing and removing by id (duplicates included) with per-element notifications, and the
// chart that places, turns and keeps its element views.
#include "floor_canvas/dashboard.h"
#include "floor_canvas/flow_chart.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QSet>
#include <QSignalSpy>
#include <QUuid>

using namespace pos;

namespace {

FlowElement prop(const QString& id, double x, double y, double w, double h, double rotation = 0, QVariant child = {}) {
    return FlowElement{id, {x, y}, {w, h}, rotation, std::move(child)};
}

struct Spies {
    explicit Spies(Dashboard& d)
        : changed(&d, &Dashboard::changed),
          inserted(&d, &QAbstractItemModel::rowsInserted),
          removed(&d, &QAbstractItemModel::rowsRemoved),
          data(&d, &QAbstractItemModel::dataChanged),
          reset(&d, &QAbstractItemModel::modelReset) {}
    QSignalSpy changed, inserted, removed, data, reset;
};

}  // namespace

TEST(Dashboard, ScalesProportionsToTheMeasuredCanvasAndKeepsPixelsAfterAResize) {
    Dashboard d;
    d.setCanvasSize({1000, 500});
    d.addElement(prop("a", 0.1, 0.2, 0.25, 0.5, 45, QStringLiteral("A")));
    ASSERT_EQ(d.count(), 1);
    const FlowElement& a = d.elements()[0];
    EXPECT_EQ(a.id, QString("a"));
    EXPECT_EQ(a.position, QPointF(100, 100));
    EXPECT_EQ(a.size, QSizeF(250, 250));
    EXPECT_EQ(a.rotation, 45);
    EXPECT_EQ(a.child, QVariant(QStringLiteral("A")));

    // A window resize: the element already placed keeps its pixels, the next one uses the new size.
    d.setCanvasSize({2000, 1000});
    d.addElement(prop("b", 0.1, 0.2, 0.25, 0.5));
    EXPECT_EQ(d.elements()[0].position, QPointF(100, 100));
    EXPECT_EQ(d.elements()[1].position, QPointF(200, 200));
    EXPECT_EQ(d.elements()[1].size, QSizeF(500, 500));

    // Before the first measure every element is scaled to nothing.
    Dashboard unmeasured;
    unmeasured.addElement(prop("c", 0.5, 0.5, 0.1, 0.1));
    EXPECT_EQ(unmeasured.elements()[0].position, QPointF(0, 0));
    EXPECT_EQ(unmeasured.elements()[0].size, QSizeF(0, 0));
}

TEST(Dashboard, ElementsWithoutAnIdGetFreshVersionFourIds) {
    Dashboard d;
    QSet<QString> ids;
    for (int i = 0; i < 50; ++i) d.addElement(prop(QString(), 0, 0, 0.1, 0.1));
    for (const auto& e : d.elements()) {
        const QUuid u(e.id);
        EXPECT_FALSE(u.isNull()) << e.id.toStdString();
        EXPECT_EQ(u.version(), QUuid::Random);
        ids.insert(e.id);
    }
    EXPECT_EQ(ids.size(), 50);
}

TEST(Dashboard, UpdateReplacesInPlaceAndRemoveTakesEveryDuplicate) {
    Dashboard d;
    d.setCanvasSize({100, 100});
    d.addElement(prop("a", 0, 0, 0.1, 0.1));
    d.addElement(prop("b", 0.2, 0, 0.1, 0.1));
    d.addElement(prop("a", 0.4, 0, 0.1, 0.1));
    d.addElement(prop("c", 0.6, 0, 0.1, 0.1));
    Spies s(d);

    d.updatedElement(prop("b", 0.5, 0.5, 0.2, 0.2, 90, 7));
    EXPECT_EQ(d.elements()[1], (FlowElement{"b", {50, 50}, {20, 20}, 90, 7}));
    EXPECT_EQ(s.data.count(), 1);
    EXPECT_EQ(s.data.at(0).at(0).toModelIndex().row(), 1);

    // An unknown id: same list, still a notification, no row change.
    const auto before = d.elements();
    d.updatedElement(prop("zz", 0.9, 0.9, 0.1, 0.1));
    EXPECT_EQ(d.elements(), before);
    EXPECT_EQ(s.changed.count(), 2);
    EXPECT_EQ(s.data.count(), 1);

    d.removeElementById("a");
    ASSERT_EQ(d.count(), 2);
    EXPECT_EQ(d.elements()[0].id, QString("b"));
    EXPECT_EQ(d.elements()[1].id, QString("c"));
    EXPECT_EQ(s.removed.count(), 2);
    d.removeElementById("nothing");
    EXPECT_EQ(s.changed.count(), 4);
    EXPECT_EQ(s.reset.count(), 0);
    EXPECT_EQ(s.inserted.count(), 0);

    // Disposed: no further change and no notification.
    d.dispose();
    d.addElement(prop("d", 0, 0, 0.1, 0.1));
    d.removeElementById("b");
    EXPECT_EQ(d.count(), 2);
    EXPECT_EQ(s.changed.count(), 4);
}

TEST(Dashboard, ModelRowsCarryTheScaledElement) {
    Dashboard d;
    d.setCanvasSize({200, 100});
    d.addElement(prop("t1", 0.5, 0.5, 0.25, 0.5, 30, QVariantMap{{"name", "T1"}}));
    const QModelIndex i = d.index(0);
    const auto roles = d.roleNames();
    auto value = [&](const char* name) { return d.data(i, roles.key(name)); };
    EXPECT_EQ(value("elementId").toString(), QString("t1"));
    EXPECT_EQ(value("elementX").toDouble(), 100);
    EXPECT_EQ(value("elementY").toDouble(), 50);
    EXPECT_EQ(value("elementWidth").toDouble(), 50);
    EXPECT_EQ(value("elementHeight").toDouble(), 50);
    EXPECT_EQ(value("elementRotation").toDouble(), 30);
    EXPECT_EQ(value("child").toMap().value("name").toString(), QString("T1"));
}

TEST(FlowChart, PlacesTurnsAndKeepsTheViewsOfUnchangedElements) {
    test::QuickFixture ui;
    ASSERT_TRUE(ui.loadString(QStringLiteral(R"(
import QtQuick
Item {
    property alias delegate: cell
    Component { id: cell; Rectangle { required property var child; required property string elementId; objectName: "cell_" + elementId; color: "orange" } }
})"),
                              QSize(800, 400)))
        << ui.errors().toStdString();
    auto* root = ui.window()->contentItem()->childItems().value(0);
    ASSERT_TRUE(root);
    Dashboard d;
    FlowChart chart;
    chart.setDelegate(qvariant_cast<QQmlComponent*>(root->property("delegate")));
    chart.setParentItem(root);
    chart.setSize({800, 400});
    chart.setDashboard(&d);
    EXPECT_EQ(d.canvasSize(), QSizeF(800, 400));

    d.addElement(prop("a", 0.1, 0.25, 0.25, 0.5, 90));
    d.addElement(prop("b", 0.5, 0.5, 0.1, 0.1));
    ASSERT_EQ(chart.elementViews().size(), 2u);
    EXPECT_EQ(chart.delegatesCreated(), 2);
    ElementWidget* a = chart.elementViews()[0];
    // The unrotated box sits at the position; the quarter turn is clockwise about its centre.
    EXPECT_EQ(a->position(), QPointF(80, 100));
    EXPECT_EQ(a->size(), QSizeF(200, 200));
    EXPECT_EQ(a->rotation(), 90);
    EXPECT_EQ(a->transformOrigin(), QQuickItem::Center);
    const QPointF topLeft = a->mapToItem(&chart, QPointF(0, 0));
    EXPECT_NEAR(topLeft.x(), 280, 1e-6);  // the corner turned to the top-right
    EXPECT_NEAR(topLeft.y(), 100, 1e-6);
    ASSERT_TRUE(a->content());
    EXPECT_EQ(a->content()->size(), QSizeF(200, 200));

    // Changing one element moves its view and hands the delegate the new child; nothing is made.
    ElementWidget* b = chart.elementViews()[1];
    d.updatedElement(prop("b", 0.6, 0.5, 0.1, 0.1, 0, 42));
    EXPECT_EQ(chart.elementViews()[1], b);
    EXPECT_EQ(b->position(), QPointF(480, 200));
    EXPECT_EQ(b->content()->property("child").toInt(), 42);
    EXPECT_EQ(chart.delegatesCreated(), 2);

    d.removeElementById("a");
    ASSERT_EQ(chart.elementViews().size(), 1u);
    EXPECT_EQ(chart.elementViews()[0], b);
    d.addElement(prop("c", 0, 0, 0.1, 0.1));
    EXPECT_EQ(chart.delegatesCreated(), 3);
    // Drawing order is list order.
    const auto kids = chart.childItems();
    EXPECT_LT(kids.indexOf(chart.elementViews()[0]), kids.indexOf(chart.elementViews()[1]));
    chart.setParentItem(nullptr);
}
