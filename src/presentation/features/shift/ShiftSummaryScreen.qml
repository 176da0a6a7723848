import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The small-device summary page "/summary": "Summary shift revenue" with the brand's rows and
// the pay-out and print buttons (both disabled while no shift is held). It shows the last
// loaded values, or zeros, even after a failed load.
Rectangle {
    id: root
    objectName: "shiftSummaryScreen"
    required property ShiftScreenViewModel vm
    signal close()
    signal payOut()
    signal printSummary()
    color: Theme.surfaceMuted

    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuShiftManagement
        closeMark: true
        onBack: root.close()
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: 8 }
        color: "white"
        radius: 24
        Text {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            text: S.summaryShiftRevenue
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
            color: Theme.text
        }
        ShiftSummaryList {
            objectName: root.vm.ombrix ? "ombrixShiftSummaryList" : "shiftSummaryList"
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: buttons.top; margins: 16; topMargin: 12 }
            rows: root.vm.smallSummaryRows
            withdrawals: root.vm.withdrawals
            loading: root.vm.loading
            small: true
        }
        Column {
            id: buttons
            objectName: "shiftActionButtons"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            spacing: 8
            ShiftIconButton {
                objectName: "payOutButton"
                width: parent.width
                height: AppConstants.kMobileButtonHight
                icon: "payments"
                text: root.vm.ombrix ? S.withdraw : S.cashOut
                disabled: !root.vm.hasShift
                onPressed: root.payOut()
            }
            ShiftIconButton {
                objectName: "printSummaryButton"
                width: parent.width
                height: AppConstants.kMobileButtonHight
                icon: "print"
                text: S.printSummary
                faceColor: Theme.primarySurface
                contentColor: Theme.primary
                disabled: !root.vm.hasShift
                onPressed: root.printSummary()
            }
        }
    }
}
