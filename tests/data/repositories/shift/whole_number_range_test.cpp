// Whole numbers that do not fit their field fail the read of the history records.
#include "common/core/json.h"
#include "data/repositories/shift/shift.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

TEST(HistoryWholeNumbers, OutOfRangeFailsTheRead) {
    for (const char* bad : {"1e300", "-1e300", "18446744073709551616"}) {
        const std::string text = std::string(R"({"quantity":)") + bad + "}";
        EXPECT_THROW(ShiftProduct::fromJson(json::parse(std::string_view(text))), json::ReadError) << text;
    }
    EXPECT_EQ(ShiftProduct::fromJson(json::parse(std::string_view(R"({"quantity":2.5})"))).quantity, 2);
}

}  // namespace
}  // namespace pos
