pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The colours of the table statuses: occupied, done, help and printed (free and booked tables
// have no entry).
Row {
    id: root
    spacing: 20
    LegendEntry { icon: "people"; text: S.tableStatusOccupied; tone: Theme.primary }
    LegendEntry { icon: "check_circle"; text: S.tableStatusDone; tone: Theme.success }
    LegendEntry { icon: "warning"; text: S.helpLabel; tone: Theme.warning }
    LegendEntry { icon: "print"; text: S.printed; tone: Theme.caution }

    // One status: its icon and its name in its colour.
    component LegendEntry: Row {
        id: entry
        property string icon
        property string text
        property color tone
        spacing: 6
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.icon; size: 18; color: entry.tone }
        Text { anchors.verticalCenter: parent.verticalCenter; text: entry.text; color: entry.tone; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.Medium }
    }
}
