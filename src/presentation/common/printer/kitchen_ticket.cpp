#include "presentation/common/printer/kitchen_ticket.h"

#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "generated/s.h"
#include "printer_link/print_renderings.h"
#include "printer_link/printer_manager.h"

#include <algorithm>

namespace pos {

namespace {
namespace presets = escpos::presets;
using printer::PrinterManager;

void must(bool sent) {
    if (!sent) throw printer::PrinterSendError("The printer did not take the data");
}

bool blank(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }

bool contains(const std::vector<QString>& list, const std::optional<QString>& id) {
    return id && std::find(list.begin(), list.end(), *id) != list.end();
}

template <class Order>
Order withoutBillable(const Order& order) {
    std::vector<OrderItemPrint> kept;
    for (const auto& item : order.orderItems)
        if (item.productType != ProductType::billable) kept.push_back(item);
    return order.copyWith(std::move(kept));
}

QString amount(double cents) { return formatCurrency(cents, CurrencyFormat{.isPrint = true}); }

QString ticketTime(const std::optional<DateTime>& at, bool brandPattern) {
    const DateTime when = at ? *at : appClock().now();
    return DateTimeUtils::shownTime(when, brandPattern ? ShownParts::dateTimeSeconds : ShownParts::dateTime);
}

// Mode switches shared by the kitchen and served-item tickets: impact printers get their own
// sizes and red; small font on a thermal printer prints everything at normal size.
QCoro::Task<> printerMode(PrinterManager& m, POSDeviceType deviceType, bool bigFont) {
    if (deviceType == POSDeviceType::dot_matrix) {
        m.setMaxCharsPerLine();
        m.setSupportColor();
        m.setFontMode();
    }
    m.setEnableBigFont(bigFont);
    must(co_await m.setStyles());
}

// Accented lines print as pictures of themselves (PrinterManager::line), plain ones as text.
QCoro::Task<> line(PrinterManager& m, QString text, escpos::PosStyles styles) { must(co_await m.line(std::move(text), styles)); }
QCoro::Task<> dashes(PrinterManager& m) { must(co_await m.textAsRow(QStringLiteral("-"))); }
QCoro::Task<> raw(PrinterManager& m, const char* hex) { must(co_await m.rawBytes(QByteArray::fromHex(hex))); }

QCoro::Task<> rowOption(PrinterManager& m, const OrderItemPrint& item, QString text) {
    const QString row = OrderItemPrintExt::qtySpacePrint(item) + text;
    co_await line(m, row, presets::largeRed());
}

// Option types with options: the name line unless hidden, then each option.
QCoro::Task<> optionLines(PrinterManager& m, const OrderItemPrint& item, const std::vector<OptionTypePrint>& types,
                          QString indent) {
    for (const auto& type : types) {
        if (type.options.empty()) continue;
        if (type.name && !type.isHideNameOnBill) {
            const QString title = OrderItemPrintExt::qtySpacePrint(item) + indent + type.name->trimmed() + QStringLiteral(":");
            co_await line(m, title, presets::largeRed());
        }
        for (const auto& option : type.options) {
            const QString row = indent + option.trimmed();
            co_await rowOption(m, item, row);
        }
    }
}

QCoro::Task<> seatLine(PrinterManager& m, const OrderItemPrint& item, bool toGo) {
    if (toGo || blank(item.seat)) co_return;
    const QString seat = S::current().seat() + QStringLiteral(" #") + *item.seat;
    co_await rowOption(m, item, seat);
}

QString linkedLine(const OrderItemPrint& item, const LinkedProductPrint& linked, bool priced, bool includesTax) {
    QString text = QString::number(linked.qty) + QStringLiteral("  + ") + *linked.name + QStringLiteral("  ");
    if (priced) text += amount(OrderItemPrintExt::linkedAmount(item, linked, includesTax));
    return text;
}

QCoro::Task<> printItem(PrinterManager& m, const OrderItemPrint& item, const KitchenTicket& t, bool toGo) {
    QString head = OrderItemPrintExt::valuePrint(item);
    if (t.showPrice) head += QStringLiteral(" ") + amount(OrderItemPrintExt::subTotal(item, t.priceIncludesTax));
    co_await line(m, head, presets::large());
    co_await optionLines(m, item, item.optionTypes, QString());
    if (!blank(item.note)) co_await rowOption(m, item, item.note->trimmed());
    const bool priced = t.showPrice && !OrderItemPrintExt::isCombo(item);
    for (const auto& group : item.linkedProductGroups)
        for (const auto& linked : group.linkedProducts) {
            if (!linked.name) continue;
            const QString row = OrderItemPrintExt::qtySpacePrint(item) + linkedLine(item, linked, priced, t.priceIncludesTax);
            co_await line(m, row, presets::large());
            co_await optionLines(m, item, linked.optionTypes, QStringLiteral("   "));
        }
    co_await seatLine(m, item, toGo);
}

QCoro::Task<> printItemOtherStation(PrinterManager& m, const OrderItemPrint& item, const KitchenTicket& t) {
    QString head = OrderItemPrintExt::valuePrint(item) + QStringLiteral("  ");
    if (t.showPrice) head += amount(OrderItemPrintExt::subTotal(item, t.priceIncludesTax));
    co_await line(m, head, presets::right());
    const bool priced = t.showPrice && !OrderItemPrintExt::isCombo(item);
    for (const auto& group : item.linkedProductGroups)
        for (const auto& linked : group.linkedProducts)
            if (linked.name) co_await line(m, linkedLine(item, linked, priced, t.priceIncludesTax), presets::right());
}

QCoro::Task<> printServedLine(PrinterManager& m, const OrderItemPrint& item, bool toGo) {
    co_await line(m, OrderItemPrintExt::valuePrint(item), presets::large());
    co_await optionLines(m, item, item.optionTypes, QString());
    if (!blank(item.note)) co_await rowOption(m, item, item.note->trimmed());
    for (const auto& group : item.linkedProductGroups)
        for (const auto& linked : group.linkedProducts) {
            if (!linked.name) continue;
            const QString row =
                OrderItemPrintExt::qtySpacePrint(item) + QString::number(linked.qty) + QStringLiteral("  + ") + *linked.name;
            co_await line(m, row, presets::large());
            co_await optionLines(m, item, linked.optionTypes, QStringLiteral("   "));
        }
    co_await seatLine(m, item, toGo);
}

QCoro::Task<> header(PrinterManager& m, const QString& printerName, bool toGo) {
    const S& s = S::current();
    if (!printerName.trimmed().isEmpty()) {
        const QString name = QStringLiteral(">> ") + printerName + QStringLiteral(" <<");
        co_await line(m, name, presets::centered());
    }
    const QString kind = toGo ? s.toGo() : s.dineIn();
    co_await line(m, kind, presets::title());
}

QCoro::Task<> footer(PrinterManager& m, const std::optional<qint64>& ticketNumber, const std::optional<qint64>& incrementId) {
    const S& s = S::current();
    if (ticketNumber) {
        const QString ticket = s.printerTicket(QVariant(*ticketNumber));
        co_await line(m, ticket, presets::largeCentered());
    }
    const QString number = s.printerOrderNo(QVariant(incrementId ? QString::number(*incrementId) : QString()));
    co_await line(m, number, presets::largeCentered());
    co_await dashes(m);
    must(co_await m.feed(5));
    must(co_await m.cut());
}
}  // namespace

OrderPrint OrderPrintExt::kitchenData(const OrderPrint& order) { return withoutBillable(order); }
ServedOrderPrint ServedOrderPrintExt::kitchenData(const ServedOrderPrint& order) { return withoutBillable(order); }

bool OrderPrintExt::canPrint(const OrderPrint& order) {
    return !(order.orderItemType == OrderItemTypeEnum::gift_card && order.status != OrderStatusEnum::completed);
}

QString OrderPrintExt::customerInfo(const OrderPrint& order) {
    const QString name = order.customerName.value_or(QString());
    const QString phone = order.customerPhone.value_or(QString());
    QString out = name;
    if (!name.trimmed().isEmpty() && !phone.trimmed().isEmpty()) out += QStringLiteral(" - ");
    return out + (order.customerPhone ? formatUSPhoneNumber(phone) : QString());
}

QString OrderItemPrintExt::qtyPrint(const OrderItemPrint& item) { return QString::number(item.qty) + QStringLiteral("  "); }
QString OrderItemPrintExt::qtySpacePrint(const OrderItemPrint& item) { return QString(qtyPrint(item).size(), QLatin1Char(' ')); }
QString OrderItemPrintExt::sizePrint(const OrderItemPrint& item) {
    return item.productSizeName && !item.productSizeName->isEmpty() ? QStringLiteral(" ") + *item.productSizeName : QString();
}
QString OrderItemPrintExt::valuePrint(const OrderItemPrint& item) {
    return qtyPrint(item) + item.productName.value_or(QString()) + sizePrint(item);
}
bool OrderItemPrintExt::isCombo(const OrderItemPrint& item) { return item.productType == ProductType::bundle; }
double OrderItemPrintExt::productTax(const OrderItemPrint& item) {
    double linkedTax = 0;
    for (const auto& g : item.linkedProductGroups)
        for (const auto& l : g.linkedProducts) linkedTax += l.taxAmount;
    return item.taxAmount - linkedTax;
}
double OrderItemPrintExt::productPrice(const OrderItemPrint& item, bool includesTax) {
    return item.price + (includesTax ? productTax(item) : 0.0);
}
double OrderItemPrintExt::subTotal(const OrderItemPrint& item, bool includesTax) {
    return productPrice(item, includesTax) * double(item.qty);
}
double OrderItemPrintExt::totalWithTax(const OrderItemPrint& item, bool includesTax) {
    return includesTax ? item.total : item.total - item.taxAmount * double(item.qty);
}
double OrderItemPrintExt::linkedAmount(const OrderItemPrint& item, const LinkedProductPrint& linked, bool includesTax) {
    double unit = linked.price;
    if (includesTax && linked.qty != 0) unit += linked.taxAmount / double(linked.qty);
    return unit * double(item.qty) * double(linked.qty);
}

bool stationMakesItem(const PosPrinterSetting& setting, const OrderItemPrint& item) {
    if (!setting.productIds.empty()) return contains(setting.productIds, item.productId);
    return setting.applyAllCategories || contains(setting.categoryIds, item.categoryId);
}

KitchenTicket KitchenTicket::forStation(const POSPrinterDevice& station, OrderPrint order) {
    KitchenTicket t;
    t.order = std::move(order);
    t.applyAllCategories = station.setting.applyAllCategories;
    t.categoryIds = station.setting.categoryIds;
    t.productIds = station.setting.productIds;
    t.printerName = station.name.value_or(QString());
    t.bigFont = station.setting.fontWeight == DeviceFontWeight::medium;
    t.printOtherStations = station.setting.allowPrintOrderStation;
    t.separateItems = station.setting.separateItems;
    t.showPrice = station.setting.showPrice;
    t.deviceType = station.deviceType;
    return t;
}

QCoro::Task<> PrinterKitchenUtil::printKitchenReceipt(PrinterManager& m, KitchenTicket t) {
    const S& s = S::current();
    co_await printerMode(m, t.deviceType, t.bigFont);
    PosPrinterSetting filter;
    filter.applyAllCategories = t.applyAllCategories;
    filter.categoryIds = t.categoryIds;
    filter.productIds = t.productIds;
    std::vector<OrderItemPrint> own, others;
    for (const auto& item : t.order.orderItems) (stationMakesItem(filter, item) ? own : others).push_back(item);
    const bool toGo = t.order.toGo.value_or(false);

    co_await header(m, t.printerName, toGo);
    co_await dashes(m);
    co_await raw(m, "1b6100");
    co_await line(m, s.printerServer(t.serverName), presets::defaultStyle());
    const QString station = s.printerStation(QVariant(t.stationName));
    must(co_await m.lineRow(station, ticketTime(t.order.createdAt, t.brandTimePattern)));
    if (t.order.deliveryTime) {
        const QString pickUp = s.pickUpTime(ticketTime(t.order.deliveryTime, t.brandTimePattern));
        co_await line(m, pickUp, presets::largeRed());
    }
    if (!toGo && !blank(t.order.tableName)) co_await line(m, s.printerTable(*t.order.tableName), presets::large());
    const QString customer = OrderPrintExt::customerInfo(t.order);
    if (toGo && !customer.isEmpty()) {
        const QString row = s.customer() + QStringLiteral(": ") + customer;
        co_await line(m, row, presets::large());
    }
    co_await dashes(m);
    if (t.isVoid) co_await line(m, QStringLiteral("FIRE!!!"), presets::largeCenteredRed());

    for (const auto& item : own) {
        if (t.separateItems && item.qty > 1) {
            const OrderItemPrint single = item.copyWith(1);
            for (qint64 i = 0; i < item.qty; ++i) co_await printItem(m, single, t, toGo);
        } else {
            co_await printItem(m, item, t, toGo);
        }
    }
    if (t.printOtherStations && !others.empty()) {
        co_await raw(m, "1b6102");
        co_await dashes(m);
        const QString title = s.printerOtherStation();
        co_await line(m, title, presets::right());
        co_await line(m, QString(title.size(), QLatin1Char('-')), presets::right());
        for (const auto& item : others) co_await printItemOtherStation(m, item, t);
    }
    if (!blank(t.order.note)) {
        co_await raw(m, "1b6100");
        co_await dashes(m);
        co_await line(m, *t.order.note, presets::largeRed());
    }
    co_await dashes(m);
    co_await raw(m, "1b6101");
    co_await footer(m, t.order.ticketNumber, t.order.incrementId);
}

QCoro::Task<> PrinterServedOrderUtil::printServedItem(PrinterManager& m, ServedTicket t) {
    const S& s = S::current();
    co_await printerMode(m, t.deviceType, t.bigFont);
    const bool toGo = t.order.toGo.value_or(false);
    co_await header(m, t.printerName, toGo);
    co_await dashes(m);
    co_await line(m, s.printerServer(t.serverName), presets::defaultStyle());
    const QString station = s.printerStation(QVariant(t.stationName));
    must(co_await m.lineRow(station, ticketTime(t.order.createdAt, false)));
    co_await dashes(m);
    if (!blank(t.order.tableName)) co_await line(m, s.printerTable(*t.order.tableName), presets::large());
    for (const auto& item : t.order.orderItems) co_await printServedLine(m, item, toGo);
    co_await dashes(m);
    co_await footer(m, t.order.ticketNumber, t.order.incrementId);
}

}  // namespace pos
