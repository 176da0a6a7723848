// The streaming backend's out-of-line parts; simdjson is compiled only where it is used.
#include "common/core/codec/ondemand_reader.h"

#include "common/core/json_depth.h"
#include "common/core/json_library.h"

namespace pos::codec {

void malformed(simdjson::error_code error) {
    // Wrong kinds are found by the readers themselves (and named there); what simdjson refuses is
    // text that is not JSON.
    throw json::MalformedJson(std::string("malformed JSON: ") + simdjson::error_message(error));
}

std::string_view OnDemandIn::rawText() {
    std::string_view text;
    if (isObject()) {
        simdjson::ondemand::object obj;
        check(v_.get_object().get(obj));
        check(obj.raw_json().get(text));
    } else if (isArray()) {
        simdjson::ondemand::array arr;
        check(v_.get_array().get(arr));
        check(arr.raw_json().get(text));
    } else {
        text = v_.raw_json_token();
    }
    return text;
}

void OnDemandIn::skip() { (void)rawText(); }

json::Json OnDemandIn::raw() {
    const std::string_view text = rawText();
    if (json::nestsDeeperThan(text)) throw json::MalformedJson("malformed JSON: nested too deep");
    try {
        return json::Json::parse(text);
    } catch (const json::Json::exception& e) {
        throw json::MalformedJson(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace pos::codec
