pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Kds
import Pos.Shell
import Pos.Widgets

// The recall sheet of one completed order: close, the title and "Clear orders"; the order with
// the recall button, "All", and a tile per item with its quantity to send back.
Item {
    id: root
    objectName: "kdsRecallSheet"
    property KdsHomeViewModel display
    property string orderId
    signal closeRequested()
    readonly property KdsRecallSheetModel model: sheetModel
    implicitHeight: column.implicitHeight + 48

    KdsRecallSheetModel {
        id: sheetModel
        onCloseRequested: root.closeRequested()
    }
    // The sheet's content may be made before the order is named: it takes the order when it is.
    function attach() { if (root.display && root.orderId.length > 0) root.display.attachRecall(sheetModel, root.orderId) }
    Component.onCompleted: root.attach()
    onOrderIdChanged: root.attach()

    Column {
        id: column
        x: 24; y: 24
        width: root.width - 48
        spacing: 16

        Item {
            width: parent.width
            height: 48
            Rectangle {
                id: closeButton
                objectName: "kdsRecallClose"
                width: 44; height: 44; radius: 10
                color: Theme.surfaceMuted
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: 22 }
                MouseArea { anchors.fill: parent; onClicked: root.closeRequested() }
            }
            Text {
                anchors { left: closeButton.right; leftMargin: 16; right: clearButton.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: S.kdsRecallClosedOrderLabel
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.bold: true
                color: Theme.text
            }
            ButtonContainer {
                id: clearButton
                objectName: "kdsRecallClearOrders"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: S.kdsRecallClearOrders
                textColor: Theme.error
                backgroundColor: Theme.dangerSurface
                onPressed: sheetModel.clearHistory()
            }
        }

        Rectangle {
            width: parent.width
            height: panel.implicitHeight + 32
            radius: 12
            color: Theme.surfaceMuted
            Column {
                id: panel
                x: 16; y: 16
                width: parent.width - 32
                spacing: 16
                Item {
                    width: parent.width
                    height: 44
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        MaterialIcon { name: "expand_more"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            objectName: "kdsRecallTitle"
                            text: sheetModel.title
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleLarge
                            font.bold: true
                            color: Theme.text
                        }
                    }
                    ButtonContainer {
                        objectName: "kdsRecallButton"
                        anchors.right: parent.right
                        height: 44
                        text: sheetModel.recallLabel
                        backgroundColor: Theme.primary
                        disabled: !sheetModel.canRecall || sheetModel.busy
                        onPressed: sheetModel.recall()
                    }
                }
                Row {
                    spacing: 8
                    CheckBox {
                        objectName: "kdsRecallAll"
                        checked: sheetModel.allSelected
                        onClicked: sheetModel.allSelected = checked
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: S.all
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleMedium
                        color: Theme.text
                    }
                }
                Grid {
                    id: tiles
                    width: parent.width
                    columns: 2
                    spacing: 16
                    Repeater {
                        model: sheetModel.tiles
                        delegate: Rectangle {
                            id: tile
                            required property kdsRecallTile modelData
                            required property int index
                            objectName: "kdsRecallTile_" + tile.modelData.id
                            width: (tiles.width - 16) / 2
                            height: 100
                            radius: 12
                            color: "white"
                            border.color: Theme.primary
                            Text {
                                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                                text: tile.modelData.label
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.titleMedium
                                font.weight: Font.Medium
                                color: Theme.text
                            }
                            Row {
                                anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
                                width: 180; height: 44
                                Rectangle {
                                    objectName: "kdsRecallMinus_" + tile.modelData.id
                                    width: 44; height: 44; radius: 8; color: Theme.surfaceMuted
                                    MaterialIcon { anchors.centerIn: parent; name: "remove"; size: 20 }
                                    MouseArea { anchors.fill: parent; onClicked: sheetModel.subtract(tile.index) }
                                }
                                Text {
                                    objectName: "kdsRecallQty_" + tile.modelData.id
                                    width: 80; height: 44
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    text: tile.modelData.qty
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.titleMedium
                                    font.bold: true
                                    color: Theme.text
                                }
                                Rectangle {
                                    objectName: "kdsRecallPlus_" + tile.modelData.id
                                    width: 44; height: 44; radius: 8; color: Theme.surfaceMuted
                                    MaterialIcon { anchors.centerIn: parent; name: "add"; size: 20 }
                                    MouseArea { anchors.fill: parent; onClicked: sheetModel.add(tile.index) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
