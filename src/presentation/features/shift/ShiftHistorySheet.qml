pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// "Shift history": the day field (a tap opens the day picker), the day's shifts with a print
// icon each, and Confirm, which only closes the sheet. The sheet's history holder lives with it.
BaseBottomSheet {
    id: sheet
    objectName: "shiftHistorySheet"
    allowBottomInset: false
    title: S.shiftHistory
    height: smallDevice ? Math.min(screenHeight * 0.9, Math.max(screenHeight * 0.5, contentItem.implicitHeight)) : screenHeight
    // A row's print icon: the printout popup for that shift.
    signal printRequested(string shiftId)
    readonly property alias datePicker: picker

    ShiftHistoryViewModel { id: vm }
    onOpened: vm.start()

    CustomDatePicker {
        id: picker
        objectName: "shiftHistoryDatePicker"
    }
    Connections {
        target: picker
        function onFinished(result: var) { if (result !== undefined && result !== null) vm.pickDate(result) }
    }

    content: Component {
        Column {
            id: body
            readonly property real inner: sheet.width - 2 * body.padding
            readonly property real rowHeight: sheet.smallDevice ? 64 : 60
            width: sheet.width
            padding: sheet.smallDevice ? 16 : 24
            topPadding: 0
            spacing: 16
            Rectangle {
                objectName: "shiftHistoryDate"
                width: sheet.smallDevice ? body.inner : Math.min(body.inner, 320)
                height: 48
                radius: 8
                border.width: 1
                border.color: Theme.border
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar_today"; size: 20; color: Theme.primary }
                    Text {
                        objectName: "shiftHistoryDateText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: vm.dateText
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                    }
                }
                MaterialIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: "expand_more"; color: Theme.textSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        picker.lastDate = vm.pickerLastDate()
                        picker.openAt(vm.pickerInitialDate())
                    }
                }
            }
            Item {
                id: listArea
                width: body.inner
                height: sheet.smallDevice ? Math.max(5 * body.rowHeight + 48, Math.min(list.contentHeight, sheet.screenHeight * 0.45))
                                          : sheet.height - 80 - 48 - AppConstants.kButtonHight - 4 * body.spacing - 16
                MaterialIcon {
                    objectName: "shiftHistoryEmpty"
                    anchors.centerIn: parent
                    visible: vm.empty
                    name: "inbox"; size: 96; color: Theme.placeholderIcon
                }
                Column {
                    visible: vm.loading
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: 5
                        Skeleton {
                            required property int index
                            width: listArea.width
                            height: body.rowHeight
                            radius: 8
                        }
                    }
                }
                ListView {
                    id: list
                    objectName: "shiftHistoryList"
                    anchors.fill: parent
                    visible: !vm.loading
                    clip: true
                    spacing: 12
                    model: vm.rows
                    delegate: Rectangle {
                        id: row
                        required property shiftHistoryLine modelData
                        required property int index
                        objectName: "shiftHistoryRow_" + row.index
                        width: ListView.view.width
                        height: body.rowHeight
                        radius: 8
                        border.width: 1
                        border.color: Theme.divider
                        Rectangle {
                            id: numberBox
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: sheet.smallDevice ? 56 : 90
                            height: parent.height - 16
                            radius: 6
                            color: Theme.surfaceMuted
                            Text {
                                anchors.centerIn: parent
                                width: parent.width - 4
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: row.modelData.number
                                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold
                            }
                        }
                        Item {
                            id: times
                            anchors.left: numberBox.right
                            anchors.leftMargin: 12
                            anchors.right: printIcon.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            height: parent.height
                            Text {
                                id: checkIn
                                width: sheet.smallDevice ? times.width : times.width / 2
                                y: sheet.smallDevice ? times.height / 2 - implicitHeight - 1 : (times.height - implicitHeight) / 2
                                elide: Text.ElideRight
                                text: row.modelData.checkIn
                                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                            }
                            Text {
                                objectName: "shiftHistoryCheckOut_" + row.index
                                x: sheet.smallDevice ? 0 : times.width / 2
                                y: sheet.smallDevice ? times.height / 2 + 1 : (times.height - implicitHeight) / 2
                                width: sheet.smallDevice ? times.width : times.width / 2
                                elide: Text.ElideRight
                                text: row.modelData.checkOut
                                color: row.modelData.stillInShift ? Theme.textSecondary : Theme.text
                                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                            }
                        }
                        Item {
                            id: printIcon
                            objectName: "shiftHistoryPrint_" + row.index
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48; height: 48
                            MaterialIcon { anchors.centerIn: parent; name: "print"; size: 24; color: row.modelData.canPrint ? Theme.primary : Theme.placeholderIcon }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (row.modelData.canPrint) sheet.printRequested(row.modelData.shiftId)
                            }
                        }
                    }
                }
            }
            ButtonContainer {
                objectName: "shiftHistoryConfirm"
                width: body.inner
                text: S.confirm
                throttleTag: "shiftHistoryConfirm"
                onPressed: sheet.close()
            }
        }
    }
}
