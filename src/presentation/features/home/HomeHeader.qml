pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// Above the catalogue: the menu button, the order and table shortcuts, the search field, and on
// the right quick sale, sort and the grid size.
Item {
    id: header
    property HomeViewModel screen
    property bool compact: false
    signal menuTapped()
    signal quickSaleTapped()
    readonly property bool searchFocused: search.textInput.activeFocus || giftSearch.textInput.activeFocus
    readonly property bool giftCards: header.screen !== null && header.screen.mode === "gift_card"
    implicitHeight: column.implicitHeight
    height: implicitHeight

    // The field shows a filter set elsewhere (a category tap clears it), but leaves the
    // cashier's own typing alone.
    Connections {
        target: header.screen
        function onCatalogueChanged() {
            const shown = header.screen.searchFieldText(search.text)
            if (shown !== search.text) search.text = shown
        }
    }

    Column {
        id: column
        anchors { left: parent.left; right: tools.left; rightMargin: header.compact ? 8 : 32 }
        spacing: 12
        Row {
            width: parent.width
            spacing: 6
            Rectangle {
                objectName: "drawerButton"
                width: 48; height: 48; radius: 12
                color: Theme.primary
                MaterialIcon { anchors.centerIn: parent; name: "menu"; color: "white" }
                MouseArea { anchors.fill: parent; onClicked: header.menuTapped() }
            }
            Rectangle {
                width: parent.width - 54; height: 48; radius: 12
                color: Theme.surfaceMuted
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: header.screen ? header.screen.headerEntries : []
                        delegate: Item {
                            id: entry
                            required property homeHeaderEntry modelData
                            required property int index
                            objectName: "headerEntry_" + entry.modelData.key
                            width: parent.width / 3
                            height: 48
                            Rectangle {
                                visible: entry.index > 0
                                width: 1; height: 16; color: Theme.unselected
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                width: Math.min(implicitWidth, entry.width - 12)
                                Item {
                                    width: 24; height: 24
                                    anchors.verticalCenter: parent.verticalCenter
                                    MaterialIcon { name: entry.modelData.icon; color: entry.modelData.highlighted ? Theme.brandDeep : Theme.text }
                                    Rectangle {
                                        visible: entry.modelData.count > 0
                                        x: -8; y: -8
                                        width: Math.max(18, countText.implicitWidth + 8); height: 18; radius: 9
                                        color: Theme.brandDeep
                                        Text { id: countText; anchors.centerIn: parent; text: String(entry.modelData.count); color: "white"; font.pixelSize: 12; font.family: Theme.fontFamily }
                                    }
                                }
                                Text {
                                    visible: !header.compact
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, entry.width - 48)
                                    text: entry.modelData.title
                                    // A long title gives up a little size before it is cut.
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 12
                                    elide: Text.ElideRight
                                    color: entry.modelData.highlighted ? Theme.brandDeep : Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.bodyLarge
                                    font.weight: entry.modelData.highlighted ? Font.Bold : Font.Normal
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: header.screen.openEntry(entry.modelData.key) }
                        }
                    }
                }
            }
        }
        // Both fields stay alive, so each keeps its text while the other mode shows.
        Row {
            width: parent.width
            spacing: 16
            Item {
                width: parent.width - (switchBox.visible ? switchBox.width + 16 : 0)
                height: 48
                CustomTextFormField {
                    id: search
                    objectName: "productSearch"
                    visible: !header.giftCards
                    anchors.fill: parent
                    searchIcon: true
                    hintText: S.searchProductHint
                    onChanged: function (text) { header.screen.setFilter(text) }
                }
                CustomTextFormField {
                    id: giftSearch
                    objectName: "giftCardHeaderSearch"
                    visible: header.giftCards
                    anchors.fill: parent
                    searchIcon: true
                    hintText: S.searchProductHint
                    onChanged: function (text) { header.screen.searchGiftCards(text) }
                }
            }
            // The brand that switches employees from the header: the employee's name, folded
            // to the icon while a search field has focus.
            Rectangle {
                id: switchBox
                objectName: "headerSwitchAccount"
                visible: header.screen !== null && header.screen.headerSwitchAccount && header.screen.employeeName.length > 0
                width: header.searchFocused || header.compact ? 112 : Math.min(400, column.width * 0.4)
                Behavior on width { NumberAnimation { duration: 200 } }
                height: 48; radius: 12
                color: Theme.primarySurface
                clip: true
                Row {
                    anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    MaterialIcon { id: switchIcon; name: "switch_account"; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                    TextMarquee {
                        visible: switchBox.width > 200
                        width: parent.width - switchIcon.width - 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: header.screen ? header.screen.employeeName : ""
                        color: Theme.primary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        font.weight: Font.DemiBold
                    }
                }
                TapHandler { onTapped: header.screen.switchAccount() }
            }
        }
    }

    Column {
        id: tools
        anchors.right: parent.right
        spacing: 12
        Rectangle {
            objectName: "quickSaleButton"
            visible: header.screen && header.screen.canCreateOrder
            anchors.right: parent.right
            width: header.screen && header.screen.mode === "gift_card" ? 48 : 48
            height: 48; radius: 12
            color: header.screen && header.screen.mode === "gift_card" ? "transparent" : Theme.primary
            MaterialIcon { visible: header.screen && header.screen.mode !== "gift_card"; anchors.centerIn: parent; name: "flash_on"; color: "white" }
            MouseArea { anchors.fill: parent; enabled: header.screen && header.screen.mode !== "gift_card"; onClicked: header.quickSaleTapped() }
        }
        Row {
            spacing: 4
            Rectangle {
                objectName: "sortButton"
                width: 48; height: 48; radius: 12
                color: Theme.surfaceMuted
                MaterialIcon { anchors.centerIn: parent; name: header.screen && header.screen.sortAscending ? "arrow_upward" : "arrow_downward" }
                MouseArea { anchors.fill: parent; onClicked: header.screen.toggleSort() }
            }
            Rectangle {
                visible: !header.compact
                width: toggles.implicitWidth + 8; height: 48; radius: 12
                color: Theme.surfaceMuted
                Row {
                    id: toggles
                    anchors.centerIn: parent
                    spacing: 4
                    Repeater {
                        model: header.screen ? header.screen.gridToggles : []
                        delegate: Rectangle {
                            id: toggle
                            required property homeGridToggle modelData
                            objectName: "gridToggle_" + toggle.modelData.member
                            width: 40; height: 40; radius: 10
                            color: toggle.modelData.selected ? Theme.text : "transparent"
                            Behavior on color { ColorAnimation { duration: 500 } }
                            MaterialIcon { anchors.centerIn: parent; name: toggle.modelData.icon; color: toggle.modelData.selected ? "white" : Theme.text }
                            MouseArea { anchors.fill: parent; onClicked: header.screen.setGridCount(toggle.modelData.member) }
                        }
                    }
                }
            }
        }
    }
}
