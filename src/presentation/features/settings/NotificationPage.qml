pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell
// The sound or voice switch (tablet sub-page, or the small-device page body when `mobile`).
Item {
    id: page
    property SettingViewModel screen
    property string kind: "sound"
    property bool mobile: false
    signal closeRequested()
    NotificationSettingViewModel { id: vm; screen: page.screen; kind: page.kind }
    // On or off, offered while the device can say it.
    component ChoiceRow: SettingRow {
        id: row
        required property bool choice
        visible: vm.supported
        objectName: page.kind + (row.choice ? "_on" : "_off")
        height: page.mobile ? 36 : 40
        title: row.choice ? S.on : S.off
        radio: true
        checked: vm.choice === row.choice
        onTapped: vm.choose(row.choice)
    }
    Column {
        anchors.fill: parent
        spacing: 16
        Text {
            visible: !page.mobile
            width: parent.width
            text: vm.title
            elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Bold
        }
        Text {
            objectName: page.kind + "NotSupported"
            visible: !vm.supported
            width: parent.width
            wrapMode: Text.WordWrap
            text: S.speakNotSupportLocale
            color: Theme.warning; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
        }
        ChoiceRow { choice: true }
        ChoiceRow { choice: false }
    }
    ButtonContainer {
        objectName: page.kind + "Save"
        visible: vm.supported && vm.showSave
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: S.saveChange
        onPressed: { vm.save(); if (page.mobile) Qt.callLater(page.closeRequested) }
    }
}
