#include "receipt_layout.h"

#include "escpos_generator/generator.h"

#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTimeZone>
#include <cmath>
#include <functional>
#include <map>

namespace demo::receipts {

namespace {

using pos::escpos::Generator;
using pos::escpos::PaperSize;
namespace presets = pos::escpos::presets;

const std::map<std::string, std::map<std::string, std::string>>& labels() {
    static const std::map<std::string, std::map<std::string, std::string>> all = {
        {"vi",
         {{"receipt", "HÓA ĐƠN"},
          {"order", "Đơn"},
          {"table", "Bàn"},
          {"ticket", "Thẻ số"},
          {"toGo", "Mang đi"},
          {"dineIn", "Tại chỗ"},
          {"server", "Thu ngân"},
          {"time", "Giờ"},
          {"subtotal", "Tạm tính"},
          {"discount", "Giảm giá"},
          {"fee", "Phụ phí"},
          {"tax", "Thuế VAT"},
          {"taxIncluded", "đã gồm"},
          {"total", "Tổng cộng"},
          {"paid", "Đã trả"},
          {"cash", "Tiền mặt"},
          {"card", "Thẻ"},
          {"qr", "Quét mã QR"},
          {"deduct", "Trừ tiền LAN"},
          {"giftCard", "Thẻ quà tặng"},
          {"tip", "Tiền boa"},
          {"received", "Tiền khách đưa"},
          {"change", "Tiền thừa"},
          {"refund", "Hoàn tiền"},
          {"footer", "Cảm ơn quý khách!"},
          {"cardBill", "HÓA ĐƠN THẺ"},
          {"paymentBill", "PHIẾU THANH TOÁN"},
          {"voided", "ĐÃ HỦY THANH TOÁN"},
          {"kept", "Thực thu"},
          {"declined", "THẺ BỊ TỪ CHỐI"},
          {"amount", "Số tiền"},
          {"shift", "BÁO CÁO CA"},
          {"provisional", "HÓA ĐƠN TẠM TÍNH"},
          {"notPaid", "CHƯA THANH TOÁN"},
          {"totals", "Tổng kết ca"},
          {"products", "Món & topping đã bán"},
          {"ingredients", "Nguyên liệu"},
          {"managerWithdrawals", "Rút tiền của quản lý"},
          {"staffBank", "Quỹ nhân viên"},
          {"addOns", "Topping"},
          {"noneYet", "Chưa có"},
          {"managerWithdrawal", "Quản lý rút tiền"},
          {"purchasePayout", "Chi mua hàng"},
          {"cashCount", "Kiểm đếm tiền"},
          {"over", "Thừa"},
          {"short", "Thiếu"},
          {"balanced", "Khớp"},
          {"startStock", "Tồn đầu ca"}}},
        {"en",
         {{"receipt", "RECEIPT"},
          {"order", "Order"},
          {"table", "Table"},
          {"ticket", "Ticket"},
          {"toGo", "To go"},
          {"dineIn", "Dine in"},
          {"server", "Server"},
          {"time", "Time"},
          {"subtotal", "Subtotal"},
          {"discount", "Discount"},
          {"fee", "Fees"},
          {"tax", "Tax"},
          {"taxIncluded", "included"},
          {"total", "Total"},
          {"paid", "Paid"},
          {"cash", "Cash"},
          {"card", "Card"},
          {"qr", "QR code"},
          {"deduct", "LAN deduct"},
          {"giftCard", "Gift card"},
          {"tip", "Tip"},
          {"received", "Received"},
          {"change", "Change"},
          {"refund", "Refund"},
          {"footer", "Thank you!"},
          {"cardBill", "CARD BILL"},
          {"paymentBill", "PAYMENT SLIP"},
          {"voided", "PAYMENT VOIDED"},
          {"kept", "Kept"},
          {"declined", "CARD DECLINED"},
          {"amount", "Amount"},
          {"shift", "SHIFT REPORT"},
          {"provisional", "PROVISIONAL BILL"},
          {"notPaid", "NOT PAID"},
          {"totals", "Totals"},
          {"products", "Items & add-ons sold"},
          {"ingredients", "Ingredients"},
          {"managerWithdrawals", "Manager withdrawals"},
          {"staffBank", "Staff bank"},
          {"addOns", "Add-ons"},
          {"noneYet", "None yet"},
          {"managerWithdrawal", "Manager Withdrawal"},
          {"purchasePayout", "Purchase Payout"},
          {"cashCount", "Cash Count"},
          {"over", "Over"},
          {"short", "Short"},
          {"balanced", "Balanced"},
          {"startStock", "Starting stock"}}},
        {"es",
         {{"receipt", "RECIBO"},
          {"order", "Pedido"},
          {"table", "Mesa"},
          {"ticket", "Ticket"},
          {"toGo", "Para llevar"},
          {"dineIn", "En el local"},
          {"server", "Atendido por"},
          {"time", "Hora"},
          {"subtotal", "Subtotal"},
          {"discount", "Descuento"},
          {"fee", "Cargos"},
          {"tax", "Impuesto"},
          {"taxIncluded", "incluido"},
          {"total", "Total"},
          {"paid", "Pagado"},
          {"cash", "Efectivo"},
          {"card", "Tarjeta"},
          {"qr", "Código QR"},
          {"deduct", "Descuento LAN"},
          {"giftCard", "Tarjeta regalo"},
          {"tip", "Propina"},
          {"received", "Recibido"},
          {"change", "Cambio"},
          {"refund", "Reembolso"},
          {"footer", "¡Gracias!"},
          {"cardBill", "COMPROBANTE DE TARJETA"},
          {"paymentBill", "COMPROBANTE DE PAGO"},
          {"voided", "PAGO ANULADO"},
          {"kept", "Cobrado neto"},
          {"declined", "TARJETA RECHAZADA"},
          {"amount", "Importe"},
          {"shift", "INFORME DE TURNO"},
          {"provisional", "CUENTA PROVISIONAL"},
          {"notPaid", "NO PAGADO"},
          {"totals", "Totales"},
          {"products", "Productos y extras vendidos"},
          {"ingredients", "Ingredientes"},
          {"managerWithdrawals", "Retiros del gerente"},
          {"staffBank", "Caja del personal"},
          {"addOns", "Extras"},
          {"noneYet", "Ninguno"},
          {"managerWithdrawal", "Retirada del gerente"},
          {"purchasePayout", "Pago de compra"},
          {"cashCount", "Arqueo"},
          {"over", "Sobrante"},
          {"short", "Faltante"},
          {"balanced", "Cuadrado"},
          {"startStock", "Existencias iniciales"}}},
    };
    return all;
}

double receiptNumber(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

bool receiptFlag(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

std::string receiptText(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The font the documents are drawn in: one that holds every letter of the shops' languages.
QString documentFontFamily() {
    static const QString family = [] {
        for (const char* file :
             {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")) ? QStringLiteral("DejaVu Sans")
                                                                                 : QFont().family();
    }();
    return family;
}

// One document laid out on one paper width: its lines are kept as text and drawn, as a picture
// of the whole paper width, into raster printer bytes, so every letter prints on any printer,
// whatever its code page.
class Paper {
public:
    explicit Paper(PaperSize size) : size_(size), gen_(size, pos::escpos::CapabilityProfile::load()) {}
    // Characters of the paper's standard font on a line (the text form's width).
    int width() const { return gen_.charsPerLine(); }
    void title(const std::string& text) { put(Kind::title, qs(text)); }
    void centre(const std::string& text) { put(Kind::centre, qs(text)); }
    void line(const std::string& text) { put(Kind::left, qs(text)); }
    void bold(const std::string& text) { put(Kind::bold, qs(text)); }
    // Text on the left, an amount on the right; a left part that leaves no room goes on a line
    // of its own.
    void row(const std::string& left, const std::string& right, bool strong = false) {
        const QString l = qs(left), r = qs(right);
        lines_.push_back({strong ? Kind::strongRow : Kind::row, l, r});
        if (l.size() + r.size() + 1 > width()) {
            text_.push_back(left);
            text_.push_back(ss(QString(width() - r.size(), QLatin1Char(' ')) + r));
            return;
        }
        text_.push_back(ss(l + QString(width() - l.size() - r.size(), QLatin1Char(' ')) + r));
    }
    void rule() { put(Kind::rule, QString(width(), QLatin1Char('-'))); }
    // The printer bytes: the printer's initial state, then the picture of the document.
    Json finish() {
        const QByteArray out = gen_.reset() + gen_.image(picture());
        Json bytes = Json::array();
        for (const char c : out) bytes.push_back(int(static_cast<unsigned char>(c)));
        return bytes;
    }
    // The lines as laid out, the document's own text.
    const Json& text() const { return text_; }

private:
    enum class Kind { title, centre, left, bold, row, strongRow, rule };
    struct Line {
        Kind kind;
        QString text;
        QString right;
    };
    void put(Kind kind, const QString& line) {
        lines_.push_back({kind, line, {}});
        text_.push_back(ss(line));
    }
    // Draws the lines (or only measures them without a painter); answers the height they take.
    int layout(QPainter* p, int widthDots) const {
        QFont normal(documentFontFamily());
        normal.setPixelSize(21);
        QFont strong = normal;
        strong.setBold(true);
        QFont big = strong;
        big.setPixelSize(30);
        const int margin = 6;
        int y = margin;
        const auto block = [&](const QFont& font, const QString& text, int flags, int left, int right) {
            const QRect area(left, y, right - left, 10000);
            const QRect used = QFontMetrics(font).boundingRect(area, flags | Qt::TextWordWrap, text);
            if (p) {
                p->setFont(font);
                p->drawText(area, flags | Qt::TextWordWrap, text);
            }
            return used.height();
        };
        for (const Line& l : lines_) {
            switch (l.kind) {
            case Kind::title: y += block(big, l.text, Qt::AlignHCenter, 0, widthDots) + 4; break;
            case Kind::centre: y += block(strong, l.text, Qt::AlignHCenter, 0, widthDots); break;
            case Kind::left: y += block(normal, l.text, Qt::AlignLeft, 0, widthDots); break;
            case Kind::bold: y += block(strong, l.text, Qt::AlignLeft, 0, widthDots); break;
            case Kind::row:
            case Kind::strongRow: {
                const QFont& font = l.kind == Kind::row ? normal : strong;
                const QFontMetrics fm(font);
                const int amount = fm.horizontalAdvance(l.right);
                if (fm.horizontalAdvance(l.text) + amount + 12 > widthDots) {
                    y += block(font, l.text, Qt::AlignLeft, 0, widthDots);
                    y += block(font, l.right, Qt::AlignRight, 0, widthDots);
                } else {
                    block(font, l.right, Qt::AlignRight, 0, widthDots);
                    y += block(font, l.text, Qt::AlignLeft, 0, widthDots - amount - 12);
                }
                break;
            }
            case Kind::rule:
                if (p) p->fillRect(QRect(0, y + 8, widthDots, 2), Qt::black);
                y += 18;
                break;
            }
        }
        return y + margin;
    }
    QImage picture() const {
        const int widthDots = size_.widthDots();
        QImage image(widthDots, std::max(24, layout(nullptr, widthDots)), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        layout(&painter, widthDots);
        painter.end();
        return image;
    }

    PaperSize size_;
    Generator gen_;
    std::vector<Line> lines_;
    Json text_ = Json::array();
};

// The layout drawn on every paper width asked for ("size58", "size80"); the others stay empty.
Rendered both(const QStringList& types, const std::function<void(Paper&)>& layout) {
    Rendered out;
    out.reply = Json{{"size80", Json::array()}, {"size58", Json::array()}};
    for (const auto& type : types) {
        if (type != QLatin1String("size80") && type != QLatin1String("size58")) continue;
        Paper paper(type == QLatin1String("size58") ? PaperSize::mm58 : PaperSize::mm80);
        layout(paper);
        out.reply[ss(type)] = paper.finish();
        out.text[ss(type)] = paper.text();
    }
    return out;
}

std::string localTime(const pricing::ShopFacts& shop, const std::string& iso) {
    QDateTime t = QDateTime::fromString(qs(iso), Qt::ISODateWithMs);
    if (!t.isValid()) return iso;
    const std::string zone = receiptText(shop.shop, "timeZone");
    if (!zone.empty()) t = t.toTimeZone(QTimeZone(QByteArray::fromStdString(zone)));
    return ss(t.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

// A payment as it was taken: a card method paid through a QR code (its provider's key, kept as
// the transaction's "paymentType" or in its "payment") is a QR payment, not a card.
bool isQrPayment(const Json& t) {
    std::string provider = receiptText(t, "paymentType");
    const Json payment = t.value("payment", Json());
    if (provider.empty() && payment.is_object()) provider = receiptText(payment, "method");
    return receiptText(t, "paymentMethod") == "credit" &&
           (provider == "gpay" || provider == "momo" || provider == "baokim" || provider == "ocb");
}

std::string methodName(const pricing::ShopFacts& shop, const Json& t) {
    const std::string method = receiptText(t, "paymentMethod");
    if (isQrPayment(t)) return label(shop, "qr");
    if (method == "cash") return label(shop, "cash");
    if (method == "credit" || method == "traditional_terminal" || method == "card") return label(shop, "card");
    if (method == "deduct") return label(shop, "deduct");
    if (method == "gift_card") return label(shop, "giftCard");
    return method;
}

// An amount taken off, written with its minus sign. Appended to a fresh "-" rather than written as
// "-" + money(...): GCC 12 at -O3 inlines that operator's insert-at-front and reports a false
// -Wrestrict overlap in the moved-from buffer.
std::string minusMoney(const pricing::ShopFacts& shop, double cents) {
    return std::string("-").append(pricing::money(shop, cents));
}

std::string percentText(double rate) {
    QString t = QString::number(rate, 'f', 3);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    return ss(t) + "%";
}

void header(Paper& p, const pricing::ShopFacts& shop, const Json& order, const std::string& title) {
    p.title(shop.name.empty() ? ss(shop.shopId) : shop.name);
    p.centre(title);
    p.rule();
    // The order's number as the guest and the staff know it; no "#" at all without one.
    if (!receiptText(order, "incrementId").empty()) p.line(label(shop, "order") + " #" + receiptText(order, "incrementId"));
    if (!receiptFlag(order, "toGo") && !receiptText(order, "tableName").empty())
        p.line(label(shop, "table") + ": " + receiptText(order, "tableName") + " (" + label(shop, "dineIn") + ")");
    else if (receiptFlag(order, "toGo"))
        p.line(label(shop, "toGo") + (receiptText(order, "ticketNumber").empty()
                                          ? std::string()
                                          : " - " + label(shop, "ticket") + " " + receiptText(order, "ticketNumber")));
    const std::string server = (receiptText(order, "employeeFirstName") + " " + receiptText(order, "employeeLastName"));
    if (server.size() > 1) p.line(label(shop, "server") + ": " + server);
    p.line(label(shop, "time") + ": " + localTime(shop, receiptText(order, "createdAt")));
    p.rule();
}

}  // namespace

std::string label(const pricing::ShopFacts& shop, const std::string& key) {
    const auto lang = labels().find(shop.language);
    const auto& table = lang == labels().end() ? labels().at("en") : lang->second;
    const auto it = table.find(key);
    return it == table.end() ? key : it->second;
}

Rendered customerReceipt(const pricing::ShopFacts& shop, const Json& order, const QStringList& types) {
    // A bill printed before the order is paid says so, under its own title.
    double paid = 0;
    for (const auto& t : order.value("orderTransactions", Json::array()))
        if (receiptText(t, "status") == "succeeded") paid += receiptNumber(t, "amount") - receiptNumber(t, "tip");
    const bool provisional = paid + 0.001 < receiptNumber(order, "grandTotal");
    return both(types, [&](Paper& p) {
        header(p, shop, order, label(shop, provisional ? "provisional" : "receipt"));
        for (const auto& item : order.value("orderItems", Json::array())) {
            const double qty = receiptNumber(item, "qty");
            if (qty <= 0 || item.contains("deletedAt")) continue;
            std::string name = receiptText(item, "productName");
            if (!receiptText(item, "productSizeName").empty()) name += " (" + receiptText(item, "productSizeName") + ")";
            const double unit = item.contains("unitPrice") ? receiptNumber(item, "unitPrice") : receiptNumber(item, "price");
            // The line's own amount; its add-ons follow with theirs.
            double addOns = 0;
            for (const auto& group : item.value("linkedProductGroups", Json::array()))
                for (const auto& lp : group.value("linkedProducts", Json::array()))
                    addOns += receiptNumber(lp, "price") * std::max(0.0, receiptNumber(lp, "qty")) * qty;
            p.row(std::to_string(qint64(qty)) + " x " + name, pricing::money(shop, unit * qty - addOns));
            for (const auto& type : item.value("optionTypes", Json::array())) {
                std::string chosen;
                for (const auto& o : type.value("options", Json::array()))
                    chosen += (chosen.empty() ? "" : ", ") + receiptText(o, "name");
                if (!chosen.empty()) p.line("   " + receiptText(type, "name") + ": " + chosen);
            }
            for (const auto& group : item.value("linkedProductGroups", Json::array()))
                for (const auto& lp : group.value("linkedProducts", Json::array())) {
                    const double n = receiptNumber(lp, "qty");
                    if (n <= 0) continue;
                    p.row("   + " + receiptText(lp, "name") + " x" + std::to_string(qint64(n)),
                          pricing::money(shop, receiptNumber(lp, "price") * n * qty));
                    // Its own choices (a combo's coffee "Ít đường") under it.
                    for (const auto& type : lp.value("optionTypes", Json::array())) {
                        std::string chosen;
                        for (const auto& o : type.value("options", Json::array()))
                            chosen += (chosen.empty() ? "" : ", ") + receiptText(o, "name");
                        if (!chosen.empty()) p.line("      " + receiptText(type, "name") + ": " + chosen);
                    }
                }
            if (!receiptText(item, "note").empty()) p.line("   * " + receiptText(item, "note"));
        }
        p.rule();
        // The subtotal is the lines' sum as printed above it (their prices hold the tax where the
        // shop's prices include it), so that the lines, discount, fee, tax and total add up.
        const double shownSubTotal = receiptNumber(order, "subTotal") + (shop.included ? receiptNumber(order, "taxAmount") : 0.0);
        p.row(label(shop, "subtotal"), pricing::money(shop, shownSubTotal));
        if (receiptNumber(order, "discountAmount") > 0)
            p.row(label(shop, "discount"), minusMoney(shop, receiptNumber(order, "discountAmount")));
        if (receiptNumber(order, "extraFee") != 0)
            p.row(label(shop, "fee"), pricing::money(shop, receiptNumber(order, "extraFee")));
        std::string taxLabel = label(shop, "tax") + " " + percentText(shop.taxRate);
        if (shop.included) taxLabel += " (" + label(shop, "taxIncluded") + ")";
        p.row(taxLabel, pricing::money(shop, receiptNumber(order, "taxAmount")));
        p.row(label(shop, "total"), pricing::money(shop, receiptNumber(order, "grandTotal")), true);
        bool paidAny = false;
        for (const auto& t : order.value("orderTransactions", Json::array())) {
            // The payments taken; a refund is a transaction of its own, listed below as a refund.
            if (receiptText(t, "status") != "succeeded") continue;
            if (!paidAny) p.rule();
            paidAny = true;
            const double amount = receiptNumber(t, "amount");
            p.row(methodName(shop, t), pricing::money(shop, amount));
            if (receiptNumber(t, "tip") > 0) p.row("   " + label(shop, "tip"), pricing::money(shop, receiptNumber(t, "tip")));
            const double proceeds = receiptNumber(t, "proceeds");
            if (receiptText(t, "paymentMethod") == "cash" && proceeds > 0) {
                p.row("   " + label(shop, "received"), pricing::money(shop, proceeds));
                // The amount holds the tip: what was handed over beyond it is the change.
                p.row("   " + label(shop, "change"), pricing::money(shop, std::max(0.0, proceeds - amount)));
            }
        }
        double refunded = 0;
        for (const auto& r : order.value("refunds", Json::array())) {
            p.row(label(shop, "refund"), minusMoney(shop, receiptNumber(r, "amount")));
            refunded += receiptNumber(r, "amount");
        }
        // After a refund, what the shop keeps of what was paid (tips included).
        if (refunded > 0) {
            double taken = 0;
            for (const auto& t : order.value("orderTransactions", Json::array()))
                if (receiptText(t, "status") == "succeeded") taken += receiptNumber(t, "amount");
            p.row(label(shop, "kept"), pricing::money(shop, std::max(0.0, taken - refunded)), true);
        }
        p.rule();
        if (provisional) {
            p.centre(label(shop, "notPaid"));
            p.rule();
        }
        p.centre(label(shop, "footer"));
    });
}

Rendered cardBill(const pricing::ShopFacts& shop, const Json& order, const Json& transaction, bool declined,
                  const QStringList& types) {
    return both(types, [&](Paper& p) {
        // A card payment's bill, or a slip named by the payment's own method; a payment recalled
        // says so. Which copy it is (the merchant's, the customer's) the terminal prints below.
        const std::string method = receiptText(transaction, "paymentMethod");
        const bool card = !isQrPayment(transaction) &&
                          (method.empty() || method == "credit" || method == "traditional_terminal" || method == "card");
        const std::string title = declined ? label(shop, "declined")
                                  : card   ? label(shop, "cardBill")
                                           : label(shop, "paymentBill") + " - " + methodName(shop, transaction);
        header(p, shop, order, title);
        // A payment's amount holds its tip: the bill shows what went to the order, the tip, and
        // what the payment took in all.
        const double charged = receiptNumber(transaction, "amount");
        const double tip = receiptNumber(transaction, "tip");
        // The payment by its method and the order it paid, never by the record's own id, which
        // nobody at the counter can use.
        const std::string number = receiptText(order, "incrementId");
        const std::string paidFor = number.empty() ? std::string() : label(shop, "order") + " #" + number;
        if (paidFor.empty())
            p.line(methodName(shop, transaction));
        else
            p.row(methodName(shop, transaction), paidFor);
        p.row(label(shop, "amount"), pricing::money(shop, charged - tip));
        if (tip > 0) p.row(label(shop, "tip"), pricing::money(shop, tip));
        p.row(label(shop, "total"), pricing::money(shop, charged), true);
        p.rule();
        if (receiptText(transaction, "status") == "recalled") {
            p.centre(label(shop, "voided"));
            p.rule();
        }
    });
}

Rendered shiftReport(const pricing::ShopFacts& shop, const std::string& title,
                     const std::vector<std::pair<std::string, std::string>>& rows, const QStringList& types) {
    return both(types, [&](Paper& p) {
        p.title(shop.name.empty() ? ss(shop.shopId) : shop.name);
        p.centre(label(shop, "shift"));
        p.centre(title);
        p.rule();
        if (rows.empty()) p.line(label(shop, "noneYet"));
        for (const auto& [name, value] : rows) {
            if (value.empty())
                p.bold(name);
            else
                p.row(name, value);
        }
        p.rule();
    });
}

}  // namespace demo::receipts
