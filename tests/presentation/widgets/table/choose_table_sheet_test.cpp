// The table chooser over the app-wide table holder loaded from the demo back office: the disabled
// and the selected table, a choice moving the highlight, a search over every group in group
// order, a tab tapped during a search, the grid on small devices; photos on both canvases in the
// three languages. The tile colours and the floor-map diff are checked on their own below.
#include "presentation/widgets/table/choose_table_view_model.h"

#include "common/core/gadget_rows.h"
#include "common/core/service_locator.h"
#include "data/remote/remote_area_fixture.h"
#include "data/remote/table_api.h"
#include "data/repositories/table_repository.h"
#include "floor_canvas/dashboard.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/table/table_interactor.h"
#include "presentation/widgets/table/floor_map.h"
#include "presentation/widgets/table/table_list_model.h"
#include "presentation/widgets/table/table_tiles.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

const char* const kHost = R"(
import QtQuick
import Pos.Shared
Item {
    id: host
    objectName: "chooserHost"
    property alias sheet: chooser
    property var picks: []
    ChooseTableBottomSheet {
        id: chooser
        disableId: "tbl-hcm-2"
        selectedId: "tbl-hcm-1"
        onTableChosen: function (tableId) { host.picks = host.picks.concat([tableId]) }
    }
}
)";

class ChooseTableSheet : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        client->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        tables = std::make_shared<TableCubit>(
            std::make_shared<TableInteractorImpl>(std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client))),
            [] { return std::optional<QString>(QStringLiteral("shop-hcm")); });
        getIt().reset();
        getIt().registerSingleton<TableCubit>(tables);
        await(tables->getTableGroups(QStringLiteral("shop-hcm")));
        ASSERT_TRUE(waitUntil([&] { return tables->state().tableGroupMap.size() == 2; }, 6000));
    }
    void TearDown() override {
        closeScreenHost();
        getIt().reset();
        S::load(QStringLiteral("en_US"));
    }
    void open(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kHost), c.size)) << ui->errors().toStdString();
        QMetaObject::invokeMethod(qvariant_cast<QObject*>(host()->property("sheet")), "show");
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("table_T1") != nullptr; }, 4000)) << ui->errors().toStdString();
    }
    QObject* host() { return ui->find(QStringLiteral("chooserHost")); }
    ChooseTableViewModel* vm() {
        auto* sheet = qvariant_cast<QObject*>(host()->property("sheet"));
        return sheet ? qvariant_cast<ChooseTableViewModel*>(sheet->property("model")) : nullptr;
    }
    QVariantMap tileOf(const char* name) {
        QQuickItem* t = ui->findVisible(QStringLiteral("table_") + QString::fromLatin1(name));
        return t ? t->property("tile").toMap() : QVariantMap();
    }
    QStringList picks() { return host()->property("picks").toStringList(); }
    QStringList shownNames() {
        QStringList out;
        for (const QVariant& t : vm()->tables()) out << t.toMap().value("name").toString();
        return out;
    }
    void typeSearch(const QString& text) {
        ASSERT_TRUE(ui->click("chooseTableSearch"));
        ui->type(text);
    }
    int requests() { return int(demo->requests().size()); }

    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<TableCubit> tables;
};

}  // namespace

TEST_F(ChooseTableSheet, DisabledAndSelectedTablesAndAChoiceOnTheMap) {
    const int before = requests();
    open(kDesktopCanvas);
    EXPECT_EQ(requests(), before) << "the holder had groups and tables: nothing is asked";
    ASSERT_TRUE(vm()->showMap());
    ASSERT_NE(ui->findVisible("chooseTableMap"), nullptr);
    EXPECT_TRUE(tileOf("T2").value("disabled").toBool());
    EXPECT_FALSE(tileOf("T2").value("selected").toBool());
    EXPECT_TRUE(tileOf("T1").value("selected").toBool());
    EXPECT_TRUE(tileOf("T1").value("circle").toBool()) << "a circle table of a map group";

    ASSERT_TRUE(ui->click("table_T2"));
    QTest::qWait(100);
    EXPECT_TRUE(picks().isEmpty()) << "the disabled table takes no tap";
    ASSERT_TRUE(ui->click("table_T3"));
    ASSERT_TRUE(ui->waitFor([&] { return tileOf("T3").value("selected").toBool(); }));
    EXPECT_EQ(picks(), QStringList{"tbl-hcm-3"});
    EXPECT_FALSE(tileOf("T1").value("selected").toBool());
}

