// The stock-request inputs read from plain maps: what the five readers keep, refuse and drop.
#include "data/repositories/inventory/inbound/request_transaction_operations.h"

#include "common/core/json_library.h"

#include <gtest/gtest.h>
#include <functional>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;

// Each reader, turned into its written form, its equality with a second read and its hash.
struct StockRequestReader {
    const char* name;
    std::function<OJson(const OJson&)> written;
    std::function<bool(const OJson&, const OJson&)> equal;
    std::function<std::size_t(const OJson&)> hash;
    OJson base;               // a valid map
    const char* optionalKey;  // an optional key of the input
    const char* requiredKey;  // a required key (or none)
};

template <class Input>
StockRequestReader readerOf(const char* name, OJson base, const char* optionalKey, const char* requiredKey) {
    return {name,
            [](const OJson& m) { return Input::fromJson(m).toJson(); },
            [](const OJson& a, const OJson& b) { return Input::fromJson(a) == Input::fromJson(b); },
            [](const OJson& m) { return Input::fromJson(m).hash(); },
            std::move(base),
            optionalKey,
            requiredKey};
}

std::vector<StockRequestReader> stockRequestReaders() {
    const OJson createLine = {
        {"ingredientId", "ing-milk"}, {"measureUnitCode", "l"}, {"ratio", 1}, {"requestQuantity", 2}, {"unitCost", 15}};
    const OJson updateLine = {{"id", "rtl-1"}, {"requestQuantity", 2}};
    return {
        readerOf<Input$CreateTransactionItemRequest>("create line", createLine, "discountAmount", "unitCost"),
        readerOf<Input$CreateTransactionRequest>(
            "create request", {{"sourceId", "v"}, {"transactionType", "t"}, {"ingredients", OJson::array({createLine})}},
            "destinationId", "sourceId"),
        readerOf<Input$UpdateTransactionItemRequest>("update line", updateLine, "sku", nullptr),
        readerOf<Input$UpdateRequestTransactionRequest>(
            "update request", {{"id", "rt-1"}, {"ingredients", OJson::array({updateLine})}}, "execDate", "id"),
        readerOf<Input$ConfirmQuantityRequestTransactionRequest>(
            "confirm request", {{"id", "rt-1"}, {"ingredients", OJson::array({updateLine})}}, "code", "ingredients"),
    };
}

TEST(StockRequestReaders, AbsentAndNullDifferInWritingEqualityAndHash) {
    for (const auto& r : stockRequestReaders()) {
        SCOPED_TRACE(r.name);
        OJson withNull = r.base;
        withNull[r.optionalKey] = nullptr;
        const OJson absent = r.written(r.base);
        const OJson null = r.written(withNull);
        EXPECT_FALSE(absent.contains(r.optionalKey));
        ASSERT_TRUE(null.contains(r.optionalKey));
        EXPECT_TRUE(null[r.optionalKey].is_null());
        EXPECT_FALSE(r.equal(r.base, withNull));
        EXPECT_NE(r.hash(r.base), r.hash(withNull));
        EXPECT_TRUE(r.equal(r.base, r.base));
        EXPECT_EQ(r.hash(r.base), r.hash(r.base));
    }
}

TEST(StockRequestReaders, AMissingOrMistypedRequiredKeyFailsAndStrangersAreDropped) {
    for (const auto& r : stockRequestReaders()) {
        SCOPED_TRACE(r.name);
        OJson stranger = r.base;
        stranger["ingredientName"] = "Milk";
        stranger["status"] = 3;
        EXPECT_EQ(r.written(stranger), r.written(r.base));
        OJson mistypedOptional = r.base;
        mistypedOptional[r.optionalKey] = OJson::array();
        EXPECT_THROW(r.written(mistypedOptional), pos::json::ReadError);
        if (!r.requiredKey) continue;
        OJson missing = r.base;
        missing.erase(r.requiredKey);
        EXPECT_THROW(r.written(missing), pos::json::ReadError);
        OJson null = r.base;
        null[r.requiredKey] = nullptr;
        EXPECT_THROW(r.written(null), pos::json::ReadError);
        OJson wrongKind = r.base;
        wrongKind[r.requiredKey] = r.base[r.requiredKey].is_string() ? OJson(7) : OJson("7");
        EXPECT_THROW(r.written(wrongKind), pos::json::ReadError);
    }
}

