#include "data/local/box/binary_io.h"

#include "common/core/text_pool.h"
#include "data/local/box/type_registry.h"

#include <QtEndian>
#include <cstring>

namespace pos::box {

void BinaryWriter::writeUint16(quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    buf_.append(b, 2);
}

void BinaryWriter::writeUint32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    buf_.append(b, 4);
}

void BinaryWriter::writeDouble(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian(bits, b);
    buf_.append(b, 8);
}

void BinaryWriter::writeText(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    writeUint32(quint32(utf8.size()));
    buf_.append(utf8);
}

void BinaryWriter::writeValue(const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                writeByte(tag::null);
            } else if constexpr (std::is_same_v<T, IntegerValue>) {
                writeByte(tag::integer);
                writeDouble(v.value);
            } else if constexpr (std::is_same_v<T, double>) {
                writeByte(tag::real);
                writeDouble(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                writeByte(tag::flag);
                writeByte(v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, QString>) {
                writeByte(tag::text);
                writeText(v);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                writeByte(tag::bytes);
                writeUint32(quint32(v.size()));
                buf_.append(v);
            } else if constexpr (std::is_same_v<T, IntList> || std::is_same_v<T, DoubleList>) {
                writeByte(std::is_same_v<T, IntList> ? tag::intList : tag::realList);
                writeUint32(quint32(v.values.size()));
                for (double d : v.values) writeDouble(d);
            } else if constexpr (std::is_same_v<T, BoolList>) {
                writeByte(tag::flagList);
                writeUint32(quint32(v.values.size()));
                for (bool b : v.values) writeByte(b ? 1 : 0);
            } else if constexpr (std::is_same_v<T, StringList>) {
                writeByte(tag::textList);
                writeUint32(quint32(v.values.size()));
                for (const auto& s : v.values) writeText(s);
            } else if constexpr (std::is_same_v<T, ValueList>) {
                writeByte(tag::list);
                writeUint32(quint32(v.values.size()));
                for (const auto& e : v.values) writeValue(e);
            } else if constexpr (std::is_same_v<T, ValueMap>) {
                writeByte(tag::map);
                writeUint32(quint32(v.entries.size()));
                for (const auto& [k, e] : v.entries) {
                    writeValue(k);
                    writeValue(e);
                }
            } else if constexpr (std::is_same_v<T, DateTimeValue>) {
                writeByte(v.hasZoneFlag ? tag::dateTime : tag::dateTimeNoZone);
                writeDouble(v.msSinceEpoch);
                if (v.hasZoneFlag) writeByte(v.utc ? 1 : 0);
            } else if constexpr (std::is_same_v<T, RecordValue>) {
                if (!registry_) throw TypeError("no stored forms to write a record with");
                const TypeAdapterBase* adapter = registry_->byType(v.type);
                if (!adapter) throw TypeError(std::string("no stored form for ") + v.type.name());
                const int id = adapter->typeId();
                if (id <= tag::maxShortTypeId) {
                    writeByte(quint8(id + tag::recordBase));
                } else {
                    writeByte(tag::extendedRecord);
                    writeUint16(quint16(id));
                }
                adapter->writeAny(*this, v.value);
            }
        },
        value.data());
}

void BinaryReader::need(qsizetype n) const {
    if (n < 0 || remaining() < n) throw RangeError("Not enough bytes available.");
}

quint8 BinaryReader::readByte() {
    need(1);
    return quint8(data_[pos_++]);
}

quint16 BinaryReader::readUint16() {
    need(2);
    const auto v = qFromLittleEndian<quint16>(data_ + pos_);
    pos_ += 2;
    return v;
}

quint32 BinaryReader::readUint32() {
    need(4);
    const auto v = qFromLittleEndian<quint32>(data_ + pos_);
    pos_ += 4;
    return v;
}

