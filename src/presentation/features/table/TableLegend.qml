pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The colours of the table statuses: occupied, done, help and printed (free and booked tables
// have no entry).
Row {
    id: root
    spacing: 20
    readonly property var entries: [
        { icon: "people", text: S.tableStatusOccupied, color: Theme.primary },
        { icon: "check_circle", text: S.tableStatusDone, color: Theme.success },
        { icon: "warning", text: S.helpLabel, color: Theme.warning },
        { icon: "print", text: S.printed, color: Theme.caution }
    ]
    Repeater {
        model: root.entries
        Row {
            id: entry
            required property var modelData
            spacing: 6
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.modelData.icon; size: 18; color: entry.modelData.color }
            Text { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.text; color: entry.modelData.color; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.Medium }
        }
    }
}
