import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell

// The right-hand column of the desktop home: "Summary Shift Report", the current shift's rows
// scrolling by themselves, "Print summary" at the bottom.
Rectangle {
    id: root
    objectName: "shiftSummaryReportWidget"
    required property ShiftManagementViewModel vm
    readonly property ShiftSummaryReportModel model: report
    radius: 16
    color: "white"

    ShiftSummaryReportModel { id: report; cubit: root.vm.cubit; toasts: root.vm.toasts; small: false }

    Text {
        id: title
        objectName: "panelTitle"
        x: 20; y: 20
        width: root.width - 40
        text: S.summaryShiftReport
        elide: Text.ElideRight
        font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
        color: Theme.text
    }
    Flickable {
        id: scroller
        objectName: "summaryReportRows"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: print.top; margins: 20 }
        contentWidth: width
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ShiftReportRows { id: rows; width: scroller.width; rows: report.rows; loading: report.loading }
    }
    PrintSummaryButton {
        id: print
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        onPressed: report.printSummary()
    }
}
