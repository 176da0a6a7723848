#include "data/repositories/inventory/audit/audit_repository.h"

#include "common/core/json_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/audit/audit_operations.h"
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/ingredient_operations.h"

#include <QSet>
#include <algorithm>
#include <exception>
#include <vector>

namespace pos::inventory {

// The audit reads take their rows straight from the reply into the audit records (the
// `Options$Rows$…` of their operations): each row is read once, and holds exactly what the
// query selected.
using gql::CallShape;
using gql::CallText;

// ---- the list ------------------------------------------------------------------------------

QCoro::Task<AuditListResult> AuditRepositoryImpl::getAudits(AuditsQuery query) {
    Variables$Query$GetAudits::Args args;
    args.paging.start = query.start;
    args.paging.limit = query.limit;
    args.paging.sort = query.sort;
    args.paging.filter = query.filter;
    args.warehouseId = query.warehouseId;
    if (query.status) args.status = value(*query.status);
    const Options$Rows$Query$GetAudits options{Variables$Query$GetAudits(args)};
    const auto result = co_await query$GetAudits(client_, options);
    const qint64 start = query.start;
    const CallText text{QStringLiteral("Failed to load audits: "), true};
    // A row whose status names none of the three fails the read of the whole page.
    auto page = gql::settle<AuditListResult>(
        CallShape::page, result,
        [start](const Rows$Query$GetAudits& data) {
            AuditListResult out;
            out.audits = data.getAudits.data;
            out.total = data.getAudits.total;
            out.hasReachMax = out.audits.empty() || start + qint64(out.audits.size()) >= out.total;
            return out;
        },
        text);
    if (!page.value) {
        AuditListResult failed = AuditListResult::empty();
        failed.failure = page.failure.value_or(gql::noDataText());
        co_return failed;
    }
    co_return std::move(*page.value);
}

QCoro::Task<bool> AuditRepositoryImpl::deleteAudit(QString id) {
    const Options$Mutation$DeleteInventoryAudit options{Variables$Mutation$DeleteInventoryAudit({.id = id})};
    const auto result = co_await mutate$DeleteInventoryAudit(client_, options);
    const CallText text{QStringLiteral("Delete audit failed: ")};
    co_return gql::settle<bool>(
        CallShape::answerFlag, result, [](const Mutation$DeleteInventoryAudit& r) { return r.deleteInventoryAudit; }, text)
        .value.value_or(false);
}

QCoro::Task<gql::CallOutcome<bool>> AuditRepositoryImpl::balanceAudit(QString id) {
    const Input$UpdateBalanceAuditRequest input({.id = id});
    const Options$Mutation$UpdateBalanceAudit options{Variables$Mutation$UpdateBalanceAudit({.request = input})};
    const auto result = co_await mutate$UpdateBalanceAudit(client_, options);
    const CallText text{QStringLiteral("Balance audit failed: ")};
    co_return gql::settle<bool>(
        CallShape::answerFlag, result, [](const Mutation$UpdateBalanceAudit& r) { return r.updateBalanceAudit; }, text);
}

// ---- one audit -----------------------------------------------------------------------------

namespace {

// One page of a warehouse's stock; nothing when the answer holds no data.
QCoro::Task<std::optional<std::vector<IngredientQuantityModel>>> auditStockPage(gql::Client& client, QString warehouseId,
                                                                                qint64 start, qint64 limit) {
    const Options$Rows$Query$GetIngredientQuantityByWarehouseId options{Variables$Query$GetIngredientQuantityByWarehouseId(
        {.paging = {.start = start, .limit = limit}, .warehouseId = warehouseId})};
    const auto result = co_await query$GetIngredientQuantityByWarehouseId(client, options);
    const CallText text{QStringLiteral("Failed to load the warehouse stock: ")};
    auto page = gql::settle<std::vector<IngredientQuantityModel>>(
        CallShape::readRethrown, result,
        [](const Rows$Query$GetIngredientQuantityByWarehouseId& data) { return data.getIngredientQuantityByWarehouseId; },
        text);
    co_return std::move(page.value);
}

}  // namespace

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailRepository::readWarehouseStock(QString warehouseId, qint64) {
    co_return co_await getIngredientQuantityByWarehouseId(std::move(warehouseId));
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailRepositoryImpl::getIngredientQuantityByWarehouseId(
    QString warehouseId) {
    co_return co_await readWarehouseStock(std::move(warehouseId), 0);
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailRepository::readStockOf(QString warehouseId,
                                                                                   QSet<QString> ingredientIds) {
    co_return co_await readWarehouseStock(std::move(warehouseId), qint64(ingredientIds.size()));
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailRepositoryImpl::readWarehouseStock(QString warehouseId,
                                                                                                 qint64 likelyRows) {
    // The first page alone (most warehouses fit in it), or where the list likely holds more, at
    // once the pages that reach past that many rows (the last of them short when it holds just
    // as many).
    const qint64 first = likelyRows > 0 ? likelyRows / stockPage_ + 1 : 1;
    co_return co_await readStockPages(std::move(warehouseId), first, std::nullopt);
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailRepositoryImpl::readStockOf(QString warehouseId,
                                                                                          QSet<QString> ingredientIds) {
    // At once the pages that can hold a row of each of them; where they are spread further, the
    // next pages as below.
    const qint64 wanted = qint64(ingredientIds.size());
    const qint64 first = wanted > 0 ? (wanted + stockPage_ - 1) / stockPage_ : 1;
    co_return co_await readStockPages(std::move(warehouseId), first, std::move(ingredientIds));
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailRepositoryImpl::readStockPages(QString warehouseId, qint64 first,
                                                                                             std::optional<QSet<QString>> wanted) {
    std::vector<IngredientQuantityModel> all;
    if (wanted && wanted->isEmpty()) co_return all;
    // A back end that ignored the start would send the same rows again: a page that brings no
    // ingredient not seen before ends the read.
    QSet<QString> seen;
    // Wanted ingredients not read yet; the read ends at the page that brings the last of them.
    qsizetype missing = wanted ? wanted->size() : 0;
    // After a round of full pages, the next pages are asked at once, twice as many each round up
    // to kAuditStockPagesAtOnce, and read in order until the first short page.
    qint64 start = 0;
    for (qint64 round = std::clamp<qint64>(first, 1, kAuditStockPagesAtOnce);;
         round = std::min(round * 2, kAuditStockPagesAtOnce)) {
        std::vector<QCoro::Task<std::optional<std::vector<IngredientQuantityModel>>>> asked;
        asked.reserve(std::size_t(round));
        for (qint64 i = 0; i < round; ++i)
            asked.push_back(auditStockPage(client_, warehouseId, start + i * stockPage_, stockPage_));
        bool more = !wanted || missing > 0;
        std::exception_ptr failure;
        for (auto& pending : asked) {
            // Every page asked is awaited, also after the end or a failure, so none outlives the
            // read; the first failure is the read's.
            std::optional<std::vector<IngredientQuantityModel>> page;
            try {
                page = co_await std::move(pending);
            } catch (...) {
                if (!failure && more) failure = std::current_exception();
                more = false;
            }
            if (!more) continue;
            if (!page) {  // no data: nothing more to read
                more = false;
                continue;
            }
            const auto received = qint64(page->size());
            bool anyNew = false;
            for (const auto& row : *page) anyNew = anyNew || !seen.contains(row.ingredientId.value_or(QString()));
            if (!anyNew && received > 0) {
                more = false;
                continue;
            }
            for (auto& row : *page) {
                const QString id = row.ingredientId.value_or(QString());
                if (wanted && !seen.contains(id) && wanted->contains(id)) --missing;
                seen.insert(id);
                all.push_back(std::move(row));
            }
            start += received;
            if (received < stockPage_ || (wanted && missing == 0)) more = false;
        }
        if (failure) std::rethrow_exception(failure);
        if (!more) break;
    }
    co_return all;
}

QCoro::Task<std::optional<InventoryAuditModel>> AuditDetailRepositoryImpl::getInventoryAudit(QString id) {
    const Options$Rows$Query$GetInventoryAudit options{Variables$Query$GetInventoryAudit({.id = id})};
    const auto result = co_await query$GetInventoryAudit(client_, options);
    // The back end answers a null audit for an id it does not know: none, not a failure.
    if (!result.hasException() && result.data()) {
        const auto& data = *result.data();
        const auto it = data.is_object() ? data.find("getInventoryAudit") : data.end();
        if (it == data.end() || it->is_null()) co_return std::nullopt;
    }
    const CallText text{QStringLiteral("Failed to load the audit: ")};
    auto audit = gql::settle<InventoryAuditModel>(
        CallShape::readRethrown, result,
        [](const Rows$Query$GetInventoryAudit& data) { return data.getInventoryAudit; }, text);
    co_return std::move(audit.value);
}

QCoro::Task<gql::CallOutcome<bool>> AuditDetailRepositoryImpl::updateBalanceAudit(QString id) {
    const Input$UpdateBalanceAuditRequest input({.id = id});
    const Options$Mutation$UpdateBalanceAudit options{Variables$Mutation$UpdateBalanceAudit({.request = input})};
    const auto result = co_await mutate$UpdateBalanceAudit(client_, options);
    const CallText text{QStringLiteral("Update balance audit failed: ")};
    co_return gql::settle<bool>(
        CallShape::answerFlag, result, [](const Mutation$UpdateBalanceAudit& r) { return r.updateBalanceAudit; }, text);
}

QCoro::Task<gql::CallOutcome<bool>> AuditDetailRepositoryImpl::createAudit(std::vector<InventoryAuditItemModel> items,
                                                                           QString name, StatusAuditEnum status,
                                                                           QString warehouseId) {
    const Input$CreateInventoryAuditRequest input(
        {.name = name, .warehouseId = warehouseId, .status = value(status), .inventoryAuditItems = createAuditItemInputs(items)});
    const Options$Mutation$CreateInventoryAudit options{Variables$Mutation$CreateInventoryAudit({.request = input})};
    const auto result = co_await mutate$CreateInventoryAudit(client_, options);
    const CallText text{QStringLiteral("Create audit failed: ")};
    co_return gql::settle<bool>(
        CallShape::answerFlag, result, [](const Mutation$CreateInventoryAudit& r) { return r.createInventoryAudit; }, text);
}

QCoro::Task<gql::CallOutcome<bool>> AuditDetailRepository::updateAuditOutcome(QString id, std::vector<InventoryAuditItemModel> items,
                                                                            QString name, StatusAuditEnum status,
                                                                            QString warehouseId) {
    const bool done = co_await updateAudit(std::move(id), std::move(items), std::move(name), status, std::move(warehouseId));
    gql::CallOutcome<bool> outcome;
    outcome.value = done;
    if (!done) outcome.failure = QStringLiteral("Update audit failed");
    co_return outcome;
}

QCoro::Task<bool> AuditDetailRepositoryImpl::updateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                                         StatusAuditEnum status, QString warehouseId) {
    auto outcome = co_await updateAuditOutcome(std::move(id), std::move(items), std::move(name), status, std::move(warehouseId));
    co_return outcome.value.value_or(false);
}

QCoro::Task<gql::CallOutcome<bool>> AuditDetailRepositoryImpl::updateAuditOutcome(QString id,
                                                                                std::vector<InventoryAuditItemModel> items,
                                                                                QString name, StatusAuditEnum status,
                                                                                QString warehouseId) {
    const Input$UpdateInventoryAuditRequest input({.name = name,
                                                   .warehouseId = warehouseId,
                                                   .status = value(status),
                                                   .inventoryAuditItems = createAuditItemInputs(items),
                                                   .id = id});
    const Options$Mutation$UpdateInventoryAudit options{Variables$Mutation$UpdateInventoryAudit({.request = input})};
    const auto result = co_await mutate$UpdateInventoryAudit(client_, options);
    const CallText text{QStringLiteral("Update audit failed: ")};
    co_return gql::settle<bool>(
        CallShape::answerFlag, result, [](const Mutation$UpdateInventoryAudit& r) { return r.updateInventoryAudit; }, text);
}

}  // namespace pos::inventory
