import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The compact select field of the inventory screens: the chosen option's title (dark), or the
// field's title (grey) while nothing matches; the arrow, or the clear icon while a value is set
// and the field is clearable. A tap opens the option sheet under the field's title; the clear
// icon reports "nothing" (undefined) without opening it. The caller owns the value: it stores
// what changed() gives and hands it back as selectedValue.
Item {
    id: root
    required property string title
    // [{title, value, selected}]
    property var options: []
    property var selectedValue
    property var showSearch
    property var searchHint
    required property bool clearable
    property real leftPadding: 16
    property real rightPadding: 16
    property real topPadding: 0
    property real bottomPadding: 0
    // A narrow field may break its text over two lines rather than cut it.
    property int textLines: 1
    signal changed(var value)
    implicitWidth: 240
    implicitHeight: 40

    SelectFieldModel {
        id: field
        options: root.options
        selectedValue: root.selectedValue
        clearable: root.clearable
    }
    InventoryModal {
        id: modal
        onOptionChosen: (value) => root.changed(value)
    }

    function openSheet(): InventorySheet {
        return modal.showSelectBottomSheet(root.options, root.searchHint, root.selectedValue, root.showSearch, root.title)
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.surfaceMuted
    }
    // The whole field opens the sheet, 44 px high at least.
    MouseArea {
        objectName: "selectFieldTapArea"
        anchors.fill: parent
        anchors.topMargin: Math.min(0, (root.height - 44) / 2)
        anchors.bottomMargin: Math.min(0, (root.height - 44) / 2)
        onClicked: root.openSheet()
    }
    Text {
        objectName: "selectFieldLabel"
        anchors.left: parent.left
        anchors.leftMargin: root.leftPadding
        anchors.right: trailing.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: (root.topPadding - root.bottomPadding) / 2
        text: field.hasLabel ? field.selectedLabel : root.title
        color: field.hasLabel ? Theme.text : Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        elide: Text.ElideRight
        wrapMode: root.textLines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.textLines
        lineHeight: root.textLines > 1 ? 0.9 : 1
    }
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        MaterialIcon {
            objectName: field.showsClear ? "selectFieldClear" : "selectFieldArrow"
            anchors.centerIn: parent
            name: field.showsClear ? "close" : "expand_more"
            size: 16
            color: Theme.icon
        }
        // The clear icon takes its own taps over 44 x 44 px; they never reach the field.
        MouseArea {
            objectName: "selectFieldClearTapArea"
            anchors.centerIn: parent
            width: 44
            height: 44
            enabled: field.showsClear
            visible: field.showsClear
            onClicked: root.changed(undefined)
        }
    }
}
