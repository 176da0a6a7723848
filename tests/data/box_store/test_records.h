#pragma once
// Small record types with stored forms, for exercising the box store without the app's records.
#include "data/local/box/box_store.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::box::test {

enum class Colour { red, green, blue };

struct Note {
    qint64 seq = 0;
    QString body;
    std::optional<bool> pinned;
    std::vector<QString> tags;
    std::optional<Colour> colour;
    bool operator==(const Note&) const = default;
};

class ColourAdapter : public EnumAdapter<Colour> {
public:
    ColourAdapter() : EnumAdapter<Colour>(1, "Colour", {{Colour::red, 0}, {Colour::green, 1}, {Colour::blue, 3}}) {}
};

class NoteAdapter : public TypeAdapter<Note> {
public:
    int typeId() const override { return 0; }
    Note read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        Note n;
        n.seq = f.integer(0, -1);
        n.body = f.text(1, QString());
        n.pinned = f.optFlag(2);
        n.tags = f.texts(3);
        n.colour = f.optRecord<Colour>(4);
        return n;
    }
    void write(BinaryWriter& w, const Note& n) const override {
        writeRecord(w, {Value::integer(n.seq), Value::text(n.body), Value::optFlag(n.pinned), Value::texts(n.tags),
                        Value::optRecord(n.colour)});
    }
};

inline void registerTestAdapters(TypeRegistry& r) {
    r.add<NoteAdapter>();
    r.add<ColourAdapter>();
}

inline QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

}  // namespace pos::box::test
