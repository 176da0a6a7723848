#include "data/remote/mqtt/mqtt_topic.h"

namespace pos {

using json::Json;
using json::OJson;

Json parseEventObject(const QString& text) {
    Json j;
    try {
        j = json::parse(text.toUtf8());
    } catch (const json::ReadError&) {
        // The parser's own message quotes the text around the fault: keep the payload out of it.
        throw json::ReadError("the message is not valid JSON");
    }
    if (!j.is_object()) throw json::ReadError("an event message must be a JSON object");
    return j;
}

}  // namespace pos
