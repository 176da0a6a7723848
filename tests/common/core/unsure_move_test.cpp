// The rule of unknown outcomes on its own: what one try of a move comes to for every answer of
// its reply and of the read after it, how many times it is sent, and what the next try does
// while a move is still unsure.
#include "common/core/unsure_move.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

#include <deque>

using namespace pos;

namespace {

// A move as the rule sees it; the figure read before it does not count for sameness.
struct ScriptedMove {
    int id = 0;
    int before = 0;
    bool operator==(const ScriptedMove& o) const { return id == o.id; }
};

// Answers of the reply and of the reads, in order; each send and read counted.
struct ScriptedBackEnd {
    std::deque<MoveSeen> replies;
    std::deque<MoveSeen> reads;
    int sent = 0;
    int read = 0;
};

QCoro::Task<MoveSeen> scriptedSend(ScriptedBackEnd* b) {
    ++b->sent;
    const MoveSeen seen = b->replies.front();
    b->replies.pop_front();
    co_return seen;
}

QCoro::Task<MoveSeen> scriptedRead(ScriptedBackEnd* b) {
    ++b->read;
    const MoveSeen seen = b->reads.front();
    b->reads.pop_front();
    co_return seen;
}

MoveOutcome tryMove(UnsureMove<ScriptedMove>& unsure, ScriptedBackEnd& backEnd, ScriptedMove move) {
    auto send = [&backEnd](const ScriptedMove&) { return scriptedSend(&backEnd); };
    auto read = [&backEnd](const ScriptedMove&) { return scriptedRead(&backEnd); };
    return test::await(settleMove(unsure, move, send, read));
}

TEST(UnsureMove, OneTryComesToWhatTheReplyOrTheReadAfterItShows) {
    struct Case {
        const char* name;
        MoveSeen reply;
        std::optional<MoveSeen> read;  // none: not read
        MoveOutcome outcome;
        bool unsureAfter;
    };
    const Case cases[] = {
        {"done by its reply", MoveSeen::done, std::nullopt, MoveOutcome::done, false},
        {"refused by its reply", MoveSeen::refused, std::nullopt, MoveOutcome::refused, false},
        {"reply lost, the read shows it done", MoveSeen::unknown, MoveSeen::done, MoveOutcome::done, false},
        {"reply lost, the read shows it not done", MoveSeen::unknown, MoveSeen::notDone, MoveOutcome::notDone, false},
        {"reply lost, the read cannot tell", MoveSeen::unknown, MoveSeen::unknown, MoveOutcome::unknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBackEnd backEnd;
        backEnd.replies = {c.reply};
        if (c.read) backEnd.reads = {*c.read};
        UnsureMove<ScriptedMove> unsure;
        EXPECT_EQ(tryMove(unsure, backEnd, {1, 0}), c.outcome);
        EXPECT_EQ(backEnd.sent, 1) << "sent once";
        EXPECT_EQ(backEnd.read, c.read ? 1 : 0);
        EXPECT_EQ(unsure.holds(), c.unsureAfter);
    }
}

TEST(UnsureMove, TheNextTryOfAnUnsureMoveReadsFirstAndSendsOnlyWhereTheReadShowsItNotDone) {
    struct Case {
        const char* name;
        int nextId;                       // the same move (1) or another (2)
        MoveSeen earlierRead;             // what the read of the unsure move shows now
        std::deque<MoveSeen> nextReplies;  // the replies to what the next try sends
        MoveOutcome outcome;
        int sent;
        bool unsureAfter;
    };
    const Case cases[] = {
        {"still unknown: nothing sent", 1, MoveSeen::unknown, {}, MoveOutcome::unknown, 0, true},
        {"done: the same move is answered done unsent", 1, MoveSeen::done, {}, MoveOutcome::done, 0, false},
        {"done: another move is sent", 2, MoveSeen::done, {MoveSeen::done}, MoveOutcome::done, 1, false},
        {"not done: the same move is sent now", 1, MoveSeen::notDone, {MoveSeen::done}, MoveOutcome::done, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBackEnd backEnd;
        backEnd.replies = {MoveSeen::unknown};
        backEnd.reads = {MoveSeen::unknown};
        UnsureMove<ScriptedMove> unsure;
        ASSERT_EQ(tryMove(unsure, backEnd, {1, 10}), MoveOutcome::unknown);
        backEnd.sent = 0;
        backEnd.replies = c.nextReplies;
        backEnd.reads = {c.earlierRead};
        // The figure read before differs; the move is still the same one.
        EXPECT_EQ(tryMove(unsure, backEnd, {c.nextId, 20}), c.outcome);
        EXPECT_EQ(backEnd.sent, c.sent);
        EXPECT_EQ(unsure.holds(), c.unsureAfter);
    }
}

TEST(UnsureMove, AFigureToldByItsChange) {
    struct Case {
        const char* name;
        std::optional<double> before;
        std::optional<double> now;
        double change;
        MoveSeen seen;
    };
    const Case cases[] = {
        {"moved by the move", 100, 125, 25, MoveSeen::done},
        {"moved by a negative move", 100, 75, -25, MoveSeen::done},
        {"unchanged", 100, 100, 25, MoveSeen::notDone},
        {"moved by something else too", 100, 130, 25, MoveSeen::unknown},
        {"nothing read before", std::nullopt, 125, 25, MoveSeen::unknown},
        {"nothing read after", 100, std::nullopt, 25, MoveSeen::unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(seenByChange(c.before, c.now, c.change, 0.5), c.seen);
    }
}

}  // namespace
