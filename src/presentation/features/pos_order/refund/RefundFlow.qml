pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The refund steps of one order, in the tablet sheet and as pages over the order detail (or the
// list) on small devices: the items-or-amount step, the transaction step with the reason, and
// the result of the refund above them.
Rectangle {
    id: root
    objectName: "refundFlow"
    required property RefundViewModel vm
    readonly property bool small: root.vm.smallDevice
    readonly property real pad: root.small ? 16 : 24
    color: "white"

    // Heading: the close mark when this step was the first, else the back arrow.
    Item {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.small ? 56 : 80
        CloseModalButton {
            id: backMark
            objectName: "refundBack"
            x: root.pad
            anchors.verticalCenter: parent.verticalCenter
            width: root.small ? 40 : 48; height: width
            icon: root.vm.closesAll ? "assets/icons/ic_close.svg" : "assets/icons/arrow_back_16.svg"
            onTapped: root.vm.back()
        }
        Text {
            objectName: "refundHeading"
            anchors { left: backMark.right; leftMargin: 16; right: parent.right; rightMargin: root.pad; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: root.vm.heading
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: root.small ? Theme.titleMedium : Theme.titleLarge
            font.weight: Font.Bold
        }
    }

    RefundItemsStep {
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
        visible: root.vm.page === "/refundItem"
        vm: root.vm
        pad: root.pad
    }
    RefundTransactionStep {
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
        visible: root.vm.page === "/refundTransaction"
        vm: root.vm
        pad: root.pad
    }

    RefundResultDialog {
        anchors.fill: parent
        visible: root.vm.resultShown
        vm: root.vm
    }
}
