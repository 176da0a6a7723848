pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// How many of each stock-tracked combo part go back to stock: a card per part with its name and a
// stepper. The model clamps the value and ignores a negative one; without tracked parts the list
// takes no space.
Column {
    id: list
    required property ReturnStockModel model
    property bool small: false
    visible: list.model.rows.length > 0
    topPadding: list.visible ? (list.small ? 8 : 12) : 0
    spacing: list.small ? 16 : 24

    Repeater {
        model: list.model.rows
        Column {
            id: group
            required property returnStockGroup modelData
            width: list.width
            spacing: list.small ? 16 : 24
            Repeater {
                model: group.modelData.products
                Rectangle {
                    id: card
                    required property returnStockProduct modelData
                    objectName: "returnStock_" + card.modelData.id
                    width: group.width
                    height: 64
                    radius: 12
                    color: Theme.surfaceMuted
                    opacity: 0
                    Component.onCompleted: card.opacity = 1
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                    Text {
                        anchors { left: parent.left; leftMargin: 12; right: stepper.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        text: card.modelData.name
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: list.small ? 13 : 16
                    }
                    Row {
                        id: stepper
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        width: 160
                        height: 40
                        spacing: 4
                        ActionButton {
                            objectName: "returnMinus"
                            icon: "assets/icons/ic_subtract.svg"
                            onTapped: list.model.change(group.modelData.groupId, card.modelData.id, card.modelData.qty - 1)
                        }
                        Rectangle {
                            width: 160 - 8 - 2 * 40
                            height: 40
                            radius: 8
                            color: "white"
                            border.width: 1
                            border.color: Theme.divider
                            Text {
                                objectName: "returnQty"
                                anchors.centerIn: parent
                                text: card.modelData.qty
                                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                            }
                        }
                        ActionButton {
                            objectName: "returnPlus"
                            icon: "assets/icons/ic_add.svg"
                            onTapped: list.model.change(group.modelData.groupId, card.modelData.id, card.modelData.qty + 1)
                        }
                    }
                }
            }
        }
    }
}
