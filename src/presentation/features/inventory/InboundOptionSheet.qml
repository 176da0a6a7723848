pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The choices of one filter of the stock request list, the chosen one marked; a tap chooses.
// Long lists (many vendors and warehouses) scroll inside the sheet.
BaseBottomSheet {
    id: sheet
    property var options: []
    property string selected
    signal chosen(string value)
    content: Component {
        Flickable {
            id: optionList
            objectName: "inboundOptions"
            width: sheet.width
            implicitWidth: sheet.width
            implicitHeight: Math.min(optionColumn.implicitHeight, sheet.screenHeight * 0.6)
            height: implicitHeight
            contentHeight: optionColumn.implicitHeight
            clip: true
            Column {
                id: optionColumn
                width: optionList.width
                Repeater {
                    model: sheet.options
                    delegate: InkwellWidget {
                        id: option
                        required property var modelData
                        objectName: "option_" + option.modelData.value
                        width: optionColumn.width
                        height: 52
                        onTapped: {
                            sheet.chosen(option.modelData.value)
                            sheet.closeWith(option.modelData.value)
                        }
                        Text {
                            anchors { left: parent.left; leftMargin: 16; right: tick.left; verticalCenter: parent.verticalCenter }
                            text: option.modelData.title
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyLarge
                        }
                        MaterialIcon {
                            id: tick
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            visible: option.modelData.value === sheet.selected
                            name: "check"
                            color: "#FB7331"
                        }
                    }
                }
            }
        }
    }
}
