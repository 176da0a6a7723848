#pragma once
// Rows a view model hands to QML as typed values: a Q_GADGET per row (registered with
// QML_VALUE_TYPE), put into a QVariantList. A delegate declares `required property <row> modelData`
// and its bindings compile to C++, which they cannot do on a map.
//
// C++ callers that read a row as a map (`toMap().value("uuid")`) keep working: rowValue()
// registers, once per row type, a conversion from the row to a map of its properties.
#include <QMetaProperty>
#include <QMetaType>
#include <QVariantList>
#include <QVariantMap>
#include <utility>

namespace pos::gadget_rows {

template <typename Row>
QVariantMap mapOf(const Row& row) {
    QVariantMap out;
    const QMetaObject& meta = Row::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        out.insert(QString::fromLatin1(p.name()), p.readOnGadget(&row));
    }
    return out;
}

template <typename Row>
void registerMapConversion() {
    static const bool registered = QMetaType::registerConverter<Row, QVariantMap>(&mapOf<Row>);
    (void)registered;
}

}  // namespace pos::gadget_rows

namespace pos {

// One row as a QML value (and, from C++, as a map).
template <typename Row>
QVariant rowValue(Row row) {
    gadget_rows::registerMapConversion<Row>();
    return QVariant::fromValue(std::move(row));
}

}  // namespace pos
