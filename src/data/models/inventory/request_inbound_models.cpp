#include "data/models/inventory/request_inbound_models.h"

#include "common/core/codec/json_reader.h"
#include "generated/s.h"

namespace pos::inventory {

// An enumeration field of the stock-request records: absent or null is absent, a member's wire
// text is that member, any other text fails the read naming the text and every wire text.
template <class E>
struct StrictRequestEnum {
    template <class In>
    static void read(In& v, std::string_view key, std::optional<E>& field) {
        if (v.isNull()) {
            field = std::nullopt;
            return;
        }
        if (!v.isString()) codec::wrongKind(key, "text");
        const std::string_view text = v.string();
        const auto member = enumFromString(EnumInfo<E>::strings, text);
        if (!member) gql::unsupportedValue(text, codec::supportedValues(EnumInfo<E>::strings));
        field = *member;
    }
    static json::OJson write(const std::optional<E>& v) {
        if (!v) return json::OJson(nullptr);
        return json::OJson(std::string(enumToString(EnumInfo<E>::strings, *v)));
    }
};
using StrictTransactionType = StrictRequestEnum<TransactionTypeEnum>;
using StrictRequestStatus = StrictRequestEnum<RequestTransactionStatusEnum>;

}  // namespace pos::inventory

namespace pos {

using inventory::RequestTransactionDetailModel;
using inventory::RequestTransactionItemModel;
using inventory::RequestTransactionModel;
using inventory::TransactionItemModel;

template <>
struct codec::Fields<RequestTransactionItemModel> {
    using R = RequestTransactionItemModel;
    static constexpr std::string_view name = "RequestTransactionItemModel";
    static constexpr auto list = std::tuple{codec::field(&R::id, "id"),
                                            codec::field(&R::ingredientId, "ingredientId"),
                                            codec::field(&R::unitCost, "unitCost"),
                                            codec::field(&R::requestQuantity, "requestQuantity"),
                                            codec::field(&R::isPercentageDiscount, "isPercentageDiscount"),
                                            codec::field(&R::discountAmount, "discountAmount"),
                                            codec::field(&R::total, "total"),
                                            codec::field(&R::actualQuantity, "actualQuantity"),
                                            codec::field(&R::measureUnitCode, "measureUnitCode"),
                                            codec::field(&R::ratio, "ratio"),
                                            codec::field(&R::ingredientName, "ingredientName"),
                                            codec::field(&R::purchaseMeasureName, "purchaseMeasureName"),
                                            codec::field(&R::active, "active"),
                                            codec::field(&R::sku, "sku")};
};

template <>
struct codec::Fields<RequestTransactionModel> {
    using R = RequestTransactionModel;
    static constexpr std::string_view name = "RequestTransactionModel";
    static constexpr auto list =
        std::tuple{codec::field(&R::id, "id"),
                   codec::field(&R::code, "code"),
                   codec::field(&R::execDate, "execDate"),
                   codec::field(&R::sourceId, "sourceId"),
                   codec::field(&R::destinationId, "destinationId"),
                   codec::custom<inventory::StrictTransactionType>(&R::transactionType, "transactionType"),
                   codec::field(&R::totalAmount, "totalAmount"),
                   codec::field(&R::sourceName, "sourceName"),
                   codec::field(&R::destinationName, "destinationName"),
                   codec::field(&R::deletedSource, "deletedSource"),
                   codec::field(&R::deletedDestination, "deletedDestination"),
                   codec::custom<inventory::StrictRequestStatus>(&R::status, "status"),
                   codec::field(&R::ingredients, "ingredients")};
};

template <>
struct codec::Fields<TransactionItemModel> {
    using R = TransactionItemModel;
    static constexpr std::string_view name = "TransactionItemModel";
    static constexpr auto list = std::tuple{codec::field(&R::ingredientId, "ingredientId"),
                                            codec::field(&R::unitCost, "unitCost"),
                                            codec::field(&R::requestQuantity, "requestQuantity"),
                                            codec::field(&R::measureUnitCode, "measureUnitCode"),
                                            codec::field(&R::ratio, "ratio"),
                                            codec::field(&R::total, "total"),
                                            codec::field(&R::discountAmount, "discountAmount"),
                                            codec::field(&R::isPercentageDiscount, "isPercentageDiscount"),
                                            codec::field(&R::id, "id"),
                                            codec::field(&R::sku, "sku"),
                                            codec::field(&R::actualQuantity, "actualQuantity"),
                                            codec::field(&R::ingredientName, "ingredientName"),
                                            codec::field(&R::purchaseMeasureCode, "purchaseMeasureCode"),
                                            codec::field(&R::purchaseMeasureName, "purchaseMeasureName"),
                                            codec::field(&R::active, "active")};
};

template <>
struct codec::Fields<RequestTransactionDetailModel> {
    using R = RequestTransactionDetailModel;
    static constexpr std::string_view name = "RequestTransactionDetailModel";
    static constexpr auto list =
        std::tuple{codec::field(&R::id, "id"),
                   codec::field(&R::code, "code"),
                   codec::field(&R::execDate, "execDate"),
                   codec::custom<inventory::StrictTransactionType>(&R::transactionType, "transactionType"),
                   codec::custom<inventory::StrictRequestStatus>(&R::status, "status"),
                   codec::field(&R::sourceId, "sourceId"),
                   codec::field(&R::destinationId, "destinationId"),
                   codec::field(&R::totalAmount, "totalAmount"),
                   codec::field(&R::createdBy, "createdBy"),
                   codec::field(&R::ingredients, "ingredients"),
                   codec::field(&R::sourceName, "sourceName"),
                   codec::field(&R::destinationName, "destinationName"),
                   codec::field(&R::deletedSource, "deletedSource"),
                   codec::field(&R::deletedDestination, "deletedDestination"),
                   codec::field(&R::isAuth, "isAuth")};
};

}  // namespace pos

