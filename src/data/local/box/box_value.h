#pragma once
// One value as the box files carry it. Values are what a record's stored form is made of: its
// fields are read into a map from field number to Value and converted to the field's kind
// afterwards, so a record written by another version (more or fewer fields) still reads.
#include "common/core/date_time.h"
#include "common/core/heap_optional.h"

#include <QByteArray>
#include <QString>
#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace pos::box {

// A stored value of the wrong kind for the field it is read into.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes ending inside a value, or a type byte that no kind has.
class RangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value;

// A record or enumeration member of a registered type. `type` is the C++ type held in `value`;
// `typeId` is known once the value has passed a registry (always after a read).
struct RecordValue {
    std::type_index type = typeid(void);
    int typeId = -1;
    std::any value;
};

struct IntegerValue {
    double value = 0;  // integers travel as doubles
};
struct IntList {
    std::vector<double> values;
};
struct DoubleList {
    std::vector<double> values;
};
struct BoolList {
    std::vector<bool> values;
};
struct StringList {
    std::vector<QString> values;
};
struct ValueList {
    std::vector<Value> values;
};
struct ValueMap {
    std::vector<std::pair<Value, Value>> entries;
};
struct DateTimeValue {
    double msSinceEpoch = 0;
    bool utc = false;
    bool hasZoneFlag = true;  // false: written without the UTC flag (type byte 16)
};

class Value {
public:
    using Data = std::variant<std::monostate, IntegerValue, double, bool, QString, QByteArray, IntList, DoubleList, BoolList,
                              StringList, ValueList, ValueMap, DateTimeValue, RecordValue>;

    Value() = default;
    explicit Value(Data d) : data_(std::move(d)) {}

    static Value null() { return Value(); }
    static Value integer(qint64 v) { return Value(Data(IntegerValue{double(v)})); }
    static Value real(double v) { return Value(Data(v)); }
    static Value flag(bool v) { return Value(Data(v)); }
    static Value text(const QString& v) { return Value(Data(v)); }
    static Value bytes(const QByteArray& v) { return Value(Data(v)); }
    static Value texts(const std::vector<QString>& v) { return Value(Data(StringList{v})); }
    static Value integers(const std::vector<qint64>& v);
    static Value reals(const std::vector<double>& v) { return Value(Data(DoubleList{v})); }
    static Value flags(const std::vector<bool>& v) { return Value(Data(BoolList{v})); }
    static Value list(std::vector<Value> v) { return Value(Data(ValueList{std::move(v)})); }
    static Value map(std::vector<std::pair<Value, Value>> v) { return Value(Data(ValueMap{std::move(v)})); }
    static Value dateTime(const DateTime& v);

    // A record or enumeration member; the registry finds its stored form by its C++ type.
    template <class T>
    static Value record(const T& v) {
        return Value(Data(RecordValue{std::type_index(typeid(T)), -1, std::any(v)}));
    }
    // Of any list of records (std::vector, QVarLengthArray).
    template <class List>
    static Value records(const List& v) {
        std::vector<Value> out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(record(e));
        return list(std::move(out));
    }

    // Absent optionals become the null value.
    static Value optText(const std::optional<QString>& v) { return v ? text(*v) : null(); }
    static Value optInteger(const std::optional<qint64>& v) { return v ? integer(*v) : null(); }
    static Value optReal(const std::optional<double>& v) { return v ? real(*v) : null(); }
    static Value optFlag(const std::optional<bool>& v) { return v ? flag(*v) : null(); }
    static Value optDateTime(const std::optional<DateTime>& v) { return v ? dateTime(*v) : null(); }
    template <class T>
    static Value optRecord(const std::optional<T>& v) {
        return v ? record(*v) : null();
    }
    template <class T>
    static Value optRecord(const HeapOptional<T>& v) {
        return v ? record(*v) : null();
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    const Data& data() const { return data_; }
    Data& data() { return data_; }

    // Conversions used by the stored forms. A number of either kind converts to the other
    // (integers drop the fraction toward zero); anything else of the wrong kind is a TypeError.
    qint64 toInteger() const;
    double toReal() const;
    bool toFlag() const;
    QString toText() const;
    DateTime toDateTime() const;
    std::vector<QString> toTexts() const;
    std::vector<Value> toList() const;  // any list kind as a list of values

    template <class T>
    T toRecord() const {
        const auto* r = std::get_if<RecordValue>(&data_);
        if (!r) throw TypeError(std::string("expected a stored ") + typeid(T).name());
        const T* v = std::any_cast<T>(&r->value);
        if (!v) throw TypeError(std::string("stored record is not a ") + typeid(T).name());
        return *v;
    }
    // The same, moved out of a value that is about to go.
    template <class T>
    T takeRecord() {
        auto* r = std::get_if<RecordValue>(&data_);
        if (!r) throw TypeError(std::string("expected a stored ") + typeid(T).name());
        T* v = std::any_cast<T>(&r->value);
        if (!v) throw TypeError(std::string("stored record is not a ") + typeid(T).name());
        return std::move(*v);
    }
    template <class T>
    std::vector<T> toRecords() const {
        std::vector<T> out;
        for (const auto& e : toList()) out.push_back(e.toRecord<T>());
        return out;
    }

    // Equality of plain values; records compare by identity of their type only (tests use it
    // on decoded plain values).
    bool operator==(const Value& other) const;

private:
    Data data_;
};

}  // namespace pos::box
