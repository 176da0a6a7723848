pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// What an order line carries under its name, compact and wrapped: "Size (…)", each option type
// and linked group (grey name, then the choices), and the note with its icon. A voided line is
// grey and struck through. Parts without content take no space. options and linkedGroups are
// [{name, detail}] as OrderItemParts gives them (escaped for styled text).
Column {
    id: parts
    property string sizeName
    property var options: []
    property var linkedGroups: []
    property string note
    property bool struck: false
    property color noteColor: Theme.textSecondary
    property real noteSize: 14
    readonly property color ink: parts.struck ? Theme.unselected : Theme.text
    readonly property color grey: parts.struck ? Theme.unselected : Theme.textSecondary
    spacing: 4
    Row {
        objectName: "itemSize"
        visible: parts.sizeName.length > 0
        Text { text: S.size; color: parts.grey; font.strikeout: parts.struck; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        Text { text: " (" + parts.sizeName + ")"; color: parts.ink; font.strikeout: parts.struck; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
    }
    Flow {
        visible: parts.options.length > 0 || parts.linkedGroups.length > 0
        width: parts.width
        spacing: 4
        Repeater {
            model: parts.options.concat(parts.linkedGroups)
            Text {
                id: choice
                required property orderItemPart modelData
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                width: Math.min(implicitWidth, parts.width)
                font.strikeout: parts.struck
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
                color: parts.ink
                text: "<font color=\"" + parts.grey + "\">" + choice.modelData.name + "</font>" + choice.modelData.detail
            }
        }
    }
    Row {
        objectName: "itemNote"
        visible: parts.note.length > 0
        width: parts.width
        spacing: 4
        MaterialIcon { id: noteIcon; name: "description"; size: 16; color: parts.grey }
        Text { width: parts.width - noteIcon.width - 4; wrapMode: Text.Wrap; text: parts.note; font.strikeout: parts.struck
            color: parts.struck ? Theme.unselected : parts.noteColor; font.family: Theme.fontFamily; font.pixelSize: parts.noteSize }
    }
}
