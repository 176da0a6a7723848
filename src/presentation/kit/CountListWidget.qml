pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell

// A strip of label and count pairs; a count shows orange unless it is 0 (grey).
Rectangle {
    id: root
    property var items: []    // [{label, count}]
    implicitHeight: 54
    implicitWidth: row.implicitWidth
    radius: 8
    color: Theme.surfaceMuted
    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: root.items
            Row {
                id: entry
                required property var modelData
                leftPadding: 20; rightPadding: 20; spacing: 12
                Text { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                Text { anchors.verticalCenter: parent.verticalCenter; text: String(entry.modelData.count); color: entry.modelData.count !== 0 ? Theme.primary : Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.displayMedium; font.weight: Font.Bold }
            }
        }
    }
}
