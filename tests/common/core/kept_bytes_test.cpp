// Kept strings share blocks that start small and double, a long string gets a block of its own,
// and a block lives exactly as long as the last piece of it.
#include "common/core/kept_bytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pos {
namespace {

TEST(KeptBytes, PiecesShareGrowingBlocksThatLiveAsLongAsTheirLastPiece) {
    std::vector<KeptBytes::Piece> pieces;
    std::weak_ptr<const char[]> first;
    {
        KeptBytes kept;
        std::string text(1000, 'a');
        for (int i = 0; i < 200; ++i) {
            text[0] = char('A' + i % 26);
            pieces.push_back(kept.keep(text));
        }
        first = pieces.front().block;
        // Four pieces fill the first block of 4 KiB; the blocks after it double up to the largest.
        EXPECT_EQ(pieces[3].block, pieces[0].block);
        EXPECT_NE(pieces[4].block, pieces[0].block);
        EXPECT_EQ(pieces[11].block, pieces[4].block);
        EXPECT_NE(pieces[12].block, pieces[4].block);

        const std::string large(KeptBytes::kLargestBlock / 4 + 1, 'z');
        const KeptBytes::Piece alone = kept.keep(large);
        EXPECT_EQ(alone.block.use_count(), 1);
        EXPECT_EQ(alone.bytes, large);
        // The block being filled stays the one the next short piece goes into.
        EXPECT_EQ(kept.keep("tail").block, pieces.back().block);
        EXPECT_EQ(kept.keep("").bytes, "");
    }
    // The arena is gone; every piece still holds its bytes.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_EQ(pieces[i].bytes.size(), 1000u);
        EXPECT_EQ(pieces[i].bytes[0], char('A' + i % 26));
        EXPECT_EQ(pieces[i].bytes.substr(1), std::string(999, 'a'));
    }
    pieces.erase(pieces.begin() + 1, pieces.end());
    EXPECT_FALSE(first.expired());
    pieces.clear();
    EXPECT_TRUE(first.expired());
}

TEST(KeptBytes, ACopyHasABlockOfItsOwnSize) {
    const std::string text(900, 'x');
    const KeptBytes::Piece alone = KeptBytes::copy(text);
    EXPECT_EQ(alone.block.use_count(), 1);
    EXPECT_EQ(alone.bytes, text);
    EXPECT_EQ(alone.bytes.data(), alone.block.get());
    EXPECT_EQ(KeptBytes::copy("").bytes, "");
}

TEST(KeptBytes, AResetStartsAFreshSmallBlock) {
    KeptBytes kept;
    const KeptBytes::Piece a = kept.keep("one");
    kept.reset();
    const KeptBytes::Piece b = kept.keep("two");
    EXPECT_NE(a.block, b.block);
    EXPECT_EQ(a.bytes, "one");
    EXPECT_EQ(b.bytes, "two");
}

}  // namespace
}  // namespace pos
