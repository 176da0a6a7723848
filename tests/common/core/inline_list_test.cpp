// The list that keeps its first elements inside its record: it holds what std::vector holds at
// every length (inside and spilled to the heap alike), copies never share, a move leaves the
// source empty, and shrinking brings a short list back inside.
#include "common/core/inline_list.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

namespace pos {
namespace {

using Texts = InlineList<QString, 2>;

std::vector<QString> numbered(int n) {
    std::vector<QString> out;
    for (int i = 0; i < n; ++i) out.push_back(QStringLiteral("t") + QString::number(i));
    return out;
}

std::vector<QString> asVector(const Texts& list) { return {list.begin(), list.end()}; }

TEST(InlineList, HoldsWhatAVectorHoldsAtEveryLength) {
    for (const int n : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(n);
        const std::vector<QString> expected = numbered(n);
        Texts grown;
        for (const QString& t : expected) grown.push_back(t);
        EXPECT_EQ(asVector(grown), expected);
        EXPECT_EQ(grown.size(), std::size_t(n));
        EXPECT_EQ(grown.empty(), n == 0);
        EXPECT_GE(grown.capacity(), std::size_t(std::max(n, 2)));
        if (n > 0) {
            EXPECT_EQ(grown.front(), expected.front());
            EXPECT_EQ(grown.back(), expected.back());
        }
        EXPECT_EQ(Texts(expected), grown);
        EXPECT_TRUE(grown == expected);

        Texts copy(grown);
        EXPECT_EQ(copy, grown);
        if (n > 0) {
            copy[0] = QStringLiteral("changed");
            EXPECT_EQ(grown[0], expected[0]);  // the copy's element is its own
        }

        Texts moved(std::move(grown));
        EXPECT_EQ(asVector(moved), expected);
        EXPECT_TRUE(grown.empty());  // NOLINT: a moved-from list is empty
        grown.push_back(QStringLiteral("again"));
        EXPECT_EQ(asVector(grown), std::vector<QString>{QStringLiteral("again")});

        Texts assigned = Texts{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
        assigned = moved;
        EXPECT_EQ(asVector(assigned), expected);
        assigned = std::move(moved);
        EXPECT_EQ(asVector(assigned), expected);
        EXPECT_TRUE(moved.empty());  // NOLINT

        assigned.clear();
        EXPECT_TRUE(assigned.empty());
        assigned.push_back(QStringLiteral("one"));
        EXPECT_EQ(asVector(assigned), std::vector<QString>{QStringLiteral("one")});
    }
}

TEST(InlineList, ShrinkingKeepsTheElementsAndComesBackInside) {
    Texts list(numbered(5));
    list.reserve(9);
    EXPECT_GE(list.capacity(), 9u);
    list.shrink_to_fit();
    EXPECT_EQ(list.capacity(), 5u);
    EXPECT_EQ(asVector(list), numbered(5));

    Texts shortList;
    shortList.reserve(6);
    shortList.push_back(QStringLiteral("a"));
    shortList.shrink_to_fit();
    EXPECT_EQ(shortList.capacity(), 2u);  // inside again
    EXPECT_EQ(asVector(shortList), std::vector<QString>{QStringLiteral("a")});
}

TEST(InlineList, ElementsAreDestroyedOnce) {
    // A shared text counts its holders: every element made is let go exactly once, inside or not.
    const QString shared = QString::fromLatin1("shared");  // a text of its own, counted
    for (const int n : {1, 2, 3, 6}) {
        SCOPED_TRACE(n);
        {
            Texts list;
            for (int i = 0; i < n; ++i) list.push_back(shared);
            Texts copy = list;
            Texts moved = std::move(list);
            moved.shrink_to_fit();
            EXPECT_FALSE(shared.isDetached());
        }
        EXPECT_TRUE(shared.isDetached());  // only `shared` holds its text again
    }
}

}  // namespace
}  // namespace pos
