// The stock reports' choice field over a large shop's list of ingredients: none of its rows is
// made before the list is opened, only those in sight once it is, and a tapped row is the choice.
#include "generated/s.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace pos;
using namespace pos::test;

namespace {

class ReportChoiceFieldScreen : public ::testing::Test, protected ScreenHost {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
    void TearDown() override { closeScreenHost(); }
};

TEST_F(ReportChoiceFieldScreen, ALongListMakesOnlyTheRowsInSightAndOnlyOnceOpened) {
    openScreenHost(false);
    const char* host = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    ReportChoiceField {
        objectName: "stockIngredient"
        x: 16; y: 16; width: 300
        icon: "inventory_2"
        entries: {
            const all = ["All ingredients"]
            for (let i = 1; i <= 5000; ++i) all.push("Ingredient " + i)
            return all
        }
        onPicked: function (index) { current = index }
    }
}
)";
    ASSERT_TRUE(ui->loadString(QString::fromLatin1(host), QSize(600, 600))) << ui->errors().toStdString();
    ASSERT_TRUE(ui->settle());
    EXPECT_EQ(ui->find(QStringLiteral("stockIngredient_0")), nullptr) << "a row made before the list is opened";

    ASSERT_TRUE(ui->click(QStringLiteral("stockIngredient")));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("stockIngredient_3")) != nullptr; }));
    EXPECT_EQ(ui->find(QStringLiteral("stockIngredient_4999")), nullptr) << "a row out of sight was made";
    EXPECT_EQ(ui->find(QStringLiteral("stockIngredient_100")), nullptr) << "a row out of sight was made";

    ASSERT_TRUE(ui->click(QStringLiteral("stockIngredient_3")));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("stockIngredient_3")) == nullptr; }));
    QQuickItem* field = ui->find(QStringLiteral("stockIngredient"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("current").toInt(), 3);
    EXPECT_EQ(visibleTexts(field, QStringLiteral("stockIngredientText")), QStringList({QStringLiteral("Ingredient 3")}));
    EXPECT_TRUE(ui->errors().isEmpty()) << ui->errors().toStdString();
}

}  // namespace
