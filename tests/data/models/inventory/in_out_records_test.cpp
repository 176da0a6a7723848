// The in-and-out history's records: a row read from and written to its JSON form, the filter's
// two copies, and the date range a filter sends.
#include "common/core/json_library.h"
#include "data/models/inventory/in_out_models.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using InOutJson = nlohmann::json;

InOutJson inOutRow() {
    return InOutJson::parse(R"({
        "transactionId": "st-1", "code": "RT0001", "transactionType": "import_from_vendors_to_warehouses",
        "sourceId": "vendor-dairy", "sourceName": "Dairy", "destinationName": "Main kitchen", "destinationId": "wh-main",
        "createdAt": "2026-03-05T10:00:00.000Z", "ingredientId": "ing-milk", "ingredientName": "Milk",
        "unitCost": 2500, "actualQuantity": 2, "requestQuantity": 2.5, "total": 5000,
        "purchaseMeasureCode": "l", "measureUnitCode": "ml", "deletedDestination": false, "deletedSource": null,
        "requestTransactionId": "rt-1", "transferDate": "2026-03-04T09:30:00.000"})");
}

TEST(InOutRecords, ARowReadsEveryFieldAndWritesAllTwentyKeysInOrder) {
    const auto row = InOutTransactionItemModel::fromJson(inOutRow());
    EXPECT_EQ(row.transactionType, QStringLiteral("import_from_vendors_to_warehouses"));
    EXPECT_EQ(row.createdAt, DateTime::utcOf(2026, 3, 5, 10));
    EXPECT_EQ(row.transferDate, DateTime::local(2026, 3, 4, 9, 30));
    // Whole numbers on the wire are reals in the record.
    EXPECT_DOUBLE_EQ(*row.unitCost, 2500.0);
    EXPECT_DOUBLE_EQ(*row.actualQuantity, 2.0);
    EXPECT_DOUBLE_EQ(*row.requestQuantity, 2.5);
    EXPECT_EQ(row.deletedDestination, false);
    EXPECT_FALSE(row.deletedSource.has_value());

    const auto written = row.toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"transactionId", "code", "transactionType", "sourceId", "sourceName",
                                              "destinationName", "destinationId", "createdAt", "ingredientId",
                                              "ingredientName", "unitCost", "actualQuantity", "requestQuantity", "total",
                                              "purchaseMeasureCode", "measureUnitCode", "deletedDestination",
                                              "deletedSource", "requestTransactionId", "transferDate"}));
    EXPECT_TRUE(written["deletedSource"].is_null());
    EXPECT_EQ(written["createdAt"], "2026-03-05T10:00:00.000Z");
    EXPECT_EQ(written["transferDate"], "2026-03-04T09:30:00.000");
    EXPECT_EQ(InOutTransactionItemModel::fromJson(InOutJson::parse(written.dump())), row);

    // Nothing but keys: every field absent, written as null.
    const auto empty = InOutTransactionItemModel::fromJson(InOutJson::object());
    EXPECT_EQ(empty, InOutTransactionItemModel{});
    const auto emptyWritten = empty.toJson();
    EXPECT_EQ(emptyWritten.size(), 20u);
    for (const auto& [key, value] : emptyWritten.items()) EXPECT_TRUE(value.is_null()) << key;
}

