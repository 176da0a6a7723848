#include "data/local/box/frame.h"

#include <zlib.h>
#include <QtEndian>

namespace pos::box {

quint32 crc32Of(const char* data, qsizetype size) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    const auto* p = reinterpret_cast<const Bytef*>(data);
    while (size > 0) {
        const uInt chunk = size > qsizetype(1 << 30) ? uInt(1 << 30) : uInt(size);
        crc = ::crc32(crc, p, chunk);
        p += chunk;
        size -= chunk;
    }
    return quint32(crc);
}

QByteArray encodeFrame(const Key& key, const Value* value, const TypeRegistry* registry) {
    BinaryWriter w(registry);
    w.writeUint32(0);  // length, patched below
    if (const auto* k = std::get_if<quint32>(&key)) {
        w.writeByte(0);
        w.writeUint32(*k);
    } else {
        const QByteArray utf8 = std::get<QString>(key).toUtf8();
        if (utf8.size() > 255) throw TypeError("text key longer than 255 bytes");
        w.writeByte(1);
        w.writeByte(quint8(utf8.size()));
        w.writeBytes(utf8);
    }
    if (value) w.writeValue(*value);
    QByteArray out = w.take();
    const quint32 length = quint32(out.size() + 4);
    qToLittleEndian(length, out.data());
    const quint32 crc = crc32Of(out.constData(), out.size());
    char c[4];
    qToLittleEndian(crc, c);
    out.append(c, 4);
    return out;
}

FrameCheck checkFrameLength(const QByteArray& data, qsizetype offset, quint32& length) {
    const qsizetype remaining = data.size() - offset;
    if (remaining <= 0) return FrameCheck::end;
    if (remaining < 4) return FrameCheck::broken;
    length = qFromLittleEndian<quint32>(data.constData() + offset);
    if (length < kMinFrameLength || qsizetype(length) > remaining) return FrameCheck::broken;
    return FrameCheck::good;
}

bool frameChecksumHolds(const char* frame, quint32 length) {
    return crc32Of(frame, length - 4) == qFromLittleEndian<quint32>(frame + length - 4);
}

FrameCheck checkFrame(const QByteArray& data, qsizetype offset, quint32& length) {
    const FrameCheck check = checkFrameLength(data, offset, length);
    if (check != FrameCheck::good) return check;
    return frameChecksumHolds(data.constData() + offset, length) ? FrameCheck::good : FrameCheck::broken;
}

namespace {
Key readKey(BinaryReader& r) {
    const quint8 keyKind = r.readByte();
    if (keyKind == 0) return r.readUint32();
    if (keyKind == 1) {
        const quint8 n = r.readByte();
        return QString::fromUtf8(r.readBytes(n));
    }
    throw RangeError("unknown key kind in a box frame");
}
}  // namespace

DecodedFrame decodeFrame(const char* frame, quint32 length, const TypeRegistry* registry) {
    BinaryReader r(frame + 4, qsizetype(length) - 8, registry);
    DecodedFrame out{readKey(r), std::nullopt};
    if (r.remaining() > 0) out.value = r.readValue();
    return out;
}

FrameShape inspectFrame(const char* frame, quint32 length, const TypeRegistry* registry) {
    const char* body = frame + 4;
    BinaryReader r(body, qsizetype(length) - 8, registry);
    FrameShape out{readKey(r)};
    if (r.remaining() == 0) {
        out.deletion = true;
        return out;
    }
    const qsizetype at = r.position();
    r.skipValue();
    const auto typeByte = quint8(body[at]);
    if (typeByte >= tag::recordBase)
        out.typeId = typeByte - tag::recordBase;
    else if (typeByte == tag::extendedRecord)
        out.typeId = qFromLittleEndian<quint16>(body + at + 1);
    return out;
}

int readRecordField(BinaryReader& r, quint8 number, Value& field) {
    const quint8 typeByte = r.readByte();
    int typeId = -1;
    if (typeByte >= tag::recordBase)
        typeId = typeByte - tag::recordBase;
    else if (typeByte == tag::extendedRecord)
        typeId = r.readUint16();
    else
        return -1;
    const quint8 fields = r.readByte();
    for (quint8 i = 0; i < fields; ++i) {
        const quint8 at = r.readByte();
        if (at > number) break;
        if (at == number)
            field = r.readValue();
        else
            r.skipValue();
    }
    return typeId;
}

FrameField readFrameField(const char* frame, quint32 length, const TypeRegistry* registry, quint8 number) {
    BinaryReader r(frame + 4, qsizetype(length) - 8, registry);
    FrameField out{readKey(r), false, -1, Value::null()};
    if (r.remaining() == 0) {
        out.deletion = true;
        return out;
    }
    out.typeId = readRecordField(r, number, out.value);
    return out;
}

}  // namespace pos::box
