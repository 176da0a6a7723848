// Reading a whole catalogue reply as the catalogue interface receives it: 20,000 (and 80,000)
// products, each with sizes, an option group, a linked group, sale hours, a price schedule,
// priorities and discounts, inside the reply envelope.
//
//   BM_StreamCatalogue  the terminal's read: straight from the bytes into records, the records of
//                       the read before destroyed within the timing (a catalogue replaces one)
//   BM_StreamReadOnly   the same read with the destruction of the previous records left out of
//                       the timing
//   BM_SimdjsonParse    the reference: simdjson's own full parse of the same bytes
//   BM_OnDemandWalk     simdjson on demand visiting every key and value of the same bytes and
//                       keeping nothing: what any on-demand reader pays before it makes a record
//                       (the rest of BM_StreamReadOnly is the records and their texts)
//   BM_TreeCatalogue    the former read: a JSON tree first, then the records from it
//   BM_NestingCheck     the check of the reply's nesting the HTTP client makes before it hands
//                       the bytes to the reader
//
// Warm figures repeat in one process; the first read in a fresh process is the *FirstRead pair,
// each run alone: --benchmark_filter=BM_StreamFirstRead and --benchmark_filter=BM_SimdjsonFirstRead.
// BM_ResidentAfterRead (run alone too: --benchmark_filter=BM_ResidentAfterRead) gives the
// resident memory a 20,000-product read adds to the process at its peak (the reader's buffers
// beside the records being made) and while its records live, and what stays once they are gone
// (what the reader itself keeps), and the heap bytes the records hold per product beside the
// JSON bytes per product, and the allocations the read makes per product (the calls of malloc
// while it runs: every operator new and every text's block goes through it; aligned and resized
// blocks are not counted). The allocator is set up as the terminal's main sets it.
#include "bench_ratio.h"
#include "common/core/freed_memory.h"
#include "common/core/json.h"
#include "common/core/json_depth.h"
#include "data/models/catalog/product_fields.h"
#include "data/remote/stream_envelope.h"
#include "large_catalogue.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <malloc.h>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

// Every call of malloc passes here on its way to glibc's, counted on the thread that calls (a
// read runs on one thread): the allocations of a read are the count's growth.
#if defined(__GLIBC__)
extern "C" void* __libc_malloc(std::size_t size);
namespace {
thread_local long mallocCalls = 0;
}
extern "C" void* malloc(std::size_t size) {
    ++mallocCalls;
    return __libc_malloc(size);
}
#endif

namespace {

// The blocks asked of the allocator on this thread so far (0 where they are not counted).
long allocationsSoFar() {
#if defined(__GLIBC__)
    return mallocCalls;
#else
    return 0;
#endif
}

constexpr int kProducts = 20000;
constexpr int kLarge = 80000;
constexpr std::size_t kPadding = pos::net::HttpClient::kStreamPadding;

using bench::product;

// The reply's bytes for `count` products, made once per count, with room past their end for the
// reader's padding as the terminal's HTTP client leaves it.
const std::string& catalogueText(int count = kProducts) {
    static std::map<int, std::string> texts;
    auto it = texts.find(count);
    if (it == texts.end()) {
        pos::json::OJson all = pos::json::OJson::array();
        for (int i = 0; i < count; ++i) all.push_back(product(i));
        const pos::json::OJson reply{{"data", all}, {"isSuccess", true}, {"errors", nullptr}};
        it = texts.emplace(count, reply.dump()).first;
        it->second.reserve(it->second.size() + kPadding);
    }
    return it->second;
}

// Reads the reply as the catalogue interface does, where it lies.
void readReply(const std::string& text, pos::BaseResponse<std::vector<pos::Product>>& reply) {
    pos::remote::readListEnvelope<pos::Product>(text, reply, text.capacity() - text.size());
}

void streamRead(const std::string& text) {
    pos::BaseResponse<std::vector<pos::Product>> reply;
    readReply(text, reply);
    benchmark::DoNotOptimize(reply.data->data());
}

void simdjsonParse(simdjson::dom::parser& parser, const std::string& text) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root)) std::abort();
    benchmark::DoNotOptimize(root);
}

