import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// A labelled switch of the printer options (the label wraps to two lines on small devices).
Item {
    id: root
    property string text
    property bool value: false
    property bool small: AppHandler.isSmallDevice
    signal changed(bool value)
    width: parent ? parent.width : 300
    implicitHeight: Math.max(48, label.implicitHeight + 8)
    Text {
        id: label
        anchors { left: parent.left; right: sw.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        text: root.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.small ? Theme.titleSmall : Theme.titleMedium
    }
    SwitchWidget {
        id: sw
        objectName: root.objectName + "_switch"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        value: root.value
        onChanged: root.changed(!sw.value)
    }
}
