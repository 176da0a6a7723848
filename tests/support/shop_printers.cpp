#include "support/shop_printers.h"

#include <QFile>
#include <algorithm>

namespace pos::test {

using Json = nlohmann::json;

Json ShopPrinters::setup(const QString& shopId) const {
    QFile file(QStringLiteral(POS_SOURCE_DIR "/tools/demo-backoffice/fixtures/printer_setup.json"));
    Json profiles = Json::array();
    if (file.open(QIODevice::ReadOnly)) {
        const Json all = Json::parse(file.readAll().toStdString(), nullptr, false);
        if (all.is_object()) profiles = all.value(shopId.toStdString(), Json::object()).value("printerProfiles", Json::array());
    }
    for (Json& profile : profiles)
        for (Json& p : profile["printers"]) {
            const Json types = p.value("billTypes", Json::array());
            const bool forReceipts = std::find(types.begin(), types.end(), Json("customer_receipt")) != types.end();
            p["ip"] = (forReceipts ? receipt : kitchen).address().toStdString();
            p["port"] = (forReceipts ? receipt : kitchen).port();
        }
    return Json{{"shopId", shopId.toStdString()}, {"printerProfiles", profiles}};
}

std::vector<EscposTranscript> printedSince(const FakeNetworkPrinter& printer, size_t from) {
    std::vector<EscposTranscript> out;
    const auto& all = printer.connections();
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].closedMs >= 0 && !all[i].bytes.isEmpty()) out.push_back(decodeEscpos(all[i].bytes));
    return out;
}

std::vector<std::string> pictureStrips(const EscposTranscript& t) {
    std::vector<std::string> out;
    for (const PrintedLine& line : t.printed) {
        if (line.rasterWidth == 0) continue;
        std::string rows;
        for (const auto& row : line.dots) {
            for (bool dot : row) rows += dot ? '#' : '.';
            rows += '\n';
        }
        out.push_back(std::move(rows));
    }
    return out;
}

std::string pictureFault(const EscposTranscript& printed, const EscposTranscript& rendered) {
    const std::vector<std::string> want = pictureStrips(rendered);
    const std::vector<std::string> got = pictureStrips(printed);
    if (want.empty()) return "the rendered document has no picture";
    if (got.empty()) return "the printed job has no picture";
    const auto at = std::search(got.begin(), got.end(), want.begin(), want.end());
    if (at != got.end()) return {};
    size_t same = 0;
    while (same < want.size() && same < got.size() && want[same] == got[same]) ++same;
    return "the printed picture (" + std::to_string(got.size()) + " strips) differs from the rendered one (" +
           std::to_string(want.size()) + " strips) from strip " + std::to_string(same);
}

}  // namespace pos::test
