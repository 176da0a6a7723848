#pragma once
// Stored forms: one adapter per stored type, under a fixed numeric type identifier.
//
// A record's stored form is a field count, then per field its number and its value; readers
// collect the fields into a FieldMap and build the record from it, so missing numbers take the
// field's default and numbers the type does not know are ignored. An enumeration's stored form
// is one byte per member.
#include "data/local/box/binary_io.h"
#include "data/local/box/box_value.h"

#include <QByteArrayView>
#include <any>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace pos::box {

class TypeAdapterBase {
public:
    virtual ~TypeAdapterBase() = default;
    virtual int typeId() const = 0;
    virtual std::type_index type() const = 0;
    virtual std::any readAny(BinaryReader& reader) const = 0;
    virtual void writeAny(BinaryWriter& writer, const std::any& value) const = 0;
    // Steps over one stored value of this type without building it (BinaryReader::skipValue).
    // By default the shape of a record (FieldMap); a stored form of another shape overrides it.
    virtual void skip(BinaryReader& reader) const;

    // Two adapters are equal when they are one object or serve the same stored type.
    bool operator==(const TypeAdapterBase& other) const {
        return this == &other || (type() == other.type() && typeId() == other.typeId());
    }
    std::size_t hash() const { return std::hash<int>{}(typeId()); }
};

template <class T>
class TypeAdapter : public TypeAdapterBase {
public:
    virtual T read(BinaryReader& reader) const = 0;
    virtual void write(BinaryWriter& writer, const T& value) const = 0;

    std::type_index type() const final { return std::type_index(typeid(T)); }
    std::any readAny(BinaryReader& reader) const final { return std::any(read(reader)); }
    void writeAny(BinaryWriter& writer, const std::any& value) const final {
        const T* v = std::any_cast<T>(&value);
        if (!v) throw TypeError("value does not match its stored form");
        write(writer, *v);
    }
};

// The fields of one stored record, by number. A later pair with the same number replaces the
// earlier one.
class FieldMap {
public:
    static FieldMap read(BinaryReader& reader);
    // As read, but the fields numbered in `kept` are only stepped over (their shape checked as
    // skipValue checks it) and their stored bytes kept, for a record that decodes them later.
    static FieldMap read(BinaryReader& reader, std::initializer_list<int> kept);
    // Steps over the fields that read would collect.
    static void skip(BinaryReader& reader);

    // The value of a field, or nullptr when the number is missing or holds null.
    const Value* get(int number) const;
    bool has(int number) const { return get(number) != nullptr; }

    std::optional<QString> optText(int n) const;
    std::optional<qint64> optInteger(int n) const;
    std::optional<double> optReal(int n) const;
    std::optional<bool> optFlag(int n) const;
    std::optional<DateTime> optDateTime(int n) const;
    std::vector<QString> texts(int n) const;  // empty when missing

    QString text(int n, const QString& missing) const { return optText(n).value_or(missing); }
    qint64 integer(int n, qint64 missing) const { return optInteger(n).value_or(missing); }
    double real(int n, double missing) const { return optReal(n).value_or(missing); }
    bool flag(int n, bool missing) const { return optFlag(n).value_or(missing); }

    template <class T>
    std::optional<T> optRecord(int n) const {
        const Value* v = get(n);
        if (!v) return std::nullopt;
        return v->toRecord<T>();
    }
    template <class T>
    T record(int n, const T& missing) const {
        return optRecord<T>(n).value_or(missing);
    }
    // A list of records; empty when missing. A list other than std::vector (one that keeps its
    // first records inline) is filled from the read ones.
    template <class T, class List = std::vector<T>>
    List records(int n) const {
        const Value* v = get(n);
        if (!v) return {};
        if constexpr (std::is_same_v<List, std::vector<T>>) {
            return v->toRecords<T>();
        } else {
            std::vector<T> read = v->toRecords<T>();
            return List(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        }
    }

    std::size_t size() const { return fields_.size(); }
    // The stored bytes of a kept field (its whole value, type byte first); empty when missing.
    QByteArrayView keptBytes(int number) const {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)  // a later pair replaces
            if (it->first == number) return it->second;
        return {};
    }

private:
    std::map<int, Value> fields_;
    std::vector<std::pair<int, QByteArrayView>> kept_;
};

// Writes a record's stored form: the count, then each field in number order.
inline void writeRecord(BinaryWriter& writer, std::initializer_list<Value> fieldsInOrder) {
    writer.writeByte(quint8(fieldsInOrder.size()));
    quint8 n = 0;
    for (const auto& v : fieldsInOrder) writer.writeField(n++, v);
}

// The same with explicit field numbers, for records that leave a number unused.
inline void writeRecordFields(BinaryWriter& writer, std::initializer_list<std::pair<quint8, Value>> fields) {
    writer.writeByte(quint8(fields.size()));
    for (const auto& [n, v] : fields) writer.writeField(n, v);
}

void warnUnknownByte(const std::string& enumName, quint8 byte);

// An enumeration stored as one byte per member. A byte that belongs to no member reads as the
// member whose byte is 0 (the persistent format), and the oddity is logged.
template <class E>
class EnumAdapter : public TypeAdapter<E> {
public:
    struct Entry {
        E value;
        quint8 byte;
    };
    EnumAdapter(int typeId, std::string name, std::vector<Entry> entries)
        : typeId_(typeId), name_(std::move(name)), entries_(std::move(entries)) {}

    int typeId() const override { return typeId_; }
    E read(BinaryReader& reader) const override {
        const quint8 b = reader.readByte();
        for (const auto& e : entries_)
            if (e.byte == b) return e.value;
        warnUnknownByte(name_, b);
        for (const auto& e : entries_)
            if (e.byte == 0) return e.value;
        return entries_.front().value;
    }
    void skip(BinaryReader& reader) const override { reader.skip(1); }
    void write(BinaryWriter& writer, const E& value) const override {
        for (const auto& e : entries_)
            if (e.value == value) {
                writer.writeByte(e.byte);
                return;
            }
        throw TypeError("no stored byte for a member of " + name_);
    }

private:
    int typeId_;
    std::string name_;
    std::vector<Entry> entries_;
};

}  // namespace pos::box
