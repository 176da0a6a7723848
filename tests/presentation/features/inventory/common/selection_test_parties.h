#pragma once
// Parties as the vendor-and-warehouse views take them: {id, name, code, phoneNumber, address}, a
// key left out where the argument is null.
#include <QString>
#include <QVariantMap>

namespace pos::test {

inline QVariantMap pickerParty(const char* id, const char* name, const char* code = nullptr, const char* phone = nullptr,
                               const char* address = nullptr) {
    QVariantMap m;
    if (id) m.insert(QStringLiteral("id"), QString::fromUtf8(id));
    if (name) m.insert(QStringLiteral("name"), QString::fromUtf8(name));
    if (code) m.insert(QStringLiteral("code"), QString::fromUtf8(code));
    if (phone) m.insert(QStringLiteral("phoneNumber"), QString::fromUtf8(phone));
    if (address) m.insert(QStringLiteral("address"), QString::fromUtf8(address));
    return m;
}

}  // namespace pos::test
