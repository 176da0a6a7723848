#include "presentation/widgets/table/table_tiles.h"

namespace pos::TableTiles {

TableStatusEnum shownStatus(const TableInfo& t) {
    if (t.isHelp) return TableStatusEnum::needHelp;
    if (t.isPrinted) return TableStatusEnum::printed;
    return t.status.value_or(TableStatusEnum::empty);
}

TileColours colours(TableStatusEnum shown, bool small) {
    const QString white = QStringLiteral("#FFFFFF");
    const QString plain = small ? QStringLiteral("#F4F5F5") : white;
    switch (shown) {
    case TableStatusEnum::occupied: return {QStringLiteral("#FFF2EB"), QStringLiteral("#FB7331"), QStringLiteral("#FB7331")};
    case TableStatusEnum::done: return {QStringLiteral("#EDF9E7"), QStringLiteral("#48C70C"), QStringLiteral("#48C70C")};
    case TableStatusEnum::needHelp: return {QStringLiteral("#FDEFE9"), QStringLiteral("#EE6227"), QStringLiteral("#EE6227")};
    case TableStatusEnum::printed: return {QStringLiteral("#FFF9E9"), QStringLiteral("#FFC226"), QStringLiteral("#FFC226")};
    case TableStatusEnum::empty:
    case TableStatusEnum::booked: break;
    }
    return {plain, white, QStringLiteral("#22313F")};
}

QVariantMap tile(const TableInfo& t, bool small, bool onMap) {
    const TableStatusEnum shown = shownStatus(t);
    const TileColours c = colours(shown, small);
    return {{QStringLiteral("id"), t.id.value_or(QString())},
            {QStringLiteral("name"), t.name.value_or(QString())},
            {QStringLiteral("status"), enumName(shown).section(QLatin1Char('.'), 1)},
            {QStringLiteral("background"), c.background},
            {QStringLiteral("border"), c.border},
            {QStringLiteral("nameColor"), c.name},
            {QStringLiteral("circle"), onMap && !small && t.shape == TableShapeEnum::circle},
            {QStringLiteral("seatTime"), t.seatTime ? t.seatTime->toIso() : QString()}};
}

FlowElement element(const TableInfo& t, QVariant child) {
    return FlowElement{
        t.id.value_or(QString()), {t.ratioX, t.ratioY}, {t.ratioWidth, t.ratioHeight}, t.rotation, std::move(child)};
}

}  // namespace pos::TableTiles
