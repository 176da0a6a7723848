// The stock-request records: strict enumeration reading, the lenient kind reader, the lists and
// titles, numbers read as reals, absent lists kept apart from empty ones, and the line's copyWith.
#include "data/models/inventory/request_inbound_models.h"

#include "common/core/json_library.h"
#include "generated/s.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using RecordJson = nlohmann::json;

const RecordJson kListRow = {{"id", "rt-1"},
                             {"code", "RT0001"},
                             {"execDate", "2026-03-02T08:00:00.000Z"},
                             {"sourceId", "vendor-dairy"},
                             {"destinationId", "wh-main"},
                             {"transactionType", "import_from_vendors_to_warehouses"},
                             {"totalAmount", 12.9},
                             {"sourceName", "Fresh Farm Dairy"},
                             {"destinationName", "Main kitchen"},
                             {"deletedSource", false},
                             {"deletedDestination", nullptr},
                             {"status", "confirmed"},
                             {"__typename", "Row"}};

RecordJson detailWith(const RecordJson& changes) {
    RecordJson detail = {
        {"id", "rt-3"},
        {"code", "RT0003"},
        {"execDate", "2026-04-10T09:30:00.000Z"},
        {"transactionType", "transfer_from_warehouses_to_warehouses"},
        {"status", "approved"},
        {"sourceId", "wh-main"},
        {"destinationId", "wh-bar"},
        {"totalAmount", 12.9},
        {"ingredients", RecordJson::array({{{"ingredientId", "ing-milk"}, {"requestQuantity", 5}, {"ratio", 1}}})}};
    detail.update(changes);
    return detail;
}

