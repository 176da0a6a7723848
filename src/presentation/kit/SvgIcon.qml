import QtQuick
import Pos.Widgets

// A vector icon of the assets in a box (default 24 x 24), tinted when a colour is given.
Item {
    id: root
    property string source
    property color color: "transparent"
    property real padding: 0
    implicitWidth: 24 + 2 * padding
    implicitHeight: 24 + 2 * padding
    SvgIconItem {
        anchors.fill: parent
        anchors.margins: root.padding
        source: KitLayout.iconSource(root.source)
        color: root.color
    }
}
