pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// "/tableOrder": one table's open orders. Tablets and desktops show the order numbers, the
// selected order's detail and lines, and the right column with the order and table actions, the
// provisional bill, Payment and Cancel order; small devices get their own one-column screen.
Item {
    id: page
    objectName: "tableOrderScreen"
    property string routeName: "/tableOrder"
    property var table
    readonly property bool small: AppHandler.isSmallDevice
    readonly property TableOrderScreenViewModel model: vm

    TableOrderScreenViewModel {
        id: vm
        table: page.table
        smallDevice: page.small
        toasts: Toasts
    }
    Component.onCompleted: vm.start()

    Rectangle { anchors.fill: parent; color: page.small ? "white" : Theme.background }

    TableOrderSheets { id: sheets; vm: vm; anchors.fill: parent }

    MobileTableOrderScreen {
        anchors.fill: parent
        visible: page.small
        vm: vm
        sheets: sheets
    }

    Item {
        id: tablet
        anchors.fill: parent
        visible: !page.small

        TabletAppBar {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            title: S.back
            onBack: vm.back()
            trailing: Component {
                Row {
                    visible: !vm.orderLoading
                    spacing: 16
                    Rectangle {
                        objectName: "solvedButton"
                        visible: vm.needsHelp
                        anchors.verticalCenter: parent.verticalCenter
                        width: solvedRow.implicitWidth + 32; height: Math.max(44, AppConstants.kIconButtonSmallSize); radius: 12
                        color: Theme.success
                        Row {
                            id: solvedRow
                            anchors.centerIn: parent
                            spacing: 8
                            MaterialIcon { name: "check_circle"; size: 20; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: S.solved; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                        }
                        MouseArea { anchors.fill: parent; onClicked: vm.solve() }
                    }
                    Row {
                        width: AppConstants.withRightSide
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        MaterialIcon { name: "table_restaurant"; size: 24; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            objectName: "tableName"
                            width: parent.width - 32 - pill.width - 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: vm.tableName
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleMedium
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            id: pill
                            objectName: "billPill"
                            anchors.verticalCenter: parent.verticalCenter
                            width: pillText.implicitWidth + 24; height: 36; radius: 18
                            color: vm.pillPaid ? Theme.successSurface : Theme.primary
                            Text { id: pillText; anchors.centerIn: parent; text: vm.pillText; color: vm.pillPaid ? Theme.success : "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                        }
                    }
                }
            }
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 16 }

            Row {
                objectName: "tableOrderShimmer"
                anchors.fill: parent
                visible: vm.status === "loading"
                spacing: 16
                ShimmerSkeleton { width: page.width * 0.15; height: parent.height; radius: 16 }
                ShimmerSkeleton { width: parent.width - page.width * 0.15 - AppConstants.withRightSide - 32; height: parent.height; radius: 16 }
                ShimmerSkeleton { width: AppConstants.withRightSide; height: parent.height; radius: 16 }
            }

            EmptyWidget {
                objectName: "tableOrderFailed"
                anchors.centerIn: parent
                visible: vm.status === "failure"
                message: S.loadFail
                onBack: RootNavigator.popPage()
            }

            Row {
                anchors.fill: parent
                visible: vm.status === "success"
                spacing: 16

                // The order numbers and the table's own actions.
                Rectangle {
                    id: numbers
                    width: page.width * 0.15
                    height: parent.height
                    radius: 16
                    color: "white"
                    Text {
                        id: numbersTitle
                        x: 12; y: 16
                        width: parent.width - 24
                        text: S.orderNumber
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleMedium
                        font.weight: Font.DemiBold
                    }
                    ListView {
                        id: numberList
                        anchors { left: parent.left; right: parent.right; top: numbersTitle.bottom; bottom: tableActions.top; margins: 12 }
                        clip: true
                        spacing: 8
                        model: vm.orders
                        delegate: Rectangle {
                            id: numberButton
                            required property tableOrderNumber modelData
                            objectName: "orderNo_" + numberButton.modelData.number
                            width: numberList.width
                            height: AppConstants.kButtonHight
                            radius: 12
                            color: numberButton.modelData.selected ? Theme.text : "white"
                            border.width: numberButton.modelData.selected ? 0 : 1
                            border.color: Theme.divider
                            Text {
                                anchors.centerIn: parent
                                text: numberButton.modelData.label
                                color: numberButton.modelData.selected ? "white" : Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.titleSmall
                                font.weight: Font.DemiBold
                            }
                            MouseArea { anchors.fill: parent; onClicked: vm.selectOrder(numberButton.modelData.id) }
                        }
                    }
                    Column {
                        id: tableActions
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                        spacing: 8
                        ButtonContainer {
                            objectName: "printAll"
                            visible: vm.showPrintAll
                            width: parent.width
                            text: S.printAll
                            textColor: Theme.primary
                            backgroundColor: Theme.primarySurface
                            throttleTag: "printAll"
                            onPressed: vm.printAll()
                        }
                        ButtonContainer {
                            objectName: "addNew"
                            visible: vm.showAddNew
                            width: parent.width
                            text: S.addNew
                            textColor: Theme.primary
                            backgroundColor: Theme.primarySurface
                            throttleTag: "addNew"
                            onPressed: vm.addNew()
                        }
                        ButtonContainer {
                            objectName: "clearTable"
                            width: parent.width
                            text: S.clearTable
                            disabled: !vm.canClearTable
                            textColor: vm.canClearTable ? "white" : Theme.text
                            backgroundColor: Theme.warning
                            throttleTag: "clearTable"
                            onPressed: vm.clearTable()
                        }
                    }
                }

                // The selected order's detail and lines.
                Rectangle {
                    id: info
                    width: parent.width - numbers.width - right.width - 32
                    height: parent.height
                    radius: 16
                    color: "white"
                    ShimmerSkeleton { anchors.fill: parent; anchors.margins: 16; visible: vm.orderLoading; radius: 12 }
                    Image {
                        id: noOrder
                        objectName: "noOrder"
                        anchors.centerIn: parent
                        visible: !vm.orderLoading && !vm.hasOrder
                        width: 160; height: 160
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/assets/images/normal_empty.svg"
                        MaterialIcon { anchors.centerIn: parent; visible: noOrder.status !== Image.Ready; name: "inbox"; size: 120; color: Theme.placeholderIcon }
                    }
                    Item {
                        anchors.fill: parent
                        anchors.margins: 16
                        visible: !vm.orderLoading && vm.hasOrder
                        Item {
                            id: infoHeader
                            width: parent.width
                            height: 44
                            Rectangle {
                                objectName: "orderTypeTag"
                                anchors.verticalCenter: parent.verticalCenter
                                width: tagText.implicitWidth + 24; height: 32; radius: 8
                                color: vm.toGo ? Theme.warning : Theme.info
                                Text { id: tagText; anchors.centerIn: parent; text: vm.toGo ? S.toGo : S.dineIn; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold }
                            }
                            ButtonContainer {
                                objectName: "editOrder"
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                height: 44
                                text: S.edit
                                disabled: !vm.canEdit
                                textColor: vm.canEdit ? "white" : Theme.icon
                                leading: Component { MaterialIcon { name: "edit"; size: 18; color: vm.canEdit ? "white" : Theme.icon } }
                                throttleTag: "editOrder"
                                onPressed: vm.edit()
                            }
                        }
                        Row {
                            anchors { left: parent.left; right: parent.right; top: infoHeader.bottom; topMargin: 12; bottom: noteBox.top; bottomMargin: noteBox.visible ? 12 : 0 }
                            spacing: 16
                            Rectangle {
                                width: (parent.width - 16) * 2 / 5
                                height: Math.min(parent.height, infoColumn.implicitHeight + 32)
                                radius: 12
                                color: Theme.surfaceMuted
                                Column {
                                    id: infoColumn
                                    x: 16; y: 16
                                    width: parent.width - 32
                                    spacing: 24
                                    Repeater {
                                        model: vm.infoRows
                                        InfoRowItem { width: infoColumn.width }
                                    }
                                }
                            }
                            Item {
                                width: (parent.width - 16) * 3 / 5
                                height: parent.height
                                Row {
                                    id: linesHead
                                    spacing: 8
                                    height: 32
                                    MaterialIcon { name: "restaurant"; size: 20; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                                    Text { objectName: "itemCount"; anchors.verticalCenter: parent.verticalCenter; text: vm.itemCountText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                                }
                                ListView {
                                    id: lineList
                                    anchors { left: parent.left; right: parent.right; top: linesHead.bottom; topMargin: 8; bottom: parent.bottom }
                                    clip: true
                                    spacing: 8
                                    model: vm.lines
                                    delegate: TableOrderProductWidget {
                                        id: lineCard
                                        required property orderLineRow modelData
                                        width: lineList.width
                                        nameWeight: 1
                                        name: lineCard.modelData.name
                                        quantityText: lineCard.modelData.quantityText
                                        optionsText: lineCard.modelData.optionsText
                                        billableText: lineCard.modelData.billableText
                                        linkedText: lineCard.modelData.linkedText
                                        note: lineCard.modelData.note
                                        amountText: lineCard.modelData.amountText
                                        seat: lineCard.modelData.seat
                                        voided: lineCard.modelData.voided
                                        showSeat: !vm.toGo
                                    }
                                }
                            }
                        }
                        Rectangle {
                            id: noteBox
                            objectName: "orderNote"
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            visible: vm.note.length > 0
                            height: visible ? noteText.implicitHeight + 24 : 0
                            radius: 12
                            color: Theme.cautionSurface
                            Row {
                                x: 12; y: 12
                                spacing: 8
                                MaterialIcon { name: "edit_note"; size: 20; color: Theme.text }
                                Text { id: noteText; width: noteBox.width - 56; wrapMode: Text.Wrap; text: vm.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                            }
                        }
                    }
                }

                TableOrderRightColumn {
                    id: right
                    width: AppConstants.withRightSide
                    height: parent.height
                    vm: vm
                }
            }
        }
    }
}