double BinaryReader::readDouble() {
    need(8);
    const auto bits = qFromLittleEndian<quint64>(data_ + pos_);
    pos_ += 8;
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

QByteArray BinaryReader::readBytes(qsizetype n) {
    need(n);
    QByteArray out(data_ + pos_, n);
    pos_ += n;
    return out;
}

QString BinaryReader::readText() {
    const quint32 n = readUint32();
    need(qsizetype(n));
    // Inside a bulk read the texts that repeat are made once and shared.
    codec::TextPool* pool = codec::TextPool::shared();
    QString s = pool ? pool->get(codec::TextUse::shared, std::string_view(data_ + pos_, n))
                     : QString::fromUtf8(data_ + pos_, qsizetype(n));
    pos_ += n;
    return s;
}

namespace {
// Counts one level of nesting for as long as a value is being read.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) {
        if (++depth_ > kMaxValueDepth) {
            --depth_;
            throw RangeError("stored value nests deeper than " + std::to_string(kMaxValueDepth) + " levels");
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};
}  // namespace

Value BinaryReader::readValue() {
    const DepthGuard guard(depth_);
    const quint8 t = readByte();
    switch (t) {
    case tag::null: return Value::null();
    case tag::integer: return Value(Value::Data(IntegerValue{readDouble()}));
    case tag::real: return Value::real(readDouble());
    case tag::flag: return Value::flag(readByte() != 0);
    case tag::text: return Value::text(readText());
    case tag::bytes: {
        const quint32 n = readUint32();
        return Value::bytes(readBytes(qsizetype(n)));
    }
    case tag::intList:
    case tag::realList: {
        const quint32 n = readUint32();
        need(qsizetype(n) * 8);
        std::vector<double> v;
        v.reserve(n);
        for (quint32 i = 0; i < n; ++i) v.push_back(readDouble());
        if (t == tag::intList) return Value(Value::Data(IntList{std::move(v)}));
        return Value(Value::Data(DoubleList{std::move(v)}));
    }
    case tag::flagList: {
        const quint32 n = readUint32();
        need(qsizetype(n));
        std::vector<bool> v;
        v.reserve(n);
        for (quint32 i = 0; i < n; ++i) v.push_back(readByte() != 0);
        return Value::flags(v);
    }
    case tag::textList: {
        const quint32 n = readUint32();
        need(qsizetype(n) * 4);
        std::vector<QString> v;
        v.reserve(n);
        for (quint32 i = 0; i < n; ++i) v.push_back(readText());
        return Value::texts(v);
    }
    case tag::list: {
        const quint32 n = readUint32();
        need(qsizetype(n));  // every element has at least its type byte
        std::vector<Value> v;
        v.reserve(n);
        for (quint32 i = 0; i < n; ++i) v.push_back(readValue());
        return Value::list(std::move(v));
    }
    case tag::map: {
        const quint32 n = readUint32();
        need(qsizetype(n) * 2);
        std::vector<std::pair<Value, Value>> v;
        v.reserve(n);
        for (quint32 i = 0; i < n; ++i) {
            Value k = readValue();
            Value e = readValue();
            v.emplace_back(std::move(k), std::move(e));
        }
        return Value::map(std::move(v));
    }
    case tag::dateTimeNoZone: return Value(Value::Data(DateTimeValue{readDouble(), false, false}));
    case tag::dateTime: {
        const double ms = readDouble();
        const bool utc = readByte() == 1;
        return Value(Value::Data(DateTimeValue{ms, utc, true}));
    }
    default: break;
    }
    int id = -1;
    if (t >= tag::recordBase)
        id = t - tag::recordBase;
    else if (t == tag::extendedRecord)
        id = readUint16();
    if (id < 0) throw RangeError("unknown stored type byte " + std::to_string(t));
    const TypeAdapterBase* adapter = registry_ ? registry_->byId(id) : nullptr;
    if (!adapter) throw RangeError("no stored form for type identifier " + std::to_string(id));
    std::any value = adapter->readAny(*this);
    return Value(Value::Data(RecordValue{adapter->type(), id, std::move(value)}));
}

void BinaryReader::skipValue() {
    const DepthGuard guard(depth_);
    const quint8 t = readByte();
    switch (t) {
    case tag::null: return;
    case tag::integer:
    case tag::real:
    case tag::dateTimeNoZone: skip(8); return;
    case tag::flag: skip(1); return;
    case tag::dateTime: skip(9); return;
    case tag::text:
    case tag::bytes: skip(qsizetype(readUint32())); return;
    case tag::intList:
    case tag::realList: skip(qsizetype(readUint32()) * 8); return;
    case tag::flagList: skip(qsizetype(readUint32())); return;
    case tag::textList: {
        const quint32 n = readUint32();
        need(qsizetype(n) * 4);
        for (quint32 i = 0; i < n; ++i) skip(qsizetype(readUint32()));
        return;
    }
    case tag::list: {
        const quint32 n = readUint32();
        need(qsizetype(n));
        for (quint32 i = 0; i < n; ++i) skipValue();
        return;
    }
    case tag::map: {
        const quint32 n = readUint32();
        need(qsizetype(n) * 2);
        for (quint32 i = 0; i < n; ++i) {
            skipValue();
            skipValue();
        }
        return;
    }
    default: break;
    }
    int id = -1;
    if (t >= tag::recordBase)
        id = t - tag::recordBase;
    else if (t == tag::extendedRecord)
        id = readUint16();
    if (id < 0) throw RangeError("unknown stored type byte " + std::to_string(t));
    const TypeAdapterBase* adapter = registry_ ? registry_->byId(id) : nullptr;
    if (!adapter) throw RangeError("no stored form for type identifier " + std::to_string(id));
    adapter->skip(*this);
}

}  // namespace pos::box
