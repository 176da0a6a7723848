#pragma once
// The payloads the back office pushes over MQTT, one record per event kind. Every message is one
// JSON object on a topic made of the kind, "_" and the shop id. Readers take the keys listed and
// ignore the rest; an enumeration text that names no member reads as absent unless a field says
// otherwise; a value of the wrong JSON kind fails the whole message (json::ReadError).
#include "common/core/json.h"
#include "data/models/catalog/category.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/product_error.h"
#include "data/models/catalog/product_type.h"
#include "data/models/order/order.h"
#include "data/models/order/order_transaction.h"
#include "data/remote/kds/kds_setting.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

// Topic kinds.
namespace mqttkind {
inline const QString tableShop = QStringLiteral("table_shop");
inline const QString orderShop = QStringLiteral("order_shop");
inline const QString productShop = QStringLiteral("product_shop");
inline const QString ipWhitelist = QStringLiteral("ip_whitelist");
inline const QString paygate = QStringLiteral("paygate");
inline const QString paymentShop = QStringLiteral("payment_shop");
}  // namespace mqttkind


enum class IPWhiteListEvent { ip_whitelist_change };
inline constexpr EnumEntry<IPWhiteListEvent> kIPWhiteListEventNames[] = {
    {IPWhiteListEvent::ip_whitelist_change, "ip_whitelist_change"},
};

struct HelpTable {
    std::optional<QString> shopId;
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    static HelpTable fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const HelpTable&) const = default;
};

struct HelpTableEvent {
    std::optional<QString> event;
    std::optional<HelpTable> data;
    static HelpTableEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const HelpTableEvent&) const = default;
};

struct WaitingOrderGateway {
    std::optional<QString> orderId;
    std::optional<qint64> incrementId;
    std::optional<QString> shopId;
    qint64 count = 0;  // online orders waiting
    static WaitingOrderGateway fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const WaitingOrderGateway&) const = default;
};

struct PublishOrderEvent {
    std::optional<OrderEventEnum> event;
    std::optional<WaitingOrderGateway> data;
    static PublishOrderEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishOrderEvent&) const = default;
};

struct KdsOrderChangeGateway {
    std::optional<QString> orderId;
    std::optional<QString> shopId;
    std::vector<QString> orderIds;
    bool isNew = false;
    std::optional<QString> employeeId;
    std::optional<KdsShopSettingKeyEnum> settingKey;  // unmatched text reads as absent
    std::optional<json::Json> settingValue;
    static KdsOrderChangeGateway fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsOrderChangeGateway&) const = default;
};

struct KdsPublishOrderChangeEvent {
    std::optional<OrderEventEnum> event;
    std::optional<KdsOrderChangeGateway> data;
    static KdsPublishOrderChangeEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsPublishOrderChangeEvent&) const = default;
};

struct PublishProductData {
    std::vector<ChannelEnum> channels;  // a text that names no channel fails the message
    std::optional<QString> categoryId;
    std::optional<CatalogActionEnum> action;
    std::vector<Product> products;
    std::optional<ItemVisibilityEnum> visibility;
    std::optional<QString> name;
    std::optional<qint64> priority;
    std::vector<QString> productIds;
    std::vector<CategoryPriority> jsonPriority;
    static PublishProductData fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishProductData&) const = default;
};

struct PublishProductRes {
    std::optional<CatalogTypeEnum> catalogType;
    std::optional<PublishProductData> data;
    static PublishProductRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishProductRes&) const = default;
};

struct PublishProductEvent {
    std::optional<ProductEventEnum> event;
    std::optional<PublishProductRes> result;
    static PublishProductEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishProductEvent&) const = default;
};

struct PublishIPWhiteListResult {
    std::vector<QString> ipWhitelist;  // required
    bool isCheckIpWhitelist = false;   // required
    static PublishIPWhiteListResult fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishIPWhiteListResult&) const = default;
};

struct PublishIPWhiteListEvent {
    std::optional<IPWhiteListEvent> event;
    std::optional<PublishIPWhiteListResult> result;
    static PublishIPWhiteListEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishIPWhiteListEvent&) const = default;
};

struct PublishPaymentEvent {
    QString provider;  // the four texts are required
    QString orderId;
    QString orderIncrementId;
    QString status;
    std::optional<double> totalAmount;
    std::optional<double> paidAmount;  // cents
    static PublishPaymentEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishPaymentEvent&) const = default;
};

// A card-terminal result on "payment_shop" (the message itself is this object).
struct PaymentGateway {
    std::optional<QString> orderId;
    std::optional<OrderTransactionStatus> status;
    std::optional<qint64> incrementId;
    std::optional<QString> tableName;
    std::optional<bool> toGo;
    std::optional<QString> shopId;
    std::optional<QString> orderTransactionId;
    std::optional<QString> failureMessage;
    std::optional<double> amount;
    std::optional<QString> cardLastFourNumber;
    std::optional<QString> authorizationId;
    static PaymentGateway fromJson(const json::Json& j);
    json::OJson toJson() const;
    // The amount takes no part in the comparison.
    bool operator==(const PaymentGateway& o) const;
};

// Parses a message text as one JSON object; anything else throws json::ReadError.
json::Json parseEventObject(const QString& text);

}  // namespace pos
