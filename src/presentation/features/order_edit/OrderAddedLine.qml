pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// A line added in this edit (sold into the edit cart): its quantity steps and removal.
Rectangle {
    id: root
    required property orderAddedLineRow line
    property bool compact: false
    signal increase()
    signal decrease()
    implicitHeight: Math.max(68, texts.implicitHeight + 24)
    radius: 12
    color: root.compact ? Theme.primarySurfaceLight : "white"
    border.width: 1
    border.color: Theme.primaryPale
    Column {
        id: texts
        x: 12
        y: 12
        width: root.width - 24 - steps.width - 8
        spacing: 4
        Row {
            spacing: 6
            Rectangle { width: newText.implicitWidth + 12; height: 20; radius: 6; color: Theme.primary
                Text { id: newText; anchors.centerIn: parent; text: S.added; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; font.weight: Font.DemiBold } }
            Text { width: texts.width - newText.implicitWidth - 18; text: root.line.name; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
        }
        Text { visible: text.length > 0; width: parent.width; text: root.line.details; wrapMode: Text.Wrap; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        Text { objectName: "addedAmount"; text: root.line.amountText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium }
    }
    Row {
        id: steps
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4
        visible: !root.line.billable
        Rectangle { objectName: "addedMinus"; width: 40; height: 40; radius: 10; color: Theme.surfaceMuted
            MaterialIcon { anchors.centerIn: parent; name: "remove"; size: 20; color: Theme.text }
            MouseArea { anchors.fill: parent; onClicked: root.decrease() } }
        Text { width: 32; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignHCenter; text: root.line.quantityText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold }
        Rectangle { objectName: "addedPlus"; width: 40; height: 40; radius: 10; color: Theme.surfaceMuted
            MaterialIcon { anchors.centerIn: parent; name: "add"; size: 20; color: Theme.text }
            MouseArea { anchors.fill: parent; onClicked: root.increase() } }
    }
}