TEST(StockRequestEnums, RecordsReadWireTextsStrictlyAndTheKindReaderLeniently) {
    struct Case {
        const char* what;
        RecordJson type;
        std::optional<TransactionTypeEnum> read;  // none: the read fails
        TransactionTypeEnum lenient;
    };
    const Case cases[] = {
        {"a wire text", "transfer_from_lost_to_destruction", TransactionTypeEnum::transferFromLostToDestruction,
         TransactionTypeEnum::transferFromLostToDestruction},
        {"\"unknown\"", "unknown", TransactionTypeEnum::unknown, TransactionTypeEnum::unknown},
        {"other letter case", "Import_From_Vendors_To_Warehouses", std::nullopt, TransactionTypeEnum::unknown},
        {"the member's name", "importFromVendorsToWarehouses", std::nullopt, TransactionTypeEnum::unknown},
        {"an empty text", "", std::nullopt, TransactionTypeEnum::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordJson row = kListRow;
        row["transactionType"] = c.type;
        RecordJson detail = detailWith({{"transactionType", c.type}});
        EXPECT_EQ(transactionTypeFromString(QString::fromStdString(c.type.get<std::string>())), c.lenient);
        if (c.read) {
            EXPECT_EQ(RequestTransactionModel::fromJson(row).transactionType, c.read);
            EXPECT_EQ(RequestTransactionDetailModel::fromJson(detail).transactionType, c.read);
        } else {
            EXPECT_THROW(RequestTransactionModel::fromJson(row), ::pos::json::ReadError);
            EXPECT_THROW(RequestTransactionDetailModel::fromJson(detail), ::pos::json::ReadError);
        }
    }
    EXPECT_EQ(transactionTypeFromString(std::nullopt), TransactionTypeEnum::unknown);

    // The error names the text and every wire text.
    RecordJson badStatus = kListRow;
    badStatus["status"] = "Approved";
    try {
        (void)RequestTransactionModel::fromJson(badStatus);
        ADD_FAILURE() << "read";
    } catch (const ::pos::json::ReadError& error) {
        EXPECT_STREQ(error.what(), "`Approved` is not one of the supported values: requested, approved, confirmed, rejected");
    }
    // Absent and null read as absent; a number is no text.
    RecordJson noStatus = kListRow;
    noStatus["status"] = nullptr;
    noStatus.erase("transactionType");
    const auto bare = RequestTransactionModel::fromJson(noStatus);
    EXPECT_FALSE(bare.status.has_value());
    EXPECT_FALSE(bare.transactionType.has_value());
    RecordJson numberType = kListRow;
    numberType["transactionType"] = 3;
    EXPECT_THROW(RequestTransactionModel::fromJson(numberType), ::pos::json::ReadError);
}

TEST(StockRequestEnums, ValuesListsAndTitles) {
    EXPECT_EQ(value(TransactionTypeEnum::importFromVendorsToWarehouses), QStringLiteral("import_from_vendors_to_warehouses"));
    EXPECT_EQ(value(TransactionTypeEnum::transferFromWarehousesToBalance), QStringLiteral("transfer_from_warehouses_to_balance"));
    EXPECT_THROW(value(TransactionTypeEnum::unknown), NoWireValue);
    EXPECT_EQ(value(CreateTransactionTypeEnum::transferFromWarehousesToDestruction),
              QStringLiteral("transfer_from_warehouses_to_destruction"));
    EXPECT_EQ(value(RequestTransactionStatusEnum::rejected), QStringLiteral("rejected"));

    const auto& all = transactionTypeValues();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.front(), TransactionTypeEnum::importFromVendorsToWarehouses);
    EXPECT_EQ(all[5], TransactionTypeEnum::transferFromWarehousesToWarehouses);
    EXPECT_EQ(all.back(), TransactionTypeEnum::unknown);
    EXPECT_EQ(createTransactionTypes(),
              (std::vector<TransactionTypeEnum>{TransactionTypeEnum::importFromVendorsToWarehouses,
                                                TransactionTypeEnum::transferFromWarehousesToVendors,
                                                TransactionTypeEnum::transferFromWarehousesToWarehouses}));
    EXPECT_EQ(requestTransactionStatusValues().size(), 4u);

    const S& en = S::load(QStringLiteral("en_US"));
    EXPECT_EQ(title(TransactionTypeEnum::importFromLostToWarehouses, en), QStringLiteral("Found lost item"));
    EXPECT_EQ(title(TransactionTypeEnum::transferFromWarehousesToWarehouses, en),
              QStringLiteral("Distribution from warehouse to retail location"));
    EXPECT_EQ(title(TransactionTypeEnum::unknown, en), QString());
    EXPECT_EQ(title(RequestTransactionStatusEnum::requested, en), QStringLiteral("Requested"));
    // Every member but unknown has a text of its own.
    for (const auto type : all) {
        if (type != TransactionTypeEnum::unknown) {
            EXPECT_FALSE(title(type, en).isEmpty()) << value(type).toStdString();
        }
    }
}

