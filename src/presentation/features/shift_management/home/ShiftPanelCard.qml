import QtQuick
import Pos.Shell

// A white card of the shift area with its title at the top; the panel's content goes below the
// title (`contentTop` is where it starts).
Rectangle {
    id: root
    property string title
    property real padding: 20
    readonly property real contentTop: heading.y + heading.height + 16
    default property alias content: body.data
    radius: 16
    color: "white"
    Text {
        id: heading
        objectName: "panelTitle"
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        text: root.title
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleLarge
        font.weight: Font.Bold
    }
    Item {
        id: body
        x: root.padding
        y: root.contentTop
        width: root.width - 2 * root.padding
        height: Math.max(0, root.height - root.contentTop - root.padding)
    }
}
