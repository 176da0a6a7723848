pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Kds
import Pos.Features.Settings
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// "/kdsSetting": the kitchen display's settings. A side menu and one page per entry (all built,
// one shown): font size, item summary side, the menu filter, the transition times (edited in a
// sheet of wheels) and, with the hardware right, the shared printers view.
Item {
    id: page
    objectName: "kdsSettingScreen"
    property string routeName: "/kdsSetting"
    readonly property KdsSettingViewModel model: vm

    KdsSettingViewModel {
        id: vm
        toasts: Toasts
    }
    Component.onCompleted: vm.start()

    Rectangle { anchors.fill: parent; color: Theme.background }

    TabletAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.setting
        onBack: vm.back()
    }

    component PageTitle: Text {
        font.family: Theme.fontFamily
        font.pixelSize: 28
        font.bold: true
        color: Theme.text
    }
    component GreyRow: Rectangle {
        id: greyRow
        property string label
        property string value
        signal tapped()
        width: parent ? parent.width : 0
        height: 64
        radius: 12
        color: Theme.surfaceMuted
        Text {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: greyRow.label
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            color: Theme.text
        }
        Row {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 8
            Text {
                text: greyRow.value
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                font.bold: true
                color: Theme.text
                anchors.verticalCenter: parent.verticalCenter
            }
            MaterialIcon { name: "expand_more"; size: 22; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: parent; onClicked: greyRow.tapped() }
    }
    component TransitionRow: Rectangle {
        id: transitionRow
        property string label
        property string value
        signal tapped()
        width: parent ? parent.width : 0
        height: 56
        radius: 12
        color: Theme.surfaceMuted
        Text {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: transitionRow.label
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            color: Theme.text
        }
        Row {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 8
            Text {
                text: transitionRow.value
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                font.bold: true
                color: Theme.text
                anchors.verticalCenter: parent.verticalCenter
            }
            MaterialIcon { name: "chevron_right"; size: 22; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: parent; onClicked: transitionRow.tapped() }
    }

    // A tab of the filter: categories (0) or products (1).
    component FilterTab: Rectangle {
        id: tabFace
        required property int tab
        required property string title
        objectName: "kdsFilterTab_" + tabFace.tab
        width: 180; height: 48
        radius: 10
        color: vm.filterTab === tabFace.tab ? Theme.surfaceMuted : "white"
        border.color: vm.filterTab === tabFace.tab ? "transparent" : Theme.divider
        Text {
            anchors.centerIn: parent
            text: tabFace.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.bold: vm.filterTab === tabFace.tab
            color: Theme.text
        }
        MouseArea { anchors.fill: parent; onClicked: vm.filterTab = tabFace.tab }
    }

    // ---- side menu
    Rectangle {
        id: side
        anchors { left: parent.left; top: bar.bottom; bottom: parent.bottom; margins: 16 }
        width: Math.max(260, page.width * 0.24)
        radius: 12
        color: "white"
        Column {
            anchors { fill: parent; margins: 12 }
            spacing: 8
            Repeater {
                model: vm.menu
                delegate: Rectangle {
                    id: entry
                    required property kdsSettingPage modelData
                    required property int index
                    objectName: "kdsSettingMenu_" + entry.modelData.id
                    width: parent.width
                    height: 56
                    radius: 10
                    color: vm.pageIndex === entry.index ? Theme.primarySurface : "white"
                    Row {
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        spacing: 12
                        MaterialIcon {
                            name: entry.modelData.icon
                            size: 22
                            color: vm.pageIndex === entry.index ? Theme.primary : Theme.text
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: entry.modelData.title
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleMedium
                            color: vm.pageIndex === entry.index ? Theme.primary : Theme.text
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: vm.pageIndex = entry.index }
                }
            }
        }
    }

    // ---- pages
    Rectangle {
        id: body
        anchors { left: side.right; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 16 }
        radius: 12
        color: "white"

        Column {
            objectName: "kdsAppearancePage"
            visible: vm.pageIndex === 0
            anchors { fill: parent; margins: 24 }
            spacing: 16
            PageTitle { text: S.kdsSettingAppearanceLabel }
            GreyRow {
                id: fontRow
                objectName: "kdsFontSizeRow"
                label: S.kdsSettingAppearanceFontSize
                value: vm.fontSizes[vm.fontSize]
                onTapped: fontMenu.popup(fontRow, fontRow.width - 220, fontRow.height)
                KitMenu {
                    id: fontMenu
                    width: 220
                    Instantiator {
                        id: fontItems
                        model: vm.fontSizes
                        delegate: KitMenuItem {
                            id: fontItem
                            required property string modelData
                            required property int index
                            objectName: "kdsFontSize_" + fontItem.index
                            height: 48
                            text: fontItem.modelData
                            chosen: fontItem.index === vm.savedFontSize
                            onTriggered: vm.fontSize = fontItem.index
                        }
                    }
                    Connections {
                        target: fontItems
                        function onObjectAdded(index: int, object: QtObject) { fontMenu.insertItem(index, object as KitMenuItem) }
                        function onObjectRemoved(index: int, object: QtObject) { fontMenu.removeItem(object as KitMenuItem) }
                    }
                }
            }
            ButtonContainer {
                objectName: "kdsSaveAppearance"
                visible: vm.fontSize !== vm.savedFontSize
                width: parent.width
                text: S.saveChange
                backgroundColor: Theme.primary
                onPressed: vm.saveAppearance()
            }
        }

        Column {
            objectName: "kdsSummaryPage"
            visible: vm.pageIndex === 1
            anchors { fill: parent; margins: 24 }
            spacing: 16
            PageTitle { text: S.kdsSettingItemSummaryLabel }
            GreyRow {
                id: sideRow
                objectName: "kdsSideRow"
                label: S.kdsSettingItemSummaryPosition
                value: vm.sides[vm.side] ?? ""
                onTapped: sideMenu.popup(sideRow, sideRow.width - 220, sideRow.height)
                Menu {
                    id: sideMenu
                    width: 220
                    Instantiator {
                        id: sideItems
                        model: vm.sides
                        delegate: MenuItem {
                            id: sideItem
                            required property string modelData
                            required property int index
                            objectName: "kdsSide_" + sideItem.index
                            height: 48
                            text: sideItem.modelData
                            checkable: true
                            checked: sideItem.index === vm.savedSide
                            onTriggered: vm.side = sideItem.index
                        }
                    }
                    Connections {
                        target: sideItems
                        function onObjectAdded(index: int, object: QtObject) { sideMenu.insertItem(index, object as MenuItem) }
                        function onObjectRemoved(index: int, object: QtObject) { sideMenu.removeItem(object as MenuItem) }
                    }
                }
            }
            ButtonContainer {
                objectName: "kdsSaveSummary"
                visible: vm.side !== vm.savedSide
                width: parent.width
                text: S.saveChange
                backgroundColor: Theme.primary
                onPressed: vm.saveSummary()
            }
        }

        Item {
            objectName: "kdsFilteringPage"
            visible: vm.pageIndex === 2
            anchors { fill: parent; margins: 24 }
            Column {
                id: filterTop
                width: parent.width
                spacing: 12
                PageTitle { text: S.kdsSettingFilteringLabel }
                Text { text: S.kdsSettingMenu; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.bold: true; color: Theme.text }
                Item {
                    width: parent.width
                    height: 48
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: S.kdsSettingShowAll
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleMedium
                        color: Theme.text
                    }
                    Switch {
                        id: showAllSwitch
                        objectName: "kdsShowAll"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        checked: vm.showAll
                        onToggled: vm.showAll = showAllSwitch.checked
                    }
                }
                Row {
                    spacing: 0
                    FilterTab { tab: 0; title: S.kdsSettingCategoryLabel }
                    FilterTab { tab: 1; title: S.kdsSettingProductLabel }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: filterTop.bottom; bottom: filterSave.top; bottomMargin: 16 }
                color: Theme.surfaceMuted
                radius: 10
                ListView {
                    id: filterList
                    objectName: "kdsFilterList"
                    anchors { fill: parent; margins: 8 }
                    clip: true
                    spacing: 1
                    model: vm.filterTab === 0 ? vm.categories : vm.products
                    delegate: Rectangle {
                        id: filterRow
                        required property kdsFilterSwitch modelData
                        objectName: "kdsFilterRow_" + filterRow.modelData.id
                        width: filterList.width
                        height: 52
                        color: "white"
                        Text {
                            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter; right: rowSwitch.left }
                            text: filterRow.modelData.name
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleMedium
                            color: Theme.text
                        }
                        Switch {
                            id: rowSwitch
                            objectName: "kdsFilterSwitch_" + filterRow.modelData.id
                            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            checked: filterRow.modelData.on
                            onToggled: {
                                if (vm.filterTab === 0) vm.setCategory(filterRow.modelData.id, rowSwitch.checked)
                                else vm.setProduct(filterRow.modelData.id, rowSwitch.checked)
                            }
                        }
                    }
                }
            }
            ButtonContainer {
                id: filterSave
                objectName: "kdsSaveFilter"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                text: S.saveChange
                backgroundColor: Theme.primary
                disabled: !vm.canSaveFilter || vm.busy
                onPressed: vm.saveFilter()
            }
        }

        Column {
            objectName: "kdsTransitionsPage"
            visible: vm.pageIndex === 3
            anchors { fill: parent; margins: 24 }
            spacing: 12
            PageTitle { text: S.kdsSettingTransitionTimesLabel }
            Text { text: S.toGo; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.bold: true; color: Theme.text }
            TransitionRow {
                objectName: "kdsToGoYellow"
                label: S.kdsTurnYellowAfter
                value: vm.transitions.toGoYellow
                onTapped: transitionSheet.openPair(true)
            }
            TransitionRow {
                objectName: "kdsToGoRed"
                label: S.kdsTurnRedAfter
                value: vm.transitions.toGoRed
                onTapped: transitionSheet.openPair(true)
            }
            Text { text: S.dineIn; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.bold: true; color: Theme.text }
            TransitionRow {
                objectName: "kdsDineInYellow"
                label: S.kdsTurnYellowAfter
                value: vm.transitions.dineInYellow
                onTapped: transitionSheet.openPair(false)
            }
            TransitionRow {
                objectName: "kdsDineInRed"
                label: S.kdsTurnRedAfter
                value: vm.transitions.dineInRed
                onTapped: transitionSheet.openPair(false)
            }
        }

        Item {
            objectName: "kdsPrintersPage"
            visible: vm.pageIndex === 4
            anchors { fill: parent; margins: 24 }
            PrintersPage { anchors.fill: parent }
        }
    }

    BaseBottomSheet {
        id: transitionSheet
        objectName: "kdsTransitionBottomSheet"
        title: S.kdsSettingTransitionTimesLabel
        // From the content's own height: the sheet's implicit height follows its body, which
        // follows the sheet's height on large screens.
        height: Math.min(transitionSheet.screenHeight, (transitionSheet.hasTitleRow ? 80 : 0) + transitionSheet.contentItemLoader.implicitHeight + 16)
        property bool isToGo: false
        function openPair(toGo: bool) {
            transitionSheet.isToGo = toGo
            transitionSheet.show()
        }
        content: Component {
            KdsTransitionSheetContent {
                settings: vm
                isToGo: transitionSheet.isToGo
                onCloseRequested: transitionSheet.close()
            }
        }
    }
}