void BM_StreamCatalogue(benchmark::State& state) {
    const std::string& text = catalogueText(int(state.range(0)));
    for (auto _ : state) streamRead(text);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_StreamCatalogue)->Arg(kProducts)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_StreamReadOnly(benchmark::State& state) {
    const std::string& text = catalogueText(int(state.range(0)));
    auto previous = std::make_unique<pos::BaseResponse<std::vector<pos::Product>>>();
    for (auto _ : state) {
        auto reply = std::make_unique<pos::BaseResponse<std::vector<pos::Product>>>();
        readReply(text, *reply);
        benchmark::DoNotOptimize(reply->data->data());
        state.PauseTiming();
        previous = std::move(reply);  // the one before is destroyed here, untimed
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_StreamReadOnly)->Arg(kProducts)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SimdjsonParse(benchmark::State& state) {
    const std::string& text = catalogueText(int(state.range(0)));
    simdjson::dom::parser parser;
    // Warm: the parser's buffers are made before the timing (the 80,000-product read otherwise
    // times one allocation of them). The terminal's reader lets its own go after a read this
    // large, so its figures include making them again.
    simdjsonParse(parser, text);
    for (auto _ : state) simdjsonParse(parser, text);
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_SimdjsonParse)->Arg(kProducts)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Visits every key and value below `v` (numbers read, strings unescaped), counting their bytes.
void walkValue(simdjson::ondemand::value v, std::size_t& seen) {
    simdjson::ondemand::json_type type{};
    if (v.type().get(type)) std::abort();
    switch (type) {
    case simdjson::ondemand::json_type::object: {
        simdjson::ondemand::object object;
        if (v.get_object().get(object)) std::abort();
        for (auto item : object) {
            simdjson::ondemand::field field;
            std::string_view key;
            if (std::move(item).get(field) || field.unescaped_key().get(key)) std::abort();
            seen += key.size();
            walkValue(field.value(), seen);
        }
        break;
    }
    case simdjson::ondemand::json_type::array: {
        simdjson::ondemand::array array;
        if (v.get_array().get(array)) std::abort();
        for (auto item : array) {
            simdjson::ondemand::value element;
            if (std::move(item).get(element)) std::abort();
            walkValue(element, seen);
        }
        break;
    }
    case simdjson::ondemand::json_type::string: {
        std::string_view text;
        if (v.get_string().get(text)) std::abort();
        seen += text.size();
        break;
    }
    case simdjson::ondemand::json_type::number: {
        double d = 0;
        if (v.get_double().get(d)) std::abort();
        seen += d > 0;
        break;
    }
    case simdjson::ondemand::json_type::boolean: {
        bool b = false;
        if (v.get_bool().get(b)) std::abort();
        seen += b;
        break;
    }
    case simdjson::ondemand::json_type::null: {
        bool null = false;
        if (v.is_null().get(null) || !null) std::abort();
        break;
    }
    }
}

void BM_OnDemandWalk(benchmark::State& state) {
    const std::string& text = catalogueText(int(state.range(0)));
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        // Where the text lies, as the terminal's read takes it.
        simdjson::ondemand::document doc;
        simdjson::ondemand::value root;
        if (parser.iterate(text).get(doc) || doc.get_value().get(root)) std::abort();
        std::size_t seen = 0;
        walkValue(root, seen);
        benchmark::DoNotOptimize(seen);
    }
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_OnDemandWalk)->Arg(kProducts)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TreeCatalogue(benchmark::State& state) {
    const std::string& text = catalogueText();
    for (auto _ : state) {
        const auto reply = pos::BaseResponse<std::vector<pos::Product>>::fromJson(pos::json::parse(std::string_view(text)),
                                                                                  pos::decode::listOf<pos::Product>());
        benchmark::DoNotOptimize(reply.data->data());
    }
    state.SetItemsProcessed(state.iterations() * kProducts);
}
BENCHMARK(BM_TreeCatalogue)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_NestingCheck(benchmark::State& state) {
    const std::string& text = catalogueText();
    for (auto _ : state) benchmark::DoNotOptimize(pos::json::nestsDeeperThan(text));
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_NestingCheck)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One read in a process that has read nothing yet (run each alone, see the top).
void BM_StreamFirstRead(benchmark::State& state) {
    const std::string& text = catalogueText();
    for (auto _ : state) streamRead(text);
}
BENCHMARK(BM_StreamFirstRead)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SimdjsonFirstRead(benchmark::State& state) {
    const std::string& text = catalogueText();
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjsonParse(parser, text);
    }
}
BENCHMARK(BM_SimdjsonFirstRead)->Iterations(1)->Unit(benchmark::kMillisecond);

