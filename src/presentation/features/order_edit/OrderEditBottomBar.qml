pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// What the edit comes to: the extra-fee and discount boxes (each opens its sheet), then the
// main button ("Payment", or "Edit" for a completed order) and the second one ("Save change",
// or "Cancel").
Column {
    id: root
    required property OrderEditViewModel vm
    property bool compact: false
    signal extraFeeTapped()
    signal discountTapped()
    spacing: 12

    component Tile: Rectangle {
        id: tile
        property string label
        property string value
        property color valueColor: Theme.text
        signal tapped()
        height: 52
        radius: 10
        color: "#F4F5F5"
        Column {
            anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            Text { width: parent.width; text: tile.label; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
            Text { objectName: tile.objectName + "Value"; width: parent.width; text: tile.value; elide: Text.ElideRight; color: tile.valueColor; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
        }
        MaterialIcon { anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
name: "chevron_right"; size: 20; color: "#A7ADB2" }
        MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
    }

    Row {
        width: root.width
        spacing: 8
        Tile { objectName: "editExtraFee"; width: (root.width - 8) / 2; label: S.extraFee; value: root.vm.extraFeeText; onTapped: root.extraFeeTapped() }
        Tile { objectName: "editDiscount"; width: (root.width - 8) / 2; label: S.discount; value: root.vm.discountText; valueColor: "#30A46C"; onTapped: root.discountTapped() }
    }
    Row {
        width: root.width
        spacing: 8
        ButtonContainer {
            id: second
            objectName: "editSecond"
            width: (root.width - 8) * (root.compact ? 0.36 : 0.32)
            height: 64
            text: root.vm.secondLabel
            fontSize: Theme.bodyLarge
            padding: 8
            textColor: root.vm.completed ? "#F25A2C" : Theme.primary
            backgroundColor: root.vm.completed ? "#FDECE7" : "#FFF1E6"
            disabled: !root.vm.hasOrder || root.vm.busy
            throttleTag: "editSecond"
            onPressed: root.vm.secondAction()
        }
        Rectangle {
            id: main
            objectName: "editMain"
            readonly property bool usable: root.vm.mainEnabled
            width: root.width - 8 - second.width
            height: 64
            radius: 12
            color: main.usable ? Theme.primary : "#E9EAEC"
            Column {
                anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.55
                Text { objectName: "editItemCount"; width: parent.width; elide: Text.ElideRight; text: root.compact ? S.totalAmount : root.vm.itemCountText; color: main.usable ? "white" : Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
                Text { objectName: "editTotalValue"; width: parent.width; elide: Text.ElideRight; text: root.vm.totalText; color: main.usable ? "white" : Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
            }
            Text {
                objectName: "editMainLabel"
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.45 - 20
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: root.vm.mainLabel
                color: main.usable ? "white" : Theme.hint
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold
            }
            KitSpinner { visible: root.vm.busy; anchors.centerIn: parent }
            MouseArea { anchors.fill: parent; enabled: main.usable; onClicked: root.vm.mainAction() }
        }
    }
}
