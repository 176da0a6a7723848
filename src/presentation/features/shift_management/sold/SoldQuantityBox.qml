import QtQuick
import Pos.Shell

// The square box of a sold line: "x" and the quantity.
Rectangle {
    id: root
    property string text
    width: Math.max(height, label.implicitWidth + 16)
    radius: 8
    color: "white"
    Text {
        id: label
        objectName: "soldQuantity"
        anchors.centerIn: parent
        text: root.text
        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
        color: Theme.text
    }
}
