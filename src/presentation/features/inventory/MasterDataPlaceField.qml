import QtQuick
import Pos.Shell
import Pos.Widgets

// One place of a location in the warehouse and vendor forms (city, district or ward): its label
// over the kit's choice field, whose sheet lists the places known for it. The value follows the
// form: a pick is reported and the form's key shown again, so a level cleared by a pick above it
// shows empty.
Column {
    id: root
    property string label
    property string fieldName: "place"
    property var items: []
    property string key
    signal picked(string key)
    spacing: 6

    Text {
        text: root.label
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelLarge
        font.weight: Font.Medium
    }
    GeoDropdown {
        id: dropdown
        objectName: root.fieldName
        width: root.width
        enabled: root.enabled
        opacity: root.enabled ? 1 : 0.6
        name: root.fieldName
        sheetTitle: root.label
        hint: root.label
        isRequired: false
        items: root.items
        value: root.key
        onChanged: (v) => {
            root.picked(String(v))
            dropdown.value = Qt.binding(() => root.key)
        }
    }
}
