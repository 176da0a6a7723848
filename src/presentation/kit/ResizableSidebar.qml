import QtQuick
import Pos.Shell
import Pos.Widgets

// A side panel whose right-edge handle is dragged to make it wider or narrower (200-500 units).
Row {
    id: root
    default property alias content: panel.data
    property alias minWidth: resizer.minWidth
    property alias maxWidth: resizer.maxWidth
    property real widthFactor: 1
    property int animationMs: 150
    readonly property alias resizer: resizer
    SidebarResizer { id: resizer; initialWidth: 300; widthFactor: root.widthFactor }
    Rectangle {
        id: panel
        color: "white"
        height: root.height
        width: resizer.currentWidth * root.widthFactor
        clip: true
        Behavior on width { enabled: !resizer.dragging; NumberAnimation { duration: root.animationMs } }
    }
    Item {
        id: handle
        objectName: "sidebarHandle"
        width: 8
        height: root.height
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: resizer.highlighted ? 2 : 1
            height: parent.height
            color: resizer.highlighted ? Theme.primaryGrip : Theme.borderGrip
            Behavior on color { ColorAnimation { duration: root.animationMs } }
        }
        HoverHandler { cursorShape: Qt.SizeHorCursor; onHoveredChanged: resizer.hovering = hovered }
        DragHandler {
            id: drag
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            property real lastX: 0
            onActiveChanged: {
                if (active) { lastX = 0; resizer.beginDrag() } else resizer.endDrag()
            }
            onTranslationChanged: { resizer.dragBy(translation.x - lastX); lastX = translation.x }
        }
    }
}
