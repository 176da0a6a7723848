pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The one-per-line form of what an order line carries: "- Type: (a), (b)" per option type, one row
// per linked product ("- name", then "x2" and, when prices are shown, its unit price, with the
// product's own options indented under it), the note and the seat as "- Label: text". A voided line
// is grey and struck through. `options` come from OrderItemParts.verticalOptions, `linkedRows`
// from OrderItemParts.linkedRows; `nameShare` lines the names up with the owner's name column.
Column {
    id: parts
    property var options: []
    property var linkedRows: []
    property bool showPrices: false
    property real nameShare: 0.6
    property string note
    property string seatText
    property bool struck: false
    property real fontSize: Theme.bodyMedium
    readonly property color ink: parts.struck ? Theme.unselected : Theme.text
    readonly property color grey: parts.struck ? Theme.unselected : Theme.textSecondary
    spacing: 4

    component OptionLines: Column {
        id: lines
        property var model: []
        property real size: parts.fontSize
        spacing: 4
        visible: optionRows.count > 0
        Repeater {
            id: optionRows
            model: lines.model
            Text {
                id: option
                required property orderItemPart modelData
                width: lines.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font.strikeout: parts.struck
                font.family: Theme.fontFamily; font.pixelSize: lines.size
                color: parts.ink
                text: "<b>- " + option.modelData.name + ":</b><font color=\"" + parts.grey + "\">" + option.modelData.detail + "</font>"
            }
        }
    }
    component NoteLine: Text {
        id: noteLine
        property string label
        property string value
        visible: noteLine.value.trim().length > 0
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        font.strikeout: parts.struck
        font.family: Theme.fontFamily; font.pixelSize: parts.fontSize
        color: parts.ink
        text: "<b>- " + noteLine.label + " </b><font color=\"" + parts.grey + "\">" + noteLine.value.trim().replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</font>"
    }

    OptionLines { objectName: "verticalOptions"; width: parts.width; model: parts.options }
    Repeater {
        model: parts.linkedRows
        Column {
            id: linked
            required property orderLinkedRow modelData
            required property int index
            objectName: "linkedRow_" + linked.index
            width: parts.width
            spacing: 4
            Row {
                width: linked.width
                spacing: 4
                Text {
                    width: (linked.width - 4) * parts.nameShare
                    wrapMode: Text.Wrap
                    text: "- " + linked.modelData.name
                    font.strikeout: parts.struck
                    color: parts.ink; font.family: Theme.fontFamily; font.pixelSize: parts.fontSize; font.weight: Font.Medium
                }
                Text {
                    objectName: "linkedQty"
                    width: (linked.width - 4) * (1 - parts.nameShare)
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.StyledText
                    font.strikeout: parts.struck
                    color: parts.ink; font.family: Theme.fontFamily; font.pixelSize: parts.fontSize
                    text: linked.modelData.qtyText + (parts.showPrices ? "  <font color=\"" + (parts.struck ? Theme.unselected : Theme.primary) + "\">" + linked.modelData.priceText + "</font>" : "")
                }
            }
            OptionLines { x: 16; width: linked.width - 16; opacity: 0.8; size: 13; model: linked.modelData.options }
        }
    }
    NoteLine { objectName: "verticalNote"; width: parts.width; label: S.note + ":"; value: parts.note }
    NoteLine { objectName: "verticalSeat"; width: parts.width; label: S.seat; value: parts.seatText }
}
