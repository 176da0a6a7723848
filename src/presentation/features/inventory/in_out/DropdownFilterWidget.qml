import QtQuick
import Pos.Features.Inventory
import Pos.Shell

// A labelled drop-down of the in-and-out filters: the accent label over a choice field whose
// first entry ("All") stands for no choice. `picked(index)` gives the entry's place.
Column {
    id: root
    property string label
    property string icon
    property var entries: []
    property int current: 0
    signal picked(int index)
    spacing: 6
    Text {
        width: parent.width
        text: root.label
        color: Theme.primary
        font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    ReportChoiceField {
        id: reportChoiceField
        objectName: root.objectName + "Field"
        width: root.width
        height: 48
        icon: root.icon
        entries: root.entries
        current: root.current
    }
    Connections {
        target: reportChoiceField
        function onPicked(index: int) { root.picked(index) }
    }
}