TEST_F(ChooseTableSheet, SearchOverEveryGroupAndATabTappedDuringASearch) {
    for (const Canvas& c : kCanvases) {
        open(c);
        EXPECT_EQ(vm()->showMap(), !c.small) << c.name;
        typeSearch(QStringLiteral("t"));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->tables().size() == 7; })) << c.name;
        EXPECT_EQ(shownNames(), (QStringList{"T1", "T2", "T3", "T4", "T5", "T6", "T7"}));
        EXPECT_FALSE(vm()->showMap()) << "a search shows the grid";
        for (const QVariant& g : vm()->groups()) EXPECT_FALSE(g.toMap().value("selected").toBool());

        // A tab while the search text is there: that group stays selected, the field is emptied.
        ASSERT_TRUE(ui->click("group_grp-hcm-terrace"));
        ASSERT_TRUE(ui->waitFor([&] { return shownNames() == QStringList({"T5", "T6", "T7"}); })) << c.name;
        EXPECT_EQ(tables->state().tableGroup->id, QString("grp-hcm-terrace"));
        EXPECT_EQ(ui->findVisible("chooseTableSearch")->property("text").toString(), QString());

        // Deleting a search goes back to the first group.
        typeSearch(QStringLiteral("7"));
        ASSERT_TRUE(ui->waitFor([&] { return shownNames() == QStringList({"T7"}); }));
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ASSERT_TRUE(ui->waitFor([&] { return tables->state().tableGroup && tables->state().tableGroup->id == "grp-hcm-hall"; }));
        EXPECT_EQ(shownNames(), (QStringList{"T1", "T2", "T3", "T4"}));
    }
}

