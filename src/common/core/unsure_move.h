#pragma once
// The one rule of every call that moves money or stock: once a request may have reached the
// back end and its reply does not tell (lost, cut, unreadable, a 5xx, a time-out), what the back
// end holds is read back before anything is shown, and the move is sent again only where the
// read shows it was not done. A move whose read could not tell either is kept as unsure; the
// next try of that move reads again first and sends nothing until a read has told.
//
// A holder keeps one `UnsureMove<Move>` per kind of move it makes and runs each try through
// `settleMove`:
//     const MoveOutcome outcome = co_await settleMove(unsureWithdrawal_, move, send, readBack);
// `send(move)` sends it and says what its reply showed (done, refused, or unknown); it keeps the
// refusal's text itself. `readBack(move)` reads what the back end holds and says whether that
// move is there (done), is not (notDone), or cannot be told (unknown).
#include <QCoroTask>
#include <QString>
#include <optional>
#include <utility>

namespace pos {

// What one reply or one read showed of a move.
enum class MoveSeen { done, refused, notDone, unknown };

// What a try of a move came to:
// - done: the reply, or the back end read after a reply that did not tell, shows it done;
// - refused: the reply refused it (nothing was done; the sender kept why);
// - notDone: the reply did not tell and the back end shows it was not done; sending it again is safe;
// - unknown: neither the reply nor the read tells; nothing more is sent until a read tells.
using MoveOutcome = MoveSeen;

// How a read back is written in the log: "done", "not done" or "cannot tell".
inline QString readBackText(MoveSeen seen) {
    switch (seen) {
    case MoveSeen::done: return QStringLiteral("done");
    case MoveSeen::notDone: return QStringLiteral("not done");
    case MoveSeen::refused:
    case MoveSeen::unknown: break;
    }
    return QStringLiteral("cannot tell");
}

// What a figure read after a move shows of it, for a move that changes the figure by `change`:
// changed by exactly that since `before` is done, unchanged is not done, and anything else (no
// figure before or after, another change beside it) cannot tell.
inline MoveSeen seenByChange(std::optional<double> before, std::optional<double> now, double change, double tolerance) {
    if (!before || !now) return MoveSeen::unknown;
    const double moved = *now - *before;
    if (moved - change < tolerance && change - moved < tolerance) return MoveSeen::done;
    if (moved < tolerance && -moved < tolerance) return MoveSeen::notDone;
    return MoveSeen::unknown;
}

// The move of one kind whose outcome is still unknown. `Move` compares equal to a later try of
// the same move (the same request; the figures read before it left do not count).
template <class Move>
struct UnsureMove {
    std::optional<Move> move;
    bool holds() const { return move.has_value(); }
};

// One try of `move`. An earlier move of the kind that is still unsure is read back first: done
// and the same move (the second tap of one move) is answered done without sending; unknown
// sends nothing. Never sends twice in one try.
template <class Move, class Send, class ReadBack>
QCoro::Task<MoveOutcome> settleMove(UnsureMove<Move>& unsure, Move move, Send send, ReadBack readBack) {
    if (unsure.move) {
        const Move earlier = *unsure.move;
        const MoveSeen seen = co_await readBack(earlier);
        if (seen == MoveSeen::unknown) co_return MoveOutcome::unknown;
        unsure.move.reset();
        if (seen == MoveSeen::done && earlier == move) co_return MoveOutcome::done;
    }
    const MoveSeen replied = co_await send(move);
    if (replied != MoveSeen::unknown) co_return replied == MoveSeen::notDone ? MoveOutcome::refused : replied;
    unsure.move = move;
    const MoveSeen seen = co_await readBack(move);
    if (seen == MoveSeen::unknown) co_return MoveOutcome::unknown;
    unsure.move.reset();
    co_return seen == MoveSeen::done ? MoveOutcome::done : MoveOutcome::notDone;
}

}  // namespace pos
