#include "data/repositories/inventory/inbound/request_inbound_repository.h"

#include "common/core/date_time.h"
#include "common/core/json_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/repositories/inventory/inbound/request_transaction_operations.h"
#include "data/models/inventory/vendor_unit_operations.h"
#include "data/models/inventory/warehouse_operations.h"

#include <QSet>
#include <QStringList>

namespace pos::inventory {

// The request list, a request's detail and a warehouse's stock take their rows straight from the
// reply into the request records (the `Options$Rows$…` of their operations): each row is read
// once, and a kind or status of another name fails the read in the requests' own words.
namespace {

using gql::CallOutcome;
using gql::CallShape;
using gql::CallText;

template <class Out>
CallOutcome<Out> requestFailure(const QString& why) {
    CallOutcome<Out> out;
    if constexpr (std::is_same_v<Out, bool>) out.value = false;
    out.failure = why;
    return out;
}

// Keys of a create map that must hold a value (absent, null and "" are missing), in this order.
constexpr std::string_view kCreateRequired[] = {"sourceId", "destinationId", "transactionType", "execDate"};

QStringList missingCreateKeys(const json::OJson& map) {
    QStringList missing;
    for (const auto key : kCreateRequired) {
        const auto it = map.is_object() ? map.find(key) : map.end();
        const bool absent = !map.is_object() || it == map.end() || it->is_null() ||
                            (it->is_string() && it->get_ref<const std::string&>().empty());
        if (absent) missing << QString::fromLatin1(key.data(), qsizetype(key.size()));
    }
    return missing;
}

}  // namespace

std::optional<QString> requestCodeFilter(const QString& typed) {
    QString text = typed;
    text.remove(QLatin1Char('&')).remove(QLatin1Char('=')).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QCoro::Task<CallOutcome<RequestTransactionListResult>> RequestInboundRepositoryImpl::getRequestTransactions(
    RequestTransactionsQuery query) {
    Variables$Query$GetRequestTransactions::Args args;
    args.paging.start = query.start;
    args.paging.limit = query.limit;
    args.paging.sort = query.sort;
    args.paging.filter = query.filter;
    args.objectId = query.objectId;
    try {
        if (query.status) args.status = value(*query.status);
        if (query.type) args.type = value(*query.type);
    } catch (const std::exception& error) {
        logger(lcData()).e(QStringLiteral("Failed to load stock requests: ") + QString::fromUtf8(error.what()), error);
        co_return requestFailure<RequestTransactionListResult>(QString::fromUtf8(error.what()));
    }
    const Options$Rows$Query$GetRequestTransactions options{Variables$Query$GetRequestTransactions(args)};
    const auto result = co_await query$GetRequestTransactions(client_, options);
    const qint64 start = query.start;
    const CallText text{QStringLiteral("Failed to load stock requests: "), true};
    co_return gql::settle<RequestTransactionListResult>(
        CallShape::page, result,
        [start](const Rows$Query$GetRequestTransactions& data) {
            const auto& page = data.getRequestTransactions;
            RequestTransactionListResult out;
            out.transactions = page.data;
            out.total = page.total;
            out.hasReachMax = out.transactions.empty() || out.total <= start + qint64(out.transactions.size());
            return out;
        },
        text);
}

QCoro::Task<RequestTransactionDetailModel> RequestInboundRepositoryImpl::getRequestTransactionDetail(QString id) {
    const Options$Rows$Query$GetRequestTransactionDetail options{Variables$Query$GetRequestTransactionDetail({.id = id})};
    const auto result = co_await query$GetRequestTransactionDetail(client_, options);
    const CallText text{QStringLiteral("Failed to load the stock request: ")};
    auto outcome = gql::settle<RequestTransactionDetailModel>(
        CallShape::readRethrown, result,
        [](const Rows$Query$GetRequestTransactionDetail& data) { return data.getRequestTransaction; },
        text);
    if (!outcome.value) {
        logger(lcData()).e(text.message + gql::noDataText());
        throw gql::CallError(gql::noDataText().toStdString());
    }
    co_return std::move(*outcome.value);
}

QCoro::Task<CallOutcome<bool>> RequestInboundRepositoryImpl::createRequestTransaction(json::OJson request) {
    const QStringList missing = missingCreateKeys(request);
    if (!missing.isEmpty()) {
        logger(lcData()).e(QStringLiteral("Create request transaction missing fields: ") + missing.join(QStringLiteral(", ")));
        co_return requestFailure<bool>(QStringLiteral("missing fields"));
    }
    const QString failed = QStringLiteral("Create request transaction failed: ");
    std::optional<Options$Mutation$CreateTransaction> options;
    try {
        // The input names the execution date "transferDate": sent in UTC, so that the date the
        // form insists on reaches the back end.
        if (!request.contains("transferDate") || request["transferDate"].is_null()) {
            const auto& exec = request["execDate"];
            if (!exec.is_string()) throw json::ReadError("'execDate' must be an ISO-8601 date-time");
            const auto date = DateTime::parse(QString::fromStdString(exec.get<std::string>()));
            if (!date) throw json::ReadError("'execDate' is not an ISO-8601 date-time");
            request["transferDate"] = date->toUtc().toIso().toStdString();
        }
        options.emplace(Variables$Mutation$CreateTransaction({.request = Input$CreateTransactionRequest::fromJson(request)}));
    } catch (const std::exception& error) {
        logger(lcData()).e(failed + QString::fromUtf8(error.what()), error);
        co_return requestFailure<bool>(QString::fromUtf8(error.what()));
    }
    const auto result = co_await mutate$CreateTransaction(client_, *options);
    co_return gql::settle<bool>(CallShape::answerFlag, result,
                                [](const Mutation$CreateTransaction& r) { return r.createTransaction; }, {failed});
}

QCoro::Task<CallOutcome<bool>> RequestInboundRepositoryImpl::updateRequestTransaction(json::OJson request) {
    const QString failed = QStringLiteral("Update request transaction failed: ");
    std::optional<Options$Mutation$UpdateRequestTransaction> options;
    try {
        options.emplace(
            Variables$Mutation$UpdateRequestTransaction({.request = Input$UpdateRequestTransactionRequest::fromJson(request)}));
    } catch (const std::exception& error) {
        logger(lcData()).e(failed + QString::fromUtf8(error.what()), error);
        co_return requestFailure<bool>(QString::fromUtf8(error.what()));
    }
    const auto result = co_await mutate$UpdateRequestTransaction(client_, *options);
    co_return gql::settle<bool>(CallShape::answerFlag, result,
                                [](const Mutation$UpdateRequestTransaction& r) { return r.updateRequestTransaction; }, {failed});
}

QCoro::Task<CallOutcome<bool>> RequestInboundRepositoryImpl::updateRequestTransactionStatus(QString id,
                                                                                            RequestTransactionStatusEnum status) {
    const Input$UpdateRequestTransactionStatusRequest input({.id = id, .status = value(status)});
    const Options$Mutation$UpdateRequestTransactionStatus options{
        Variables$Mutation$UpdateRequestTransactionStatus({.request = input})};
    const auto result = co_await mutate$UpdateRequestTransactionStatus(client_, options);
    co_return gql::settle<bool>(CallShape::answerFlag, result,
                                [](const Mutation$UpdateRequestTransactionStatus& r) { return r.updateRequestTransactionStatus; },
                                {QStringLiteral("Update status failed: ")});
}

QCoro::Task<CallOutcome<bool>> RequestInboundRepositoryImpl::confirmQuantityRequestTransaction(json::OJson request) {
    const QString failed = QStringLiteral("Confirm quantity failed: ");
    std::optional<Options$Mutation$ConfirmQuantityRequestTransaction> options;
    try {
        options.emplace(Variables$Mutation$ConfirmQuantityRequestTransaction(
            {.request = Input$ConfirmQuantityRequestTransactionRequest::fromJson(request)}));
    } catch (const std::exception& error) {
        logger(lcData()).e(failed + QString::fromUtf8(error.what()), error);
        co_return requestFailure<bool>(QString::fromUtf8(error.what()));
    }
    const auto result = co_await mutate$ConfirmQuantityRequestTransaction(client_, *options);
    co_return gql::settle<bool>(
        CallShape::answerFlag, result,
        [](const Mutation$ConfirmQuantityRequestTransaction& r) { return r.confirmQuantityRequestTransaction; }, {failed});
}

QCoro::Task<CallOutcome<bool>> RequestInboundRepositoryImpl::deleteRequestTransaction(QString id) {
    const Options$Mutation$DeleteRequestTransaction options{Variables$Mutation$DeleteRequestTransaction({.id = id})};
    const auto result = co_await mutate$DeleteRequestTransaction(client_, options);
    co_return gql::settle<bool>(CallShape::answerFlag, result,
                                [](const Mutation$DeleteRequestTransaction& r) { return r.deleteRequestTransaction; },
                                {QStringLiteral("Delete request transaction failed: ")});
}

QCoro::Task<ReportResult> RequestInboundRepositoryImpl::getReportPath(QString requestTransactionId, QString type) {
    const QString failed = QStringLiteral("Get report path failed: ");
    try {
        const Options$Query$GetReport options{
            Variables$Query$GetReport({.type = type, .requestTransactionId = requestTransactionId})};
        const auto result = co_await query$GetReport(client_, options);
        if (result.hasException() || !result.data()) {
            const QString why = result.hasException() ? result.exception()->toString() : gql::noDataText();
            logger(lcData()).e(failed + why);
            co_return ReportResult::noFile();
        }
        const auto& path = result.parsedData()->getReport.path;
        if (!path) co_return ReportResult::noFile();
        co_return ReportResult{*path, std::nullopt};
    } catch (const std::exception& error) {
        logger(lcData()).e(failed + QString::fromUtf8(error.what()), error);
        co_return ReportResult{std::nullopt, QString::fromUtf8(error.what())};
    }
}

QCoro::Task<CallOutcome<std::vector<IngredientModel>>> RequestInboundRepositoryImpl::getAllIngredients() {
    std::vector<IngredientModel> all;
    for (qint64 start = 0;;) {
        const Options$Rows$Query$GetIngredients options{Variables$Query$GetIngredients({.start = start, .limit = kRequestLookupPage})};
        const auto result = co_await query$GetIngredients(client_, options);
        qint64 total = 0;
        auto page =
            gql::settle<std::vector<IngredientModel>>(CallShape::listSilent, result, [&total](const Rows$Query$GetIngredients& data) {
                total = data.getIngredients.total;
                return data.getIngredients.data;
            });
        if (page.failed()) co_return requestFailure<std::vector<IngredientModel>>(*page.failure);
        const auto received = qint64(page.value->size());
        all.insert(all.end(), std::make_move_iterator(page.value->begin()), std::make_move_iterator(page.value->end()));
        start += received;
        if (received == 0 || start >= total) break;
    }
    CallOutcome<std::vector<IngredientModel>> out;
    out.value = std::move(all);
    co_return out;
}

QCoro::Task<CallOutcome<std::vector<WarehouseModel>>> RequestInboundRepositoryImpl::getAllWarehouses() {
    const Options$Rows$Query$GetWarehouses options{};
    const auto result = co_await query$GetWarehouses(client_, options);
    co_return gql::settle<std::vector<WarehouseModel>>(CallShape::listSilent, result,
                                                       [](const Rows$Query$GetWarehouses& data) { return data.getAllWarehouses; });
}

QCoro::Task<CallOutcome<std::vector<VendorModel>>> RequestInboundRepositoryImpl::getAllVendors() {
    const Options$Rows$Query$GetVendors options{};
    const auto result = co_await query$GetVendors(client_, options);
    co_return gql::settle<std::vector<VendorModel>>(CallShape::listSilent, result,
                                                    [](const Rows$Query$GetVendors& data) { return data.getAllVendors; });
}

QCoro::Task<CallOutcome<std::vector<IngredientQuantityItemModel>>>
RequestInboundRepositoryImpl::getIngredientQuantityByWarehouseId(QString warehouseId) {
    std::vector<IngredientQuantityItemModel> all;
    // A back end that ignored the start would send the same rows again: a page that brings no
    // ingredient not seen before ends the read.
    QSet<QString> seen;
    for (qint64 start = 0;;) {
        const Options$Rows$IngredientQuantityItemModel$Query$GetIngredientQuantityByWarehouseId options{
            Variables$Query$GetIngredientQuantityByWarehouseId(
                {.paging = {.start = start, .limit = kRequestLookupPage}, .warehouseId = warehouseId})};
        const auto result = co_await query$GetIngredientQuantityByWarehouseId(client_, options);
        auto page = gql::settle<std::vector<IngredientQuantityItemModel>>(
            CallShape::listSilent, result, [](const Rows$IngredientQuantityItemModel$Query$GetIngredientQuantityByWarehouseId& data) {
                return data.getIngredientQuantityByWarehouseId;
            });
        if (page.failed()) co_return requestFailure<std::vector<IngredientQuantityItemModel>>(*page.failure);
        const auto received = qint64(page.value->size());
        bool anyNew = false;
        for (const auto& row : *page.value) anyNew = anyNew || !seen.contains(row.ingredientId.value_or(QString()));
        if (!anyNew && received > 0) break;
        for (auto& row : *page.value) {
            seen.insert(row.ingredientId.value_or(QString()));
            all.push_back(std::move(row));
        }
        start += received;
        if (received < kRequestLookupPage) break;
    }
    CallOutcome<std::vector<IngredientQuantityItemModel>> out;
    out.value = std::move(all);
    co_return out;
}

}  // namespace pos::inventory
