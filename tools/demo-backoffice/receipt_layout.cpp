#include "receipt_layout.h"

#include "escpos_generator/generator.h"

#include <QDateTime>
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
          {"deduct", "Trừ tiền LAN"},
          {"giftCard", "Thẻ quà tặng"},
          {"tip", "Tiền boa"},
          {"received", "Tiền khách đưa"},
          {"change", "Tiền thừa"},
          {"refund", "Hoàn tiền"},
          {"footer", "Cảm ơn quý khách!"},
          {"cardBill", "HÓA ĐƠN THẺ"},
          {"declined", "THẺ BỊ TỪ CHỐI"},
          {"amount", "Số tiền"},
          {"customerCopy", "LIÊN KHÁCH HÀNG"},
          {"shift", "BÁO CÁO CA"}}},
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
          {"deduct", "LAN deduct"},
          {"giftCard", "Gift card"},
          {"tip", "Tip"},
          {"received", "Received"},
          {"change", "Change"},
          {"refund", "Refund"},
          {"footer", "Thank you!"},
          {"cardBill", "CARD BILL"},
          {"declined", "CARD DECLINED"},
          {"amount", "Amount"},
          {"customerCopy", "CUSTOMER COPY"},
          {"shift", "SHIFT REPORT"}}},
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
          {"deduct", "Descuento LAN"},
          {"giftCard", "Tarjeta regalo"},
          {"tip", "Propina"},
          {"received", "Recibido"},
          {"change", "Cambio"},
          {"refund", "Reembolso"},
          {"footer", "¡Gracias!"},
          {"cardBill", "COMPROBANTE DE TARJETA"},
          {"declined", "TARJETA RECHAZADA"},
          {"amount", "Importe"},
          {"customerCopy", "COPIA DEL CLIENTE"},
          {"shift", "INFORME DE TURNO"}}},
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

// One receipt laid out on one paper width.
class Paper {
public:
    explicit Paper(PaperSize size) : gen_(size, pos::escpos::CapabilityProfile::load()) { out_ += gen_.reset(); }
    int width() const { return gen_.charsPerLine(); }
    void title(const std::string& text) { out_ += gen_.text(qs(text), presets::title()); }
    void centre(const std::string& text) { out_ += gen_.text(qs(text), presets::centered()); }
    void line(const std::string& text) { out_ += gen_.text(qs(text)); }
    void bold(const std::string& text) { out_ += gen_.text(qs(text), pos::escpos::PosStyles{.bold = true}); }
    // Text on the left, an amount on the right; a left part that leaves no room goes on a line
    // of its own.
    void row(const std::string& left, const std::string& right, bool strong = false) {
        const QString l = qs(left), r = qs(right);
        const pos::escpos::PosStyles style{.bold = strong};
        if (l.size() + r.size() + 1 > width()) {
            out_ += gen_.text(l, style);
            out_ += gen_.text(QString(width() - r.size(), QLatin1Char(' ')) + r, style);
            return;
        }
        out_ += gen_.text(l + QString(width() - l.size() - r.size(), QLatin1Char(' ')) + r, style);
    }
    void rule() { out_ += gen_.text(QString(width(), QLatin1Char('-'))); }
    // The document's reference closes it (its kind and id, e.g. "CUSTOMER ord-3"); the terminal
    // cuts the paper after it.
    Json finish(const std::string& reference) {
        if (!reference.empty()) out_ += gen_.text(qs(reference));
        Json bytes = Json::array();
        for (const char c : out_) bytes.push_back(int(static_cast<unsigned char>(c)));
        return bytes;
    }

private:
    Generator gen_;
    QByteArray out_;
};

