import QtQuick
import Pos.Shell
// A light-grey suggestion: one line, or a headline over a smaller line (a percentage over its
// amount).
Rectangle {
    id: button
    property string label
    property string detail
    signal tapped()
    implicitHeight: 56
    radius: 10
    color: tap.pressed ? Theme.controlLine : Theme.surfaceMuted
    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: button.label
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Text {
            visible: button.detail.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: button.detail
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            color: Theme.hint
        }
    }
    TapHandler { id: tap; onTapped: button.tapped() }
}
