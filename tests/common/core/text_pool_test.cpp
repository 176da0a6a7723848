// A bulk read's scope: the strings its thread keeps share the scope's blocks, and only there.
#include "common/core/text_pool.h"

#include <gtest/gtest.h>
#include <QString>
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

// A record's own texts and the identifiers it reads share the blocks they are cut from: each
// reads as the text Qt would make of the bytes, outlives the pool and its read, and changes as a
// text of its own, never into the text beside it.
TEST(TextPoolTexts, OwnTextsReadAndChangeAsTextsOfTheirOwn) {
    const std::vector<std::string> given{"p1", "Product 1", "", "Caf\xC3\xA9 s\xE1\xBB\xAF!", std::string(300, 'x'), "p1s0"};
    std::vector<QString> made;
    {
        codec::TextPool pool;
        for (const std::string& s : given) made.push_back(pool.get(codec::TextUse::own, s));
        made.push_back(pool.get(codec::TextUse::parentRef, "p2"));
        EXPECT_EQ(pool.get(codec::TextUse::parentRef, "p2"), u"p2");
        pool.endRead();
    }
    std::vector<QString> expected;
    for (const std::string& s : given) expected.push_back(QString::fromUtf8(s.data(), qsizetype(s.size())));
    expected.push_back(QStringLiteral("p2"));
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i], expected[i]) << i;
        EXPECT_EQ(made[i].isNull(), expected[i].isNull()) << i;
        EXPECT_EQ(made[i].utf16()[made[i].size()], u'\0') << i;
    }

    QString copy = made[0];
    copy.append(u"-copy");
    made[0].append(u"-more");
    EXPECT_EQ(copy, u"p1-copy");
    EXPECT_EQ(made[0], u"p1-more");
    EXPECT_EQ(made[1], u"Product 1");
    made[0].clear();

    // The last text left of its block may grow where the others were.
    QString last = made[1];
    made.clear();
    last.prepend(u"A ");
    last.append(QString(100, u'y'));
    EXPECT_EQ(last, QStringLiteral("A Product 1") + QString(100, u'y'));
}

}  // namespace
}  // namespace pos
