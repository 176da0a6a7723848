#pragma once
// The faults of the demo back office that a call moving money or stock meets between the
// terminal and the back office: replies lost, cut, unreadable, of the wrong kind, a 5xx, a
// connection dropped, a reply past the time limit, each before or after the back office did the
// work. Every test of an unknown outcome runs its move through this one table.
#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace pos::test {

// One scripted fault of the back office; `done`: the back office did the work before the
// fault hit its answer.
struct MoneyFault {
    const char* name;
    nlohmann::json fault;
    bool done;
};

// The receive time-out of the terminal's client in these tests; the time-out fault answers later.
constexpr int kMoneyReceiveMs = 1200;

inline std::vector<MoneyFault> moneyFaults() {
    using J = nlohmann::json;
    return {
        {"connection dropped after saving", {{"drop", true}}, true},
        {"connection dropped before saving", {{"drop", true}, {"refuse", true}}, false},
        {"200 cut short", {{"truncated", true}}, true},
        {"200 malformed", {{"malformed", true}}, true},
        {"200 empty body", {{"status", 200}, {"rawBody", ""}}, true},
        {"200 list body", {{"status", 200}, {"body", J::array({1, 2})}}, true},
        {"200 isSuccess as text", {{"status", 200}, {"body", {{"isSuccess", "true"}, {"data", nullptr}}}}, true},
        {"200 data as text", {{"status", 200}, {"body", {{"isSuccess", true}, {"data", "done"}}}}, true},
        {"200 data as a list", {{"status", 200}, {"body", {{"isSuccess", true}, {"data", J::array()}}}}, true},
        {"500 after saving", {{"status", 500}}, true},
        {"500 before saving", {{"status", 500}, {"refuse", true}}, false},
        {"502 page after saving", {{"status", 502}, {"rawBody", "<html>Bad Gateway</html>"}}, true},
        {"504 after saving", {{"status", 504}, {"rawBody", ""}}, true},
        {"time-out after saving", {{"delayMs", kMoneyReceiveMs + 1500}}, true},
    };
}

// A fault of the table, or a refusal of the back office (400, 409): a refused move is told as
// it stands and nothing is read back.
struct MoveFault {
    MoneyFault fault;
    bool refused;
};

inline std::vector<MoveFault> faultsAndRefusals() {
    std::vector<MoveFault> all;
    for (MoneyFault& f : moneyFaults()) all.push_back({std::move(f), false});
    all.push_back({{"400 refused", {{"status", 400}, {"refuse", true}}, false}, true});
    all.push_back({{"409 refused", {{"status", 409}, {"refuse", true}}, false}, true});
    return all;
}

}  // namespace pos::test
