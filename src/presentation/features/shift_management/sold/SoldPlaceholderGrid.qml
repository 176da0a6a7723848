pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets

// The sold panels' placeholder while the shift loads: two columns of three cells.
Grid {
    id: root
    columns: 2
    spacing: 12
    readonly property real cellWidth: (width - spacing) / 2
    Repeater {
        model: 6
        delegate: Skeleton { width: root.cellWidth; height: 56; radius: 10 }
    }
}
