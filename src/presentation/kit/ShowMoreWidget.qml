import QtQuick
import Pos.Shell

// "More" / "Less" with an arrow that turns half a turn when expanded.
Row {
    id: root
    property bool isExpanded: false
    signal tapped()
    spacing: 4
    Text { text: root.isExpanded ? S.less : S.more; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; anchors.verticalCenter: parent.verticalCenter }
    SvgIcon {
        width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter
        source: "assets/icons/ic_arrow_down.svg"; color: Theme.primary
        rotation: root.isExpanded ? 180 : 0
        Behavior on rotation { NumberAnimation { duration: 200 } }
    }
    TapHandler { onTapped: root.tapped() }
}
