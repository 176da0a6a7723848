#include "presentation/common/cart/cart_error.h"

#include "common/core/json.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "common/network/network_error.h"
#include "data/models/catalog/product_error.h"
#include "generated/s.h"

namespace pos {

namespace {
constexpr EnumEntry<CartErrorType> kNames[] = {
    {CartErrorType::ticket_number_is_duplicated, "ticket_number_is_duplicated"},
    {CartErrorType::out_of_stock, "out_of_stock"},
    {CartErrorType::product_expired, "product_expired"},
    {CartErrorType::service_not_support_togo, "service_not_support_togo"},
    {CartErrorType::order_state_unknown, "order_state_unknown"},
    {CartErrorType::order_not_placed, "order_not_placed"},
    {CartErrorType::order_not_confirmed, "order_not_confirmed"},
    {CartErrorType::discount_pending, "discount_pending"},
    {CartErrorType::size_required, "size_required"},
    {CartErrorType::error, "error"},
};
}  // namespace

std::optional<CartErrorType> cartErrorTypeFromString(const QString& text) { return enumFromString(kNames, text); }
QString toString(CartErrorType value) { return QString::fromLatin1(enumToString(kNames, value)); }

QString message(CartErrorType value) {
    switch (value) {
    case CartErrorType::ticket_number_is_duplicated: return S().ticketNumberExist();
    case CartErrorType::out_of_stock: return S().outOfStock();
    case CartErrorType::product_expired: return S().productExpired();
    case CartErrorType::service_not_support_togo: return S().serviceNotSupportTogo();
    case CartErrorType::order_state_unknown: return S().orderStateUnknown();
    case CartErrorType::order_not_placed: return S().orderNotPlaced();
    case CartErrorType::order_not_confirmed: return S().orderNotConfirmed();
    case CartErrorType::discount_pending: return S().discountPending();
    case CartErrorType::size_required: return S().sizeRequired();
    case CartErrorType::error: break;
    }
    return S().networkFailed();
}

QString cartErrorMessage(const QString& text) {
    const auto type = cartErrorTypeFromString(text);
    return type ? message(*type) : text;
}

namespace CartFailure {
bool outcomeUnknown(std::exception_ptr failure) { return sentOutcomeUnknown(failure); }

QString text(std::exception_ptr failure) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        return f.message().isEmpty() ? QString::fromUtf8(f.what()) : f.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("error");
    }
}

std::optional<QString> refusalCode(std::exception_ptr failure) { return replyErrorCode(failure); }

std::optional<QString> productErrorMessage(std::exception_ptr failure) {
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        const NetworkError body = NetworkError::fromFailure(f);
        if (!body.response || !body.response->is_object()) return std::nullopt;
        const auto [msg, kind] = ProductErrorExt::checkError(body.response);
        if (kind == ProductError::unknown || !msg) return std::nullopt;
        return msg;
    } catch (...) {
        return std::nullopt;
    }
}
}  // namespace CartFailure

}  // namespace pos
