// Reply envelopes and the error record.
#include "common/network/base_response.h"
#include "common/network/network_error.h"

#include <gtest/gtest.h>

using namespace pos;
using pos::json::Json;

namespace {

struct Item {
    QString id;
    static Item fromJson(const Json& j) { return {json::optString(j, "id").value_or(QString())}; }
    bool operator==(const Item&) const = default;
};

TEST(EnvelopeTest, DataNullStaysAbsentAndDecoderIsNotCalled) {
    int calls = 0;
    auto r = BaseResponse<int>::fromJson(Json::parse(R"({"data": null, "isSuccess": true})"), [&](const Json&) {
        ++calls;
        return 1;
    });
    EXPECT_FALSE(r.data);
    EXPECT_TRUE(r.isSuccess);
    EXPECT_EQ(calls, 0);
    auto empty = BaseResponse<int>::fromJson(Json::object(), [](const Json&) { return 1; });
    EXPECT_FALSE(empty.data);
    EXPECT_FALSE(empty.errors);
    EXPECT_FALSE(empty.isSuccess);
}

TEST(EnvelopeTest, WrongKindsFail) {
    EXPECT_THROW(BaseResponse<bool>::fromJson(Json::parse(R"({"isSuccess": "yes"})"), decode::boolean()), json::ReadError);
    EXPECT_THROW(BaseListResponse<Item>::fromJson(Json::parse(R"({"data": {"id": "x"}})"), decode::record<Item>()),
                 json::ReadError);
    EXPECT_THROW(BaseResponse<bool>::fromJson(Json::parse(R"({"data": "true"})"), decode::boolean()), json::ReadError);
    EXPECT_THROW(BaseResponse<QString>::fromJson(Json::parse(R"({"data": 5})"), decode::text()), json::ReadError);
    EXPECT_THROW(BaseResponse<Item>::fromJson(Json::parse(R"({"data": [1]})"), decode::record<Item>()), json::ReadError);
    EXPECT_THROW(BaseResponse<int>::fromJson(Json::array(), [](const Json&) { return 1; }), json::ReadError);
}

TEST(EnvelopeTest, ListInsideBaseResponseThatIsNotAListIsEmpty) {
    auto r = BaseResponse<std::vector<Item>>::fromJson(Json::parse(R"({"data": {"a": 1}, "isSuccess": true})"),
                                                       decode::listOf<Item>());
    ASSERT_TRUE(r.data);
    EXPECT_TRUE(r.data->empty());
    auto l = BaseListResponse<Item>::fromJson(Json::parse(R"({"data": [{"id": "a"}, {"id": "b"}], "errors": ["e"]})"),
                                              decode::record<Item>());
    ASSERT_TRUE(l.data);
    EXPECT_EQ(*l.data, (std::vector<Item>{{"a"}, {"b"}}));
    EXPECT_EQ(*l.errors, Json::array({"e"}));
}

TEST(EnvelopeTest, PaginationTruncatesAndDefaults) {
    auto p = PaginationResponse<Item>::fromJson(Json::parse(R"({"total": 12.9, "pageSize": 10.5, "data": []})"),
                                                decode::record<Item>());
    EXPECT_EQ(p.total, 12);
    EXPECT_EQ(p.pageSize, 10);
    EXPECT_FALSE(p.pageIndex);
    EXPECT_EQ(PaginationResponse<Item>::fromJson(Json::object(), decode::record<Item>()).total, 0);
    EXPECT_THROW(PaginationResponse<Item>::fromJson(Json::parse(R"({"total": "3"})"), decode::record<Item>()), json::ReadError);
    auto inBase = BaseResponse<PaginationResponse<Item>>::fromJson(
        Json::parse(R"({"data": {"data": [{"id": "x"}], "total": 1, "pageIndex": 0}})"), decode::page<Item>());
    ASSERT_TRUE(inBase.data);
    EXPECT_EQ(inBase.data->data->size(), 1u);
    EXPECT_EQ(inBase.data->pageIndex, 0);
}

TEST(NetworkErrorTest, ReadsAndWritesAllSevenKeys) {
    const NetworkError e = NetworkError::fromJson(Json::parse(R"({"code": 400.0, "error": "not_in_shift"})"));
    EXPECT_EQ(e.code, 400);
    EXPECT_EQ(e.error, QStringLiteral("not_in_shift"));
    const auto written = e.toJson();
    EXPECT_EQ(written.dump(),
              R"({"code":400,"timestamp":null,"path":null,"method":null,"error":"not_in_shift","message":null,"response":null})");
    const NetworkError full = NetworkError::fromJson(Json::parse(
        R"({"code": 1, "timestamp": "2024-03-01T08:30:00.000Z", "path": "/p", "method": "GET", "message": "m", "response": [1]})"));
    EXPECT_EQ(NetworkError::fromJson(json::toUnordered(full.toJson())), full);
}

TEST(NetworkErrorTest, WrongTypesFail) {
    for (const char* text : {R"({"code": "400"})", R"({"error": 5})", R"({"timestamp": "yesterday"})", R"({"timestamp": 5})",
                             R"({"message": true})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(NetworkError::fromJson(Json::parse(text)), json::ReadError);
    }
}

}  // namespace
