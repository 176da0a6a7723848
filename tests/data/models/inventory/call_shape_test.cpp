// The shapes of an inventory repository call: what each gives and logs for a success, a failed
// result, a result without data and a result whose data does not fit its record.
#include "common/core/json_library.h"
#include "data/repositories/inventory/audit/audit_operations.h"
#include "data/models/inventory/graphql_call_shape.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>

namespace pos::gql {
namespace {

using inventory::Mutation$DeleteInventoryAudit;

Result<Mutation$DeleteInventoryAudit> shapeResult(const char* data, bool failed = false) {
    Response r;
    if (failed) {
        OperationFailure f;
        f.kind = OperationFailure::Kind::graphql;
        f.graphqlErrors.push_back(nlohmann::ordered_json::parse(R"({"message":"Boom","extensions":{"code":"INTERNAL"}})"));
        r.failure = f;
    } else if (data) {
        r.data = std::make_shared<const json::OJson>(nlohmann::ordered_json::parse(data));
    }
    return Result<Mutation$DeleteInventoryAudit>(std::move(r), &inventory::_parserFn$Mutation$DeleteInventoryAudit);
}

constexpr const char* kTrue = R"({"deleteInventoryAudit":true,"__typename":"Mutation"})";
constexpr const char* kFalse = R"({"deleteInventoryAudit":false,"__typename":"Mutation"})";
constexpr const char* kMisfit = R"({"deleteInventoryAudit":"yes","__typename":"Mutation"})";

bool rootFlag(const Mutation$DeleteInventoryAudit& m) { return m.deleteInventoryAudit; }

TEST(InventoryCallShapes, FlagsAreTrueOnlyWithoutFailureAndWithATrueRoot) {
    struct Case {
        const char* what;
        CallShape shape;
        const char* data;
        bool failed;
        bool value;
        int warnings;
        int errors;
    };
    const Case cases[] = {
        {"done: true", CallShape::doneFlag, kTrue, false, true, 0, 0},
        {"done: false", CallShape::doneFlag, kFalse, false, false, 0, 0},
        {"done: failure, silent", CallShape::doneFlag, nullptr, true, false, 0, 0},
        {"done: no data", CallShape::doneFlag, nullptr, false, false, 0, 0},
        {"done: misfit, logged", CallShape::doneFlag, kMisfit, false, false, 0, 1},
        {"answer: true", CallShape::answerFlag, kTrue, false, true, 0, 0},
        {"answer: failure, logged", CallShape::answerFlag, nullptr, true, false, 0, 1},
        {"answer: misfit, logged", CallShape::answerFlag, kMisfit, false, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        const auto out =
            settle<bool>(c.shape, shapeResult(c.data, c.failed), rootFlag, {QStringLiteral("Delete audit failed: ")});
        ASSERT_TRUE(out.value.has_value());
        EXPECT_EQ(*out.value, c.value);
        EXPECT_EQ(log.count(LogLevel::Warning), c.warnings);
        EXPECT_EQ(log.count(LogLevel::Error), c.errors);
        EXPECT_EQ(out.serviceMessage, c.failed ? std::optional<QString>(QStringLiteral("Boom")) : std::nullopt)
            << "the service's own words, without the code";
        if (c.failed && c.errors) {
            EXPECT_TRUE(log.contains(QStringLiteral("Delete audit failed: GraphQL error: Boom (INTERNAL)")));
        }
    }
}

TEST(InventoryCallShapes, TheServicesWordsAreTheMessagesOfItsErrorsAlone) {
    struct Case {
        const char* what;
        const char* linkError;
        const char* errors;  // the reply's "errors"
        std::optional<QString> words;
    };
    const Case cases[] = {
        {"one error", "", R"([{"message":"Only 1 of Milk is lost","extensions":{"code":"MAKE_UP_EXCEEDS_LOST"}}])",
         QStringLiteral("Only 1 of Milk is lost")},
        {"two errors, one without words", "",
         R"([{"message":"A"},{"message":"  "},{"extensions":{"code":"X"}},{"message":"B"}])", QStringLiteral("A; B")},
        {"a refused request alone", "Error transferring - server replied: Found", "[]", std::nullopt},
        {"errors without messages", "", R"([{"extensions":{"code":"X"}}])", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OperationFailure f;
        f.linkError = QString::fromLatin1(c.linkError);
        for (const auto& e : nlohmann::ordered_json::parse(c.errors)) f.graphqlErrors.push_back(e);
        EXPECT_EQ(f.serviceMessage(), c.words);
    }
}

TEST(InventoryCallShapes, ListsAndPagesPassAFailureOnApartFromAnEmptyAnswer) {
    struct Case {
        const char* what;
        CallShape shape;
        bool logFailure;
        const char* data;
        bool failed;
        int warnings;
        int errors;
        const char* failure;  // null: a value
    };
    const Case cases[] = {
        {"logged list: success", CallShape::listLogged, false, kFalse, false, 0, 0, nullptr},
        {"logged list: failure", CallShape::listLogged, false, nullptr, true, 1, 0, "GraphQL error: Boom (INTERNAL)"},
        {"logged list: no data", CallShape::listLogged, false, nullptr, false, 1, 0, "No data available"},
        {"logged list: misfit", CallShape::listLogged, false, kMisfit, false, 0, 1, "'deleteInventoryAudit' is not a boolean"},
        {"silent list: failure", CallShape::listSilent, false, nullptr, true, 0, 0, "GraphQL error: Boom (INTERNAL)"},
        {"silent list: misfit", CallShape::listSilent, false, kMisfit, false, 0, 1, "'deleteInventoryAudit' is not a boolean"},
        {"page: failure, silent", CallShape::page, false, nullptr, true, 0, 0, "GraphQL error: Boom (INTERNAL)"},
        {"page: failure, logged", CallShape::page, true, nullptr, true, 1, 0, "GraphQL error: Boom (INTERNAL)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        const auto out = settle<std::vector<int>>(c.shape, shapeResult(c.data, c.failed),
                                                  [](const Mutation$DeleteInventoryAudit&) { return std::vector<int>{}; },
                                                  {QStringLiteral("Failed to load audits: "), c.logFailure});
        EXPECT_EQ(log.count(LogLevel::Warning), c.warnings);
        EXPECT_EQ(log.count(LogLevel::Error), c.errors);
        if (c.failure) {
            EXPECT_FALSE(out.value.has_value());
            ASSERT_TRUE(out.failure.has_value());
            EXPECT_EQ(*out.failure, QString::fromLatin1(c.failure));
            if (c.warnings) {
                EXPECT_TRUE(log.contains(QStringLiteral("Failed to load audits: ") + QString::fromLatin1(c.failure)));
            }
        } else {
            ASSERT_TRUE(out.value.has_value());
            EXPECT_TRUE(out.value->empty());  // an empty answer, not a failure
            EXPECT_FALSE(out.failed());
        }
    }
}

TEST(InventoryCallShapes, ReadsAndReportsRaise) {
    const auto take = [](const Mutation$DeleteInventoryAudit& m) { return m.deleteInventoryAudit; };
    {
        test::LogCapture log;
        try {
            settle<bool>(CallShape::readRethrown, shapeResult(nullptr, true), take);
            ADD_FAILURE() << "a failed read did not raise";
        } catch (const CallError& e) {
            EXPECT_STREQ(e.what(), "GraphQL error: Boom (INTERNAL)");
        }
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
    {
        const auto out = settle<bool>(CallShape::readRethrown, shapeResult(nullptr), take);
        EXPECT_FALSE(out.value.has_value());
        EXPECT_FALSE(out.failed());
    }
    {
        test::LogCapture log;
        EXPECT_THROW(settle<bool>(CallShape::readRethrown, shapeResult(kMisfit), take), json::ReadError);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
    {
        test::LogCapture log;
        try {
            settle<bool>(CallShape::reportRaised, shapeResult(nullptr, true), take,
                         {QStringLiteral("Failed to fetch warning stock: ")});
            ADD_FAILURE() << "a failed report did not raise";
        } catch (const CallError& e) {
            EXPECT_STREQ(e.what(), "Failed to fetch warning stock: GraphQL error: Boom (INTERNAL)");
        }
        EXPECT_THROW(settle<bool>(CallShape::reportRaised, shapeResult(kMisfit), take), json::ReadError);
        EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 0);
    }
}

}  // namespace
}  // namespace pos::gql
