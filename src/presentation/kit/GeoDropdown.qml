import QtQuick
import Pos.Widgets

// A required drop-down field whose taps open the searchable choice sheet; a different choice
// becomes the value and is reported.
Item {
    id: root
    property string name
    property string label
    property string sheetTitle
    property var items: []
    property var value
    readonly property alias sheet: sheet
    signal changed(var value)
    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight
    DropdownField {
        id: field
        width: parent.width
        name: root.name
        label: root.label
        items: root.items
        value: root.value
        isRequired: true
        enabled: false
    }
    MouseArea { anchors.fill: parent; onClicked: if (KitRows.lengthOf(root.items) > 0) sheet.show() }
    GeoBottomSheet {
        id: sheet
        title: root.sheetTitle
        items: root.items
    }
    Connections {
        target: sheet
        function onFinished(result: var) {
            if (result === undefined || result === null || result === root.value) return
            root.value = result
            root.changed(result)
        }
    }
}
