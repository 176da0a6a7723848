#include "ui_core/widgets/choice_filter_model.h"
#include "ui_core/widgets/count_up_clock.h"
#include "ui_core/widgets/date_picker_model.h"
#include "ui_core/widgets/form_field_state.h"
#include "ui_core/widgets/kit_layout.h"
#include "ui_core/widgets/kit_rows.h"
#include "ui_core/widgets/numeric_keyboard_controller.h"
#include "ui_core/widgets/page_selector_model.h"
#include "ui_core/widgets/sidebar_resizer.h"
#include "ui_core/widgets/tablet_menu_controller.h"
#include "ui_core/widgets/tap_throttle.h"
#include "ui_core/widgets/time_picker_model.h"

#include "common/core/shop_context.h"
#include "fakes/fake_clock.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace pos {
namespace {

// --- keypad ---

struct KeypadCase {
    const char* name;
    Currency currency;
    bool money;
    int functionKey;
    std::vector<const char*> keys;  // "remove" for the remove key
    std::vector<const char*> shown;
};

class Keypad : public ::testing::TestWithParam<KeypadCase> {
protected:
    void TearDown() override { setShopContextProvider({}); }
};

TEST_P(Keypad, EachKeyGivesTheText) {
    const auto& p = GetParam();
    const Currency currency = p.currency;
    setShopContextProvider([currency] { return ShopContext{currency}; });
    NumericKeyboardController k;
    k.setIsMoney(p.money);
    k.setFunctionKey(p.functionKey);
    ASSERT_EQ(p.keys.size(), p.shown.size());
    for (size_t i = 0; i < p.keys.size(); ++i) {
        k.tap(QString::fromLatin1(p.keys[i]));
        EXPECT_EQ(k.text(), QString::fromUtf8(p.shown[i])) << "after key " << i << " (" << p.keys[i] << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Keypad,
    ::testing::Values(KeypadCase{"dollars", Currency::usd, true, 0, {"1", "2", "3", "remove"}, {"0.01", "0.12", "1.23", "0.12"}},
                      KeypadCase{"dollarsNeverEmpty", Currency::usd, true, 0, {"1", "remove"}, {"0.01", "0.00"}},
                      KeypadCase{"dollarsDoubleZero", Currency::usd, true, 0, {"5", "0", "00"}, {"0.05", "0.50", "50.00"}},
                      KeypadCase{"dong", Currency::vnd, true, 1, {"5", "000", "remove"}, {"5", "5.000", "500"}},
                      KeypadCase{"dongOneDigitRemoved", Currency::vnd, true, 1, {"7", "remove"}, {"7", "0"}},
                      KeypadCase{"plainDot", Currency::usd, false, 2, {"1", ".", ".", "5"}, {"1", "1.", "1.", "1.5"}},
                      KeypadCase{"plainRemoveToEmpty", Currency::usd, false, 2, {"4", "remove"}, {"4", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeypadController, ThirteenCharactersTakeNoMoreKeys) {
    NumericKeyboardController k;
    k.setIsMoney(false);
    k.setText(QStringLiteral("1234567890123"));
    k.tap(QStringLiteral("4"));
    EXPECT_EQ(k.text(), QStringLiteral("1234567890123"));
    k.remove();
    EXPECT_EQ(k.text(), QStringLiteral("123456789012"));
}

TEST(KeypadController, KeysFollowTheShopCurrency) {
    setShopContextProvider([] { return ShopContext{Currency::vnd}; });
    NumericKeyboardController k;
    k.useShopCurrencyKey();
    EXPECT_EQ(k.keys(), (QStringList{"7", "8", "9", "4", "5", "6", "1", "2", "3", "000", "0", "remove"}));
    setShopContextProvider({});
}

// --- page selector ---

struct PagesCase {
    int total, size, page;
    std::vector<int> buttons;  // 0 = ellipsis
    int first, last;
    bool canPrevious, canNext;
};

class PageSelector : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PageSelector, ButtonsRangeAndArrows) {
    const auto& p = GetParam();
    PageSelectorModel m;
    m.setTotalItems(p.total);
    m.setPageSize(p.size);
    m.setCurrentPage(p.page);
    std::vector<int> got;
    for (const QVariant& v : m.pagesVariant()) got.push_back(v.toInt());
    EXPECT_EQ(got, p.buttons);
    EXPECT_EQ(m.firstItem(), p.first);
    EXPECT_EQ(m.lastItem(), p.last);
    EXPECT_EQ(m.canPrevious(), p.canPrevious);
    EXPECT_EQ(m.canNext(), p.canNext);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageSelector,
                         ::testing::Values(PagesCase{0, 10, 1, {1}, 0, 0, false, false},
                                           PagesCase{57, 20, 3, {1, 2, 3}, 41, 57, true, false},
                                           PagesCase{100, 10, 4, {1, 2, 3, 4, 5, 0, 10}, 31, 40, true, true},
                                           PagesCase{100, 10, 5, {1, 0, 4, 5, 6, 0, 10}, 41, 50, true, true},
                                           PagesCase{100, 10, 6, {1, 0, 5, 6, 7, 0, 10}, 51, 60, true, true},
                                           PagesCase{100, 10, 7, {1, 0, 6, 7, 8, 9, 10}, 61, 70, true, true},
                                           PagesCase{80, 10, 5, {1, 0, 4, 5, 6, 7, 8}, 41, 50, true, true},
                                           PagesCase{70, 10, 1, {1, 2, 3, 4, 5, 6, 7}, 1, 10, false, true}));

TEST(PageSelectorModel, LoadingDisablesArrowsAndWidthChoosesLayout) {
    PageSelectorModel m;
    m.setTotalItems(100);
    m.setCurrentPage(5);
    m.setLoading(true);
    EXPECT_FALSE(m.canPrevious());
    EXPECT_FALSE(m.canNext());
    EXPECT_FALSE(PageSelectorModel::isWide(599));
    EXPECT_TRUE(PageSelectorModel::isWide(600));
}

// --- choice sheet filter ---

QVariantList geoItems() {
    return {QVariantMap{{"label", "Nhập kho"}}, QVariantMap{{"label", "Điện Thoại"}, {"value", "phone"}},
            QVariantMap{{"label", "Café sữa"}, {"value", "coffee"}}, QVariantMap{{"label", "Cafe đen"}, {"value", "black"}}};
}

QStringList labels(const QList<KitOption>& list) {
    QStringList out;
    for (const auto& v : list) out << v.label;
    return out;
}

TEST(ChoiceFilterModel, MatchesWithoutAccentsOrCaseAnywhereInOrder) {
    ChoiceFilterModel m;
    m.setItems(geoItems());
    m.apply(QStringLiteral("cafe"));
    EXPECT_EQ(labels(m.shown()), (QStringList{"Café sữa", "Cafe đen"}));
    m.apply(QStringLiteral("dien"));
    EXPECT_EQ(labels(m.shown()), (QStringList{"Điện Thoại"}));
    m.apply(QStringLiteral("cafe "));  // the trailing space must be matched
    EXPECT_EQ(labels(m.shown()), (QStringList{"Café sữa", "Cafe đen"}));
    m.apply(QStringLiteral("den "));
    EXPECT_TRUE(m.shown().isEmpty());
    m.apply(QString());
    EXPECT_EQ(m.shown().size(), 4);
}

TEST(ChoiceFilterModel, DebounceAppliesOnlyTheLastText) {
    ChoiceFilterModel m;
    m.setItems(geoItems());
    QSignalSpy spy(&m, &ChoiceFilterModel::shownChanged);
    m.setQuery(QStringLiteral("c"));
    m.setQuery(QString());  // typed and deleted within 300 ms
    test::spin(450);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(m.shown().size(), 4);
    m.setQuery(QStringLiteral("sua"));
    test::spin(100);
    EXPECT_EQ(m.shown().size(), 4);  // not yet
    ASSERT_TRUE(test::waitUntil([&] { return m.shown().size() == 1; }, 1000));
}

TEST(ChoiceFilterModel, HeadingsHaveNoValueAndHeightFollowsAllItems) {
    ChoiceFilterModel m;
    m.setItems(geoItems());
    EXPECT_FALSE(m.valueAt(0).isValid());
    EXPECT_EQ(m.valueAt(1).toString(), QStringLiteral("phone"));
    m.setItems({QVariantMap{{"label", "a"}, {"value", 1}}, QVariantMap{{"label", "b"}, {"value", 2}}});
    EXPECT_DOUBLE_EQ(m.sheetHeight(900), 320);
    QVariantList many;
    for (int i = 0; i < 20; ++i) many << QVariantMap{{"label", QString::number(i)}, {"value", i}};
    m.setItems(many);
    EXPECT_DOUBLE_EQ(m.sheetHeight(900), 450);
}

// --- date picker ---

TEST(DatePickerModel, GridFromSundayAndRange) {
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 15, 9, 0));
    DatePickerModel m;
    m.setLastDate(QDate(2026, 12, 20));
    m.setInitialDate(QDate(2026, 12, 15));
    const QList<CalendarDay> days = m.days();
    ASSERT_EQ(days.size(), 42);
    // 1 December 2026 is a Tuesday: two days of November lead.
    EXPECT_EQ(days[0].iso, QStringLiteral("2026-11-29"));
    EXPECT_EQ(days[0].dayText(), QStringLiteral("29"));
    EXPECT_FALSE(days[0].inMonth);
    EXPECT_TRUE(days[16].selected);
    EXPECT_TRUE(days[16].today);
    EXPECT_FALSE(days[23].enabled);  // 21 December, after the last date
    EXPECT_FALSE(m.select(QStringLiteral("2026-12-21")));
    EXPECT_EQ(m.selectedDate(), QDate(2026, 12, 15));
    EXPECT_TRUE(m.select(QStringLiteral("2026-12-20")));
    EXPECT_EQ(m.selectedDate(), QDate(2026, 12, 20));
    EXPECT_FALSE(m.canNext());
    m.previousMonth();
    EXPECT_EQ(m.month(), 11);
}

// A Date bound from QML: a day from C++ comes as its UTC midnight, one made in QML as a local time.
TEST(DatePickerModel, BoundDatesAreTheDaysTheyStandFor) {
    const QDate day(2024, 3, 5);
    struct Case {
        const char* what;
        QDateTime given;
        QDate expected;
    } cases[] = {{"a day from C++", QDateTime(day, QTime(0, 0), Qt::UTC), day},
                 {"a local midnight", day.startOfDay(), day},
                 {"a local afternoon", QDateTime(day, QTime(15, 30)), day},
                 {"no date", QDateTime(), QDate()}};
    for (const Case& c : cases) EXPECT_EQ(DatePickerModel::dayOf(c.given), c.expected) << c.what;
    DatePickerModel m;
    m.setProperty("firstDate", QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    m.setProperty("lastDate", QDate(2024, 3, 5).startOfDay());
    EXPECT_EQ(m.firstDate(), QDate(2024, 1, 1));
    EXPECT_EQ(m.lastDate(), day);
    EXPECT_EQ(m.property("lastDate").toDate(), day);
    m.setRangeMode(true);
    m.setRangeDays(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-04"));
    EXPECT_EQ(m.rangeDates(), (QStringList{"2024-03-01", "2024-03-04"}));
}

TEST(DatePickerModel, RangeModePicksTheFirstDayThenTheLast) {
    DatePickerModel m;
    m.setRangeMode(true);
    m.setFirstDate(QDate(1970, 1, 1));
    m.setLastDate(QDate(2024, 3, 5));
    m.setRange(QDate(2024, 3, 1), QDate(2024, 3, 4));
    EXPECT_EQ(m.rangeDates(), (QStringList{"2024-03-01", "2024-03-04"}));
    auto cell = [&m](const char* iso) {
        for (const CalendarDay& d : m.days())
            if (d.iso == QLatin1String(iso)) return d;
        return CalendarDay();
    };
    EXPECT_TRUE(cell("2024-03-01").selected);
    EXPECT_TRUE(cell("2024-03-02").inRange);
    EXPECT_FALSE(cell("2024-03-04").inRange) << "the ends are selected, not tinted";
    struct Tap {
        const char* day;
        QStringList range;
    } taps[] = {{"2024-03-02", {"2024-03-02"}},                // both picked: a new range starts
                {"2024-02-28", {"2024-02-28"}},                // before the first: starts again there
                {"2024-02-28", {"2024-02-28", "2024-02-28"}},  // the same day ends it: a one-day range
                {"2024-03-03", {"2024-03-03"}},
                {"2024-03-05", {"2024-03-03", "2024-03-05"}}};
    for (const Tap& t : taps) {
        EXPECT_TRUE(m.select(QString::fromLatin1(t.day)));
        EXPECT_EQ(m.rangeDates(), t.range) << t.day;
    }
    EXPECT_FALSE(m.select(QStringLiteral("2024-03-06"))) << "after the last date";
    EXPECT_EQ(m.rangeDates(), (QStringList{"2024-03-03", "2024-03-05"}));
    m.setRange(QDate(), QDate(2024, 3, 1));
    EXPECT_TRUE(m.rangeDates().isEmpty()) << "no first day, no range";
}

TEST(DatePickerModel, InitialDateOutsideTheRangeIsClamped) {
    DatePickerModel m;
    m.setLastDate(QDate(2020, 1, 1));
    m.setInitialDate(QDate(2024, 5, 5));
    EXPECT_EQ(m.selectedDate(), QDate(2020, 1, 1));
    m.setInitialDate(QDate(1800, 1, 1));
    EXPECT_EQ(m.selectedDate(), QDate(1900, 1, 1));
    EXPECT_FALSE(m.canPrevious());
}

// --- count-up clock ---

struct ClockCase {
    qint64 offsetSeconds;  // start = now + offset
    int ticks;
    const char* text;
};

class CountUp : public ::testing::TestWithParam<ClockCase> {};

TEST_P(CountUp, Texts) {
    test::ScopedFakeClock clock(DateTime::local(2024, 3, 1, 12, 0));
    CountUpClock c;
    c.setStartTime(clock->now().toQDateTime().addSecs(GetParam().offsetSeconds));
    EXPECT_EQ(c.text(), QStringLiteral("..."));
    for (int i = 0; i < GetParam().ticks; ++i) c.advance();
    EXPECT_EQ(c.text(), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, CountUp,
                         ::testing::Values(ClockCase{-90, 1, "01m:31s"}, ClockCase{-41, 1, "42s"},
                                           ClockCase{-3906, 1, "01h:05m:07s"}, ClockCase{-86399, 1, "01d:00h:00m:00s"},
                                           ClockCase{120, 1, "02m:01s"}, ClockCase{0, 3, "03s"}));

TEST(CountUpClock, TimerTicksOnceASecond) {
    CountUpClock c;
    c.setStartTime(QDateTime::currentDateTime());
    QSignalSpy spy(&c, &CountUpClock::tick);
    c.setRunning(true);
    ASSERT_TRUE(test::waitUntil([&] { return spy.count() >= 1; }, 2500));
    EXPECT_NE(c.text(), QStringLiteral("..."));
    c.setRunning(false);
    EXPECT_FALSE(c.running());
}

// --- time picker ---

TEST(TimePickerModel, FocusMovesAfterTwoHourDigits) {
    TimePickerModel m;
    m.setInitial(8, 5);
    EXPECT_EQ(m.hourText(), QStringLiteral("08"));
    EXPECT_EQ(m.minuteText(), QStringLiteral("05"));
    EXPECT_FALSE(m.hourEdited(QStringLiteral("9")));
    EXPECT_TRUE(m.hourEdited(QStringLiteral("09")));
    EXPECT_TRUE(m.hourEdited(QStringLiteral("9"), true));
    EXPECT_EQ(m.hour(), 9);
}

TEST(TimePickerModel, InvalidMarkFollowsTheLastEditedBox) {
    TimePickerModel m;
    m.setInitial(8, 5);
    m.hourEdited(QStringLiteral("24"));
    EXPECT_TRUE(m.invalid());
    EXPECT_FALSE(m.canConfirm());
    EXPECT_EQ(m.hour(), 8);
    m.minuteEdited(QStringLiteral("30"));
    EXPECT_FALSE(m.invalid());
    EXPECT_EQ(m.hour(), 8);
    EXPECT_EQ(m.minute(), 30);
    m.minuteEdited(QStringLiteral("60"));
    EXPECT_TRUE(m.invalid());
    m.minuteEdited(QString());
    EXPECT_TRUE(m.invalid());
    EXPECT_TRUE(m.minuteEdited(QStringLiteral("59"), true));
}

// --- tap throttle ---

TEST(TapThrottle, DropsTapsWithin300MsPerTag) {
    test::ScopedFakeClock clock;
    TapThrottle::resetForTests();
    EXPECT_TRUE(TapThrottle::tap());
    clock->advanceMs(200);
    EXPECT_FALSE(TapThrottle::tap());                        // same default tag: another button
    EXPECT_TRUE(TapThrottle::tap(QStringLiteral("other")));  // own tag
    clock->advanceMs(200);
    EXPECT_TRUE(TapThrottle::tap());  // 400 ms after the first
    TapThrottle::resetForTests();
}

// --- tablet menu ---

TEST(TabletMenuController, AddAllSelectsFirstAndNumbersFromZero) {
    TabletMenuController c;
    QSignalSpy spy(&c, &TabletMenuController::changed);
    c.addAll({});
    EXPECT_EQ(spy.count(), 0);
    c.addAll({QVariantMap{{"id", "a"}, {"title", "A"}}, QVariantMap{{"id", "b"}, {"title", "B"}}});
    EXPECT_EQ(c.selectedId(), QStringLiteral("a"));
    c.updateMenuSelected(QStringLiteral("a"));
    EXPECT_EQ(spy.count(), 1);
    c.updateMenuSelected(QStringLiteral("b"));
    EXPECT_EQ(c.selectedMenu().value("title").toString(), QStringLiteral("B"));
    c.addAll({QVariantMap{{"id", "c"}}});
    EXPECT_EQ(c.selectedId(), QStringLiteral("c"));
    EXPECT_EQ(c.entries().size(), 3);
    EXPECT_EQ(c.entries().at(2).index, 0);
    EXPECT_EQ(c.entries().at(1), (KitMenuEntry{"b", "B", "", 1}));
    EXPECT_EQ(spy.count(), 3);
}

// --- sidebar ---

TEST(SidebarResizer, DragFollowsPointerAndClamps) {
    SidebarResizer r;
    EXPECT_DOUBLE_EQ(r.currentWidth(), 300);
    r.beginDrag();
    EXPECT_TRUE(r.highlighted());
    r.dragBy(50);
    EXPECT_DOUBLE_EQ(r.currentWidth(), 350);
    r.dragBy(-1000);
    EXPECT_DOUBLE_EQ(r.currentWidth(), 200);
    r.dragBy(5000);
    EXPECT_DOUBLE_EQ(r.currentWidth(), 500);
    r.endDrag();
    EXPECT_FALSE(r.highlighted());
    r.setWidthFactor(2);
    r.beginDrag();
    r.dragBy(-100);
    EXPECT_DOUBLE_EQ(r.currentWidth(), 450);
}

// --- layout rules and form fields ---

TEST(KitLayout, DashesMarqueeAndSheets) {
    EXPECT_EQ(KitLayout::dashCount(10), 2);
    EXPECT_EQ(KitLayout::dashCount(3), 0);
    EXPECT_TRUE(KitLayout::marqueeOverflows(100, 100));
    EXPECT_FALSE(KitLayout::marqueeOverflows(101, 100));
    EXPECT_EQ(KitLayout::marqueeDurationMs(28), 2700);
    EXPECT_DOUBLE_EQ(KitLayout::bottomSheetWidth(1280, false, false), 800);
    EXPECT_DOUBLE_EQ(KitLayout::bottomSheetWidth(1920, false, false), 1152);
    EXPECT_DOUBLE_EQ(KitLayout::bottomSheetWidth(375, true, false), 375);
    EXPECT_DOUBLE_EQ(KitLayout::popupWidth(1280, false), 512);
    EXPECT_DOUBLE_EQ(KitLayout::popupWidth(375, true), 375);
    EXPECT_EQ(KitLayout::iconSource(QStringLiteral("assets/icons/ic_close.svg")),
              QStringLiteral("qrc:/qt/qml/Pos/Widgets/icons/ic_close.svg"));
}

TEST(FormFieldState, ErrorOnlyAfterTheFirstEdit) {
    FormFieldState f;
    f.setValidator(QStringLiteral("required"));
    f.setValue(QString());
    EXPECT_FALSE(f.hasError());
    EXPECT_FALSE(f.valid());
    f.didChange(QStringLiteral("a"));
    EXPECT_FALSE(f.hasError());
    f.didChange(QString());
    EXPECT_TRUE(f.hasError());
    EXPECT_EQ(f.errorText(), QStringLiteral("Not be empty"));
    f.setValidator(QStringLiteral("mobile"));
    f.didChange(QStringLiteral("(555)-123"));
    EXPECT_TRUE(f.hasError());
    f.didChange(QStringLiteral("(555)-123-4567"));
    EXPECT_FALSE(f.hasError());
}

// --- the kit's rows ---

// Lists written in QML become the rows the kit's delegates take; rows pass as they are.
TEST(KitRows, ListsWrittenInQmlBecomeRows) {
    const QVariantList tabs{QVariantMap{{"key", "a"}, {"title", "Dine in"}},
                            QVariantMap{{"key", "b"}, {"title", "Off"}, {"disabled", true}},
                            QVariant::fromValue(KitTab{"c", "To go"})};
    EXPECT_EQ(KitRows::tabs(tabs), (QList<KitTab>{{"a", "Dine in"}, {"b", "Off", true}, {"c", "To go"}}));
    EXPECT_EQ(KitRows::firstTabKey(tabs), QStringLiteral("a"));
    EXPECT_EQ(KitRows::firstTabKey(QVariantList{}), QString());
    EXPECT_EQ(KitRows::lengthOf(tabs), 3);
    EXPECT_EQ(KitRows::lengthOf(QVariant()), 0);
    EXPECT_EQ(KitRows::counts({QVariantMap{{"label", "Free"}, {"count", 3}}}), (QList<KitCount>{{"Free", 3}}));
    EXPECT_EQ(KitRows::counts({QVariantMap{{"label", "Free"}, {"count", 3}}}).front().countText(), QStringLiteral("3"));
    const QList<KitOption> options = KitRows::options({QVariantMap{{"label", "Heading"}}, QVariantMap{{"label", "Tea"}, {"value", "tea"}}});
    ASSERT_EQ(options.size(), 2);
    EXPECT_TRUE(options[0].heading());
    EXPECT_FALSE(options[1].heading());
    EXPECT_EQ(options[1].valueText(), QStringLiteral("tea"));
    const QList<SlideAction> actions = KitRows::slideActions(
        {QVariantMap{{"key", "print"}, {"icon", "print"}, {"color", QColor(Qt::red)}, {"background", "white"}},
         QVariantMap{{"key", "delete"}, {"svg", "assets/icons/ic_delete_circle.svg"}}});
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].color, QColor(Qt::red));
    EXPECT_EQ(actions[0].background, QColor(Qt::white));
    EXPECT_TRUE(actions[0].svg.isEmpty());
    EXPECT_FALSE(actions[1].hasColor()) << "no colour given: the row's default";
    EXPECT_FALSE(actions[1].hasBackground());
    EXPECT_EQ(actions[1].svg, QStringLiteral("assets/icons/ic_delete_circle.svg"));
}

TEST(KitRows, AChoiceIsFoundByItsValue) {
    const QVariantList options{QVariantMap{{"label", "10"}, {"value", 10}}, QVariant::fromValue(KitOption{"Card", 1}),
                               QVariantMap{{"label", "Tea"}, {"value", "tea"}}};
    struct Case {
        const char* what;
        QVariant value;
        QString label;
    } cases[] = {{"a number", 10, "10"},
                 {"the same number as a double", 10.0, "10"},
                 {"a typed row", 1, "Card"},
                 {"a text", "tea", "Tea"},
                 {"a number's text is another value", "1", "1"},
                 {"no choice has it", 7, "7"},
                 {"no value", QVariant(), ""}};
    for (const Case& c : cases) EXPECT_EQ(KitRows::labelOf(options, c.value), c.label) << c.what;
    EXPECT_TRUE(KitRows::sameValue(20, 20.0));
    EXPECT_FALSE(KitRows::sameValue(QStringLiteral("20"), 20));
    EXPECT_FALSE(KitRows::sameValue(true, 1)) << "a flag is not a number";
    EXPECT_FALSE(KitRows::sameValue(QVariant(), QVariant()));
    EXPECT_EQ(KitRows::indexIn(QVariant::fromValue(QList<int>{10, 20, 50}), 20), 1);
    EXPECT_EQ(KitRows::indexIn(QVariant::fromValue(QList<int>{10, 20, 50}), 30), -1);
    EXPECT_EQ(KitRows::indexIn(QVariantList{10, 20.0, 50}, 20), 1) << "a list written in QML";
}

}  // namespace
}  // namespace pos
