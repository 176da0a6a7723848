pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The searchable list of the offered ingredients: the search field (focused when first shown,
// a clear icon while it holds any text), the count, and the rows in a list as short as its
// content up to clamp(boundHeight - 120, 180, 360), scrolling within it.
Column {
    id: root
    // The rows (IngredientPickerTileModel) and their number.
    property var tiles
    property int count: 0
    property string text
    // The largest height the panel's parent allows (the screen's when it sets none).
    property real boundHeight: root.Window.height > 0 ? root.Window.height : 900
    readonly property alias field: input
    signal edited(string text)
    signal tapped(string ingredientId)
    spacing: 0

    Rectangle {
        id: box
        width: root.width
        height: 44
        radius: 8
        color: Theme.surfaceMuted
        border.color: input.activeFocus ? Theme.primary : Theme.border
        border.width: 1
        MouseArea { anchors.fill: parent; onClicked: input.forceActiveFocus() }
        MaterialIcon {
            id: icon
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 18
            color: Theme.disabledText
        }
        TextInput {
            id: input
            objectName: "pickerSearchField"
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.right: clear.visible ? clear.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            text: root.text
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            selectByMouse: true
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            onTextEdited: root.edited(input.text)
            Component.onCompleted: input.forceActiveFocus()
            Text {
                anchors.fill: parent
                visible: input.text.length === 0
                text: S.findByName
                color: Theme.disabledText
                font: input.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        Item {
            id: clear
            objectName: "pickerSearchClear"
            visible: input.text.length > 0
            anchors.right: parent.right
            width: 44
            height: 44
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 16; color: Theme.hint }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    input.clear()
                    root.edited("")
                }
            }
        }
    }
    Item { width: 1; height: 6 }
    Text {
        objectName: "pickerCount"
        width: root.width
        text: S.invPickerCount(root.count)
        color: Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
    Item { width: 1; height: 4 }
    Item {
        id: area
        readonly property real cap: Math.max(180, Math.min(360, root.boundHeight - 120))
        width: root.width
        height: root.count === 0 ? 80 : Math.min(area.cap, list.contentHeight)
        Text {
            objectName: "pickerEmpty"
            visible: root.count === 0
            anchors.centerIn: parent
            text: S.invIngredientNoIngredientsFound
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
        ListView {
            id: list
            objectName: "pickerList"
            anchors.fill: parent
            visible: root.count > 0
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: root.tiles
            delegate: IngredientPickerTile {
                id: tile
                required property int index
                required property string ingredientId
                objectName: "pickerTile_" + tile.index
                width: list.width
                onTapped: root.tapped(tile.ingredientId)
            }
        }
    }
}
