#include "data/local/box/type_adapter.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <algorithm>

namespace pos::box {

FieldMap FieldMap::read(BinaryReader& reader) {
    FieldMap m;
    const quint8 n = reader.readByte();
    for (quint8 i = 0; i < n; ++i) {
        const int number = reader.readByte();
        m.fields_[number] = reader.readValue();
    }
    return m;
}

FieldMap FieldMap::read(BinaryReader& reader, std::initializer_list<int> kept) {
    FieldMap m;
    const quint8 n = reader.readByte();
    for (quint8 i = 0; i < n; ++i) {
        const int number = reader.readByte();
        if (std::find(kept.begin(), kept.end(), number) != kept.end()) {
            const qsizetype from = reader.position();
            reader.skipValue();
            m.kept_.emplace_back(number, reader.readSince(from));
        } else {
            m.fields_[number] = reader.readValue();
        }
    }
    return m;
}

void FieldMap::skip(BinaryReader& reader) {
    const quint8 n = reader.readByte();
    for (quint8 i = 0; i < n; ++i) {
        reader.skip(1);
        reader.skipValue();
    }
}

void TypeAdapterBase::skip(BinaryReader& reader) const { FieldMap::skip(reader); }

const Value* FieldMap::get(int number) const {
    auto it = fields_.find(number);
    if (it == fields_.end() || it->second.isNull()) return nullptr;
    return &it->second;
}

std::optional<QString> FieldMap::optText(int n) const {
    const Value* v = get(n);
    return v ? std::optional<QString>(v->toText()) : std::nullopt;
}
std::optional<qint64> FieldMap::optInteger(int n) const {
    const Value* v = get(n);
    return v ? std::optional<qint64>(v->toInteger()) : std::nullopt;
}
std::optional<double> FieldMap::optReal(int n) const {
    const Value* v = get(n);
    return v ? std::optional<double>(v->toReal()) : std::nullopt;
}
std::optional<bool> FieldMap::optFlag(int n) const {
    const Value* v = get(n);
    return v ? std::optional<bool>(v->toFlag()) : std::nullopt;
}
std::optional<DateTime> FieldMap::optDateTime(int n) const {
    const Value* v = get(n);
    return v ? std::optional<DateTime>(v->toDateTime()) : std::nullopt;
}
std::vector<QString> FieldMap::texts(int n) const {
    const Value* v = get(n);
    return v ? v->toTexts() : std::vector<QString>{};
}

void warnUnknownByte(const std::string& enumName, quint8 byte) {
    logger(lcBox()).w(QStringLiteral("[Box] Stored byte %1 of %2 names no member; reading the first member")
                          .arg(byte)
                          .arg(QString::fromStdString(enumName)));
}

}  // namespace pos::box
