// Kept strings share blocks that start small and double, a long string gets a block of its own,
// and a block lives exactly as long as the last piece of it.
#include "common/core/kept_bytes.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <new>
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

// What a list kept as read holds: a view of its bytes and a number, made beside the bytes.
struct KeptBeside {
    std::string_view text;
    int number = 0;
};

std::shared_ptr<const KeptBeside> keptBeside(KeptBytes* kept, std::string_view text, int number) {
    auto make = [number](void* where, std::string_view bytes) { return new (where) KeptBeside{bytes, number}; };
    return kept ? kept->keepBeside<KeptBeside>(text, make) : KeptBytes::copyBeside<KeptBeside>(text, make);
}

bool sameOwners(const std::shared_ptr<const KeptBeside>& a, const std::shared_ptr<const char[]>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

TEST(KeptBytes, AnObjectKeptBesideItsBytesLivesInTheirBlockForAsLongAsItsLastOwner) {
    std::weak_ptr<const KeptBeside> first;
    std::shared_ptr<const KeptBeside> odd, large;
    KeptBytes::Piece piece;
    {
        KeptBytes kept;
        std::shared_ptr<const KeptBeside> one = keptBeside(&kept, "abc", 1);
        odd = keptBeside(&kept, "de", 2);  // after three bytes: placed at the next aligned place
        piece = kept.keep("tail");
        first = one;
        for (const auto& made : {one, odd}) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made.get()) % alignof(KeptBeside), 0u);
            EXPECT_EQ(made->text.data(), reinterpret_cast<const char*>(made.get()) + sizeof(KeptBeside));
            EXPECT_TRUE(sameOwners(made, piece.block));  // no block of their own
        }
        EXPECT_EQ(one->text, "abc");
        EXPECT_EQ(one->number, 1);
        EXPECT_EQ(odd->text, "de");

        const std::string long_(KeptBytes::kLargestBlock / 4, 'l');
        large = keptBeside(&kept, long_, 3);
        EXPECT_EQ(large.use_count(), 1);  // a block of its own
        EXPECT_EQ(large->text, long_);
        EXPECT_TRUE(sameOwners(keptBeside(&kept, "after", 4), piece.block));
    }
    piece = {};
    EXPECT_FALSE(first.expired());  // `odd` still holds the block
    EXPECT_EQ(first.lock()->text, "abc");
    odd.reset();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(large->number, 3);
}

TEST(KeptBytes, AnObjectCopiedBesideItsBytesHasABlockOfItsOwn) {
    const std::shared_ptr<const KeptBeside> alone = keptBeside(nullptr, "own", 5);
    EXPECT_EQ(alone.use_count(), 1);
    EXPECT_EQ(alone->text, "own");
    EXPECT_EQ(alone->number, 5);
    EXPECT_EQ(keptBeside(nullptr, "", 6)->text, "");
}

}  // namespace
}  // namespace pos