// A figure of /proc/self/status in KiB ("VmRSS:", resident now; "VmHWM:", the peak since the
// last resetResidentPeak).
long statusKb(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) return std::strtol(line.c_str() + std::strlen(name), nullptr, 10);
    return -1;
}
long residentKb() { return statusKb("VmRSS:"); }
void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_ResidentAfterRead(benchmark::State& state) {
    const std::string& text = catalogueText();
    double withRecords = 0, afterRecords = 0, heapPerProduct = 0, peakDuringRead = 0, allocationsPerProduct = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);  // what making the text left free goes back first
        const long before = residentKb();
        const std::size_t heapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
        resetResidentPeak();
        const long allocationsBefore = allocationsSoFar();
        state.ResumeTiming();
        auto reply = std::make_unique<pos::BaseResponse<std::vector<pos::Product>>>();
        readReply(text, *reply);
        benchmark::DoNotOptimize(reply->data->data());
        state.PauseTiming();
        allocationsPerProduct = double(allocationsSoFar() - allocationsBefore) / kProducts;
        peakDuringRead = double(statusKb("VmHWM:") - before) / 1024.0;
        withRecords = double(residentKb() - before) / 1024.0;
        heapPerProduct = double(mallinfo2().uordblks + mallinfo2().hblkhd - heapBefore) / kProducts;
        reply.reset();
        malloc_trim(0);
        afterRecords = double(residentKb() - before) / 1024.0;
        state.ResumeTiming();
    }
    state.counters["resident_peak_during_read_MB"] = peakDuringRead;
    state.counters["resident_with_records_MB"] = withRecords;
    state.counters["resident_kept_by_reader_MB"] = afterRecords;
    // The heap the records hold (in use, not what the allocator keeps free), and the JSON they came from.
    state.counters["heap_bytes_per_product"] = heapPerProduct;
    state.counters["json_bytes_per_product"] = double(text.size()) / kProducts;
    state.counters["allocations_per_product"] = allocationsPerProduct;
}
BENCHMARK(BM_ResidentAfterRead)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WriteCatalogue(benchmark::State& state) {
    const auto j = pos::json::parse(catalogueText());
    std::vector<pos::Product> products;
    for (const auto& e : j["data"]) products.push_back(pos::Product::fromJson(e));
    for (auto _ : state) {
        pos::json::OJson out = pos::json::OJson::array();
        for (const auto& p : products) out.push_back(p.toJson());
        benchmark::DoNotOptimize(out.dump());
    }
    state.SetItemsProcessed(state.iterations() * kProducts);
}
BENCHMARK(BM_WriteCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    pos::setUpAllocator();  // as the terminal's main sets it
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_StreamCatalogue/20000", "BM_SimdjsonParse/20000"},
                          {"BM_StreamCatalogue/80000", "BM_SimdjsonParse/80000"},
                          {"BM_StreamReadOnly/20000", "BM_SimdjsonParse/20000"},
                          {"BM_StreamReadOnly/80000", "BM_SimdjsonParse/80000"},
                          {"BM_OnDemandWalk/20000", "BM_SimdjsonParse/20000"},
                          {"BM_TreeCatalogue", "BM_SimdjsonParse/20000"}},
                         3.0);
    benchmark::Shutdown();
    return 0;
}
