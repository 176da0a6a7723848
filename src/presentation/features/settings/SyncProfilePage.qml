pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The back office's printer profiles; the picked one replaces this terminal's printers after
// "Confirm" and the question.
Rectangle {
    id: root
    objectName: "syncProfilePage"
    property bool small: AppHandler.isSmallDevice
    signal closed()
    color: "white"
    SyncPrinterProfileViewModel { id: vm; toasts: Toasts; onCloseRequested: root.closed() }
    Component.onCompleted: vm.load()

    HardwareHeader { id: header; title: S.syncPrinterProfile; small: root.small; closeMark: !root.small; onBack: root.closed() }
    Item {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: confirm.top; margins: root.small ? 16 : 24 }
        Column {
            visible: vm.loading
            width: parent.width
            spacing: 12
            Rectangle { width: parent.width; height: 80 + 56; radius: 12; color: Theme.background; opacity: 0.7 }
            Rectangle { width: parent.width; height: 80 + 2 * 56; radius: 12; color: Theme.background; opacity: 0.7 }
        }
        // The empty state.
        MaterialIcon {
            visible: !vm.loading && vm.profiles.length === 0
            anchors.centerIn: parent
            name: "inbox"
            size: 96
            color: Theme.inactiveIcon
        }
        ListView {
            anchors.fill: parent
            visible: !vm.loading
            clip: true
            spacing: 12
            model: vm.profiles
            delegate: Rectangle {
                id: profile
                required property settingPrinterProfile modelData
                objectName: "profile_" + profile.modelData.id
                width: ListView.view.width
                height: content.implicitHeight + 24
                radius: 12
                border.width: 1
                border.color: profile.modelData.picked ? Theme.primary : Theme.divider
                Column {
                    id: content
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 8
                    Item {
                        objectName: "profilePick_" + profile.modelData.id
                        width: parent.width
                        height: 44
                        Text {
                            anchors { left: parent.left; right: pickRadio.left; verticalCenter: parent.verticalCenter }
                            text: profile.modelData.name
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleLarge
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            id: pickRadio
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: 24; height: 24; radius: 12
                            border.width: 2; border.color: profile.modelData.picked ? Theme.primary : Theme.controlBorder
                            Rectangle { anchors.centerIn: parent; width: 12; height: 12; radius: 6; color: Theme.primary; visible: profile.modelData.picked }
                        }
                        MouseArea { anchors.fill: parent; onClicked: vm.choose(profile.modelData.id) }
                    }
                    Repeater {
                        model: profile.modelData.printers
                        Rectangle {
                            id: printerCard
                            required property settingPrinterRow modelData
                            width: content.width
                            height: lines.implicitHeight + 20
                            radius: 10
                            color: Theme.background
                            border.width: 2
                            border.color: printerCard.modelData.supported && profile.modelData.picked ? Theme.primary : Theme.background
                            opacity: printerCard.modelData.supported ? 1 : 0.5
                            Column {
                                id: lines
                                x: 12; y: 10
                                width: parent.width - 24 - (printerCard.modelData.supported ? 0 : 32)
                                Text { width: parent.width; text: printerCard.modelData.name; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Medium }
                                Text { width: parent.width; text: printerCard.modelData.connection; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
                                Text { visible: text.length > 0; width: parent.width; text: printerCard.modelData.detail; wrapMode: Text.Wrap; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
                            }
                            MaterialIcon { visible: !printerCard.modelData.supported; name: "error_outline"; color: Theme.error; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } }
                        }
                    }
                }
            }
        }
    }
    ButtonContainer {
        id: confirm
        objectName: "profileConfirm"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.small ? 16 : 24 }
        visible: !vm.loading && vm.profiles.length > 0
        text: S.confirm
        disabled: !vm.canConfirm
        loading: vm.busy
        onPressed: vm.confirm()
    }
}
