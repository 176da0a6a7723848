#include "data/models/inventory/graphql_input.h"

#include "data/models/inventory/graphql_engine.h"

namespace pos::gql {

InputObject::InputObject() : values_(std::make_unique<json::OJson>(json::OJson::object())) {}
InputObject::InputObject(StoredForm, json::OJson stored) : values_(std::make_unique<json::OJson>(std::move(stored))) {
    if (!values_->is_object()) *values_ = json::OJson::object();
}
InputObject::InputObject(const InputObject& other) : values_(std::make_unique<json::OJson>(*other.values_)) {}
InputObject::InputObject(InputObject&& other) noexcept : values_(std::move(other.values_)) { other.values_ = nullptr; }
InputObject& InputObject::operator=(const InputObject& other) {
    if (this != &other) values_ = std::make_unique<json::OJson>(*other.values_);
    return *this;
}
InputObject& InputObject::operator=(InputObject&& other) noexcept {
    std::swap(values_, other.values_);
    return *this;
}
InputObject::~InputObject() = default;

bool InputObject::contains(std::string_view key) const { return values_ && values_->contains(key); }

void InputObject::put(std::string_view key, json::OJson value) { (*values_)[std::string(key)] = std::move(value); }
void InputObject::put(std::string_view key, const QString& value) { put(key, json::OJson(value.toStdString())); }
void InputObject::put(std::string_view key, qint64 value) { put(key, json::OJson(value)); }
void InputObject::put(std::string_view key, double value) { put(key, json::OJson(value)); }
void InputObject::put(std::string_view key, bool value) { put(key, json::OJson(value)); }
void InputObject::put(std::string_view key, const DateTime& value) { put(key, json::OJson(value.toIso().toStdString())); }
void InputObject::put(std::string_view key, const InputObject& value) { put(key, value.toJson()); }

InputObject::InputObject(StoredForm, const InputObject& stored) : InputObject(stored) {}

void InputObject::putEmptyList(std::string_view key) { put(key, json::OJson::array()); }
void InputObject::appendTo(std::string_view key, const InputObject& item) {
    (*values_)[std::string(key)].push_back(item.toJson());
}
void InputObject::appendTo(std::string_view key, const QString& item) {
    (*values_)[std::string(key)].push_back(item.toStdString());
}
void InputObject::appendTo(std::string_view key, double item) { (*values_)[std::string(key)].push_back(item); }

namespace {
const json::OJson* storedValue(const json::OJson& values, std::string_view key) {
    const auto it = values.find(key);
    return (it == values.end() || it->is_null()) ? nullptr : &*it;
}
}  // namespace

QString InputObject::text(std::string_view key) const { return optText(key).value_or(QString()); }
std::optional<QString> InputObject::optText(std::string_view key) const {
    const auto* v = storedValue(*values_, key);
    return v && v->is_string() ? std::optional(QString::fromStdString(v->get<std::string>())) : std::nullopt;
}
std::optional<qint64> InputObject::optInteger(std::string_view key) const {
    const auto* v = storedValue(*values_, key);
    return v && v->is_number() ? std::optional(v->get<qint64>()) : std::nullopt;
}
double InputObject::number(std::string_view key) const { return optNumber(key).value_or(0.0); }
std::optional<double> InputObject::optNumber(std::string_view key) const {
    const auto* v = storedValue(*values_, key);
    return v && v->is_number() ? std::optional(v->get<double>()) : std::nullopt;
}
std::optional<bool> InputObject::optBoolean(std::string_view key) const {
    const auto* v = storedValue(*values_, key);
    return v && v->is_boolean() ? std::optional(v->get<bool>()) : std::nullopt;
}
json::OJson InputObject::value(std::string_view key) const {
    const auto it = values_->find(key);
    return it == values_->end() ? json::OJson(nullptr) : *it;
}
InputObject InputObject::nested(std::string_view key) const {
    const auto* v = storedValue(*values_, key);
    return v && v->is_object() ? InputObject(storedForm, *v) : InputObject();
}
std::size_t InputObject::listSize(std::string_view key) const {
    const auto* v = storedValue(*values_, key);
    return v && v->is_array() ? v->size() : 0;
}
InputObject InputObject::elementAt(std::string_view key, std::size_t index) const {
    const auto* v = storedValue(*values_, key);
    return InputObject(storedForm, (*v)[index]);
}

bool InputObject::isNull(std::string_view key) const {
    const auto it = values_->find(key);
    return it != values_->end() && it->is_null();
}

std::optional<std::vector<QString>> InputObject::optTextList(std::string_view key) const {
    const auto* v = storedValue(*values_, key);
    if (!v || !v->is_array()) return std::nullopt;
    std::vector<QString> out;
    out.reserve(v->size());
    for (const auto& e : *v)
        if (e.is_string()) out.push_back(QString::fromStdString(e.get<std::string>()));
    return out;
}

bool InputObject::sameValues(const InputObject& other) const { return this == &other || *values_ == *other.values_; }

std::size_t InputObject::hashOver(std::span<const std::string_view> keys) const {
    static const std::size_t absentHash = std::hash<json::OJson>{}(json::OJson::object());
    std::size_t h = 0;
    for (const auto key : keys) {
        const auto it = values_->find(key);
        h = combineHash(h, it == values_->end() ? absentHash : std::hash<json::OJson>{}(*it));
    }
    return h;
}

namespace {
json::OJson readInputValue(const json::OJson& v, const InputKey& k, std::string_view path) {
    switch (k.kind) {
    case InputKind::text:
        if (!v.is_string()) readFailure(path, "is not text");
        return v;
    case InputKind::integer:
        if (!v.is_number_integer()) readFailure(path, "is not an integer");
        return v;
    case InputKind::number:
        if (!v.is_number()) readFailure(path, "is not a number");
        return json::OJson(v.get<double>());
    case InputKind::boolean:
        if (!v.is_boolean()) readFailure(path, "is not a boolean");
        return v;
    case InputKind::dateTime: {
        if (!v.is_string()) readFailure(path, "is not a date-time text");
        const auto parsed = DateTime::parse(QString::fromStdString(v.get<std::string>()));
        if (!parsed) readFailure(path, "is not an ISO-8601 date-time");
        return json::OJson(parsed->toIso().toStdString());
    }
    case InputKind::object:
        if (!v.is_object()) readFailure(path, "is not an object");
        return readInputObject(v, k.nested);
    case InputKind::textList:
    case InputKind::objectList: {
        if (!v.is_array()) readFailure(path, "is not a list");
        json::OJson out = json::OJson::array();
        for (const auto& e : v) {
            if (k.kind == InputKind::textList) {
                if (!e.is_string()) readFailure(path, "holds an element that is not text");
                out.push_back(e);
            } else {
                if (!e.is_object()) readFailure(path, "holds an element that is not an object");
                out.push_back(readInputObject(e, k.nested));
            }
        }
        return out;
    }
    }
    readFailure(path, "has an unknown kind");
}
}  // namespace

json::OJson readInputObject(const json::OJson& source, std::span<const InputKey> keys) {
    if (!source.is_object()) readFailure("input", "is not an object");
    json::OJson out = json::OJson::object();
    for (const auto& k : keys) {
        const auto it = source.find(k.key);
        if (k.required) {
            if (it == source.end() || it->is_null()) readFailure(k.key, "is missing or null");
            out[std::string(k.key)] = readInputValue(*it, k, k.key);
        } else if (it != source.end()) {
            if (it->is_null() && !k.nullAllowed) readFailure(k.key, "is null");
            out[std::string(k.key)] = it->is_null() ? json::OJson(nullptr) : readInputValue(*it, k, k.key);
        }
    }
    return out;
}

void unsupportedValue(std::string_view text, const std::string& supported) {
    throw json::ReadError("`" + std::string(text) + "` is not one of the supported values: " + supported);
}

void readFailure(std::string_view path, const char* problem) { throw json::ReadError("'" + std::string(path) + "' " + problem); }

void rethrowInside(std::string_view key, const json::ReadError& inner) {
    std::string what = inner.what();
    // "'createdAt' is missing" inside "data[0]" becomes "'data[0].createdAt' is missing".
    if (!what.empty() && what.front() == '\'')
        what = "'" + std::string(key) + "." + what.substr(1);
    else
        what = std::string(key) + ": " + what;
    throw json::ReadError(what);
}

}  // namespace pos::gql
