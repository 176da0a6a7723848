import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The selected period's report beside the desktop history: seven placeholders while it loads,
// the empty picture without one, else the header, the shop, the rows and "Print summary".
Rectangle {
    id: root
    objectName: "shiftHistoryReportWidget"
    required property ShiftClockHistoryViewModel model
    radius: 16
    color: "white"
    border.width: 1
    border.color: Theme.divider

    Column {
        objectName: "historyReportLoading"
        visible: root.model.summaryLoading
        x: 20; y: 20
        width: root.width - 40
        spacing: 12
        Repeater {
            model: 7
            delegate: Skeleton { required property int index; width: parent.width; height: index === 0 ? 48 : 24 }
        }
    }
    EmptyPicture { visible: !root.model.summaryLoading && !root.model.hasSummary; anchors.centerIn: parent }
    Item {
        visible: !root.model.summaryLoading && root.model.hasSummary
        anchors.fill: parent
        anchors.margins: 20
        Text {
            id: header
            objectName: "historyReportTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.reportTitle
            elide: Text.ElideRight; maximumLineCount: 1
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Bold
            color: Theme.text
        }
        SeparatorWidget { id: rule; anchors.top: header.bottom; anchors.topMargin: 8; width: parent.width; isDashed: false; color: Theme.divider }
        Text {
            id: shop
            objectName: "historyReportShop"
            anchors.top: rule.bottom; anchors.topMargin: 8
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.shopName
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            color: Theme.textSecondary
        }
        Flickable {
            id: scroller
            anchors { left: parent.left; right: parent.right; top: shop.bottom; topMargin: 12; bottom: print.top; bottomMargin: 12 }
            contentWidth: width
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ShiftReportRows { id: rows; width: scroller.width; rows: root.model.reportRows }
        }
        PrintSummaryButton {
            id: print
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            onPressed: root.model.print()
        }
    }
}
