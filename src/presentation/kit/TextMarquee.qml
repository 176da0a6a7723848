import QtQuick
import Pos.Widgets
import Pos.Shell

// One line of text that runs round without end when it does not fit (27 ms per logical pixel,
// 72 logical pixels between the end of the text and its repetition).
Item {
    id: root
    property string text
    property alias font: first.font
    property color color: Theme.text
    readonly property real textWidth: metrics.advanceWidth
    readonly property bool overflowing: KitLayout.marqueeOverflows(width, textWidth)
    implicitHeight: first.implicitHeight
    implicitWidth: 200
    clip: true
    TextMetrics { id: metrics; text: root.text; font: first.font }
    Row {
        id: strip
        spacing: 72
        Text { id: first; text: root.text; color: root.color; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        Text { visible: root.overflowing; text: root.text; color: root.color; font: first.font }
        NumberAnimation on x {
            id: run
            running: root.overflowing && root.visible && root.opacity > 0
            from: 0
            to: -(root.textWidth + 72)
            duration: KitLayout.marqueeDurationMs(root.textWidth)
            loops: Animation.Infinite
        }
    }
    onOverflowingChanged: if (!overflowing) strip.x = 0
}
