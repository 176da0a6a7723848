pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Kds
import Pos.Shell
import Pos.Widgets

// One line of a card: served/ordered counts and the product, struck through and grey once
// served; below it the size, options, linked products and the note. A line of another section
// is dimmed and takes no taps.
Item {
    id: row
    property kdsItemLine line
    property string orderId
    property bool disabled: false
    property int itemFontSize: 16
    property int optionFontSize: 14
    signal serve(string itemId)
    objectName: "kdsLine_" + row.line.id
    readonly property bool served: row.line.served
    readonly property color ink: row.served ? Theme.textSecondary : Theme.text
    implicitHeight: column.implicitHeight
    opacity: row.disabled ? 0.7 : 1

    Column {
        id: column
        width: parent.width
        spacing: 8
        Text {
            width: parent.width
            text: row.line.counts + "  " + row.line.name
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: row.itemFontSize
            font.weight: Font.Medium
            font.strikeout: row.served
            color: row.ink
        }
        Flow {
            visible: row.line.options.length > 0
            x: 16
            width: parent.width - 16
            spacing: 12
            Repeater {
                model: row.line.options
                delegate: Row {
                    id: option
                    required property kdsItemOption modelData
                    Text {
                        text: option.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: row.optionFontSize
                        font.strikeout: row.served
                        color: Theme.unselected
                    }
                    Text {
                        text: option.modelData.value
                        font.family: Theme.fontFamily
                        font.pixelSize: row.optionFontSize
                        font.strikeout: row.served
                        color: row.ink
                    }
                }
            }
        }
        Row {
            visible: row.line.note.length > 0
            x: 16
            spacing: 6
            MaterialIcon { name: "edit_note"; size: 16; color: row.ink }
            Text {
                text: row.line.note
                font.family: Theme.fontFamily
                font.pixelSize: row.optionFontSize
                font.strikeout: row.served
                color: row.ink
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: !row.disabled
        onClicked: row.serve(row.line.id)
    }
}
