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

FrameCheck checkFrame(const QByteArray& data, qsizetype offset, quint32& length) {
    const qsizetype remaining = data.size() - offset;
    if (remaining <= 0) return FrameCheck::end;
    if (remaining < 4) return FrameCheck::broken;
    length = qFromLittleEndian<quint32>(data.constData() + offset);
    if (length < kMinFrameLength || qsizetype(length) > remaining) return FrameCheck::broken;
    const quint32 stored = qFromLittleEndian<quint32>(data.constData() + offset + length - 4);
    if (crc32Of(data.constData() + offset, length - 4) != stored) return FrameCheck::broken;
    return FrameCheck::good;
}

DecodedFrame decodeFrame(const char* frame, quint32 length, const TypeRegistry* registry) {
    BinaryReader r(frame + 4, qsizetype(length) - 8, registry);
    DecodedFrame out{quint32(0), std::nullopt};
    const quint8 keyKind = r.readByte();
    if (keyKind == 0) {
        out.key = r.readUint32();
    } else if (keyKind == 1) {
        const quint8 n = r.readByte();
        out.key = QString::fromUtf8(r.readBytes(n));
    } else {
        throw RangeError("unknown key kind in a box frame");
    }
    if (r.remaining() > 0) out.value = r.readValue();
    return out;
}

}  // namespace pos::box
