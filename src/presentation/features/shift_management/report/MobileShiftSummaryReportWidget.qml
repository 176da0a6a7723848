import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The small device's summary card: the sales rows, the drawer part while open, "Print summary",
// and the strip along the bottom edge that folds the drawer part in and out (tinted, its chevron
// turned, while open). It starts folded with every opening of the area.
Rectangle {
    id: root
    objectName: "mobileShiftSummaryReportWidget"
    required property ShiftManagementViewModel vm
    readonly property ShiftSummaryReportModel model: report
    property bool expanded: false
    radius: 16
    color: "white"
    clip: true
    implicitHeight: body.implicitHeight + strip.height + 28

    ShiftSummaryReportModel { id: report; cubit: root.vm.cubit; toasts: root.vm.toasts; small: true }

    Column {
        id: body
        x: 16; y: 16
        width: root.width - 32
        spacing: 12
        Text {
            width: parent.width
            text: S.summaryShiftReport
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
            color: Theme.text
        }
        ShiftReportRows { width: parent.width; rows: report.rows; loading: report.loading; folded: !root.expanded }
        PrintSummaryButton { width: parent.width; onPressed: report.printSummary() }
    }
    Rectangle {
        id: strip
        objectName: "summaryExpandStrip"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 44
        radius: root.radius
        color: root.expanded ? Theme.primaryWashStrong : Theme.surfaceMuted
        // Square at the top, rounded with the card at the bottom.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: strip.radius
            color: strip.color
        }
        MaterialIcon {
            anchors.centerIn: parent
            name: "expand_more"; size: 28
            color: root.expanded ? Theme.primary : Theme.textSecondary
            rotation: root.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        MouseArea { anchors.fill: parent; onClicked: root.expanded = !root.expanded }
    }
}
