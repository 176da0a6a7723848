#include "presentation/widgets/table/table_tiles.h"

namespace pos::TableTiles {

TableStatusEnum shownStatus(const TableInfo& t) {
    if (t.isHelp) return TableStatusEnum::needHelp;
    if (t.isPrinted) return TableStatusEnum::printed;
    return t.status.value_or(TableStatusEnum::empty);
}

TileColours colours(TableStatusEnum shown, bool small) {
    switch (shown) {
    case TableStatusEnum::occupied: return {Tone::Brand, true};
    case TableStatusEnum::done: return {Tone::Success, true};
    case TableStatusEnum::needHelp: return {Tone::Warning, true};
    case TableStatusEnum::printed: return {Tone::Caution, true};
    case TableStatusEnum::empty:
    case TableStatusEnum::booked: break;
    }
    // A free table is white, grey on the phone's white list.
    return {small ? Tone::Neutral : Tone::Plain, false};
}

TableTileRow tile(const TableInfo& t, bool small, bool onMap) {
    const TableStatusEnum shown = shownStatus(t);
    const TileColours c = colours(shown, small);
    return TableTileRow{.id = t.id.value_or(QString()),
                        .name = t.name.value_or(QString()),
                        .status = enumName(shown).section(QLatin1Char('.'), 1),
                        .tone = int(c.tone),
                        .outlined = c.outlined,
                        .circle = onMap && !small && t.shape == TableShapeEnum::circle,
                        .seatTime = t.seatTime ? t.seatTime->toIso() : QString()};
}

FlowElement element(const TableInfo& t, QVariant child) {
    return FlowElement{
        t.id.value_or(QString()), {t.ratioX, t.ratioY}, {t.ratioWidth, t.ratioHeight}, t.rotation, std::move(child)};
}

}  // namespace pos::TableTiles
