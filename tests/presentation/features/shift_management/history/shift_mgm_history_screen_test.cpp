// The clock-in history page of the shift-management area against the demo back office, tapped
// through the window on both layouts with the fake clock: today's periods (an open one counting
// its hours up to now), a tap on another card loading its report beside the desktop list, the
// date sheet ("Select " and the day for one day, one date not confirmable, a new range), and
// pictures of the page, its report and the date sheet in three languages.
#include "presentation/features/shift_management/shift_mgm_report_host.h"

#include "common/utils/scoped_env.h"
#include "fakes/fake_clock.h"
#include "presentation/support/screen_fit.h"
#include "presentation/features/shift_management/history/shift_clock_history_view_model.h"
#include "presentation/features/shift_management/history/shift_history_cubit.h"

using namespace pos;
using namespace pos::test;

namespace {

class ShiftClockHistoryScreens : public ShiftMgmReportHost {
protected:
    std::string addPeriod(const DateTime& in, std::optional<DateTime> out) {
        const nlohmann::json body{{"userId", "user-manager"},
                                  {"shopId", "shop-nyc"},
                                  {"checkInTime", in.toUtc().toIso().toStdString()},
                                  {"checkOutTime", out ? nlohmann::json(out->toUtc().toIso().toStdString()) : nlohmann::json()},
                                  {"startingCash", 10000}};
        const auto made = demo->call("POST", QStringLiteral("/__control/shifts"), QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(made.first, 200);
        return nlohmann::json::parse(made.second.toStdString()).value("data", std::string());
    }
    ShiftClockHistoryViewModel* history() {
        QQuickItem* page = ui->findVisible(QStringLiteral("shiftHistoryScreen"));
        return page ? qvariant_cast<ShiftClockHistoryViewModel*>(page->property("model")) : nullptr;
    }
    bool openHistory() {
        if (!tapInSight("clockInOutHistoryButton")) return false;
        return ui->waitFor(
                   [&] {
                       return history() && history()->holder()->state().status == shift_management::ShiftHistoryStatus::loaded;
                   },
                   8000) &&
               ui->settle();
    }
    QQuickItem* card(const std::string& id) {
        return ui->findVisible(QStringLiteral("shiftHistoryItem_%1").arg(QString::fromStdString(id)));
    }
    QQuickItem* sheetItem(const char* name) {
        QQuickItem* page = ui->findVisible(QStringLiteral("shiftHistoryScreen"));
        QObject* sheet = page ? qvariant_cast<QObject*>(page->property("openSheet")) : nullptr;
        if (!sheet || !sheet->property("opened").toBool()) return nullptr;
        return ui->findVisible(QString::fromLatin1(name));
    }
};

TEST_F(ShiftClockHistoryScreens, TodaysPeriodsAnotherCardsReportAndTheDateSheetOnBothLayouts) {
    ScopedLocalZone zone("America/New_York");
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 13, 30, 4));
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc"), false));
    const std::string closed = addPeriod(DateTime::local(2024, 3, 5, 6, 0), DateTime::local(2024, 3, 5, 8, 0));
    const std::string running = addPeriod(DateTime::local(2024, 3, 5, 0, 30), std::nullopt);
    const std::string older = addPeriod(DateTime::local(2024, 3, 2, 9, 0), DateTime::local(2024, 3, 2, 17, 0));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        clock->advanceMs(1000);  // the taps' throttle reads the clock: a manager's visits lie apart
        open(c);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(openHistory());
        ASSERT_TRUE(card(closed) && card(running));
        EXPECT_FALSE(card(older)) << "another day";
        EXPECT_EQ(textUnder(card(running), "historyHours"),
                  QStringLiteral("<b>") + S::current().hoursReporting() + "</b>: 13:00:0" + QString::number(c.small ? 6 : 5))
            << "an open period counts up to now";
        EXPECT_FALSE(under(card(running), QStringLiteral("historyEnd"))->isVisible()) << "no End Shift line";
        EXPECT_TRUE(card(closed)->property("item").toMap().value("selected").toBool()) << "the first period";
        EXPECT_EQ(text("dateFilterText"), QStringLiteral("03/05/2024 - 03/05/2024"));
        if (!c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return shows("historyReportTitle"); }));
        }
        tapItem(card(running));
        ASSERT_TRUE(ui->waitFor([&] {
            return history()->holder()->state().summary &&
                   history()->holder()->state().summary->id == QString::fromStdString(running);
        }));
        EXPECT_TRUE(card(running)->property("item").toMap().value("selected").toBool());
        if (!c.small) {
            ASSERT_TRUE(ui->waitFor([&] { return shows("reportRow_hoursReporting"); }));
            EXPECT_EQ(textUnder(ui->findVisible(QStringLiteral("reportRow_hoursReporting")), "reportValue"),
                      QStringLiteral("13:00:0") + QString::number(c.small ? 6 : 5));
            EXPECT_EQ(textUnder(ui->findVisible(QStringLiteral("reportRow_endShift")), "reportValue"), QString());
        }

        // The date sheet: one date cannot be confirmed, one day says "Select 02 Mar".
        ASSERT_TRUE(tap("dateFilterBox"));
        ASSERT_TRUE(ui->waitFor([&] { return sheetItem("selectDatesButton") != nullptr; }));
        ASSERT_TRUE(ui->settle());
        tapItem(ui->findVisible(QStringLiteral("rangeDay_2024-03-02")));
        EXPECT_TRUE(sheetItem("selectDatesButton")->property("disabled").toBool()) << "one date";
        EXPECT_EQ(sheetItem("selectDatesButton")->property("text").toString(), S::current().selectDateRange());
        tapItem(ui->findVisible(QStringLiteral("rangeDay_2024-03-02")));
        EXPECT_FALSE(sheetItem("selectDatesButton")->property("disabled").toBool());
        EXPECT_EQ(sheetItem("selectDatesButton")->property("text").toString(), QStringLiteral("Select 02 Mar"));
        ASSERT_TRUE(tap("selectDatesButton"));
        ASSERT_TRUE(ui->waitFor([&] { return card(older) != nullptr; }, 8000));
        EXPECT_FALSE(card(running));
        EXPECT_EQ(text("dateFilterText"), QStringLiteral("03/02/2024 - 03/02/2024"));
        EXPECT_EQ(history()->holder()->state().endDate, DateTime::local(2024, 3, 2, 23, 59, 59));
    }
}

