#include "common/core/json.h"

#include "common/core/json_depth.h"

namespace pos::json {

void wrongKind(std::string_view key, const char* expected) { throw ReadError("'" + std::string(key) + "' must be " + expected); }

bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

namespace {
void refuseDeepNesting(std::string_view text) {
    if (nestsDeeperThan(text))
        throw MalformedJson("malformed JSON: nests deeper than " + std::to_string(kMaxNesting) + " levels");
}
}  // namespace

Json parse(std::string_view text) {
    refuseDeepNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw ReadError(std::string("malformed JSON: ") + e.what());
    }
}

Json parse(const QByteArray& text) { return parse(std::string_view(text.constData(), size_t(text.size()))); }

OJson parseOrdered(std::string_view text) {
    refuseDeepNesting(text);
    try {
        return OJson::parse(text);
    } catch (const OJson::exception& e) {
        throw ReadError(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace pos::json
