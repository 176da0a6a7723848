import QtQuick
import Pos.Widgets
import Pos.Shell

// Time elapsed since a start, counted up once a second ("01h:05m:07s"; "..." in the first second).
Item {
    id: root
    property date startTime
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property alias clock: clock
    readonly property string text: label.text
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    CountUpClock { id: clock; startTime: root.startTime; running: root.visible }
    Text {
        id: label
        width: root.width > 0 ? root.width : implicitWidth
        wrapMode: Text.Wrap
        text: clock.text
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.smallDevice ? 14 : 16
        font.weight: root.smallDevice ? Font.Medium : Font.Normal
    }
}
