pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ServingOrder
import Pos.Widgets
import Pos.Shell

// The details of an item row: size, option groups, linked products (each with its own option
// groups, indented) and the note. `wrapped` lays the first three out in a wrapping row (order
// cards); otherwise everything stands in one column (item cards).
Column {
    id: details
    property servingLineRow row
    property bool wrapped: false
    readonly property string size: details.row.size
    readonly property var options: details.row.options
    readonly property var linked: details.row.linked
    readonly property string note: details.row.note
    readonly property bool hasAny: details.size.length > 0 || details.options.length > 0 || details.linked.length > 0
    spacing: 8

    component Detail: Text {
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.pixelSize: 14
    }
    component OptionGroups: Flow {
        id: groups
        property var items: []
        spacing: 8
        Repeater {
            model: groups.items
            Detail {
                id: group
                required property string modelData
                text: group.modelData
            }
        }
    }

    // Wrapped (order cards): the size and the option groups run on as one text that wraps.
    Detail {
        objectName: "servingItemDetailsLine"
        visible: details.wrapped && (details.size.length > 0 || details.options.length > 0)
        width: details.width
        text: details.row.wrappedLine
    }
    // Vertical (item cards): the size line, then the option groups.
    Detail {
        visible: !details.wrapped && details.size.length > 0
        width: details.width
        text: details.size
    }
    OptionGroups {
        visible: !details.wrapped && details.options.length > 0
        width: details.width
        items: details.options
    }
    Column {
        visible: details.linked.length > 0
        width: details.width
        spacing: 8
        Repeater {
            model: details.linked
            Column {
                id: linkedEntry
                required property servingLinkedRow modelData
                width: details.width
                spacing: 4
                Detail { width: linkedEntry.width; text: linkedEntry.modelData.text }
                OptionGroups {
                    visible: linkedEntry.modelData.options.length > 0
                    x: 16
                    width: linkedEntry.width - 16
                    items: linkedEntry.modelData.options
                }
            }
        }
    }
    Row {
        visible: details.note.length > 0
        width: details.width
        spacing: 4
        MaterialIcon { name: "edit_note"; size: 16; y: 2 }
        Text {
            objectName: "servingItemNote"
            width: details.width - 20 - 24
            text: details.note
            wrapMode: Text.Wrap
            color: Theme.text; font.pixelSize: 14
        }
    }
}