TEST(InOutRecords, NullDatesAreAbsentAndAMalformedOneFailsTheRead) {
    auto row = inOutRow();
    row["createdAt"] = nullptr;
    EXPECT_FALSE(InOutTransactionItemModel::fromJson(row).createdAt.has_value());
    struct Case {
        const char* key;
        InOutJson value;
    };
    const Case cases[] = {{"createdAt", "yesterday"}, {"transferDate", "2026-13-45"}, {"unitCost", "12"},
                          {"deletedSource", "no"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto bad = inOutRow();
        bad[c.key] = c.value;
        EXPECT_THROW(InOutTransactionItemModel::fromJson(bad), json::ReadError);
    }
}

TEST(InOutRecords, TheFiltersCopyWithKeepsAndItsNullableCopyClears) {
    EXPECT_EQ(InvInOutFilter{}, (InvInOutFilter{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                std::nullopt, std::nullopt}));
    const InvInOutFilter full{TransactionTypeEnum::transferFromWarehousesToLost,
                              QStringLiteral("RT1"),
                              QStringLiteral("Milk"),
                              QStringLiteral("wh-main"),
                              QStringLiteral("wh-bar"),
                              DateTime::local(2024, 2, 1),
                              DateTime::local(2024, 3, 1)};
    // Nothing given keeps everything; a given part replaces only itself.
    EXPECT_EQ(full.copyWith({}), full);
    const auto renamed = full.copyWith({.ingredientName = QStringLiteral("Sugar")});
    EXPECT_EQ(renamed.ingredientName, QStringLiteral("Sugar"));
    EXPECT_EQ(renamed.fromId, full.fromId);

    EXPECT_EQ(full.copyWithNullable({}), full);
    const auto cleared = full.copyWithNullable({.fromId = [] { return std::optional<QString>(); },
                                                .fromDate = [] { return std::optional<DateTime>(); },
                                                .toDate = [] { return std::optional<DateTime>(DateTime::local(2024, 3, 9)); }});
    EXPECT_FALSE(cleared.fromId.has_value());
    EXPECT_FALSE(cleared.fromDate.has_value());
    EXPECT_EQ(cleared.toDate, DateTime::local(2024, 3, 9));
    EXPECT_EQ(cleared.toId, full.toId);
    EXPECT_EQ(cleared.transactionType, full.transactionType);
}

TEST(InOutRecords, ADateRangeIsSentOnlyWithADateAndFillsTheMissingEnd) {
    const DateTime now = DateTime::local(2024, 3, 13, 15, 20, 5, 250);
    const DateTime from = DateTime::local(2024, 3, 1, 8);
    const DateTime to = DateTime::local(2024, 3, 10, 23, 59, 59, 999);
    const QString epoch = DateTime::fromEpochMicros(0, false).toIso();
    struct Case {
        const char* what;
        InvInOutFilter filter;
        std::optional<std::vector<QString>> range;
    };
    const Case cases[] = {
        {"no date", {.transactionCode = QStringLiteral("RT")}, std::nullopt},
        {"both", {.fromDate = from, .toDate = to}, std::vector<QString>{"2024-03-01T08:00:00.000", "2024-03-10T23:59:59.999"}},
        {"only the end: from the epoch", {.toDate = to}, std::vector<QString>{epoch, "2024-03-10T23:59:59.999"}},
        {"only the start: up to now", {.fromDate = from}, std::vector<QString>{"2024-03-01T08:00:00.000", now.toIso()}},
        // A date held in UTC is still sent as local text without a zone.
        {"a UTC start", {.fromDate = from.toUtc(), .toDate = to}, std::vector<QString>{"2024-03-01T08:00:00.000", "2024-03-10T23:59:59.999"}},
        {"microseconds", {.fromDate = from.addMicros(7), .toDate = to},
         std::vector<QString>{"2024-03-01T08:00:00.000007", "2024-03-10T23:59:59.999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inOutDateRange(c.filter, now), c.range);
    }
    EXPECT_FALSE(epoch.endsWith(QLatin1Char('Z')));
    EXPECT_EQ(now.toIso(), QStringLiteral("2024-03-13T15:20:05.250"));
}

TEST(InOutRecords, TheOpeningFilterIsTheThirtyDaysUpToNow) {
    const auto f = lastThirtyDaysFilter(DateTime::local(2024, 3, 13, 9, 15).toUtc());
    EXPECT_EQ(f.toDate, DateTime::local(2024, 3, 13, 9, 15));
    EXPECT_FALSE(f.toDate->isUtc());
    EXPECT_EQ(f.toDate->epochMicros() - f.fromDate->epochMicros(), 2592000LL * 1000000);
    EXPECT_FALSE(f.transactionType || f.transactionCode || f.ingredientName || f.fromId || f.toId);
}

}  // namespace
}  // namespace pos::inventory
