import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The desktop revenue summary: the title, the rows of the build's design (the default takings
// or the Ombrix cash report) and the pay-out button ("Pay out", or "Withdraw" in Ombrix),
// disabled while no shift is held.
Rectangle {
    id: root
    objectName: vm && vm.ombrix ? "ombrixShiftSummaryWidget" : "shiftSummaryWidget"
    required property ShiftScreenViewModel vm
    signal payOut()
    implicitWidth: AppConstants.withRightSide
    color: "white"
    radius: 16

    Text {
        id: title
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        text: S.summaryShiftRevenue
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
        color: Theme.text
    }
    ShiftSummaryList {
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: payButton.top; margins: 24; topMargin: 20; bottomMargin: 16 }
        rows: root.vm.summaryRows
        withdrawals: root.vm.withdrawals
        loading: root.vm.loading
        small: false
    }
    ShiftIconButton {
        id: payButton
        objectName: "payOutButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: AppConstants.kButtonHight
        icon: "payments"
        text: root.vm.ombrix ? S.withdraw : S.cashOut
        disabled: !root.vm.hasShift
        onPressed: root.payOut()
    }
}
