import QtQuick
import Pos.Shell
import Pos.Widgets

// The date filter: the picked day (or the date pattern) after a calendar mark; a close mark
// clears a picked day, a tap elsewhere opens the picker.
Rectangle {
    id: root
    property string text
    property bool hasDate: false
    property bool small: false
    signal pick()
    signal clear()
    objectName: "dateFilter"
    implicitWidth: row.implicitWidth + 24
    implicitHeight: Math.max(44, root.small ? AppConstants.kIconButtonSmallSize : AppConstants.kIconButtonSize)
    radius: 10
    color: root.small ? Theme.surfaceMuted : "white"
    MouseArea { objectName: "dateFilterOpen"; anchors.fill: parent; onClicked: root.pick() }
    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        MaterialIcon { name: "calendar_today"; size: 18; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "dateFilterText"
            anchors.verticalCenter: parent.verticalCenter
            width: root.small ? Math.max(0, Math.min(implicitWidth, root.width - 24 - 26 - (clearMark.visible ? 28 : 0))) : implicitWidth
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.text
            color: root.hasDate ? Theme.text : Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: root.small ? Theme.bodyMedium : Theme.bodyLarge
        }
        Item {
            id: clearMark
            visible: root.hasDate
            width: 20; height: 20
            anchors.verticalCenter: parent.verticalCenter
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 18; color: Theme.textSecondary }
            MouseArea { objectName: "dateFilterClear"; anchors.fill: parent; anchors.margins: -12; onClicked: root.clear() }
        }
    }
}
