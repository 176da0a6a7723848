pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The categories of a small-device catalogue, one row each with a thin line between them; a tap
// closes the sheet and hands the category on (the holder takes the chosen one again as clearing
// the choice). Rows: {id, name, selected, unavailable}.
BaseBottomSheet {
    id: sheet
    objectName: "categorySheet"
    property var categories: []
    signal picked()
    signal categoryChosen(string id)
    title: S.categories
    allowBottomInset: false
    content: Component {
        ListView {
            id: rows
            implicitHeight: sheet.screenHeight * 0.7 - 72
            clip: true
            model: sheet.categories
            delegate: Item {
                id: row
                required property categoryChip modelData
                required property int index
                objectName: "sheetCategory_" + row.modelData.id
                width: rows.width
                height: 56
                opacity: row.modelData.unavailable ? 0.5 : 1
                Rectangle { visible: row.index > 0; anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16 }
                height: 1; color: Theme.divider }
                Text {
                    anchors { left: parent.left; leftMargin: 24; right: mark.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    elide: Text.ElideRight
                    text: row.modelData.name
                    color: row.modelData.selected ? Theme.primary : Theme.text
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: row.modelData.selected ? Font.Bold : Font.Normal
                }
                MaterialIcon { id: mark; visible: row.modelData.selected; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                name: "check"; color: Theme.primary }
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.modelData.unavailable
                    onClicked: {
                        const id = row.modelData.id
                        sheet.close()
                        sheet.picked()
                        sheet.categoryChosen(id)
                    }
                }
            }
        }
    }
}
