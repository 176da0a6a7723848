pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell
// The language choice (tablet sub-page, or the small-device page body when `mobile`).
Item {
    id: page
    property SettingViewModel screen
    property bool mobile: false
    signal closeRequested()
    LanguageSettingViewModel { id: vm; screen: page.screen; toasts: Toasts
        onCloseRequested: Qt.callLater(page.closeRequested) }
    Column {
        anchors.fill: parent
        spacing: 16
        Text {
            visible: !page.mobile
            width: parent.width
            text: S.selectLanguage
            elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Bold
        }
        Repeater {
            model: vm.languages
            SettingRow {
                id: row
                required property settingLanguage modelData
                objectName: "language_" + row.modelData.code
                // A finger-sized row on every canvas.
                height: 48
                title: row.modelData.name
                radio: true
                checked: vm.selectedLanguage === row.modelData.code
                onTapped: vm.choose(row.modelData.code)
            }
        }
    }
    ButtonContainer {
        objectName: "languageSave"
        visible: vm.showSave
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: S.saveChange
        onPressed: page.mobile ? vm.saveAndClose() : vm.save()
    }
}
