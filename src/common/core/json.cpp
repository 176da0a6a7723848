#include "common/core/json.h"

namespace pos::json {

void wrongKind(std::string_view key, const char* expected) {
    throw ReadError("'" + std::string(key) + "' must be " + expected);
}

Json parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw ReadError(std::string("malformed JSON: ") + e.what());
    }
}

Json parse(const QByteArray& text) { return parse(std::string_view(text.constData(), size_t(text.size()))); }

OJson parseOrdered(std::string_view text) {
    try {
        return OJson::parse(text);
    } catch (const OJson::exception& e) {
        throw ReadError(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace pos::json
