// Reading a page of 2,000 audit rows as the inventory client receives it:
//
//   BM_ParseAuditReply    the reply's text parsed into the "data" object (the ordered document
//                         the records read from)
//   BM_ParseAuditReplyUnordered  the reference: the same text into the unordered document
//   BM_ReadAuditRows      the rows read from that object straight into the audit records, as the
//                         audit list reads them
//   BM_ReadAuditRecords   the reference: the operation's result records read from that object
//   BM_WholeAuditRoad     from the text to the audit records: the parse and the rows read once
//   BM_WholeAuditRoadTwice  the reference: the parse, the result records, and each row written
//                         back to its JSON object and read again as the audit record
#include "common/core/json_library.h"
#include "data/models/inventory/audit_models.h"
#include "data/repositories/inventory/audit/audit_operations.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 2000;

std::string auditReply() {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = 0; i < kRows; ++i) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (int k = 0; k < 4; ++k)
            items.push_back(
                {{"differenceQty", (k - 2) * 1.25 + i % 3}, {"active", k % 2 == 0}, {"__typename", "InventoryAuditItem"}});
        rows.push_back(
            {{"id", "audit-" + std::to_string(i)},
             {"name", "Count " + std::to_string(i)},
             {"warehouseId", "wh-" + std::to_string(i % 7)},
             {"status", i % 3 == 0   ? "balance"
                        : i % 3 == 1 ? "success"
                                     : "draft"},
             {"balanceDate", i % 3 == 0 ? nlohmann::ordered_json("2026-03-31T16:00:00.000Z") : nlohmann::ordered_json()},
             {"createdAt", "2026-03-" + std::to_string(10 + i % 19) + "T08:30:00.123456Z"},
             {"warehouse",
              {{"name", "Warehouse " + std::to_string(i % 7)},
               {"deletedAt", i % 11 == 0 ? nlohmann::ordered_json("2026-06-30T17:00:00+07:00") : nlohmann::ordered_json()},
               {"__typename", "AuditWarehouse"}}},
             {"inventoryAuditItems", i % 5 == 0 ? nlohmann::ordered_json() : items},
             {"__typename", "InventoryAudit"}});
    }
    const nlohmann::ordered_json reply = {
        {"data", {{"getAudits", {{"data", rows}, {"total", kRows}, {"__typename", "AuditPage"}}}, {"__typename", "Query"}}}};
    return reply.dump();
}

const std::string& replyText() {
    static const std::string text = auditReply();
    return text;
}

void BM_ParseAuditReply(benchmark::State& state) {
    const std::string& text = replyText();
    for (auto _ : state) {
        auto reply = nlohmann::ordered_json::parse(text.data(), text.data() + text.size());
        benchmark::DoNotOptimize(reply);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ParseAuditReply)->Unit(benchmark::kMillisecond);

// The reference: the same text into the JSON library's unordered document.
void BM_ParseAuditReplyUnordered(benchmark::State& state) {
    const std::string& text = replyText();
    for (auto _ : state) {
        auto reply = nlohmann::json::parse(text.data(), text.data() + text.size());
        benchmark::DoNotOptimize(reply);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ParseAuditReplyUnordered)->Unit(benchmark::kMillisecond);

void BM_ReadAuditRows(benchmark::State& state) {
    const auto reply = nlohmann::ordered_json::parse(replyText());
    const auto& data = reply["data"];
    for (auto _ : state) {
        auto page = pos::inventory::_parserFn$Rows$Query$GetAudits(data);
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadAuditRows)->Unit(benchmark::kMillisecond);

void BM_ReadAuditRecords(benchmark::State& state) {
    const auto reply = nlohmann::ordered_json::parse(replyText());
    const auto& data = reply["data"];
    for (auto _ : state) {
        auto page = pos::inventory::_parserFn$Query$GetAudits(data);
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadAuditRecords)->Unit(benchmark::kMillisecond);

void BM_WholeAuditRoad(benchmark::State& state) {
    const std::string& text = replyText();
    for (auto _ : state) {
        const auto reply = nlohmann::ordered_json::parse(text.data(), text.data() + text.size());
        auto page = pos::inventory::_parserFn$Rows$Query$GetAudits(reply["data"]);
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WholeAuditRoad)->Unit(benchmark::kMillisecond);

void BM_WholeAuditRoadTwice(benchmark::State& state) {
    const std::string& text = replyText();
    for (auto _ : state) {
        const auto reply = nlohmann::ordered_json::parse(text.data(), text.data() + text.size());
        const auto page = pos::inventory::_parserFn$Query$GetAudits(reply["data"]);
        std::vector<pos::inventory::AuditModel> audits;
        audits.reserve(page.getAudits.data.size());
        for (const auto& row : page.getAudits.data)
            audits.push_back(pos::inventory::AuditModel::fromJson(pos::json::Json(row.toJson())));
        benchmark::DoNotOptimize(audits);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WholeAuditRoadTwice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
