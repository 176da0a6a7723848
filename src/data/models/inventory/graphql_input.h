#pragma once
// Variables and input records of the inventory operations: each holds one ordered JSON object of
// the keys that were given, in declaration order. A required key is always stored; an optional
// key only when it was given with a value, so an optional key that was not given is absent,
// which is not the same as present without a value (a JSON null, which only a JSON reader can
// store). The stored object is the record's JSON form.
//
// Equality: the same kind of record and equal objects (a key present in one and absent in the
// other makes them differ). Hash: per declared key in order, the hash of its value, or for an
// absent key the hash of an empty JSON object, so absent and null hash differently.
#include "common/core/date_time.h"
#include "common/core/json_fwd.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pos::gql {

// Marks the constructor that adopts an object already in stored form (the accessors' own way
// back from a stored nested input).
struct StoredForm {};
inline constexpr StoredForm storedForm{};

class InputObject {
public:
    InputObject();
    InputObject(StoredForm, json::OJson stored);
    InputObject(StoredForm, const InputObject& stored);
    InputObject(const InputObject&);
    InputObject(InputObject&&) noexcept;
    InputObject& operator=(const InputObject&);
    InputObject& operator=(InputObject&&) noexcept;
    ~InputObject();

    const json::OJson& toJson() const { return *values_; }
    bool contains(std::string_view key) const;

protected:
    void put(std::string_view key, json::OJson value);
    void put(std::string_view key, const QString& value);
    void put(std::string_view key, qint64 value);
    void put(std::string_view key, double value);
    void put(std::string_view key, bool value);
    void put(std::string_view key, const DateTime& value);
    void put(std::string_view key, const InputObject& value);
    template <class V>
    void put(std::string_view key, const std::optional<V>& value) {
        if (value) put(key, *value);
    }
    template <class V>
    void put(std::string_view key, const std::vector<V>& items) {
        putEmptyList(key);
        for (const auto& item : items) appendTo(key, item);
    }
    // An optional key stored always: its value, or JSON null when none is given.
    template <class V>
    void putOrNull(std::string_view key, const std::optional<V>& value) {
        if (value) put(key, *value);
        else put(key, json::OJson(nullptr));
    }

    // Accessors: a required key's value, or an optional key's value (none when absent or null).
    QString text(std::string_view key) const;
    std::optional<QString> optText(std::string_view key) const;
    std::optional<qint64> optInteger(std::string_view key) const;
    double number(std::string_view key) const;
    std::optional<double> optNumber(std::string_view key) const;
    std::optional<bool> optBoolean(std::string_view key) const;
    json::OJson value(std::string_view key) const;  // null when absent
    // A nested input (empty when absent), an optional nested input (none when absent or null)
    // and the elements of a list of inputs.
    InputObject nested(std::string_view key) const;
    template <class V>
    std::optional<V> optNested(std::string_view key) const {
        if (!contains(key) || isNull(key)) return std::nullopt;
        return V(storedForm, nested(key));
    }
    template <class V>
    std::vector<V> inputList(std::string_view key) const {
        std::vector<V> out;
        const std::size_t n = listSize(key);
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.emplace_back(storedForm, elementAt(key, i));
        return out;
    }

    // A list of texts (none when absent, null or not a list).
    std::optional<std::vector<QString>> optTextList(std::string_view key) const;

    bool sameValues(const InputObject& other) const;
    std::size_t hashOver(std::span<const std::string_view> keys) const;

private:
    bool isNull(std::string_view key) const;
    void putEmptyList(std::string_view key);
    void appendTo(std::string_view key, const InputObject& item);
    void appendTo(std::string_view key, const QString& item);
    void appendTo(std::string_view key, double item);
    std::size_t listSize(std::string_view key) const;
    InputObject elementAt(std::string_view key, std::size_t index) const;

    std::unique_ptr<json::OJson> values_;
};

// What every variables and input record Self has by its declared keys (`Self::keys`): the
// constructors of the stored form, its equality and its hash
// (`struct Self : gql::InputRecord<Self> { … };`). Records whose keys begin with the same keys
// take those keys' accessors from one class over InputObject (`Keys`, `Keys$…`).
template <class Self, class Keys = InputObject>
class InputRecord : public Keys {
public:
    using Keys::Keys;
    std::size_t hash() const { return this->hashOver(Self::keys); }
    friend bool operator==(const Self& a, const Self& b) {
        return static_cast<const InputRecord&>(a).sameValues(b);
    }
};

// Reading an input record from a JSON object (only the inputs that the requests of stock
// transfers read from maps have a reader): each required key is read and checked for its kind;
// an optional key is taken only when the source holds it, a JSON null as present without value.
enum class InputKind { text, integer, number, boolean, dateTime, object, textList, objectList };
struct InputKey {
    std::string_view key;
    InputKind kind;
    bool required = true;
    std::span<const InputKey> nested = {};  // the keys of an object or of an object list's elements
    bool nullAllowed = true;                // an optional key whose type is non-null with a default: a null fails
};
// The stored object, in declaration order; a missing required key or a value of another kind
// throws json::ReadError.
json::OJson readInputObject(const json::OJson& source, std::span<const InputKey> keys);

}  // namespace pos::gql
