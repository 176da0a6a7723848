pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// Hands an order to another employee on shift: the owner, the employees to choose from (an empty
// picture when there is none), Cancel and Confirm. Closes with true after the transfer.
BaseBottomSheet {
    id: sheet
    objectName: "changeOwnerSheet"
    required property var order
    readonly property ChangeOwnerViewModel model: vm
    title: S.changeOwner
    ChangeOwnerViewModel {
        id: vm
        toasts: Toasts
        order: sheet.order
        onDone: sheet.closeWith(true)
    }
    readonly property real rowHeight: sheet.smallDevice ? 80 : 96
    // Small devices: at least half, at most 80 % of the screen.
    readonly property real listHeight: sheet.smallDevice
        ? Math.max(sheet.screenHeight * 0.5 - 80 - 56 - buttonsHeight - 16,
                   Math.min(employeeColumnHeight, sheet.screenHeight * 0.8 - 80 - 56 - buttonsHeight - 16))
        : sheet.height - 80 - 56 - buttonsHeight - 16
    readonly property real buttonsHeight: (sheet.smallDevice ? 2 * AppConstants.kIconButtonSmallSize + 8 : AppConstants.kIconButtonSize) + 32
    readonly property real employeeColumnHeight: Math.max(vm.employees.length, 1) * (sheet.rowHeight + 1)

    content: Component {
        Column {
            width: sheet.width
            Text {
                objectName: "ownerText"
                x: 24
                width: sheet.width - 48
                height: 56
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: vm.ownerText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.weight: Font.Medium
            }
            Item {
                width: sheet.width
                height: sheet.listHeight
                KitSpinner { anchors.centerIn: parent; visible: vm.loading; width: 32; height: 32; color: Theme.primary }
                Column {
                    objectName: "changeOwnerEmpty"
                    anchors.centerIn: parent
                    visible: vm.empty
                    spacing: 8
                    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 106; name: "inbox"; color: Theme.border }
                    Text {
                        objectName: "changeOwnerEmptyText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: S.noData
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                    }
                }
                Flickable {
                    anchors.fill: parent
                    visible: !vm.loading && !vm.empty
                    contentHeight: employeeColumn.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: employeeColumn
                        width: parent.width
                        Repeater {
                            model: vm.employees
                            Item {
                                id: employeeRow
                                required property employeeChoice modelData
                                objectName: "employee_" + employeeRow.modelData.id
                                width: employeeColumn.width
                                height: sheet.rowHeight + 1
                                Rectangle {
                                    id: radio
                                    x: 24
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 24; height: 24; radius: 12
                                    border.width: 2
                                    border.color: employeeRow.modelData.selected ? Theme.primary : Theme.unselected
                                    color: "white"
                                    Rectangle {
                                        anchors.centerIn: parent
                                        width: 12; height: 12; radius: 6
                                        visible: employeeRow.modelData.selected
                                        color: Theme.primary
                                    }
                                }
                                Text {
                                    anchors.left: radio.right
                                    anchors.leftMargin: 16
                                    anchors.right: parent.right
                                    anchors.rightMargin: 24
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: employeeRow.modelData.name
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.bodyLarge
                                }
                                Rectangle { anchors.bottom: parent.bottom; x: 24; width: parent.width - 48; height: 1; color: Theme.divider }
                                MouseArea { anchors.fill: parent; onClicked: vm.select(employeeRow.modelData.id) }
                            }
                        }
                    }
                }
            }
            ConfirmationButtonGroupWidget {
                width: sheet.width
                isDisableConfirm: !vm.canConfirm
                onCancel: sheet.close()
                onConfirm: vm.confirm()
            }
        }
    }
}
