#pragma once
// Whether a value handed over from QML (or read from a map) holds a number of any width, so that
// two choices compare as numbers when both are (QML hands 3 as a double, C++ as an int).
#include <QMetaType>
#include <QVariant>

namespace pos {

inline bool holdsNumber(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

}  // namespace pos