namespace pos::inventory {

POS_JSON_RECORD(RequestTransactionItemModel)
POS_JSON_RECORD(RequestTransactionModel)
POS_JSON_RECORD(TransactionItemModel)
POS_JSON_RECORD(RequestTransactionDetailModel)

TransactionItemModel TransactionItemModel::copyWith(const Patch& p) const {
    TransactionItemModel out = *this;
    if (p.unitCost) out.unitCost = p.unitCost;
    if (p.requestQuantity) out.requestQuantity = p.requestQuantity;
    if (p.measureUnitCode) out.measureUnitCode = p.measureUnitCode;
    if (p.ratio) out.ratio = p.ratio;
    if (p.total) out.total = p.total;
    if (p.discountAmount) out.discountAmount = p.discountAmount;
    return out;
}

const std::vector<TransactionTypeEnum>& transactionTypeValues() {
    static const std::vector<TransactionTypeEnum> all = [] {
        std::vector<TransactionTypeEnum> out;
        for (const auto& e : kInventoryTransactionTypeStrings) out.push_back(e.value);
        return out;
    }();
    return all;
}

const std::vector<TransactionTypeEnum>& createTransactionTypes() {
    static const std::vector<TransactionTypeEnum> offered{TransactionTypeEnum::importFromVendorsToWarehouses,
                                                          TransactionTypeEnum::transferFromWarehousesToVendors,
                                                          TransactionTypeEnum::transferFromWarehousesToWarehouses};
    return offered;
}

const std::vector<RequestTransactionStatusEnum>& requestTransactionStatusValues() {
    static const std::vector<RequestTransactionStatusEnum> all{
        RequestTransactionStatusEnum::requested, RequestTransactionStatusEnum::approved, RequestTransactionStatusEnum::confirmed,
        RequestTransactionStatusEnum::rejected};
    return all;
}

QString value(TransactionTypeEnum type) {
    if (type == TransactionTypeEnum::unknown) throw NoWireValue("TransactionTypeEnum.unknown has no wire value");
    return QString::fromLatin1(enumToString(kInventoryTransactionTypeStrings, type));
}

QString value(CreateTransactionTypeEnum type) {
    return QString::fromLatin1(enumToString(kInventoryCreateTransactionTypeStrings, type));
}

QString value(RequestTransactionStatusEnum status) {
    return QString::fromLatin1(enumToString(kInventoryRequestStatusStrings, status));
}

TransactionTypeEnum transactionTypeFromString(const std::optional<QString>& text) {
    if (!text) return TransactionTypeEnum::unknown;
    const auto member = enumFromString(kInventoryTransactionTypeStrings, *text);
    return member.value_or(TransactionTypeEnum::unknown);
}

QString title(TransactionTypeEnum type, const S& s) {
    switch (type) {
    case TransactionTypeEnum::importFromVendorsToWarehouses: return s.importFromVendorsToWarehouses();
    case TransactionTypeEnum::importFromLostToWarehouses: return s.importFromLostToWarehouses();
    case TransactionTypeEnum::importFromOrderToWarehouses: return s.importFromOrderToWarehouses();
    case TransactionTypeEnum::importFromBalanceToWarehouses: return s.importFromBalanceToWarehouses();
    case TransactionTypeEnum::transferFromWarehousesToVendors: return s.transferFromWarehousesToVendors();
    case TransactionTypeEnum::transferFromWarehousesToWarehouses: return s.transferFromWarehousesToWarehouses();
    case TransactionTypeEnum::transferFromWarehousesToDestruction: return s.transferFromWarehousesToDestruction();
    case TransactionTypeEnum::transferFromWarehousesToLost: return s.transferFromWarehousesToLost();
    case TransactionTypeEnum::transferFromWarehousesToOrder: return s.transferFromWarehousesToOrder();
    case TransactionTypeEnum::transferFromWarehousesToBalance: return s.transferFromWarehousesToBalance();
    case TransactionTypeEnum::transferFromLostToDestruction: return s.transferFromLostToDestruction();
    case TransactionTypeEnum::unknown: break;
    }
    return {};
}

QString title(RequestTransactionStatusEnum status, const S& s) {
    switch (status) {
    case RequestTransactionStatusEnum::requested: return s.requested();
    case RequestTransactionStatusEnum::approved: return s.approved();
    case RequestTransactionStatusEnum::confirmed: return s.confirmed();
    case RequestTransactionStatusEnum::rejected: return s.rejected();
    }
    return {};
}

}  // namespace pos::inventory
