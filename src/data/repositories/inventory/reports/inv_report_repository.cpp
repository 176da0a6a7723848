#include "data/repositories/inventory/reports/inv_report_repository.h"

#include "common/core/json_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/reports/stock_report_operations.h"

namespace pos::inventory {

namespace {

using gql::CallShape;
using gql::CallText;

// The result mapped by `take`, or ReportError with `prefix` and the failure's text; a reply that
// does not read raises with the prefix too, so that every report failure reads alike.
template <class Out, class T, class Take>
Out reportOf(const gql::Result<T>& result, const QString& prefix, Take&& take) {
    try {
        auto outcome = gql::settle<Out>(CallShape::reportRaised, result, std::forward<Take>(take), CallText{prefix});
        return std::move(*outcome.value);
    } catch (const ReportError&) {
        throw;
    } catch (const std::exception& error) {
        throw ReportError((prefix + QString::fromUtf8(error.what())).toStdString());
    }
}

IngredientStockModel ingredientStockRowOf(const Query$GetIngredientStock$getIngredientStock$data& row) {
    IngredientStockModel out;
    out.ingredientId = row.ingredientId;
    out.ingredientName = row.ingredientName;
    out.inStock = StockQuantityExt::convertJsonMap(&row.inStock);
    out.inStockBegin = StockQuantityExt::convertJsonMap(&row.inStockBegin);
    out.inStockImport = StockQuantityExt::convertJsonMap(&row.inStockImport);
    out.inStockLost = StockQuantityExt::convertJsonMap(&row.inStockLost);
    out.inStockExport = StockQuantityExt::convertJsonMap(&row.inStockExport);
    out.inStockEnd = StockQuantityExt::convertJsonMap(&row.inStockEnd);
    out.amountBegin = row.amountBegin;
    out.amountImport = row.amountImport;
    out.amountLost = row.amountLost;
    out.amountExport = row.amountExport;
    out.amountEnd = row.amountEnd;
    out.measureUnits = StockQuantityExt::convertJsonMap(&row.measureUnits);
    return out;
}

json::OJson warningMapOf(const json::OJson& value) {
    return StockQuantityExt::convertJsonMap(&value).value_or(json::OJson::object());
}

}  // namespace

QString reportErrorText(const std::exception& error) {
    return QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
}

QString reportErrorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return reportErrorText(e);
    } catch (...) {
    }
    return QStringLiteral("Exception: unknown error");
}

QCoro::Task<IngredientStockListModel> InvReportRepositoryImpl::getIngredientStock(IngredientStockQuery query) {
    Variables$Query$GetIngredientStock::Args args;
    args.paging.start = query.start;
    args.paging.limit = query.limit;
    args.dateRange = query.dateRange;
    args.warehouseId = query.warehouseId;
    args.ingredientId = query.ingredientId;
    args.isActive = query.isActive;
    const Options$Query$GetIngredientStock options{Variables$Query$GetIngredientStock(args)};
    const auto result = co_await query$GetIngredientStock(client_, options);
    co_return reportOf<IngredientStockListModel>(
        result, QStringLiteral("Failed to fetch ingredient stock: "), [](const Query$GetIngredientStock& data) {
            IngredientStockListModel out;
            out.data.reserve(data.getIngredientStock.data.size());
            for (const auto& row : data.getIngredientStock.data) out.data.push_back(ingredientStockRowOf(row));
            out.total = data.getIngredientStock.total;
            return out;
        });
}

QCoro::Task<std::vector<IngredientModel>> InvReportRepositoryImpl::getIngredientsInStockReport() {
    const auto result = co_await query$GetIngredientsInStockReport(client_);
    co_return reportOf<std::vector<IngredientModel>>(
        result, QStringLiteral("Failed to fetch ingredients: "), [](const Query$GetIngredientsInStockReport& data) {
            std::vector<IngredientModel> out;
            out.reserve(data.getIngredientsInStockReport.size());
            for (const auto& row : data.getIngredientsInStockReport) {
                IngredientModel ingredient;
                ingredient.id = row.id;
                ingredient.name = row.name;
                ingredient.active = false;
                out.push_back(std::move(ingredient));
            }
            return out;
        });
}

QCoro::Task<std::vector<WarehouseModel>> InvReportRepositoryImpl::getWarehousesInStockReport() {
    const auto result = co_await query$GetWarehousesInStockReport(client_);
    co_return reportOf<std::vector<WarehouseModel>>(
        result, QStringLiteral("Failed to fetch warehouses: "), [](const Query$GetWarehousesInStockReport& data) {
            std::vector<WarehouseModel> out;
            out.reserve(data.getWarehousesInStockReport.size());
            for (const auto& row : data.getWarehousesInStockReport) {
                WarehouseModel warehouse;
                warehouse.id = row.id;
                warehouse.name = row.name;
                out.push_back(std::move(warehouse));
            }
            return out;
        });
}