TEST(StockRequestReaders, TheDiscountFlagMayBeNullOnANewLineOnly) {
    const OJson createLine = {{"ingredientId", "i"},  {"measureUnitCode", "l"}, {"ratio", 1},
                              {"requestQuantity", 2}, {"unitCost", 15},         {"isPercentageDiscount", nullptr}};
    EXPECT_FALSE(Input$CreateTransactionItemRequest::fromJson(createLine).isPercentageDiscount().has_value());
    EXPECT_THROW(Input$UpdateTransactionItemRequest::fromJson({{"isPercentageDiscount", nullptr}}), pos::json::ReadError);
    EXPECT_EQ(Input$UpdateTransactionItemRequest::fromJson({{"isPercentageDiscount", true}}).isPercentageDiscount(), true);
    // Inside a request the line reader applies too.
    EXPECT_THROW(Input$UpdateRequestTransactionRequest::fromJson(
                     {{"id", "r"}, {"ingredients", OJson::array({OJson{{"isPercentageDiscount", nullptr}}})}}),
                 pos::json::ReadError);
}

TEST(StockRequestReaders, DatesAndNumbersTakeTheirWireForms) {
    // execDate is parsed and written back in extended form; a present null stays null.
    const auto update = Input$UpdateRequestTransactionRequest::fromJson(
        {{"id", "r"}, {"ingredients", OJson::array()}, {"execDate", "2024-05-01T03:00:00Z"}});
    EXPECT_EQ(update.toJson()["execDate"], "2024-05-01T03:00:00.000Z");
    EXPECT_THROW(
        Input$UpdateRequestTransactionRequest::fromJson({{"id", "r"}, {"ingredients", OJson::array()}, {"execDate", "May 1st"}}),
        pos::json::ReadError);
    // The create request's date is plain text, never parsed.
    const auto create = Input$CreateTransactionRequest::fromJson(
        {{"sourceId", "v"}, {"transactionType", "t"}, {"transferDate", "soon"}, {"ingredients", OJson::array()}});
    EXPECT_EQ(create.transferDate(), QStringLiteral("soon"));
    EXPECT_TRUE(create.toJson()["ingredients"].is_array());
    // An integer ratio is held as a floating value.
    const auto line = Input$CreateTransactionItemRequest::fromJson(
        {{"ingredientId", "i"}, {"measureUnitCode", "l"}, {"ratio", 1}, {"requestQuantity", 2}, {"unitCost", 15}});
    EXPECT_TRUE(line.toJson()["ratio"].is_number_float());
    EXPECT_EQ(line.toJson().dump().find(R"("ratio":1.0)") != std::string::npos, true);
}

TEST(StockRequestVariables, OptionalVariablesGivenAsNoneStayAbsent) {
    EXPECT_EQ(Variables$Query$GetRequestTransactions(Variables$Query$GetRequestTransactions::Args{}).toJson().dump(), "{}");
    EXPECT_EQ(
        Variables$Query$GetRequestTransactions({.paging = {.start = 0, .limit = 10, .filter = std::nullopt}}).toJson().dump(),
        R"({"start":0,"limit":10})");
    EXPECT_EQ(Variables$Query$GetReport({.type = QStringLiteral("request_transaction_items")}).toJson().dump(),
              R"({"type":"request_transaction_items"})");
    // The variables of a mutation hold the input's own object under "request".
    const Variables$Mutation$UpdateRequestTransactionStatus status(
        {.request =
             Input$UpdateRequestTransactionStatusRequest({.id = QStringLiteral("r"), .status = QStringLiteral("approved")})});
    EXPECT_EQ(status.toJson().dump(), R"({"request":{"id":"r","status":"approved"}})");
    EXPECT_EQ(status.request().status(), QStringLiteral("approved"));
}

}  // namespace
}  // namespace pos::inventory
