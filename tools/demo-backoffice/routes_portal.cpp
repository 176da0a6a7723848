// The tenant portal's embedded sales report, as a small page: the terminal's report screen opens
// it in its web view with the signed-in employee's token in the "Authorization" header. Without
// a valid token the page says so (401), as the real portal does, so both roads can be seen.
// The portal's invoice page, as the terminal's invoice screen opens it: the page itself is
// public; its script reads the token that the terminal put into the page's local storage and
// asks for the shop's invoices with it, so a page without the token shows the signed-out text.
#include "order_store.h"

#include <QLocale>

namespace {

using demo::Json;
namespace o = demo::orders;

struct Texts {
    const char* lang;
    const char* title;
    const char* orders;
    const char* takings;
    const char* refunds;
    const char* who;
    const char* signedOut;
    const char* note;
};

const Texts english{"en",
                    "Sales report",
                    "Orders",
                    "Takings",
                    "Refunds",
                    "Signed in as",
                    "Sign in on the terminal to see this report.",
                    "Demo portal: figures of the orders placed in this demo session."};
const Texts vietnamese{"vi",
                       "Báo cáo doanh thu",
                       "Đơn hàng",
                       "Doanh thu",
                       "Hoàn tiền",
                       "Nhân viên:",
                       "Hãy đăng nhập trên máy bán hàng để xem báo cáo này.",
                       "Cổng thông tin mẫu: số liệu của các đơn trong phiên demo này."};

const Texts& textsFor(const demo::Request& req) {
    return req.queryValue(QStringLiteral("lang")).value_or(QString()).startsWith(QLatin1String("vi")) ? vietnamese : english;
}

QString esc(const QString& s) { return s.toHtmlEscaped(); }
// Cents as the shop's money ("652.000 đ", "$6.52").
QString amount(const demo::pricing::ShopFacts& shop, double cents) { return demo::qs(demo::pricing::money(shop, cents)); }

// An order's status as a person reads it, in the shop's language.
std::string statusText(const std::string& status, const std::string& language) {
    struct Names {
        const char* status;
        const char* vi;
        const char* en;
    };
    static const Names kNames[] = {{"draft", "Nháp", "Draft"},
                                   {"waiting", "Chờ xác nhận", "Waiting"},
                                   {"confirm", "Đã xác nhận", "Confirmed"},
                                   {"reject", "Đã từ chối", "Rejected"},
                                   {"processing", "Đang phục vụ", "Serving"},
                                   {"completed", "Hoàn thành", "Completed"},
                                   {"canceled", "Đã hủy", "Canceled"},
                                   {"failed", "Thất bại", "Failed"},
                                   {"refunded", "Đã hoàn tiền", "Refunded"},
                                   {"recalled", "Đã thu hồi", "Recalled"}};
    for (const auto& n : kNames)
        if (status == n.status) return language == "vi" ? n.vi : n.en;
    return status;
}

QString page(const Texts& t, const QString& body) {
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%2</title>"
               "<style>body{font-family:sans-serif;margin:24px;color:#1f2933}h1{font-size:22px}"
               ".tiles{display:flex;flex-wrap:wrap;gap:12px}.tile{flex:1 1 140px;border:1px solid #d9dde1;"
               "border-radius:8px;padding:12px}.tile b{display:block;font-size:24px;margin-top:4px}"
               ".note{color:#7a838c;font-size:13px;margin-top:24px}</style></head><body>%3</body></html>")
        .arg(QString::fromLatin1(t.lang), esc(QString::fromUtf8(t.title)), body);
}

demo::Reply portalHtml(int status, const QString& text) {
    demo::Reply r;
    r.status = status;
    r.body = text.toUtf8();
    r.contentType = "text/html; charset=utf-8";
    return r;
}