// The layout drawn on every paper width asked for ("size58", "size80"); the others stay empty.
Json both(const QStringList& types, const std::string& reference, const std::function<void(Paper&)>& layout) {
    Json out{{"size80", Json::array()}, {"size58", Json::array()}};
    for (const auto& type : types) {
        if (type != QLatin1String("size80") && type != QLatin1String("size58")) continue;
        Paper paper(type == QLatin1String("size58") ? PaperSize::mm58 : PaperSize::mm80);
        layout(paper);
        out[ss(type)] = paper.finish(reference);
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

std::string methodName(const pricing::ShopFacts& shop, const std::string& method) {
    if (method == "cash") return label(shop, "cash");
    if (method == "credit" || method == "traditional_terminal" || method == "card") return label(shop, "card");
    if (method == "deduct") return label(shop, "deduct");
    if (method == "gift_card") return label(shop, "giftCard");
    return method;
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
    p.line(label(shop, "order") + " #" + receiptText(order, "incrementId"));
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

Json customerReceipt(const pricing::ShopFacts& shop, const Json& order, const QStringList& types) {
    return both(types, "CUSTOMER " + receiptText(order, "id"), [&](Paper& p) {
        header(p, shop, order, label(shop, "receipt"));
        for (const auto& item : order.value("orderItems", Json::array())) {
            const double qty = receiptNumber(item, "qty");
            if (qty <= 0 || item.contains("deletedAt")) continue;
            std::string name = receiptText(item, "productName");
            if (!receiptText(item, "productSizeName").empty()) name += " (" + receiptText(item, "productSizeName") + ")";
            const double unit = item.contains("unitPrice") ? receiptNumber(item, "unitPrice") : receiptNumber(item, "price");
            p.row(std::to_string(qint64(qty)) + " x " + name, pricing::money(shop, unit * qty));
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
                }
            if (!receiptText(item, "note").empty()) p.line("   * " + receiptText(item, "note"));
        }
        p.rule();
        p.row(label(shop, "subtotal"), pricing::money(shop, receiptNumber(order, "subTotal")));
        if (receiptNumber(order, "discountAmount") > 0)
            p.row(label(shop, "discount"), "-" + pricing::money(shop, receiptNumber(order, "discountAmount")));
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
            p.row(methodName(shop, receiptText(t, "paymentMethod")), pricing::money(shop, amount));
            if (receiptNumber(t, "tip") > 0) p.row("   " + label(shop, "tip"), pricing::money(shop, receiptNumber(t, "tip")));
            const double proceeds = receiptNumber(t, "proceeds");
            if (receiptText(t, "paymentMethod") == "cash" && proceeds > 0) {
                p.row("   " + label(shop, "received"), pricing::money(shop, proceeds));
                // The amount holds the tip: what was handed over beyond it is the change.
                p.row("   " + label(shop, "change"), pricing::money(shop, std::max(0.0, proceeds - amount)));
            }
        }
        for (const auto& r : order.value("refunds", Json::array()))
            p.row(label(shop, "refund"), "-" + pricing::money(shop, receiptNumber(r, "amount")));
        p.rule();
        p.centre(label(shop, "footer"));
    });
}

Json cardBill(const pricing::ShopFacts& shop, const Json& order, const Json& transaction, bool declined,
              const QStringList& types) {
    return both(types, (declined ? "DECLINED " : "TRANSACTION ") + receiptText(transaction, "id"), [&](Paper& p) {
        header(p, shop, order, label(shop, declined ? "declined" : "cardBill"));
        const double amount = receiptNumber(transaction, "amount");
        const double tip = receiptNumber(transaction, "tip");
        p.row(methodName(shop, receiptText(transaction, "paymentMethod")), receiptText(transaction, "id"));
        p.row(label(shop, "amount"), pricing::money(shop, amount));
        if (tip > 0) p.row(label(shop, "tip"), pricing::money(shop, tip));
        p.row(label(shop, "total"), pricing::money(shop, amount + tip), true);
        p.rule();
        p.centre(label(shop, "customerCopy"));
    });
}

Json shiftReport(const pricing::ShopFacts& shop, const std::string& title, const std::string& reference,
                 const std::vector<std::pair<std::string, double>>& rows, const QStringList& types) {
    return both(types, reference, [&](Paper& p) {
        p.title(shop.name.empty() ? ss(shop.shopId) : shop.name);
        p.centre(label(shop, "shift"));
        p.centre(title);
        p.rule();
        for (const auto& [name, amount] : rows) p.row(name, pricing::money(shop, amount));
        p.rule();
    });
}

}  // namespace demo::receipts
