#pragma once
// The tickets the terminal lays out itself as ESC/POS text: the kitchen ticket (and, marked
// "FIRE!!!", the void ticket of an edited order) and the served-item ticket, plus the values
// they derive from the back office's print data.
//
// A line the printer does not take ends the ticket with PrinterSendError: the connection is
// spoiled by then, and the job reports the printer as offline with a reprint.
#include "data/models/history/printing/print_payloads.h"
#include "data/models/history/printing/printer_device.h"

#include <QCoroTask>
#include <QString>
#include <vector>

namespace pos {

namespace printer {
class PrinterManager;
}

namespace OrderPrintExt {
// A copy without the items billed by time.
OrderPrint kitchenData(const OrderPrint& order);
// False for a gift-card order that is not completed.
bool canPrint(const OrderPrint& order);
// "Name - (555)-123-4567", either part alone, or empty.
QString customerInfo(const OrderPrint& order);
}  // namespace OrderPrintExt

namespace ServedOrderPrintExt {
ServedOrderPrint kitchenData(const ServedOrderPrint& order);
}

namespace OrderItemPrintExt {
QString qtyPrint(const OrderItemPrint& item);       // "2  "
QString qtySpacePrint(const OrderItemPrint& item);  // as many blanks
QString sizePrint(const OrderItemPrint& item);      // " L", or empty
QString valuePrint(const OrderItemPrint& item);     // "2  Pho L"
bool isCombo(const OrderItemPrint& item);
double productTax(const OrderItemPrint& item);
double productPrice(const OrderItemPrint& item, bool priceIncludesTax);
double subTotal(const OrderItemPrint& item, bool priceIncludesTax);
double totalWithTax(const OrderItemPrint& item, bool priceIncludesTax);
// The printed amount of a linked product of the item, in cents.
double linkedAmount(const OrderItemPrint& item, const LinkedProductPrint& linked, bool priceIncludesTax);
}  // namespace OrderItemPrintExt

// Which items of an order a station makes: its products when it names any, else every item
// when it takes all categories, else the items of its categories.
bool stationMakesItem(const PosPrinterSetting& setting, const OrderItemPrint& item);

struct KitchenTicket {
    OrderPrint order;  // its kitchen items
    bool applyAllCategories = true;
    std::vector<QString> categoryIds;
    std::vector<QString> productIds;
    QString printerName;
    bool bigFont = false;
    QString stationName;  // this terminal's
    bool printOtherStations = true;
    bool separateItems = false;
    bool showPrice = false;
    POSDeviceType deviceType = POSDeviceType::thermal;
    bool isVoid = false;
    QString serverName;  // the signed-in user, empty when none
    bool priceIncludesTax = false;
    bool brandTimePattern = false;  // "MM/dd/yyyy, HH:mm:ss" instead of the default pattern

    static KitchenTicket forStation(const POSPrinterDevice& station, OrderPrint order);
};

struct ServedTicket {
    ServedOrderPrint order;
    QString printerName;
    bool bigFont = false;
    QString stationName;
    POSDeviceType deviceType = POSDeviceType::thermal;
    QString serverName;
};

namespace PrinterKitchenUtil {
QCoro::Task<> printKitchenReceipt(printer::PrinterManager& manager, KitchenTicket ticket);
}
namespace PrinterServedOrderUtil {
QCoro::Task<> printServedItem(printer::PrinterManager& manager, ServedTicket ticket);
}

}  // namespace pos
