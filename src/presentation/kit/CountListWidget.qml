pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// A strip of label and count pairs; a count shows orange unless it is 0 (grey).
Rectangle {
    id: root
    // kitCount rows (KitCount), or {label, count} objects read as such.
    property var items: []
    readonly property var countRows: KitRows.counts(root.items)
    implicitHeight: 54
    implicitWidth: row.implicitWidth
    radius: 8
    color: Theme.surfaceMuted
    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: root.countRows
            Row {
                id: entry
                required property kitCount modelData
                leftPadding: 20; rightPadding: 20; spacing: 12
                Text { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                Text { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.countText; color: entry.modelData.count !== 0 ? Theme.primary : Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.displayMedium; font.weight: Font.Bold }
            }
        }
    }
}
