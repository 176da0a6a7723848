#include "presentation/features/table_order/split_order_cubit.h"

#include "common/core/async.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "data/models/order/order_ext.h"
#include "data/repositories/order/order_action_request.h"
#include "presentation/features/table_order/table_order_error.h"
#include "presentation/features/table_order/table_order_interactor.h"

#include <QUuid>
#include <algorithm>

namespace pos {

namespace {

QString newSplitId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

qint64 remaining(const OrderItem& line) { return line.qty.value_or(0) - line.qtyRefunded; }

qint64 sumQty(const std::vector<OrderItem>& items) {
    qint64 sum = 0;
    for (const auto& i : items) sum += i.qty.value_or(0);
    return sum;
}

bool contains(const std::vector<QString>& ids, const QString& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Each remaining unit of each line as a unit of quantity 1 with its own id on the terminal.
std::vector<OrderItem> breakItems(const std::vector<OrderItem>& lines) {
    std::vector<OrderItem> units;
    for (const auto& line : lines) {
        for (qint64 i = 0; i < remaining(line); ++i) {
            OrderItem unit = line;
            unit.qty = 1;
            unit.qtyRefunded = 0;  // a unit is one that is left
            unit.splitId = newSplitId();
            units.push_back(std::move(unit));
        }
    }
    std::stable_sort(units.begin(), units.end(), [](const OrderItem& a, const OrderItem& b) {
        return a.productName.value_or(QString()) < b.productName.value_or(QString());
    });
    return units;
}

qint64 qtyOf(const SplitOrderCubit::LineCounts& counts, const QString& lineId) {
    for (const auto& [id, qty] : counts)
        if (id == lineId) return qty;
    return 0;
}

// The order read back after a split whose reply did not tell: every moved line less by what
// was moved is done, every one as it was is not done, anything else cannot tell.
QCoro::Task<MoveSeen> readSplit(std::shared_ptr<TableOrderInteractor> interactor, SplitOrderCubit::SplitMove move) {
    std::optional<Order> order;
    try {
        const BaseResponse<Order> reply = co_await interactor->getOrderById(move.orderId);
        order = reply.data;
    } catch (...) {
        logger().e(QStringLiteral("Reading order %1 after a split whose reply did not tell failed").arg(move.orderId),
                   std::current_exception());
    }
    if (!order) co_return MoveSeen::unknown;
    SplitOrderCubit::LineCounts now;
    for (const auto& line : order->orderItems)
        if (line.id) now.emplace_back(*line.id, line.qty.value_or(0));
    std::size_t split = 0, kept = 0;
    for (const auto& [id, moved] : move.moved) {
        const qint64 was = qtyOf(move.before, id);
        const qint64 is = qtyOf(now, id);
        if (is == was - moved)
            ++split;
        else if (is == was)
            ++kept;
    }
    const MoveSeen seen = split == move.moved.size()  ? MoveSeen::done
                          : kept == move.moved.size() ? MoveSeen::notDone
                                                      : MoveSeen::unknown;
    logger().i(QStringLiteral("The split of order %1 read back: %2").arg(move.orderId, readBackText(seen)));
    co_return seen;
}

}  // namespace

SplitOrderState SplitOrderState::copyWith(const Patch& p) const {
    SplitOrderState s = *this;
    if (p.splitOrders) s.splitOrders = *p.splitOrders;
    if (p.selectedOrderItems) s.selectedOrderItems = p.selectedOrderItems;
    return s;
}

SplitOrderCubit::SplitOrderCubit(std::shared_ptr<TableOrderInteractor> interactor)
    : Cubit(SplitOrderState{}, QStringLiteral("SplitOrderCubit")), interactor_(std::move(interactor)) {}

void SplitOrderCubit::initSplitOrder(const Order& order) {
    if (isClosed()) return;
    Order working = order.copyWith({.orderItems = OrderExt::remainItems(order)});
    std::vector<SplitOrder> splits{SplitOrder::create(breakItems(working.orderItems)), SplitOrder::create()};
    emitState(SplitOrderState{std::move(working), std::move(splits), std::nullopt});
}

void SplitOrderCubit::onSelectOrderItem(const QString& splitId, const QString& splitOrderId) {
    if (isClosed()) return;
    const SplitOrderState& s = state();
    const SplitOrder* first = s.splitOrders.empty() ? nullptr : &s.splitOrders.front();
    const bool inFirst = first && first->id == splitOrderId;
    const qint64 firstCount = first ? qint64(first->orderItems.size()) : 0;
    SplitSelection next;
    if (!s.selectedOrderItems) {
        next = {splitOrderId, {splitId}};
    } else if (s.selectedOrderItems->splitOrderId == splitOrderId) {
        next = *s.selectedOrderItems;
        auto it = std::find(next.splitIds.begin(), next.splitIds.end(), splitId);
        if (it != next.splitIds.end()) {
            next.splitIds.erase(it);
        } else {
            // The first split order always keeps one unit back.
            if (inFirst && qint64(next.splitIds.size()) == firstCount - 1) return;
            next.splitIds.push_back(splitId);
        }
    } else {
        if (inFirst && firstCount == 1) return;
        next = {splitOrderId, {splitId}};
    }
    emitState(s.copyWith({.selectedOrderItems = std::move(next)}));
}

std::vector<OrderItem> SplitOrderCubit::selectedOrderItem() const {
    std::vector<OrderItem> out;
    const auto& sel = state().selectedOrderItems;
    if (!sel) return out;
    for (const auto& split : state().splitOrders) {
        if (split.id != sel->splitOrderId) continue;
        for (const auto& unit : split.orderItems)
            if (unit.splitId && contains(sel->splitIds, *unit.splitId)) out.push_back(unit);
        break;
    }
    return out;
}

void SplitOrderCubit::onMovedOrderItems(const QString& targetSplitOrderId) {
    if (isClosed()) return;
    const SplitOrderState& s = state();
    if (!s.selectedOrderItems || targetSplitOrderId == s.selectedOrderItems->splitOrderId) return;
    // A target that is not there would take the units out of every split order: refused.
    const bool targetThere =
        std::any_of(s.splitOrders.begin(), s.splitOrders.end(), [&](const SplitOrder& o) { return o.id == targetSplitOrderId; });
    if (!targetThere) return;
    const std::vector<OrderItem> moving = selectedOrderItem();
    const auto& sel = *s.selectedOrderItems;
    std::vector<SplitOrder> splits;
    splits.reserve(s.splitOrders.size());
    for (const auto& split : s.splitOrders) {
        if (split.id == targetSplitOrderId) {
            std::vector<OrderItem> items = split.orderItems;
            items.insert(items.end(), moving.begin(), moving.end());
            splits.push_back(split.copyWith(std::move(items)));
        } else if (split.id == sel.splitOrderId) {
            std::vector<OrderItem> kept;
            for (const auto& unit : split.orderItems)
                if (!(unit.splitId && contains(sel.splitIds, *unit.splitId))) kept.push_back(unit);
            splits.push_back(split.copyWith(std::move(kept)));
        } else {
            splits.push_back(split);
        }
    }
    emitState(SplitOrderState{s.order, std::move(splits), std::nullopt});
}

void SplitOrderCubit::addSplitOrder() {
    if (isClosed()) return;
    std::vector<SplitOrder> splits = state().splitOrders;
    splits.push_back(SplitOrder::create());
    emitState(state().copyWith({.splitOrders = std::move(splits)}));
}

void SplitOrderCubit::deleteSplitOrder(const QString& splitOrderId) {
    if (isClosed() || state().splitOrders.size() <= 2) return;
    std::vector<SplitOrder> splits = state().splitOrders;
    auto it = std::find_if(splits.begin(), splits.end(), [&](const SplitOrder& o) { return o.id == splitOrderId; });
    if (it == splits.end() || !it->orderItems.empty()) return;
    splits.erase(it);
    emitState(state().copyWith({.splitOrders = std::move(splits)}));
}

bool SplitOrderCubit::validateItemSelection(const QString& splitId) const {
    const SplitOrderState& s = state();
    if (s.splitOrders.empty()) return false;
    const SplitOrder& first = s.splitOrders.front();
    const qint64 firstCount = qint64(first.orderItems.size());
    if (firstCount == 1) return false;
    if (!s.selectedOrderItems || s.selectedOrderItems->splitOrderId != first.id) return true;
    if (qint64(s.selectedOrderItems->splitIds.size()) == firstCount - 1) return contains(s.selectedOrderItems->splitIds, splitId);
    return true;
}

bool SplitOrderCubit::isUpdate() const {
    const SplitOrderState& s = state();
    if (s.splitOrders.empty()) return false;
    qint64 left = 0;
    if (s.order)
        for (const auto& line : s.order->orderItems) left += remaining(line);
    return sumQty(s.splitOrders.front().orderItems) != left;
}

std::vector<OrderItem> SplitOrderCubit::mergeOrderItem(const std::vector<OrderItem>& units) {
    std::vector<OrderItem> lines;
    for (const auto& unit : units) {
        auto it = std::find_if(lines.begin(), lines.end(), [&](const OrderItem& l) { return l.id == unit.id; });
        if (it == lines.end())
            lines.push_back(unit);
        else
            it->qty = it->qty.value_or(0) + unit.qty.value_or(0);
    }
    return lines;
}

SplitOrderCubit::LineCounts SplitOrderCubit::checkItemSplit(const QString& lineId, const std::vector<SplitOrder>& splitOrders) {
    LineCounts out;
    for (const auto& split : splitOrders)
        for (const auto& line : split.orderItems)
            if (line.id.value_or(QString()) == lineId) {
                out.emplace_back(split.id, line.qty.value_or(0));
                break;
            }
    return out;
}

std::vector<SplitOrder> SplitOrderCubit::mapSplitOrder() const {
    std::vector<SplitOrder> splits;
    for (const auto& split : state().splitOrders) splits.push_back(split.copyWith(mergeOrderItem(split.orderItems)));
    if (!state().order) return splits;
    for (const auto& line : state().order->orderItems) {
        const qint64 delivered = line.deliveryQty.value_or(0);
        const QString id = line.id.value_or(QString());
        if (remaining(line) <= 1 || delivered <= 0 || checkItemSplit(id, splits).size() < 2) continue;
        // What was served goes to the split orders in list order, each up to what it holds.
        qint64 left = delivered;
        for (auto& split : splits)
            for (auto& folded : split.orderItems)
                if (folded.id.value_or(QString()) == id) {
                    const qint64 share = std::min(folded.qty.value_or(0), left);
                    folded.deliveryQty = share;
                    left -= share;
                    break;
                }
    }
    return splits;
}

SplitOrderRequest SplitOrderCubit::request() const {
    std::vector<std::vector<SplitOrderItemRequest>> parts;
    for (const auto& split : mapSplitOrder()) {
        std::vector<SplitOrderItemRequest> items;
        for (const auto& line : split.orderItems)
            items.push_back({line.id.value_or(QString()), line.qty.value_or(0), line.deliveryQty.value_or(0)});
        parts.push_back(std::move(items));
    }
    const QString orderId = state().order ? state().order->id.value_or(QString()) : QString();
    return SplitOrderRequest::fromParts(orderId, parts);
}

QCoro::Task<> SplitOrderCubit::splitOrder(Callback callback) {
    const auto keep = weak_from_this().lock();
    const auto answer = [&callback](std::optional<QString> error) {
        if (callback) callback(std::move(error));
    };
    const QString orderId = state().order ? state().order->id.value_or(QString()) : QString();
    if (orderId.isEmpty() || !isUpdate()) {
        answer(QStringLiteral("error"));
        co_return;
    }
    const SplitOrderRequest body = request();
    SplitMove move{orderId, {}, {}};
    for (const auto& line : state().order->orderItems)
        if (line.id) move.before.emplace_back(*line.id, line.qty.value_or(0));
    for (const auto& part : body.splitOrders)
        for (const auto& item : part.items) {
            auto it =
                std::find_if(move.moved.begin(), move.moved.end(), [&](const auto& m) { return m.first == item.orderItemId; });
            if (it == move.moved.end())
                move.moved.emplace_back(item.orderItemId, item.qty);
            else
                it->second += item.qty;
        }
    QString refusal;
    auto send = [this, &body, &refusal](const SplitMove&) {
        auto call = [interactor = interactor_, body] { return interactor->splitOrder(body); };
        return sendTableMove(std::move(call), QStringLiteral("Splitting order %1").arg(body.orderId), refusal);
    };
    auto read = [this](const SplitMove& m) { return readSplit(interactor_, m); };
    const MoveOutcome outcome = co_await settleMove(unsureSplit_, std::move(move), send, read);
    switch (outcome) {
    case MoveOutcome::done: answer(std::nullopt); break;
    case MoveOutcome::refused: answer(refusal); break;
    case MoveOutcome::notDone: answer(toString(TableOrderErrorType::change_not_saved)); break;
    case MoveOutcome::unknown: answer(toString(TableOrderErrorType::change_state_unknown)); break;
    }
}

}  // namespace pos
