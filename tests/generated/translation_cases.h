// Reference data of the Spanish and Vietnamese tables: the texts they must carry word for word,
// the keys Vietnamese keeps in English and the keys Spanish gives in its own words.
#pragma once

namespace pos::test::translations {

struct FixedText {
    const char* language;
    const char* key;
    const char* text;  // UTF-8
};

// Plain texts fixed word for word.
inline constexpr FixedText kFixedPlainTexts[] = {
    {"es", "invDashboardTopIngTransactions", "transacciones"},
    {"es", "invDashboardTopIngredients", "TRANSICIONES DE INGREDIENTES MÁS FRECUENTES"},
    {"es", "invDashboardStockMovement", "MOVIMIENTO DE STOCK - ÚLTIMOS 30 DÍAS"},
    {"es", "invDashboardRestockReport", "Reporte de reabastecimiento ↗"},
    {"es", "invDashboardPeriodThisMonth", "Este mes"},
    {"es", "invDashboardVsPrevPeriod", "período anterior"},
    {"es", "invDashboardPrevPeriodLabel", "vs. período anterior"},
    {"es", "invMenuDashboard", "Panel de control"},
    {"es", "invWarehousesSummaryStock", "Existencias"},
    {"es", "menuPaygateItem", "Facturas"},
    {"es", "myOrders", "Mis Órdenes"},
    {"es", "invQrScannerSubtitle", "Escanea varios SKU. El escáner permanece abierto."},
    {"es", "actualQuantity", "Actual quantity"},
    {"es", "hoursWorked", "Hours Worked:"},
    {"es", "switchAccount", "Switch Account"},
    {"es", "textMessage", "Text message"},
    {"vi", "totalDeduct", "Trừ tiền hội viên Corvask"},
    {"vi", "paymentPrivacyLast", "của Ombrix và cho phép Ombrix chia sẻ thông tin của tôi với người bán."},
    {"vi", "onboardingDesc", "Giải pháp chuyển đổi kỹ thuật số cho ngành F&B"},
    {"vi", "receiptWarningInfo", "Thông tin bạn cung cấp sẽ được xử lý theo "},
    {"vi", "switchAccount", "Đổi tài khoản"},
    {"vi", "loginUserError", "Số điện thoại hoặc mã PIN không trùng khớp, vui lòng thử lại!"},
    {"vi", "loginPasswordError", "Số điện thoại hoặc mã PIN không trùng khớp, vui lòng thử lại!"},
    {"vi", "lunchBreak", "Đăng xuất"},
    {"vi", "networkFailed", "Kết nối internet không ổn định, vui lòng thử lại!"},
    {"vi", "more", "Tất cả"},
    {"vi", "or", "Hoặc"},
    {"vi", "andSpace", " và "},
    {"vi", "paymentPrivacyStatement", " chính sách bảo mật "},
    {"vi", "vantorel", "Vantorel"},
    {"vi", "drevik", "Drevik"},
    {"vi", "ombrix", "Ombrix"},
    {"vi", "peltaraMerchant", "Peltara Merchant"},
    // Cash over is a positive difference, short a negative one.
    {"vi", "over", "Thừa"},
    {"vi", "short", "Thiếu"},
    {"vi", "shortOrOver", "Thiếu/Thừa"},
    {"vi", "customerNameHint", "Nhập tên khách hàng"},
};

// Keys whose Vietnamese entry is the English text (names, card-receipt codes, terminal settings).
inline constexpr const char* kVietnameseKeptInEnglish[] = {
    "vantorel", "drevik", "ombrix", "peltaraMerchant",
    "paymentMethodBaoKim", "paymentMethodOCB", "paymentMethodOnePay", "paymentMethodQRPay",
    "paymentMethodSmartPay", "paymentMethodVNPAY", "printerCustomerCopy", "printerMerchantCopy",
    "printerMode", "printerModeLabel", "printerModeReceipt", "newShiftBalanced",
    "newShiftCashSafeNotUsed", "newShiftCashSafeUsed", "newShiftManagerOwes", "shiftOverBalanced",
    "combo", "dpi", "email", "invIngredientSku",
    "invTableNA", "kdsSettingMenu", "loginPasswordTitle", "loginUserNameHint",
    "merchantId", "onlineOrders", "previous", "roleUnknown",
    "verified", "voucher", "snValue", "testPrintIp",
    "speakOrderItems", "messOrderConfirm", "messOrderReject",
};

// Keys whose Spanish entry differs from English; every other Spanish entry is the English text.
inline constexpr const char* kSpanishOwnTexts[] = {
    "switchAccount", "menuInventoryItem", "menuPaygateItem", "pageNotFound",
    "textMessage", "myOrders", "hoursWorked",
    "invDashboardCurrentPeriod", "invDashboardLive", "invDashboardLowStockAlerts",
    "invDashboardNoActiveAlerts", "invDashboardNoRecentTransactions", "invDashboardTotalStockValue",
    "invDashboardViewAll", "invIngredientBarcodeTag", "invIngredientLabelPrintedSuccessfully",
    "invIngredientNoLabelPrinterConnected", "invMenuDashboard", "invDashboardPeriod7Days",
    "invDashboardPeriodLastMonth", "invDashboardPeriodThisMonth", "invWarehousesSummaryStock",
    "invWarehousesSummaryValue", "invDashboardLeft", "invDashboardLegendIn",
    "invDashboardPrevPeriodLabel", "invDashboardQuickAudit", "invDashboardQuickImport",
    "invDashboardQuickLost", "invDashboardRecentTrans", "invDashboardRecentTransactions",
    "invDashboardRecentTransSub", "invDashboardRestockReport", "invDashboardStockAlerts",
    "invDashboardStockMovement", "invDashboardTableAmount", "invDashboardTableStatus",
    "invDashboardTopIngredients", "invDashboardTopIngredientsEmpty", "invDashboardTopIngredientsSub",
    "invDashboardTopIngTransactions", "invDashboardTotalSkus", "invDashboardTotalSkusSub",
    "invDashboardTotalStockUnitsSub", "invDashboardVsPrevPeriod", "invIngredientBarcodeTagSubtitle",
    "invIngredientPrintLabelTitle", "invIngredientQrLabel", "invIngredientQrLabelSubtitle",
    "invIngredientSkuRequiredToPrintLabel", "actualQuantity", "invQrScannerSubtitle",
    "invQrScannerTitle", "invIngredientFailedToPrintLabel", "invIngredientLabelsPrintedSuccessfully",
    "invDashboardLowStockAlertsSub",
    "printerOfflineNotPrinted", "printReprint",
    "printDataNotLoaded", "orderEditLeaveConfirm",
    "printerDeleteConfirm", "printerLeaveConfirm", "printerInvalidIp", "paymentTerminalChoose",
    "selectCountry", "receiptNotSent", "receiptNotPrinted", "giftCardAlreadyApplied",
    // The titles and labels of the cart and the shared sale sheets.
    "createDiscount", "createDiscountItem", "addCustomerInfo", "discount", "note", "information",
    "inputTicketNumber", "order", "product", "customer", "createCustomer", "paxSheetTitle",
    "chooseTable", "chooseTicket", "coupon", "editPrice", "enterStartTime", "enterEndTime",
    "extraFee", "subTotal", "taxAmount", "totalAmount", "clearOrder", "placeOrder", "placeToTable",
    "dineIn", "toGo", "seat", "size", "returnStock", "selectDate",
    // The table-order, merge-order and split-order screens.
    "add", "addNew", "addSplitOrder", "averageSpend", "averageSpendValue", "back", "cancel",
    "cancelOrder", "cancelOrderFail", "cancelOrderSuccess", "clearTable", "confirm", "confirmMerge",
    "confirmMergeOrderTitle", "confirmMove", "desMergeOrder", "desSplitOrder",
    "descriptionConfirmMerge", "descriptionConfirmMergeTable", "descriptionConfirmMove",
    "discountOnBill", "edit", "errorLengthOrdersMergeInvalid", "errorNewTableNotFound",
    "errorOrderDuplicate", "errorOrderInvalid", "errorOrderIsServing", "errorOrderItemNotFound",
    "errorOrdersNotFound", "errorTableDuplicate", "errorUnfinishedOrder", "fromTo", "guests",
    "lastOrdered", "less", "loadFail", "mergeOrder", "mergeOrderNo", "mergeOrderSuccess",
    "mergeOrderTitle", "mergeTable", "mergeTableSuccess", "more", "moveOrder", "moveOrderSuccess",
    "networkFailed", "noEquipmentSetting", "notification", "numberOrder", "orderActions", "orderApply",
    "orderEmpty", "orderHasBeenPaid", "orderIsEmpty", "orderNo", "orderNotApply", "orderNotFound",
    "orderNumber", "paidOf", "payOf", "payment", "phone", "pickupTime", "placeTime", "print",
    "printAll", "printAllConfirm", "printProvisionalBill", "printerConnecting", "qtyInvalid", "rePrint",
    "reason", "reasonHint", "reasonRequired", "reprintConfirm", "saveChange", "seatTime", "select",
    "solved", "splitOrder", "splitOrderConfirmDescription", "splitOrderNumber", "splitOrderSuccess",
    "tableActions", "tableSolved", "tax", "titleConfirmMove", "totalSplitOrdersCount", "userNotManager",
    "viewMore",
};

// The printer-profile sync prompt, which Spanish shows in English.
inline constexpr const char* kSpanishMissing[] = {"printerProfileChanged", "printerProfileChangedDescription",
                                                  "printerProfileSyncedSuccessfully", "sync", "updateLater"};

}  // namespace pos::test::translations
