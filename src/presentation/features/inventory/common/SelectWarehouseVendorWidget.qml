import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The select field of the inventory filters for one party, vendor or warehouse: the chosen
// party's name (dark), else the hint or "Select warehouse or vendor" (grey); the arrow, or the
// clear icon while an id is set (an id that neither list holds included). A tap opens the
// picker; the clear icon reports nothing for both (undefined, undefined) without opening it.
Item {
    id: root
    // Party maps (see vendor_warehouse_picker.h).
    property var vendors: []
    property var warehouses: []
    property var selectedId
    property var hintText
    signal changed(var id, var isVendor)
    implicitWidth: 240
    implicitHeight: 40

    VendorWarehouseFieldModel {
        id: field
        vendors: root.vendors
        warehouses: root.warehouses
        selectedId: root.selectedId
        hintText: root.hintText
    }
    InventoryModal {
        id: modal
        onPartyChosen: (id, isVendor) => root.changed(id, isVendor)
    }

    function openPicker(): InventorySheet {
        return modal.showSelectVendorAndWarehouse(root.selectedId, root.vendors, root.warehouses)
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.surfaceMuted
    }
    MouseArea {
        objectName: "partyFieldTapArea"
        anchors.fill: parent
        anchors.topMargin: Math.min(0, (root.height - 44) / 2)
        anchors.bottomMargin: Math.min(0, (root.height - 44) / 2)
        onClicked: root.openPicker()
    }
    Text {
        objectName: "partyFieldLabel"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: trailing.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: field.label
        color: field.hasLabel ? Theme.text : Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        MaterialIcon {
            objectName: field.showsClear ? "partyFieldClear" : "partyFieldArrow"
            anchors.centerIn: parent
            name: field.showsClear ? "close" : "expand_more"
            size: 16
            color: Theme.icon
        }
        MouseArea {
            objectName: "partyFieldClearTapArea"
            anchors.centerIn: parent
            width: 44
            height: 44
            enabled: field.showsClear
            visible: field.showsClear
            onClicked: root.changed(undefined, undefined)
        }
    }
}
