import QtQuick
import Pos.Shell
import Pos.Widgets

// One filter of the stock request list: its label until something is chosen, then the choice
// with a clear mark; a tap opens the choices, the clear mark only clears.
Rectangle {
    id: root
    property string label
    property string valueText
    signal open()
    signal clear()
    implicitHeight: 44
    radius: 8
    color: "white"
    border.width: 1
    border.color: root.valueText.length > 0 ? "#FB7331" : "#D3D6D9"

    InkwellWidget {
        anchors.fill: parent
        onTapped: root.open()
    }
    Text {
        objectName: "filterText"
        anchors { left: parent.left; leftMargin: 12; right: mark.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
        text: root.valueText.length > 0 ? root.valueText : root.label
        elide: Text.ElideRight
        color: root.valueText.length > 0 ? Theme.text : Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
    }
    InkwellWidget {
        id: mark
        objectName: "filterClear"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 44
        height: 44
        onTapped: root.valueText.length > 0 ? root.clear() : root.open()
        MaterialIcon {
            anchors.centerIn: parent
            size: 20
            name: root.valueText.length > 0 ? "close" : "expand_more"
            color: "#7A838C"
        }
    }
}
