pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import QtQuick.Controls.Basic
import Pos.Widgets
import Pos.Shell
// "/setting": General (language, voice, sound) and, for users who may set up hardware, Hardware.
// Tablet and desktop: side menu and page; small device: a navigator of its own.
Rectangle {
    id: screen
    objectName: "settingScreen"
    property string routeName: "/setting"
    property var firstIndex
    property var secondIndex
    readonly property bool small: AppHandler.isSmallDevice
    color: Theme.background

    SettingViewModel { id: vm; firstIndex: screen.firstIndex; secondIndex: screen.secondIndex }

    component SectionTitle: Text {
        width: parent ? parent.width : 100
        elide: Text.ElideRight
        color: Theme.text; font.family: Theme.fontFamily; font.weight: Font.Bold
        font.pixelSize: screen.small ? Theme.headlineSmall : Theme.displaySmall
    }
    component PlainPage: Item {
        id: plainPage
        property string title
        SectionTitle { text: plainPage.title }
    }

    // ---- tablet and desktop ----
    Item {
        visible: !screen.small
        anchors.fill: parent
        TabletAppBar {
            id: tabletBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            title: S.setting
            onBack: vm.close()
        }
        Repeater {
            model: screen.small ? [] : [vm.bodyKey]
            GridContentLayout {
                id: body
                x: 0; y: tabletBar.height
                width: screen.width; height: screen.height - tabletBar.height - 20
                TabletMenuController { id: menuCtl; Component.onCompleted: vm.setUpMenu(menuCtl) }
                menu: TabletMenuControllerWidget { width: 300; controller: menuCtl }
                readonly property int position: vm.pagePosition(menuCtl.selectedId)

                // General page: the menu tile and the chosen sub-page.
                Item {
                    anchors.fill: parent
                    visible: body.position === 0
                    GridItemWrapWidget {
                        objectName: "generalTile"
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: generalDetail.left; rightMargin: 16 }
                        Column {
                            width: parent.width
                            spacing: 16
                            Text { text: S.general; width: parent.width; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 28; font.weight: Font.Bold }
                            Text { text: S.language; width: parent.width; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                            SettingRow { objectName: "generalLanguageRow"; title: vm.languageName; onTapped: vm.selectGeneral(0) }
                            Text { text: S.sound; width: parent.width; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                            SettingRow { objectName: "generalVoiceRow"; title: S.notificationVoice; onTapped: vm.selectGeneral(1) }
                            SettingRow { objectName: "generalSoundRow"; title: S.notificationSound; onTapped: vm.selectGeneral(2) }
                        }
                    }
                    GridItemWrapWidget {
                        id: generalDetail
                        objectName: "generalDetail"
                        width: 400
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        LanguagePage { objectName: "languagePage"; anchors.fill: parent; screen: vm; visible: vm.generalSubPage === 0 }
                        NotificationPage { objectName: "voicePage"; anchors.fill: parent; screen: vm; kind: "voice"; visible: vm.generalSubPage === 1 }
                        NotificationPage { objectName: "soundPage"; anchors.fill: parent; screen: vm; kind: "sound"; visible: vm.generalSubPage === 2 }
                    }
                }
                // Hardware page: its entries and the chosen entry's page.
                Item {
                    anchors.fill: parent
                    visible: body.position === 1
                    GridItemWrapWidget {
                        id: hardwareTile
                        objectName: "hardwareTile"
                        width: 360
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                        Column {
                            width: parent.width
                            spacing: 16
                            Text { text: S.hardware; width: parent.width; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 28; font.weight: Font.Bold }
                            Text { text: S.general; width: parent.width; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                            SettingRow { objectName: "hardwareRow_0"; title: vm.deviceNameTitle; onTapped: vm.selectHardware(0) }
                            Text { text: S.connectAndManage; width: parent.width; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                            Repeater {
                                model: vm.hardwareEntries
                                SettingRow {
                                    id: hardwareRow
                                    required property settingHardwareEntry modelData
                                    objectName: "hardwareRow_" + hardwareRow.modelData.index; title: hardwareRow.modelData.title
                                    onTapped: vm.selectHardware(hardwareRow.modelData.index)
                                }
                            }
                        }
                    }
                    // The three pages are made together and keep their state while the user
                    // switches between the entries.
                    GridItemWrapWidget {
                        id: hardwareDetail
                        anchors { left: hardwareTile.right; leftMargin: 16; right: parent.right; top: parent.top; bottom: parent.bottom }
                        DeviceNamePage { anchors.fill: parent; visible: vm.hardwareSubPage === 0 }
                        PrintersPage {
                            id: tabletPrinters
                            anchors.fill: parent
                            visible: vm.hardwareSubPage === 1
                            small: false
                            onOpenSync: screen.openSyncSheet()
                            Connections {
                                target: tabletPrinters
                                function onOpenStation(deviceId: string) { screen.openStationSheet(deviceId) }
                            }
                        }
                        PaymentTerminalPage { anchors.fill: parent; visible: vm.hardwareSubPage === 2 }
                    }
                }
            }
        }
    }

    // The desktop printer editor, in a sheet that only the editor itself closes (it asks
    // before dropping changes).
    function openStationSheet(deviceId: string) {
        const sheet = stationSheet.createObject(screen, { deviceId: deviceId }) as BaseBottomSheet
        sheet.show()
    }
    function openSyncSheet() {
        const sheet = syncSheet.createObject(screen) as BaseBottomSheet
        sheet.show()
    }
    Component {
        id: syncSheet
        BaseBottomSheet {
            id: sync
            objectName: "syncProfileSheet"
            isDismissible: false
            onFinished: sync.destroy()
            content: Component { SyncProfilePage { small: false; onClosed: sync.close() } }
        }
    }
    Component {
        id: stationSheet
        BaseBottomSheet {
            id: sheet
            objectName: "printerStationSheet"
            property string deviceId
            isDismissible: false
            onFinished: sheet.destroy()
            content: Component {
                PrinterStationEditor { deviceId: sheet.deviceId; small: false; onClosed: sheet.close() }
            }
        }
    }

    // ---- small device ----
    // A page's title, read in a binding so that it follows a language switch at once (the
    // texts' change notifies deviceNameTitle).
    function titleFor(name: string): string {
        return vm.deviceNameTitle.length >= 0 ? vm.mobilePageTitle(name) : ""
    }
    function pageFor(name: string): Item { return screen.pageWith(name, "") }
    function pageWith(name: string, arg: string): Item {
        return mobilePageComponent.createObject(null, { pageName: name, arg: arg }) as Item
    }
    // Opens a page of the navigator on top, and goes back from the top one.
    function openPage(name: string) { nested.push(screen.pageFor(name)) }
    function openPageWith(name: string, arg: string) { nested.push(screen.pageWith(name, arg)) }
    function closePage() { nested.pop() }
    Component {
        id: mobilePageComponent
        Rectangle {
            id: mp
            objectName: "mobilePage" + mp.pageName
            property string pageName
            property string arg
            readonly property string pageTitle: screen.titleFor(mp.pageName)
            readonly property bool known: vm.isMobileMenuPage(mp.pageName)
            readonly property bool slide: vm.isGeneralSubPage(mp.pageName)
            color: "white"
            MainAppBar {
                id: bar
                visible: mp.known
                anchors { left: parent.left; right: parent.right; top: parent.top }
                title: mp.pageTitle
                closeMark: mp.slide
                onBack: mp.pageName === "/" ? vm.close() : screen.closePage()
            }
            // The printer editor brings its own header and page stack.
            ComponentSlot {
                anchors.fill: parent
                fillWidth: true
                fillHeight: true
                sourceComponent: mp.pageName === "/createPrinterStation" ? mobileStationEditor
                               : mp.pageName === "/syncPrinterProfile" ? mobileSyncPage : null
            }
            Component {
                id: mobileSyncPage
                SyncProfilePage { small: true; onClosed: screen.closePage() }
            }
            Component {
                id: mobileStationEditor
                PrinterStationEditor { deviceId: mp.arg; small: true; onClosed: screen.closePage() }
            }
            Item {
                visible: mp.known
                anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 16 }
                // Settings menu.
                Column {
                    visible: mp.pageName === "/"
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: mp.pageName === "/" ? vm.mobileMenuRows : []
                        SettingRow {
                            id: menuRow
                            required property settingMenuEntry modelData
                            objectName: "mobileMenu" + menuRow.modelData.route; title: menuRow.modelData.title; icon: menuRow.modelData.icon
                            fontSize: Theme.headlineSmall; height: AppConstants.kMobileButtonHight
                            onTapped: screen.openPage(menuRow.modelData.route)
                        }
                    }
                }
                // General.
                Column {
                    visible: mp.pageName === "/generalSetting"
                    width: parent.width
                    spacing: 8
                    SectionTitle { text: S.language }
                    SettingRow { objectName: "mobileLanguageRow"; title: vm.languageName; height: AppConstants.kMobileButtonHight; onTapped: screen.openPage("/generalLanguageSetting") }
                    SectionTitle { text: S.sound }
                    SettingRow { title: S.notificationVoice; height: AppConstants.kMobileButtonHight; onTapped: screen.openPage("/generalNotificationVoiceSetting") }
                    SettingRow { title: S.notificationSound; height: AppConstants.kMobileButtonHight; onTapped: screen.openPage("/generalSoundSetting") }
                }
                // Hardware.
                Column {
                    visible: mp.pageName === "/hardwareSetting"
                    width: parent.width
                    spacing: 8
                    SectionTitle { text: S.general }
                    SettingRow { title: vm.deviceNameTitle; height: AppConstants.kMobileButtonHight; onTapped: screen.openPage("/hardwareDeviceName") }
                    SectionTitle { text: S.connectAndManage }
                    Repeater {
                        model: mp.pageName === "/hardwareSetting" ? vm.hardwareEntries : []
                        SettingRow {
                            id: hardwareMenuRow
                            required property settingHardwareEntry modelData
                            objectName: "mobileHardware" + hardwareMenuRow.modelData.route
                            title: hardwareMenuRow.modelData.title; height: AppConstants.kMobileButtonHight
                            onTapped: screen.openPage(hardwareMenuRow.modelData.route)
                        }
                    }
                }
                ComponentSlot {
                    anchors.fill: parent
                    fillWidth: true
                    fillHeight: true
                    sourceComponent: mp.pageName === "/generalLanguageSetting" ? mobileLanguagePage : null
                }
                ComponentSlot {
                    anchors.fill: parent
                    fillWidth: true
                    fillHeight: true
                    sourceComponent: mp.pageName === "/hardwareDeviceName" ? mobileDeviceNamePage
                                   : mp.pageName === "/hardwarePrinterSetting" ? mobilePrintersPage
                                   : mp.pageName === "/hardwareTerminalOnlineSetting" ? mobileTerminalPage : null
                }
                Component {
                    id: mobileTerminalPage
                    PaymentTerminalPage { mobile: true }
                }
                Component {
                    id: mobileDeviceNamePage
                    DeviceNamePage { mobile: true; onCloseRequested: screen.closePage() }
                }
                Component {
                    id: mobilePrintersPage
                    PrintersPage {
                        id: mobilePrinters
                        small: true
                        onOpenSync: screen.openPage("/syncPrinterProfile")
                        Connections {
                            target: mobilePrinters
                            function onOpenStation(deviceId: string) { screen.openPageWith("/createPrinterStation", deviceId) }
                        }
                    }
                }
                ComponentSlot {
                    anchors.fill: parent
                    fillWidth: true
                    fillHeight: true
                    sourceComponent: mp.pageName === "/generalNotificationVoiceSetting" || mp.pageName === "/generalSoundSetting"
                                     ? mobileNotificationPage : null
                }
                Component {
                    id: mobileLanguagePage
                    LanguagePage { objectName: "mobileLanguagePage"; screen: vm; mobile: true; onCloseRequested: screen.closePage() }
                }
                Component {
                    id: mobileNotificationPage
                    NotificationPage { screen: vm; mobile: true; kind: mp.pageName === "/generalSoundSetting" ? "sound" : "voice"; onCloseRequested: screen.closePage() }
                }
            }
        }
    }
    StackView {
        id: nested
        objectName: "settingNavigator"
        visible: screen.small
        anchors.fill: parent
        Component.onCompleted: {
            if (!screen.small) return
            const names = vm.mobileInitialStack
            for (let i = 0; i < names.length; ++i) nested.push(screen.pageFor(names[i]), {}, StackView.Immediate)
        }
    }
}
