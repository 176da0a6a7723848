#pragma once
// One frame of a box file: length, key, optional value (absent in a deletion frame), CRC-32.
// All numbers little-endian; the length counts the whole frame, checksum included.
#include "data/local/box/binary_io.h"

#include <QByteArray>
#include <optional>
#include <variant>

namespace pos::box {

// Integer keys sort before text keys; the terminal's boxes use integer keys only.
using Key = std::variant<quint32, QString>;

inline constexpr qsizetype kMinFrameLength = 8;

// CRC-32 of IEEE 802.3 (zip, PNG).
quint32 crc32Of(const char* data, qsizetype size);

// The bytes of one frame; `value` absent makes a deletion frame.
QByteArray encodeFrame(const Key& key, const Value* value, const TypeRegistry* registry);

struct DecodedFrame {
    Key key;
    std::optional<Value> value;  // absent: deletion
};

// What lies at `offset` of a box file.
enum class FrameCheck {
    good,
    end,     // no bytes left
    broken,  // short, overlong or failing its checksum: the file ends here
};

// Checks the frame at `offset` of `data`; on `good`, `length` is the frame's length.
FrameCheck checkFrame(const QByteArray& data, qsizetype offset, quint32& length);
// The two halves of that check: whether a frame's length fits (`good`: it does), and whether
// the checksum of a frame whose length fits holds.
FrameCheck checkFrameLength(const QByteArray& data, qsizetype offset, quint32& length);
bool frameChecksumHolds(const char* frame, quint32 length);

// Reads the key and value of a frame that passed checkFrame. Throws RangeError or TypeError
// when the contents cannot be read.
DecodedFrame decodeFrame(const char* frame, quint32 length, const TypeRegistry* registry);

// The key of a frame that passed checkFrame and the stored type of its value, found by stepping
// over the value (BinaryReader::skipValue) without building it.
struct FrameShape {
    Key key;
    bool deletion = false;
    // The value's stored type identifier; -1 when the value is not a record.
    int typeId = -1;
};

// Throws RangeError or TypeError where decodeFrame would for the shape of the bytes.
FrameShape inspectFrame(const char* frame, quint32 length, const TypeRegistry* registry);

// The key of a frame that passed checkFrame and one field of the record it holds, read without
// building the rest: the record's fields up to `number` are stepped over, and as every stored
// form writes its fields in number order, the read stops at the first field numbered past it.
struct FrameField {
    Key key;
    bool deletion = false;
    // The value's stored type identifier; -1 when the value is not a record.
    int typeId = -1;
    Value value;  // null when the record lacks the field, or the value is not a record
};

// Throws RangeError or TypeError where decodeFrame would for the bytes it reads.
FrameField readFrameField(const char* frame, quint32 length, const TypeRegistry* registry, quint8 number);
// The same for a value at the reader's position: its stored type identifier (-1 when it is not a
// record) and, for a record, field `number` into `field`.
int readRecordField(BinaryReader& reader, quint8 number, Value& field);

}  // namespace pos::box