// The invoice page: static markup and a script; the invoices come from the data route below.
const char* const kInvoicePage = R"(<!DOCTYPE html><html lang="vi"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Invoices</title>
<style>body{font-family:sans-serif;margin:24px;color:#1f2933}h1{font-size:22px}
table{border-collapse:collapse;width:100%}th,td{text-align:left;padding:8px;border-bottom:1px solid #d9dde1}
td.amount,th.amount{text-align:right}.note{color:#7a838c;font-size:13px;margin-top:24px}</style></head>
<body><h1>Hóa đơn · Invoices</h1><p id="state">…</p>
<table id="invoices" hidden><thead><tr><th>#</th><th>Order</th><th>Status</th><th class="amount">Total</th></tr></thead>
<tbody></tbody></table>
<p class="note">Demo portal: the orders of this demo session as invoices.</p>
<script>
(function () {
  var state = document.getElementById('state');
  var token = window.localStorage.getItem('accessToken');
  if (!token) { state.id = 'signed-out'; state.textContent = 'Sign in on the terminal to see the invoices.'; return; }
  fetch('/portal/invoices/data', {headers: {'Authorization': 'Bearer ' + token}}).then(function (r) {
    if (!r.ok) throw new Error(String(r.status));
    return r.json();
  }).then(function (data) {
    state.id = 'signed-in';
    state.textContent = data.shopName + ' · ' + data.invoices.length;
    var body = document.querySelector('#invoices tbody');
    data.invoices.forEach(function (inv) {
      var row = document.createElement('tr');
      [inv.number, inv.orderId, inv.status, inv.total].forEach(function (v, i) {
        var cell = document.createElement('td');
        if (i === 3) cell.className = 'amount';
        cell.textContent = v;
        row.appendChild(cell);
      });
      body.appendChild(row);
    });
    document.getElementById('invoices').hidden = false;
    document.title = 'Invoices: ' + data.shopName;
  }).catch(function () { state.id = 'signed-out'; state.textContent = 'Sign in on the terminal to see the invoices.'; });
})();
</script></body></html>)";

}  // namespace

DEMO_ROUTES(portal) {
    server.route("GET", "/portal/invoices",
                 [](const demo::Request&) { return portalHtml(200, QString::fromUtf8(kInvoicePage)); });
    server.route("GET", "/portal/invoices/data", [&server](const demo::Request& req) {
        const auto who = server.currentUser(req);
        if (!who) return demo::unauthorized();
        Json& store = o::store(server, who->shopId);
        const auto shop = demo::pricing::shopFacts(server, who->shopId);
        Json invoices = Json::array();
        for (const auto& [id, order] : store["orders"].items())
            if (!o::mergedAway(order))
                invoices.push_back({{"orderId", id},
                                    {"number", order.value("incrementId", Json())},
                                    {"status", statusText(order.value("status", ""), shop.language)},
                                    {"total", demo::ss(amount(shop, order.value("grandTotal", 0.0)))}});
        return demo::rawJson(200, Json{{"shopId", demo::ss(who->shopId)},
                                       {"shopName", shop.name.empty() ? demo::ss(who->shopId) : shop.name},
                                       {"invoices", invoices}});
    });
    server.route("GET", "/pos/embed/reports/sales", [&server](const demo::Request& req) {
        const Texts& t = textsFor(req);
        const auto who = server.currentUser(req);
        if (!who) {
            return portalHtml(401, page(t, QStringLiteral("<h1>%1</h1><p id=\"signed-out\">%2</p>")
                                               .arg(esc(QString::fromUtf8(t.title)), esc(QString::fromUtf8(t.signedOut)))));
        }
        Json& store = o::store(server, who->shopId);
        const auto shop = demo::pricing::shopFacts(server, who->shopId);
        int count = 0;
        double takings = 0, refunds = 0;
        // The takings are what the shop keeps: what was paid less what was given back, shown
        // beside it.
        for (const auto& [id, order] : store["orders"].items()) {
            if (o::mergedAway(order)) continue;
            ++count;
            takings += o::paid(order) - o::refunded(order);
            refunds += o::refunded(order);
        }
        const Json user = who->user.value("user", Json::object());
        const auto part = [&user](const char* key) {
            const auto it = user.find(key);
            return it != user.end() && it->is_string() ? demo::qs(it->get<std::string>()) : QString();
        };
        const QString name = part("firstname") + QLatin1Char(' ') + part("lastname");
        auto tile = [](const char* label, const QString& id, const QString& value) {
            return QStringLiteral("<div class=\"tile\">%1<b id=\"%2\">%3</b></div>")
                .arg(esc(QString::fromUtf8(label)), id, esc(value));
        };
        const QString body = QStringLiteral("<h1>%1</h1><p>%2 <span id=\"employee\">%3</span> · <span id=\"shop\">%4</span></p>")
                                 .arg(esc(QString::fromUtf8(t.title)), esc(QString::fromUtf8(t.who)), esc(name.trimmed()),
                                      esc(shop.name.empty() ? who->shopId : demo::qs(shop.name))) +
                             QStringLiteral("<div class=\"tiles\">") +
                             tile(t.orders, QStringLiteral("orders"), QString::number(count)) +
                             tile(t.takings, QStringLiteral("takings"), amount(shop, takings)) +
                             tile(t.refunds, QStringLiteral("refunds"), amount(shop, refunds)) + QStringLiteral("</div>") +
                             QStringLiteral("<p class=\"note\">%1</p>").arg(esc(QString::fromUtf8(t.note)));
        return portalHtml(200, page(t, body));
    });
}
