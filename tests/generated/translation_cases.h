// Reference data of the Spanish and Vietnamese tables: the texts they must carry word for word,
// and the keys each language keeps in English.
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
    {"es", "actualQuantity", "Cantidad real"},
    {"es", "hoursWorked", "Horas trabajadas:"},
    {"es", "switchAccount", "Cambiar de cuenta"},
    {"es", "textMessage", "Mensaje de texto"},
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
    // The copy titles under a payment slip.
    {"vi", "printerCustomerCopy", "LIÊN KHÁCH HÀNG"},
    {"vi", "printerMerchantCopy", "LIÊN CỬA HÀNG"},
};

// Keys whose Vietnamese entry is the English text (names, card-receipt codes, terminal settings).
// The order confirm and reject messages have their own English. The employee role reads "Nhân viên" like the other roles.
inline constexpr const char* kVietnameseKeptInEnglish[] = {
    "vantorel",
    "drevik",
    "ombrix",
    "peltaraMerchant",
    "paymentMethodBaoKim",
    "paymentMethodOCB",
    "paymentMethodOnePay",
    "paymentMethodQRPay",
    "paymentMethodSmartPay",
    "paymentMethodVNPAY",
    "printerMode",
    "printerModeLabel",
    "printerModeReceipt",
    "newShiftBalanced",
    "newShiftCashSafeNotUsed",
    "newShiftCashSafeUsed",
    "newShiftManagerOwes",
    "shiftOverBalanced",
    "combo",
    "dpi",
    "email",
    "invIngredientSku",
    "invTableNA",
    "kdsSettingMenu",
    "loginPasswordTitle",
    "loginUserNameHint",
    "merchantId",
    "onlineOrders",
    "verified",
    "voucher",
    "snValue",
    "testPrintIp",
    "speakOrderItems",
};

// Keys whose Spanish entry is the English text (names, payment providers, codes and words that
// read the same in Spanish).
inline constexpr const char* kSpanishKeptInEnglish[] = {
    "vantorel",
    "drevik",
    "ombrix",
    "paymentMethodBaoKim",
    "paymentMethodOCB",
    "paymentMethodOnePay",
    "paymentMethodQRPay",
    "paymentMethodSmartPay",
    "paymentMethodVNPAY",
    "combo",
    "dpi",
    "invIngredientSku",
    "loginPasswordTitle",
    "loginUserNameHint",
    "vnd",
    "general",
    "hardware",
    "total",
    "no",
    "error",
    "invUnitTypeManual",
    "invInboundMaterial",
    "printerTicket",
    "ticketNumber",
    "countTotal",
    "testPrintIp",
    "speakOrderItems",
    "invPickerStock",
};

}  // namespace pos::test::translations
