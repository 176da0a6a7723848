pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "Are you sure you want to close all batches?": the shop's batch-closable methods (listed only
// when there are several, the chosen one ticked on light orange), Back and Confirm (disabled
// while none is chosen). Not closed by a tap outside. Confirm closes the dialog first.
BasePopup {
    id: root
    objectName: "shiftConfirmMethodDialog"
    required property BatchCloseController controller
    isDismissible: false
    hasIconClose: false
    content: Component {
        Column {
            id: body
            spacing: 16
            Text {
                width: body.width
                text: S.notification
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
                color: Theme.text
            }
            Text {
                objectName: "closeAllBatchConfirmText"
                width: body.width
                text: S.closeAllBatchConfirm
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                color: Theme.captionText
            }
            Column {
                objectName: "batchMethodList"
                visible: root.controller.showList
                width: body.width
                spacing: 8
                Repeater {
                    model: root.controller.showList ? root.controller.methods : []
                    delegate: Rectangle {
                        id: methodRow
                        required property shiftMethodRow modelData
                        required property int index
                        objectName: "batchMethod_" + methodRow.index
                        width: body.width
                        height: 52
                        radius: 12
                        color: methodRow.modelData.selected ? Theme.primarySurface : Theme.surfaceMuted
                        border.width: methodRow.modelData.selected ? 1 : 0
                        border.color: Theme.primary
                        Text {
                            anchors { left: parent.left; leftMargin: 16; right: tick.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            text: methodRow.modelData.name
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
                            color: Theme.text
                        }
                        MaterialIcon {
                            id: tick
                            visible: methodRow.modelData.selected
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            name: "check_circle"; size: 22; color: Theme.primary
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.controller.select(methodRow.index) }
                    }
                }
            }
            ConfirmationButtonGroupWidget {
                objectName: "batchConfirmButtons"
                width: body.width
                padding: 0
                confirmText: S.confirm
                cancelText: S.back
                isDisableConfirm: !root.controller.canConfirm
                onConfirm: {
                    root.close()
                    root.controller.confirm()
                }
                onCancel: root.close()
            }
        }
    }
}
