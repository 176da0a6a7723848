import QtQuick

// The white card around one settings tile (top corners rounded 16).
Rectangle {
    default property alias content: holder.data
    color: "white"
    radius: 16
    implicitWidth: holder.childrenRect.width + 40
    implicitHeight: holder.childrenRect.height + 40
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: "white" }
    Item { id: holder; anchors.fill: parent; anchors.margins: 20 }
}
