#include "ui_core/widgets/kit_rows.h"

#include "common/core/variant_number.h"

namespace pos {

namespace {

template <typename Row, typename Make>
Row kitRowOf(const QVariant& v, Make make) {
    if (v.metaType() == QMetaType::fromType<Row>()) return v.value<Row>();
    return make(v.toMap());
}

template <typename Row>
QList<Row> kitRowsOf(const QVariantList& list, Row (*one)(const QVariant&)) {
    QList<Row> out;
    out.reserve(list.size());
    for (const QVariant& v : list) out.append(one(v));
    return out;
}

// A colour given in QML: a color value, or a name ("white").
QColor kitColourOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<QColor>()) return v.value<QColor>();
    return QColor(v.toString());
}

}  // namespace

KitTab KitRows::tabOf(const QVariant& v) {
    return kitRowOf<KitTab>(v, [](const QVariantMap& m) {
        return KitTab{m.value(QStringLiteral("key")).toString(), m.value(QStringLiteral("title")).toString(),
                      m.value(QStringLiteral("disabled")).toBool()};
    });
}

KitOption KitRows::optionOf(const QVariant& v) {
    return kitRowOf<KitOption>(v, [](const QVariantMap& m) {
        return KitOption{m.value(QStringLiteral("label")).toString(), m.value(QStringLiteral("value"))};
    });
}

KitCount KitRows::countOf(const QVariant& v) {
    return kitRowOf<KitCount>(v, [](const QVariantMap& m) {
        return KitCount{m.value(QStringLiteral("label")).toString(), m.value(QStringLiteral("count")).toInt()};
    });
}

SlideAction KitRows::slideActionOf(const QVariant& v) {
    return kitRowOf<SlideAction>(v, [](const QVariantMap& m) {
        return SlideAction{m.value(QStringLiteral("key")).toString(), m.value(QStringLiteral("icon")).toString(),
                           m.value(QStringLiteral("svg")).toString(), kitColourOf(m.value(QStringLiteral("color"))),
                           kitColourOf(m.value(QStringLiteral("background")))};
    });
}

QList<KitTab> KitRows::tabs(const QVariantList& list) { return kitRowsOf<KitTab>(list, &KitRows::tabOf); }

QList<KitOption> KitRows::options(const QVariantList& list) { return kitRowsOf<KitOption>(list, &KitRows::optionOf); }

QList<KitCount> KitRows::counts(const QVariantList& list) { return kitRowsOf<KitCount>(list, &KitRows::countOf); }

QList<SlideAction> KitRows::slideActions(const QVariantList& list) {
    return kitRowsOf<SlideAction>(list, &KitRows::slideActionOf);
}

QString KitRows::firstTabKey(const QVariant& tabs) {
    if (lengthOf(tabs) == 0) return {};
    return tabOf(tabs.toList().constFirst()).key;
}

int KitRows::indexIn(const QVariant& list, int value) {
    if (list.metaType() == QMetaType::fromType<QList<int>>()) return int(list.value<QList<int>>().indexOf(value));
    if (!list.canConvert<QVariantList>()) return -1;
    const QVariantList items = list.toList();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (holdsNumber(items[i]) && items[i].toDouble() == value) return int(i);
    return -1;
}

int KitRows::lengthOf(const QVariant& list) {
    if (!list.isValid() || list.isNull() || !list.canConvert<QVariantList>()) return 0;
    return int(list.toList().size());
}

QString KitRows::labelOf(const QVariant& options, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (options.canConvert<QVariantList>())
        for (const QVariant& v : options.toList()) {
            const KitOption option = optionOf(v);
            if (sameValue(option.value, value)) return option.label;
        }
    return value.toString();
}

bool KitRows::sameValue(const QVariant& a, const QVariant& b) {
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull()) return false;
    if (holdsNumber(a) && holdsNumber(b)) return a.toDouble() == b.toDouble();
    return a.metaType() == b.metaType() && a == b;
}

}  // namespace pos
