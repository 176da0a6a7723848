import QtQuick
import Pos.Shell
import Pos.Widgets

// One line of an order on a light grey card: the name with its remaining quantity, the size,
// the options, the billed period, the linked products and the note; a voided line is struck
// through. The seat shows unless the caller hides it (to-go orders).
Rectangle {
    id: root
    property string name
    property string quantityText
    property string sizeText
    property string optionsText
    property string billableText
    property string linkedText
    property string note
    property string amountText
    property string seat
    property bool voided: false
    property bool showSeat: true
    property real nameWeight: 2
    objectName: "orderLine"
    implicitWidth: 400
    implicitHeight: body.implicitHeight + 20
    radius: 8
    color: Theme.surfaceMuted
    Column {
        id: body
        x: 12; y: 10
        width: root.width - 24
        spacing: 4
        Row {
            width: parent.width
            spacing: 8
            Text {
                id: title
                width: (parent.width - 8) * root.nameWeight / (root.nameWeight + 1)
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: root.name + " <font color=\"" + Theme.primary + "\">(" + root.quantityText + ")</font>"
                color: root.voided ? Theme.unselected : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                font.weight: Font.Medium
                font.strikeout: root.voided
            }
            Text {
                width: (parent.width - 8) / (root.nameWeight + 1)
                horizontalAlignment: Text.AlignRight
                text: root.amountText
                color: root.voided ? Theme.unselected : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                font.strikeout: root.voided
            }
        }
        Text {
            visible: root.sizeText.length > 0 || root.optionsText.length > 0 || root.billableText.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: [root.sizeText, root.optionsText, root.billableText].filter(function (t) { return t.length > 0 }).join(" · ")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
        Text {
            visible: root.linkedText.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: root.linkedText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
        Row {
            visible: root.note.length > 0
            spacing: 6
            MaterialIcon { name: "edit_note"; size: 18; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
            Text { width: body.width - 24; wrapMode: Text.Wrap; text: root.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        }
        Row {
            visible: root.showSeat && root.seat.length > 0
            spacing: 6
            MaterialIcon { name: "event_seat"; size: 16; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            Text { text: root.seat; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        }
    }
}