QCoro::Task<bool> InvReportRepositoryImpl::updateRecreateStockReport(QString ingredientId) {
    const Variables$Mutation$UpdateRecreateStockReport vars({.request = Input$UpdateRecreateStockReportRequest({.id = ingredientId})});
    const Options$Mutation$UpdateRecreateStockReport options{vars};
    const auto result = co_await mutate$UpdateRecreateStockReport(client_, options);
    // An answer without data holds no flag: not rebuilt.
    if (!result.hasException() && !result.data()) co_return false;
    co_return reportOf<bool>(result, QStringLiteral("Failed to recreate stock report: "),
                             [](const Mutation$UpdateRecreateStockReport& data) { return data.updateRecreateStockReport; });
}

QCoro::Task<WarningStockListModel> InvReportRepositoryImpl::getWarningStock(WarningStockQuery query) {
    Variables$Query$GetWarningStock::Args args;
    args.start = query.start;
    args.limit = query.limit;
    args.warehouseId = query.warehouseId;
    if (!query.status.empty()) {
        std::vector<QString> texts;
        texts.reserve(query.status.size());
        for (const auto s : query.status) texts.push_back(value(s));
        args.status = std::move(texts);
    }
    if (query.ingredientName) {
        const QString name = query.ingredientName->trimmed();
        if (!name.isEmpty()) args.ingredientName = name;
    }
    const Options$Query$GetWarningStock options{Variables$Query$GetWarningStock(args)};
    const auto result = co_await query$GetWarningStock(client_, options);
    co_return reportOf<WarningStockListModel>(
        result, QStringLiteral("Failed to fetch warning stock: "), [](const Query$GetWarningStock& data) {
            WarningStockListModel out;
            out.data.reserve(data.getWarningStock.data.size());
            for (const auto& row : data.getWarningStock.data) {
                WarningStockModel line;
                line.ingredientId = row.ingredientId;
                line.ingredientName = row.ingredientName;
                line.status = warningStockStatusFromValue(row.status);
                line.inStock = warningMapOf(row.inStock);
                line.measureUnits = warningMapOf(row.measureUnits);
                line.warningStock = warningMapOf(row.warningStock);
                out.data.push_back(std::move(line));
            }
            out.total = data.getWarningStock.total;
            return out;
        });
}

QCoro::Task<WarningStockSummaryModel> InvReportRepositoryImpl::getSummaryWarningStock(std::optional<QString> warehouseId) {
    const Options$Query$GetSummaryWarningStock options{Variables$Query$GetSummaryWarningStock({.warehouseId = warehouseId})};
    const auto result = co_await query$GetSummaryWarningStock(client_, options);
    co_return reportOf<WarningStockSummaryModel>(
        result, QStringLiteral("Failed to fetch summary warning stock: "), [](const Query$GetSummaryWarningStock& data) {
            const auto& counts = data.getSummaryWarningStock;
            return WarningStockSummaryModel{.amountInStock = qint64(counts.amountInStock),
                                            .amountWarningStock = qint64(counts.amountWarningStock),
                                            .amountOutOfStock = qint64(counts.amountOutOfStock)};
        });
}

QCoro::Task<std::vector<WarehouseStockValueModel>> InvReportRepositoryImpl::getWarehouseStockValues() {
    const Options$Query$GetWarehouseStockValues options{Variables$Query$GetWarehouseStockValues({.onlyGetActive = false})};
    const auto result = co_await query$GetWarehouseStockValues(client_, options);
    co_return reportOf<std::vector<WarehouseStockValueModel>>(
        result, QStringLiteral("Failed to fetch warehouse stock values: "), [](const Query$GetWarehouseStockValues& data) {
            std::vector<WarehouseStockValueModel> out;
            out.reserve(data.getWarehouseStockValues.size());
            for (const auto& row : data.getWarehouseStockValues)
                out.push_back({row.warehouseId, row.warehouseName, row.totalStockValue, row.totalIngredientCount});
            return out;
        });
}

QCoro::Task<std::vector<IngredientTransactionStatModel>> InvReportRepositoryImpl::getTopIngredientsByTransactions(
    std::vector<QString> dateRange, qint64 limit) {
    try {
        const Variables$Query$GetTopIngredientsByTransactions vars({.limit = limit, .dateRange = std::move(dateRange)});
        const Options$Query$GetTopIngredientsByTransactions options{vars};
        const auto result = co_await query$GetTopIngredientsByTransactions(client_, options);
        if (result.hasException() || !result.data()) {
            const QString why = result.hasException() ? result.exception()->toString() : gql::noDataText();
            logger(lcData()).e(QStringLiteral("getTopIngredientsByTransactions error: ") + why);
            co_return std::vector<IngredientTransactionStatModel>{};
        }
        std::vector<IngredientTransactionStatModel> rows = result.parsedData()->getTopIngredientsByTransactions;
        co_return rows;
    } catch (const std::exception& error) {
        logger(lcData()).e(QStringLiteral("getTopIngredientsByTransactions exception: ") + QString::fromUtf8(error.what()));
    }
    co_return std::vector<IngredientTransactionStatModel>{};
}

}  // namespace pos::inventory
