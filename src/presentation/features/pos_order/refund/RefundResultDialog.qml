pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// What the refund paid back and what is left, over the steps: Confirm closes the refund (the
// order is read again); Re-try prepares the remaining part and leaves this open until then.
Item {
    id: root
    required property RefundViewModel vm
    readonly property bool small: root.vm.smallDevice
    objectName: "refundResult"
    Rectangle { anchors.fill: parent; color: Theme.scrimStrong }
    MouseArea { anchors.fill: parent }  // taps beside it do nothing
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 520)
        height: content.height + 48
        radius: 16
        color: "white"
        Column {
            id: content
            x: 24; y: 24
            width: parent.width - 48
            spacing: 16
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.vm.resultSuccess ? "check_circle" : "error_outline"
                size: 72
                color: root.vm.resultSuccess ? Theme.success : Theme.warning
            }
            Text {
                objectName: "refundResultTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.vm.resultSuccess ? S.refundSuccess : S.refundFailed
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
            }
            Flickable {
                width: parent.width
                height: Math.min(rows.height, root.small ? 240 : 320)
                contentHeight: rows.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rows
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: root.vm.resultRows
                        Row {
                            id: row
                            required property refundResultRow modelData
                            objectName: row.modelData.refunded ? "refundedRow" : "remainingRow"
                            width: rows.width
                            spacing: 8
                            MaterialIcon { name: row.modelData.refunded ? "check" : "close"; size: 20; color: row.modelData.refunded ? Theme.success : Theme.warning; anchors.top: parent.top }
                            // Small devices: the amount (two lines at most, so a long label never hides it) over the
                            // payment method.
                            Column {
                                visible: root.small
                                width: parent.width - 28
                                Text { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideRight; maximumLineCount: 2; text: row.modelData.amountText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                                Text { width: parent.width; elide: Text.ElideRight; text: row.modelData.methodText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                            }
                            // Tablets: side by side; the amount gives way to the method.
                            Text {
                                visible: !root.small
                                width: Math.min(implicitWidth, row.width - 28 - wideMethod.implicitWidth - 8)
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                text: row.modelData.amountText
                                color: Theme.text
                                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                            }
                            Text {
                                id: wideMethod
                                visible: !root.small
                                text: row.modelData.methodText
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                            }
                        }
                    }
                }
            }
            Row {
                width: parent.width
                spacing: 12
                ButtonContainer {
                    objectName: "refundRetry"
                    visible: root.vm.canRetry
                    width: (parent.width - 12) / 2
                    height: root.small ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
                    text: S.retry
                    textColor: Theme.text
                    backgroundColor: Theme.surfaceMuted
                    loading: root.vm.busy
                    onPressed: root.vm.retry()
                }
                ButtonContainer {
                    objectName: "refundResultConfirm"
                    width: root.vm.canRetry ? (parent.width - 12) / 2 : parent.width
                    height: root.small ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
                    text: S.confirm
                    disabled: root.vm.busy
                    onPressed: root.vm.confirmResult()
                }
            }
        }
    }
}
