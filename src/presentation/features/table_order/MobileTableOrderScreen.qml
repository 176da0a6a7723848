pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// The table-order screen of small devices: the order tabs, the information card, the lines with
// Edit, and "View more", which opens the action sheet with the bill actions at its foot. A table
// without orders offers merging another table in and clearing this one.
Item {
    id: root
    required property TableOrderScreenViewModel vm
    required property TableOrderSheets sheets

    Component {
        id: solvedTrailing
        Rectangle {
            objectName: "solvedButton"
            visible: root.vm.needsHelp
            width: solvedLabel.implicitWidth + 44; height: 44; radius: 8
            color: Theme.success
            Row {
                anchors.centerIn: parent
                spacing: 4
                MaterialIcon { name: "check_circle"; size: 18; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                Text { id: solvedLabel; text: S.solved; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold }
            }
            MouseArea { anchors.fill: parent; onClicked: root.vm.solve() }
        }
    }

    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        closeMark: true
        title: root.vm.tableName
        onBack: root.vm.back()
        trailing: solvedTrailing
    }

    Column {
        objectName: "tableOrderShimmer"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 16; topMargin: 12 }
        visible: root.vm.status === "loading"
        spacing: 12
        Row {
            spacing: parent.width - 236
            ShimmerSkeleton { width: 140; height: 36; radius: 8 }
            ShimmerSkeleton { width: 96; height: 36; radius: 8 }
        }
        Row { spacing: 12; Repeater { model: 4; ShimmerSkeleton { width: 70; height: 40; radius: 8 } } }
        ShimmerSkeleton { width: parent.width; height: 312; radius: 16 }
        Repeater { model: 4; ShimmerSkeleton { width: parent.width; height: 54; radius: 12 } }
    }

    EmptyWidget {
        objectName: "tableOrderFailed"
        anchors.centerIn: parent
        visible: root.vm.status === "failure"
        onBack: RootNavigator.popPage()
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        visible: root.vm.status === "success"

        Row {
            id: titleRow
            x: 16; y: 12
            width: parent.width - 32
            height: 44
            spacing: 8
            Text {
                width: titleRow.width - (printAll.visible ? printAll.width + 8 : 0) - (addButton.visible ? addButton.width + 8 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: S.orderNumber
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.weight: Font.DemiBold
            }
            TextMetrics { id: printAllText; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold; text: S.printAll }
            TextMetrics { id: addText; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold; text: S.add }
            ButtonContainer { id: printAll; objectName: "printAll"; visible: root.vm.showPrintAll; height: 44; width: printAllText.advanceWidth + 28; text: S.printAll; fontSize: Theme.bodyMedium; textColor: Theme.primary; backgroundColor: Theme.primarySurface; radius: 8; padding: 10; throttleTag: "printAll"; onPressed: root.vm.printAll() }
            ButtonContainer {
                id: addButton
                objectName: "addNew"
                visible: root.vm.showAddNew
                height: 44; width: addText.advanceWidth + 54; radius: 8; padding: 10
                text: S.add
                fontSize: Theme.bodyMedium
                leading: Component { MaterialIcon { name: "add"; size: 18; color: "white" } }
                throttleTag: "addNew"
                onPressed: root.vm.addNew()
            }
        }

        TabPrimaryMobileWidget {
            id: tabs
            objectName: "orderTabs"
            visible: root.vm.orders.length > 0
            anchors { left: parent.left; right: parent.right; top: titleRow.bottom; topMargin: 12; leftMargin: 16; rightMargin: 16 }
            items: root.vm.orderTabs
            selectedKey: root.vm.selectedOrderId
            Connections { target: tabs; function onTabChanged(key: string) { root.vm.selectOrder(key) } }
        }

        Flickable {
            visible: root.vm.orders.length > 0
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: 20; bottom: viewMore.top; bottomMargin: 8 }
            contentHeight: content.implicitHeight
            clip: true
            Column {
                id: content
                x: 16
                width: parent.width - 32
                spacing: 16
                Rectangle {
                    objectName: "orderInfoCard"
                    visible: root.vm.hasOrder
                    width: parent.width
                    height: cardRows.implicitHeight + 32
                    radius: 16
                    color: Theme.surfaceMuted
                    Column {
                        id: cardRows
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 16
                        Repeater {
                            model: root.vm.infoRows
                            InfoRowItem { width: cardRows.width; inline: true }
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: 36
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        MaterialIcon { name: "restaurant"; size: 20; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                        Text { objectName: "itemCount"; anchors.verticalCenter: parent.verticalCenter; text: root.vm.itemCountText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                    }
                    ButtonContainer {
                        objectName: "editOrder"
                        anchors.right: parent.right
                        width: 70; height: 44; radius: 8; padding: 6
                        text: S.edit
                        fontSize: Theme.bodyMedium
                        disabled: !root.vm.canEdit
                        textColor: root.vm.canEdit ? "white" : Theme.icon
                        throttleTag: "editOrder"
                        onPressed: root.vm.edit()
                    }
                }
                Repeater {
                    model: root.vm.lines
                    TableOrderProductWidget {
                        id: lineCard
                        required property orderLineRow modelData
                        width: content.width
                        nameWeight: 2
                        name: lineCard.modelData.name
                        quantityText: lineCard.modelData.quantityText
                        optionsText: lineCard.modelData.optionsText
                        billableText: lineCard.modelData.billableText
                        linkedText: lineCard.modelData.linkedText
                        note: lineCard.modelData.note
                        amountText: lineCard.modelData.amountText
                        seat: lineCard.modelData.seat
                        voided: lineCard.modelData.voided
                        showSeat: !root.vm.toGo
                    }
                }
            }
        }

        ButtonContainer {
            id: viewMore
            objectName: "viewMore"
            visible: root.vm.orders.length > 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            height: visible ? Math.max(44, AppConstants.kIconButtonSmallSize) : 0
            text: S.viewMore
            throttleTag: "viewMore"
            onPressed: root.sheets.openActionSheet()
        }

        // A table without orders: the empty picture and the table's own actions.
        Column {
            visible: root.vm.orders.length === 0
            anchors { left: parent.left; right: parent.right; top: titleRow.bottom; bottom: parent.bottom }
            Item {
                width: parent.width
                height: parent.height - tableGroup.height
                Image {
                    id: noOrder
                    objectName: "noOrder"
                    anchors.centerIn: parent
                    width: 140; height: 140
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/assets/images/normal_empty.svg"
                    MaterialIcon { anchors.centerIn: parent; visible: noOrder.status !== Image.Ready; name: "inbox"; size: 96; color: Theme.placeholderIcon }
                }
            }
            Column {
                id: tableGroup
                width: parent.width
                padding: 16
                spacing: 8
                ButtonContainer {
                    objectName: "mergeTable"
                    width: parent.width - 32
                    height: Math.max(44, AppConstants.kIconButtonSmallSize)
                    text: S.mergeTable
                    backgroundColor: Theme.primary
                    leading: Component { MaterialIcon { name: "table_restaurant"; size: 18; color: "white" } }
                    throttleTag: "mergeTable"
                    onPressed: root.vm.chooseTable("merge")
                }
                ButtonContainer {
                    objectName: "clearTable"
                    width: parent.width - 32
                    height: Math.max(44, AppConstants.kIconButtonSmallSize)
                    text: S.clearTable
                    disabled: !root.vm.canClearTable
                    disabledColor: Theme.primarySurface
                    backgroundColor: Theme.primarySurface
                    textColor: root.vm.canClearTable ? Theme.warning : Theme.textSecondary
                    throttleTag: "clearTable"
                    onPressed: root.vm.clearTable()
                }
            }
        }
    }
}
