import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The SKU row: a field a keyboard-emulating reader types into (it takes the focus when first
// shown), the camera button and, when `showListButton`, the list button with its badge.
// submitted() on Enter or the keyboard's search action; typing alone runs nothing.
Item {
    id: root
    property string text
    property bool showListButton: false
    property int listCount: 0
    readonly property alias field: input
    signal edited(string text)
    signal submitted()
    signal openScanner()
    signal openList()
    implicitWidth: 320
    implicitHeight: 44

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.right: camera.left
        anchors.rightMargin: 8
        height: root.height
        radius: 8
        color: Theme.scanSurfaceLight
        border.color: input.activeFocus ? Theme.scanAccentDeep : Theme.scanOutline
        border.width: input.activeFocus ? 2 : 1
        MouseArea {
            anchors.fill: parent
            onClicked: input.forceActiveFocus()
        }
        MaterialIcon {
            id: icon
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "qr_code_scanner"
            size: 18
            color: Theme.scanAccent
        }
        TextInput {
            id: input
            objectName: "skuField"
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            text: root.text
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            selectByMouse: true
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            onTextEdited: root.edited(input.text)
            onAccepted: root.submitted()
            Component.onCompleted: input.forceActiveFocus()
            Text {
                anchors.fill: parent
                visible: input.text.length === 0
                text: S.invScanSkuHint
                color: Theme.disabledText
                font: input.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    Rectangle {
        id: camera
        objectName: "skuCameraButton"
        anchors.right: list.visible ? list.left : parent.right
        anchors.rightMargin: list.visible ? 8 : 0
        width: root.height
        height: root.height
        radius: 8
        color: Theme.scanAccent
        MaterialIcon { anchors.centerIn: parent; name: "qr_code"; size: 22; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: root.openScanner() }
    }
    Rectangle {
        id: list
        objectName: "skuListButton"
        visible: root.showListButton
        anchors.right: parent.right
        width: root.height
        height: root.height
        radius: 8
        color: Theme.primary
        MaterialIcon { anchors.centerIn: parent; name: "list"; size: 22; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: root.openList() }
        Rectangle {
            objectName: "skuListBadge"
            visible: root.listCount > 0
            x: list.width - width + 6
            y: -6
            width: Math.max(20, badgeText.implicitWidth + 10)
            height: 20
            radius: 10
            color: Theme.requiredMark
            border.color: "white"
            border.width: 2
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: root.listCount < 100 ? String(root.listCount) : "99+"
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelSmall
                font.weight: Font.Bold
            }
        }
    }
}
