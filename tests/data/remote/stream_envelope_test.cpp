// A bulk reply read straight from its bytes gives what the tree reader gives for the same text:
// the same envelope, the same records, the same error words.
#include "data/remote/stream_envelope.h"
#include "data/models/catalog/product_fields.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using Reply = BaseResponse<std::vector<Product>>;

Reply treeRead(const std::string& text) {
    return Reply::fromJson(json::parse(std::string_view(text)), decode::listOf<Product>());
}

struct StreamOutcome {
    bool isObject = false;
    Reply reply;
    std::string error;
};

StreamOutcome streamRead(const std::string& text) {
    StreamOutcome o;
    try {
        o.isObject = remote::readListEnvelope<Product>(text, o.reply);
    } catch (const json::ReadError& e) {
        o.error = e.what();
    }
    return o;
}

TEST(StreamEnvelope, ReadsWhatTheTreeReaderReads) {
    const char* cases[] = {
        R"({"data":[{"id":"p1","name":"Trà sữa","price":1200,"productSizes":[{"id":"s","size":"M","price":100}]},
                    {"id":"p2","name":"Cà phê","linkedProductGroups":[{"id":"g","linkedProducts":[{"id":"b","name":"B"},{"id":"a","name":"A"}]}]}],
            "isSuccess":true})",
        R"({"data":null,"isSuccess":true})",
        R"({"isSuccess":false,"errors":{"code":"not_in_shift","list":[1,2]}})",
        R"({"data":{"not":"a list"},"isSuccess":true})",  // not a list: an empty list
        R"({"data":[],"isSuccess":null,"extra":[1,{"x":null}]})",
        R"({"isSuccess":true,"data":[{"id":"p","name":"x"}],"data":[]})",  // the last key wins
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const Reply tree = treeRead(text);
        const StreamOutcome stream = streamRead(text);
        ASSERT_TRUE(stream.error.empty()) << stream.error;
        EXPECT_TRUE(stream.isObject);
        EXPECT_EQ(stream.reply, tree);
    }
}

// The list's room is guessed from its first record: a first record far smaller or far larger
// than the rest, and a list followed by more of the reply, still read whole.
TEST(StreamEnvelope, ReadsListsWhoseFirstRecordIsUnlikeTheRest) {
    const std::string large = R"({"id":"p","name":")" + std::string(400, 'n') + R"(","productSizes":[{"id":"s","price":1}]})";
    auto list = [](const std::string& first, const std::string& rest, int count) {
        std::string text = "[" + first;
        for (int i = 0; i < count; ++i) text += "," + rest;
        return text + "]";
    };
    const std::string cases[] = {
        R"({"data":)" + list("{}", large, 300) + R"(,"isSuccess":true})",
        R"({"data":)" + list(large, R"({"id":"q"})", 3000) + R"(,"isSuccess":true})",
        R"({"data":)" + list(R"({"id":"a"})", R"({"id":"b"})", 1) + R"(,"errors":)" + list(large, large, 50) + "}",
        R"({"data":[{}],"isSuccess":true})",
    };
    for (const std::string& text : cases) {
        const Reply tree = treeRead(text);
        const StreamOutcome stream = streamRead(text);
        ASSERT_TRUE(stream.error.empty()) << stream.error;
        ASSERT_TRUE(stream.reply.data.has_value());
        EXPECT_EQ(stream.reply.data->size(), tree.data->size());
        EXPECT_EQ(stream.reply, tree);
    }
}

TEST(StreamEnvelope, FailsWithTheTreeReadersWords) {
    const char* cases[] = {
        R"({"data":[1],"isSuccess":true})",                    // an element that is not a record
        R"({"data":[],"isSuccess":"yes"})",                    // a flag of the wrong kind
        R"({"data":[{"id":"p","price":"cheap"}]})",            // a field of the wrong kind
        R"({"data":[{"id":"p","productSizes":[{"id":7}]}]})",  // deep inside
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string treeError;
        try {
            treeRead(text);
        } catch (const json::ReadError& e) {
            treeError = e.what();
        }
        ASSERT_FALSE(treeError.empty());
        EXPECT_EQ(streamRead(text).error, treeError);
    }
}

TEST(StreamEnvelope, TellsTextThatIsNotJsonFromJsonThatIsNotAnObject) {
    for (const char* text : {"[1,2]", R"("")", "5", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(streamRead(text).isObject);
        EXPECT_TRUE(streamRead(text).error.empty()) << streamRead(text).error;
    }
    for (const char* text : {R"({"data":[{"id":"p",)", R"({"data":[]} trailing)", "not json", "5 6", R"("a" "b")"}) {
        SCOPED_TRACE(text);
        try {
            Reply r;
            remote::readListEnvelope<Product>(text, r);
            ADD_FAILURE() << "read";
        } catch (const json::MalformedJson&) {}
    }
}

}  // namespace
}  // namespace pos