TEST(StockRequestRecords, ListRowAndDetailReadTheirFields) {
    const auto row = RequestTransactionModel::fromJson(kListRow);
    EXPECT_EQ(row.execDate, DateTime::utcOf(2026, 3, 2, 8, 0));
    EXPECT_DOUBLE_EQ(*row.totalAmount, 12.9);
    EXPECT_EQ(row.deletedSource, false);
    EXPECT_FALSE(row.deletedDestination.has_value());
    EXPECT_EQ(row.status, RequestTransactionStatusEnum::confirmed);
    EXPECT_FALSE(row.ingredients.has_value());  // absent, not empty
    const auto written = row.toJson();
    EXPECT_EQ(written["execDate"], "2026-03-02T08:00:00.000Z");
    EXPECT_EQ(written["transactionType"], "import_from_vendors_to_warehouses");
    EXPECT_TRUE(written["ingredients"].is_null());
    EXPECT_EQ(RequestTransactionModel::fromJson(RecordJson(written)), row);

    RecordJson withLines = kListRow;
    withLines["ingredients"] = RecordJson::array({{{"ingredientId", "ing-milk"}, {"unitCost", 15}, {"requestQuantity", 5}}});
    const auto lined = RequestTransactionModel::fromJson(withLines);
    ASSERT_TRUE(lined.ingredients && lined.ingredients->size() == 1u);
    EXPECT_DOUBLE_EQ(*(*lined.ingredients)[0].unitCost, 15.0);
    RecordJson emptyLines = kListRow;
    emptyLines["ingredients"] = RecordJson::array();
    EXPECT_EQ(RequestTransactionModel::fromJson(emptyLines).ingredients, std::vector<RequestTransactionItemModel>{});

    // The detail keeps the real amount and the date as its text.
    const auto detail = RequestTransactionDetailModel::fromJson(detailWith(RecordJson::object()));
    EXPECT_DOUBLE_EQ(*detail.totalAmount, 12.9);
    EXPECT_EQ(detail.execDate, QStringLiteral("2026-04-10T09:30:00.000Z"));
    ASSERT_TRUE(detail.ingredients && detail.ingredients->size() == 1u);
    const auto& line = (*detail.ingredients)[0];
    EXPECT_DOUBLE_EQ(*line.requestQuantity, 5.0);  // an integer reads as a real
    EXPECT_FALSE(line.id.has_value());
    EXPECT_EQ(RequestTransactionDetailModel::fromJson(RecordJson(detail.toJson())), detail);
    EXPECT_FALSE(RequestTransactionDetailModel::fromJson(detailWith({{"ingredients", nullptr}})).ingredients.has_value());

    // A wrong kind fails the whole read.
    EXPECT_THROW(RequestTransactionDetailModel::fromJson(detailWith({{"totalAmount", "12.9"}})), ::pos::json::ReadError);
    EXPECT_THROW(RequestTransactionDetailModel::fromJson(detailWith({{"execDate", 5}})), ::pos::json::ReadError);
    EXPECT_THROW(
        RequestTransactionDetailModel::fromJson(detailWith({{"ingredients", RecordJson::array({{{"ingredientId", 7}}})}})),
        ::pos::json::ReadError);
    RecordJson badDate = kListRow;
    badDate["execDate"] = "yesterday";
    EXPECT_THROW(RequestTransactionModel::fromJson(badDate), ::pos::json::ReadError);
}

TEST(StockRequestRecords, ALineCopiesOnlyItsSixEditableFields) {
    const auto line = TransactionItemModel::fromJson({{"ingredientId", "ing-milk"},
                                                      {"unitCost", 15},
                                                      {"requestQuantity", 5},
                                                      {"measureUnitCode", "l"},
                                                      {"ratio", 1},
                                                      {"total", 75},
                                                      {"discountAmount", 0},
                                                      {"isPercentageDiscount", false},
                                                      {"id", "rtl-1"},
                                                      {"sku", "MILK-1L"},
                                                      {"actualQuantity", 4},
                                                      {"ingredientName", "Milk"},
                                                      {"purchaseMeasureCode", "l"},
                                                      {"purchaseMeasureName", "Litre"},
                                                      {"active", true}});
    const auto changed = line.copyWith({.unitCost = 20.0,
                                        .requestQuantity = 500.0,
                                        .measureUnitCode = QStringLiteral("ml"),
                                        .ratio = 1000.0,
                                        .total = 10.0,
                                        .discountAmount = 1.0});
    EXPECT_EQ(changed.unitCost, 20.0);
    EXPECT_EQ(changed.requestQuantity, 500.0);
    EXPECT_EQ(changed.measureUnitCode, QStringLiteral("ml"));
    EXPECT_EQ(changed.ratio, 1000.0);
    EXPECT_EQ(changed.total, 10.0);
    EXPECT_EQ(changed.discountAmount, 1.0);
    TransactionItemModel rest = changed;
    rest.unitCost = line.unitCost;
    rest.requestQuantity = line.requestQuantity;
    rest.measureUnitCode = line.measureUnitCode;
    rest.ratio = line.ratio;
    rest.total = line.total;
    rest.discountAmount = line.discountAmount;
    EXPECT_EQ(rest, line);  // the other nine fields came along unchanged
    EXPECT_EQ(line.copyWith({}), line);

    const auto written = line.toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ingredientId", "unitCost", "requestQuantity", "measureUnitCode", "ratio", "total",
                                              "discountAmount", "isPercentageDiscount", "id", "sku", "actualQuantity",
                                              "ingredientName", "purchaseMeasureCode", "purchaseMeasureName", "active"}));
}

}  // namespace
}  // namespace pos::inventory
