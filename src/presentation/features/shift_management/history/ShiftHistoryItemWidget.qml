import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell

// One clock-in period's card: the report number, start, end (a gap on a phone when still
// open), hours reported; filled with the accent colour when selected. Labels bold; a line too
// long for the card ("Informe de horas: 2 h 30 min" on a phone) goes on to a second.
Rectangle {
    id: root
    objectName: "shiftHistoryItem_" + root.item.id
    required property shiftHistoryEntry item
    property bool small: AppHandler.isSmallDevice
    signal tapped()
    readonly property color ink: root.item.selected ? "white" : Theme.text
    implicitHeight: lines.implicitHeight + 28
    radius: 12
    color: root.item.selected ? Theme.primary : "white"
    border.width: root.item.selected ? 0 : 1
    border.color: Theme.divider

    Column {
        id: lines
        x: 16; y: 14
        width: root.width - 32
        spacing: 6
        Text {
            objectName: "historyReportId"
            width: parent.width
            textFormat: Text.StyledText
            text: "<b>" + S.shiftHistoryReportId + "</b>: " + root.item.reportId
            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium
            color: root.ink
        }
        Text {
            objectName: "historyStart"
            width: parent.width
            textFormat: Text.StyledText
            text: "<b>" + S.startShift + "</b>: " + root.item.start
            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            color: root.ink
        }
        Text {
            objectName: "historyEnd"
            visible: root.item.end.length > 0
            width: parent.width
            textFormat: Text.StyledText
            text: "<b>" + S.endShift + "</b>: " + root.item.end
            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            color: root.ink
        }
        Item { visible: root.small && root.item.end.length === 0; width: 1; height: 16 }
        Text {
            objectName: "historyHours"
            width: parent.width
            textFormat: Text.StyledText
            text: "<b>" + S.hoursReporting + "</b>: " + root.item.hours
            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            color: root.ink
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