TEST_F(ShiftClockHistoryScreens, PicturesOfThePageItsReportAndTheDateSheetInThreeLanguages) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 13, 30, 4));
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc"), false));
    addPeriod(DateTime::local(2024, 3, 5, 6, 0), DateTime::local(2024, 3, 5, 8, 0));
    addPeriod(DateTime::local(2024, 3, 5, 9, 0), DateTime::local(2024, 3, 5, 11, 30));
    addPeriod(DateTime::local(2024, 3, 5, 12, 0), std::nullopt);
    for (const Canvas& c : kCanvases) {
        for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            clock->advanceMs(1000);
            S::load(QString::fromLatin1(lang));
            open(c);
            ASSERT_TRUE(loaded());
            ASSERT_TRUE(openHistory());
            if (!c.small) {
                ASSERT_TRUE(ui->waitFor([&] { return shows("historyReportTitle"); }));
            }
            // The periods' cards and the report read whole ("Hours Worked", the reprint).
            std::string cut;
            for (const QQuickItem* t : visibleTexts(ui->findVisible(QStringLiteral("shiftHistoryScreen"))))
                if (const std::string f = textFault(t); !f.empty()) cut += f + "\n";
            EXPECT_EQ(cut, "");
            shot(QStringLiteral("history"), lang);
            ASSERT_TRUE(tap("dateFilterBox"));
            ASSERT_TRUE(ui->waitFor([&] { return sheetItem("selectDatesButton") != nullptr; }));
            shot(QStringLiteral("history_dates"), lang);
        }
    }
}

}  // namespace
