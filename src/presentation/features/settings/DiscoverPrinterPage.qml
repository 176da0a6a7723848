pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The printers this terminal finds (network and USB); choosing one takes it into the printer
// being edited and goes back to the form. "Advanced printer setup" adds one by address.
Rectangle {
    id: root
    objectName: "discoverPage"
    required property PrinterStationViewModel vm
    readonly property bool small: root.vm.small
    color: "white"
    Component.onCompleted: root.vm.startDiscovery()

    HardwareHeader { id: header; title: S.selectPrinter; small: root.small; onBack: root.vm.back() }
    Item {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: advanced.top; margins: root.small ? 16 : 24 }
        Text {
            objectName: "detectingText"
            visible: root.vm.detecting
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: S.detectingPrinter
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            SequentialAnimation on opacity { running: root.vm.detecting; loops: Animation.Infinite; NumberAnimation { from: 0.3; to: 1; duration: 1200; easing.type: Easing.OutQuad } }
        }
        // The empty state: the picture and its words.
        Column {
            objectName: "discoveryEmpty"
            visible: !root.vm.detecting && root.vm.foundNone
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: 96; color: Theme.inactiveIcon }
            Text {
                objectName: "discoveryEmptyText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: S.noData
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
            }
        }
        ListView {
            anchors.fill: parent
            visible: !root.vm.detecting
            clip: true
            spacing: 8
            model: root.vm.detecting ? [] : root.vm.foundPrinters
            delegate: Rectangle {
                id: item
                required property settingFoundPrinter modelData
                required property int index
                objectName: "foundPrinter_" + item.index
                width: ListView.view.width
                height: content.implicitHeight + 24
                radius: 12
                color: Theme.background
                MouseArea { anchors.fill: parent; onClicked: { root.vm.choosePrinter(item.index); root.vm.back() } }
                Column {
                    id: content
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 4
                    Row {
                        width: parent.width
                        spacing: 12
                        MaterialIcon { name: "print"; size: 36; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                        Column {
                            width: parent.width - 36 - 12 - 36
                            anchors.verticalCenter: parent.verticalCenter
                            Text { width: parent.width; text: item.modelData.title; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                            Text { width: parent.width; text: item.modelData.info; elide: Text.ElideRight; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
                        }
                        Rectangle {
                            width: 24; height: 24; radius: 12
                            anchors.verticalCenter: parent.verticalCenter
                            border.width: 2; border.color: item.modelData.chosen ? Theme.primary : Theme.controlBorder
                            Rectangle { anchors.centerIn: parent; width: 12; height: 12; radius: 6; color: Theme.primary; visible: item.modelData.chosen }
                        }
                    }
                    Text { width: parent.width; text: item.modelData.kind + " · " + item.modelData.paper + " · " + item.modelData.size; wrapMode: Text.Wrap; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
                }
            }
        }
    }
    ButtonContainer {
        id: advanced
        objectName: "advancedSetup"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.small ? 16 : 24 }
        text: S.advancedPrinterSetup
        textColor: Theme.primary
        backgroundColor: Theme.primarySurfaceWarm
        onPressed: root.vm.openPage("advanced")
    }
}
