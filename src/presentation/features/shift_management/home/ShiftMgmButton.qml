pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// A button of the shift-management header: a Material icon before the label on one line, the
// accent face for the area's primary action, the light face for the others.
ButtonContainer {
    id: root
    property string icon
    property bool primary: false
    backgroundColor: root.primary ? Theme.primary : Theme.primarySurface
    textColor: root.primary ? "white" : Theme.primary
    fontSize: Theme.titleSmall
    padding: 12
    throttleTag: root.objectName
    leading: root.icon.length > 0 ? iconView : null
    Component {
        id: iconView
        MaterialIcon { name: root.icon; size: 22; color: root.textColor }
    }
}