TEST_F(ChooseTableSheet, Photos) {
    for (const char* lang : {"en", "vi", "es"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            open(c);
            ASSERT_TRUE(ui->settle());
            QTest::qWait(450);
            EXPECT_FALSE(
                ui->screenshot(QStringLiteral("choose_table_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(lang)))
                    .isEmpty());
        }
    }
}

TEST(TableTiles, ShownStatusAndColours) {
    struct Case {
        const char* name;
        std::optional<TableStatusEnum> status;
        bool help, printed, small;
        const char* shown;
        const char* background;
        const char* border;
    };
    const Case cases[] = {
        {"help wins over occupied", TableStatusEnum::occupied, true, false, false, "needHelp", "#FDEFE9", "#EE6227"},
        {"printed wins over done", TableStatusEnum::done, false, true, false, "printed", "#FFF9E9", "#FFC226"},
        {"help wins over printed", std::nullopt, true, true, false, "needHelp", "#FDEFE9", "#EE6227"},
        {"no status: free, white", std::nullopt, false, false, false, "empty", "#FFFFFF", "#FFFFFF"},
        {"free on a small device: grey", TableStatusEnum::empty, false, false, true, "empty", "#F4F5F5", "#FFFFFF"},
        {"booked looks free", TableStatusEnum::booked, false, false, false, "booked", "#FFFFFF", "#FFFFFF"},
        {"done", TableStatusEnum::done, false, false, true, "done", "#EDF9E7", "#48C70C"},
    };
    for (const auto& c : cases) {
        TableInfo t;
        t.status = c.status;
        t.isHelp = c.help;
        t.isPrinted = c.printed;
        const TableTileRow tile = TableTiles::tile(t, c.small, false);
        EXPECT_EQ(tile.status, QString(c.shown)) << c.name;
        // The tile names a tone; the theme gives the colours the tile has always shown.
        const Tone tone = Tone(tile.tone);
        EXPECT_EQ(Theme::surfaceOf(tone).name().toUpper(), QString(c.background)) << c.name;
        const QColor border = tile.outlined ? Theme::inkOf(tone) : Theme::card();
        EXPECT_EQ(border.name().toUpper(), QString(c.border)) << c.name;
    }
    TableInfo round;
    round.shape = TableShapeEnum::circle;
    EXPECT_TRUE(TableTiles::tile(round, false, true).circle);
    EXPECT_FALSE(TableTiles::tile(round, false, false).circle) << "a grid cell keeps its corners";
    EXPECT_FALSE(TableTiles::tile(round, true, true).circle) << "never round on small devices";
}

TEST(FloorMap, TouchesOnlyTheTablesThatChanged) {
    auto table = [](const char* id, bool onMap = true, TableStatusEnum status = TableStatusEnum::empty) {
        TableInfo t;
        t.id = QString::fromLatin1(id);
        t.name = QString::fromLatin1(id);
        t.isVisualize = onMap;
        t.status = status;
        t.ratioX = 0.1;
        t.ratioWidth = 0.1;
        t.ratioHeight = 0.1;
        return t;
    };
    FloorMap map([](const TableInfo& t) { return rowValue(TableTiles::tile(t, false, true)); });
    Dashboard* d = map.dashboard();
    map.setTables({table("a"), table("b"), table("hidden", false), table("c")});
    EXPECT_EQ(d->count(), 0) << "nothing before the canvas is measured";
    d->setCanvasSize({1000, 500});
    EXPECT_EQ(d->count(), 0) << "filled on the next turn of the event loop";
    ASSERT_TRUE(waitUntil([&] { return d->count() == 3; }));
    EXPECT_EQ(d->elements()[0].position, QPointF(100, 0));

    QSignalSpy inserted(d, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(d, &QAbstractItemModel::rowsRemoved);
    QSignalSpy updated(d, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(d, &QAbstractItemModel::modelReset);
    // b changes, c goes, d comes, a stays; the once hidden table now marked is not added.
    map.setTables({table("a"), table("b", true, TableStatusEnum::occupied), table("hidden"), table("d")});
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    QStringList ids;
    for (const auto& e : d->elements()) ids << e.id;
    EXPECT_EQ(ids, (QStringList{"a", "b", "d"}));
    EXPECT_EQ(d->elements()[1].child.toMap().value("status").toString(), QString("occupied"));

    // The same list again touches nothing.
    map.setTables({table("a"), table("b", true, TableStatusEnum::occupied), table("hidden"), table("d")});
    EXPECT_EQ(updated.count() + removed.count() + inserted.count(), 3);
}

TEST(TableListModel, UpdatesTheChangedRowsOfTheSameTablesAndResetsForOthers) {
    TableListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto row = [](const char* id, const char* status = "empty") {
        return TableTileRow{.id = QString::fromLatin1(id), .name = QString::fromLatin1(id), .status = QString::fromLatin1(status)};
    };
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy updated(&model, &QAbstractItemModel::dataChanged);
    model.apply({row("a"), row("b"), row("c")});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(reset.count(), 1);

    model.apply({row("a"), row("b", "occupied"), row("c")});
    EXPECT_EQ(reset.count(), 1) << "the same tables: no reset";
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.front().at(0).value<QModelIndex>().row(), 1);
    const int tileRole = model.roleNames().key("tile");
    const QVariant tile = model.data(model.index(1), tileRole);
    EXPECT_EQ(tile.value<TableTileRow>().status, QStringLiteral("occupied"));
    EXPECT_EQ(tile.toMap().value("status").toString(), QStringLiteral("occupied")) << "C++ reads a row as a map too";

    model.apply({row("c"), row("a")});
    EXPECT_EQ(reset.count(), 2) << "other tables or another order: a new list";
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid()) << "only the tile role answers";
}
