pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The option sheet's content: an optional search box, then one row per option, the current
// choice in bold with a check mark (every row of that value). A search keeps the options whose
// title contains the typed text, after a pause; nothing matching leaves the list blank. A tap
// closes the sheet, then reports the row's value, the current one too. Made only by
// InventoryModal.showSelectBottomSheet.
Item {
    id: content
    property BaseBottomSheet sheet
    property var options: []
    property var selectedValue
    property bool showSearch: false
    property var searchHint
    readonly property SelectOptionSheetModel model: sheetModel
    signal selected(var value)
    implicitWidth: 375

    SelectOptionSheetModel {
        id: sheetModel
        objectName: "selectOptionSheetModel"
        options: content.options
        selectedValue: content.selectedValue
        showSearch: content.showSearch
        searchHint: content.searchHint
    }
    // A search still waiting when the sheet closes is dropped.
    Connections {
        target: content.sheet
        function onClosed() { sheetModel.close() }
    }

    function choose(row) {
        const value = sheetModel.valueAt(row)
        if (content.sheet) content.sheet.close()
        content.selected(value)
    }

    Column {
        id: top
        width: parent.width
        visible: sheetModel.showSearch
        height: visible ? implicitHeight : 0
        Item {
            width: top.width
            height: 40 + 16
            SearchInputWidget {
                id: selectOptionSearch
                objectName: "selectOptionSearch"
                x: 16
                width: parent.width - 32
                height: 40
                hintText: sheetModel.hintText
            }
            Connections {
                target: selectOptionSearch
                function onChanged(text: string) { sheetModel.search(text) }
            }
        }
        Rectangle { width: top.width; height: 0.2; color: Theme.unselected }
    }
    ListView {
        id: list
        objectName: "selectOptionList"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheetModel.rows
        delegate: Item {
            id: row
            required property selectOptionRow modelData
            required property int index
            objectName: "selectOptionRow_" + row.index
            width: list.width
            height: Math.max(44, label.implicitHeight + 32) + (row.index > 0 ? 0.2 : 0)
            Rectangle {
                visible: row.index > 0
                width: parent.width
                height: 0.2
                color: Theme.unselected
            }
            Text {
                id: label
                objectName: "selectOptionTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: check.visible ? check.left : parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: row.index > 0 ? 0.1 : 0
                text: row.modelData.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelLarge
                font.weight: row.modelData.isSelected ? Font.Bold : Font.Normal
                wrapMode: Text.Wrap
            }
            MaterialIcon {
                id: check
                objectName: "selectOptionCheck"
                visible: row.modelData.isSelected
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: label.verticalCenter
                name: "check"
                size: 16
                color: Theme.text
            }
            MouseArea {
                anchors.fill: parent
                onClicked: content.choose(row.index)
            }
        }
    }
}
