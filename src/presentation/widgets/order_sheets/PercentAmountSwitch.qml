pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell

// Percent or amount: two square segments, "%" and the shop currency's symbol; the chosen one dark.
// A tap reports its type, also when it is already chosen.
Rectangle {
    id: root
    property bool percent: true
    property string currencySymbol: "$"
    property bool smallDevice: AppHandler.isSmallDevice
    signal chosen(bool percent)
    readonly property real segment: (smallDevice ? 80 : 96) / 2
    width: segment * 2 + 8
    height: segment + 8
    radius: 6
    color: Theme.surfaceMuted
    Row {
        anchors.centerIn: parent
        Repeater {
            model: ["%", root.currencySymbol]
            Rectangle {
                id: seg
                required property string modelData
                required property int index
                readonly property bool on: (seg.index === 0) === root.percent
                objectName: seg.index === 0 ? "typePercent" : "typeAmount"
                width: root.segment
                height: root.segment
                radius: 6
                color: seg.on ? Theme.text : "transparent"
                Text { anchors.centerIn: parent; text: seg.modelData; color: seg.on ? "white" : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                MouseArea { anchors.fill: parent; onClicked: root.chosen(seg.index === 0) }
            }
        }
    }
}
