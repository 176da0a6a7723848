import QtQuick
import Pos.Shell
import Pos.Widgets

// Under the header while no printer prints customer receipts: the way to the printer settings.
// It slides in from half its height with a fade.
Rectangle {
    id: banner
    objectName: "printerBanner"
    property bool shown: false
    property bool small: false
    signal closeTapped()
    signal settingsTapped()
    visible: shown
    height: shown ? Math.max(56, message.implicitHeight + 20) : 0
    radius: 12
    color: Theme.brandDeep
    opacity: 0
    transform: Translate { id: slide; y: 0 }
    onShownChanged: if (shown) entrance.restart()
    Component.onCompleted: if (shown) entrance.restart()
    ParallelAnimation {
        id: entrance
        NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: 300 }
        NumberAnimation { target: slide; property: "y"; from: -banner.height / 2; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
    Item {
        id: closeIcon
        objectName: "printerBannerClose"
        width: 44; height: 44
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        MaterialIcon { anchors.centerIn: parent; name: "close"; size: 24; color: "white" }
        TapHandler { onTapped: banner.closeTapped() }
    }
    Text {
        id: message
        anchors { left: closeIcon.right; leftMargin: 4; right: button.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        text: S.pleaseUpdatePrinterSetting
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: "white"; font.family: Theme.fontFamily; font.pixelSize: banner.small ? Theme.bodyMedium : Theme.bodyLarge
    }
    Rectangle {
        id: button
        objectName: "printerBannerSetting"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: label.implicitWidth + 32; height: 40; radius: 8
        color: Theme.bannerText
        Text { id: label; anchors.centerIn: parent; text: S.setting; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium }
        TapHandler { onTapped: banner.settingsTapped() }
    }
}
