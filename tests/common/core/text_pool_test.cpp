// A bulk read's scope: the strings its thread keeps share the scope's blocks, and only there.
#include "common/core/text_pool.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace pos {
namespace {

// A bulk read's part keeps its strings in shared blocks while its scope is open; a read outside
// one, or on another thread meanwhile, keeps each in a block of its own; the pieces outlive it.
TEST(TextPoolSharing, KeepingHereSharesBlocksOnlyInsideASharingScope) {
    const KeptBytes::Piece before = codec::TextPool::keepHere("before");
    EXPECT_EQ(before.block.use_count(), 1);
    std::vector<KeptBytes::Piece> inside;
    KeptBytes::Piece elsewhere;
    {
        const codec::TextPool::Sharing sharing;
        inside.push_back(codec::TextPool::keepHere("one"));
        inside.push_back(codec::TextPool::keepHere("two"));
        std::thread([&] { elsewhere = codec::TextPool::keepHere("other thread"); }).join();
    }
    EXPECT_EQ(inside[0].block, inside[1].block);
    EXPECT_EQ(inside[0].block.use_count(), 2) << "the scope let go of the block it was filling";
    EXPECT_EQ(elsewhere.block.use_count(), 1);
    EXPECT_EQ(elsewhere.bytes, "other thread");
    EXPECT_EQ(inside[0].bytes, "one");
    EXPECT_EQ(inside[1].bytes, "two");
    EXPECT_EQ(codec::TextPool::keepHere("after").block.use_count(), 1);
}

}  // namespace
}  // namespace pos
