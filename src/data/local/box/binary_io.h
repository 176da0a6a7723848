#pragma once
// The byte reader and writer of the box files: little-endian numbers, UTF-8 texts and the
// tagged value encoding (one type byte, then the data of that type).
#include "data/local/box/box_value.h"

#include <QByteArray>
#include <cstdint>

namespace pos::box {

class TypeRegistry;

// Type bytes of the value encoding.
namespace tag {
inline constexpr quint8 null = 0;
inline constexpr quint8 integer = 1;
inline constexpr quint8 real = 2;
inline constexpr quint8 flag = 3;
inline constexpr quint8 text = 4;
inline constexpr quint8 bytes = 5;
inline constexpr quint8 intList = 6;
inline constexpr quint8 realList = 7;
inline constexpr quint8 flagList = 8;
inline constexpr quint8 textList = 9;
inline constexpr quint8 list = 10;
inline constexpr quint8 map = 11;
inline constexpr quint8 dateTimeNoZone = 16;
inline constexpr quint8 dateTime = 18;
inline constexpr quint8 extendedRecord = 21;  // followed by a 16-bit type identifier
inline constexpr quint8 recordBase = 32;      // identifiers 0..223 are written as id + 32
inline constexpr int maxShortTypeId = 223;
}  // namespace tag

// How deep values may nest inside one another (lists, maps, records). The terminal's records
// stay far below it; a file that nests deeper is damaged and must not exhaust the stack.
inline constexpr int kMaxValueDepth = 256;

class BinaryWriter {
public:
    explicit BinaryWriter(const TypeRegistry* registry = nullptr) : registry_(registry) {}

    void writeByte(quint8 b) { buf_.append(char(b)); }
    void writeUint16(quint16 v);
    void writeUint32(quint32 v);
    void writeDouble(double v);
    void writeBytes(const QByteArray& b) { buf_.append(b); }
    void writeBytes(QByteArrayView b) { buf_.append(b); }
    // Unsigned 32-bit byte count, then the UTF-8 bytes.
    void writeText(const QString& s);
    // One value in the tagged encoding; records go through their registered stored form.
    void writeValue(const Value& v);
    // A stored record's field: its number, then its value.
    void writeField(quint8 number, const Value& v) {
        writeByte(number);
        writeValue(v);
    }

    const QByteArray& bytes() const { return buf_; }
    QByteArray take() { return std::move(buf_); }
    const TypeRegistry* registry() const { return registry_; }

private:
    QByteArray buf_;
    const TypeRegistry* registry_;
};

class BinaryReader {
public:
    BinaryReader(const char* data, qsizetype size, const TypeRegistry* registry = nullptr)
        : data_(data), size_(size), registry_(registry) {}
    explicit BinaryReader(const QByteArray& bytes, const TypeRegistry* registry = nullptr)
        : BinaryReader(bytes.constData(), bytes.size(), registry) {}
    // The reader does not own its bytes.
    BinaryReader(QByteArray&&, const TypeRegistry* = nullptr) = delete;

    qsizetype remaining() const { return size_ - pos_; }
    // The bytes from `from` up to the position read to.
    QByteArrayView readSince(qsizetype from) const { return QByteArrayView(data_ + from, pos_ - from); }
    qsizetype position() const { return pos_; }

    quint8 readByte();
    quint16 readUint16();
    quint32 readUint32();
    double readDouble();
    QByteArray readBytes(qsizetype n);
    QString readText();
    // Throws RangeError on missing bytes, an unknown type byte or nesting past kMaxValueDepth.
    Value readValue();
    // Steps over one value as readValue would read it, building nothing: the same type bytes,
    // byte counts, nesting limit and registered identifiers are checked (records through their
    // stored form's skip), so that it throws RangeError wherever readValue would for the shape
    // of the bytes. What only a record's reader can judge (a field of the wrong kind, a whole
    // number out of range) is not looked at.
    void skipValue();
    // Steps over `n` bytes.
    void skip(qsizetype n) {
        need(n);
        pos_ += n;
    }

    const TypeRegistry* registry() const { return registry_; }

private:
    void need(qsizetype n) const;
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    const TypeRegistry* registry_;
};

}  // namespace pos::box
