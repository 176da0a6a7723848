pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The quick add of a stock count on an AuditQuickAddModel (`quickAdd`): with `showSearch` the
// header (title, the number on offer, the search toggle), the scan row and the search list;
// without it the scan row alone. The scan row's field takes a typed or read SKU; its camera
// button opens the camera sheet, whose codes are looked up as they come and which gives the
// focus back to the scan field when it closes; the list button shows only with `showListButton`
// and reports openIngredientList(). Its texts other than the title, the search hint and the toast
// title are the same in every language.
Column {
    id: root
    required property AuditQuickAddModel quickAdd
    property bool showSearch: true
    property bool showListButton: false
    signal openIngredientList()
    objectName: "auditQuickAdd"
    spacing: 8

    function openQrScanner() { scannerSheet.show() }
    function focusScanField() { scanInput.forceActiveFocus() }

    QrScannerSheet {
        id: scannerSheet
        onDetected: (code) => root.quickAdd.cameraScanned(code)
        onFinished: root.focusScanField()
    }

    Binding { target: root.quickAdd; property: "keyWindow"; value: root.Window.window }
    Binding { target: root.quickAdd; property: "toasts"; value: Toasts }
    Connections {
        target: root.quickAdd
        function onScanFieldCleared() { scanInput.clear() }
        function onSearchTextChanged() { if (searchBox.text !== root.quickAdd.searchText) searchBox.text = root.quickAdd.searchText }
    }
    // The scan field asks for the focus when it is first shown, unless a field has it already.
    Component.onCompleted: Qt.callLater(function () {
        const focused = root.Window.activeFocusItem
        if (focused === null || (root.Window.window !== null && focused === root.Window.window.contentItem))
            scanInput.forceActiveFocus()
    })

    // Title, the number on offer and the search toggle.
    Item {
        objectName: "quickAddHeader"
        visible: root.showSearch
        width: root.width
        height: 44
        Row {
            anchors.left: parent.left
            anchors.right: toggles.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 8 : 0))
                text: S.selectIngredient
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.weight: Font.Bold
            }
            Rectangle {
                id: badge
                objectName: "quickAddBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.quickAdd.offeredCount > 0
                width: Math.max(24, badgeText.implicitWidth + 12)
                height: 22
                radius: 11
                color: Theme.primarySoft
                Text {
                    id: badgeText
                    objectName: "quickAddBadgeText"
                    anchors.centerIn: parent
                    text: root.quickAdd.offeredCount
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                    font.weight: Font.Bold
                }
            }
        }
        Row {
            id: toggles
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                objectName: "quickAddSearchToggle"
                width: 44
                height: 44
                radius: 8
                color: root.quickAdd.searchExpanded ? Theme.primary : Theme.divider
                Behavior on color { ColorAnimation { duration: 180 } }
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "search"
                    size: 20
                    color: root.quickAdd.searchExpanded ? "white" : Theme.icon
                }
                MouseArea { anchors.fill: parent; onClicked: root.quickAdd.toggleSearch() }
            }
            Rectangle {
                objectName: "quickAddChevron"
                width: 44
                height: 44
                radius: 8
                color: Theme.surfaceMuted
                MaterialIcon {
                    anchors.centerIn: parent
                    name: root.quickAdd.searchExpanded ? "expand_less" : "expand_more"
                    size: 22
                    color: Theme.icon
                }
                MouseArea { anchors.fill: parent; onClicked: root.quickAdd.toggleSearch() }
            }
        }
    }

    // The scan row: the SKU field, the camera and, when asked for, the list.
    Row {
        id: scanRow
        width: root.width
        height: 44
        spacing: 8
        Rectangle {
            objectName: "quickAddScanBox"
            width: scanRow.width - cameraButton.width - scanRow.spacing
                   - (listButton.visible ? listButton.width + scanRow.spacing : 0)
            height: 44
            radius: 8
            color: "white"
            border.width: 1
            border.color: scanInput.activeFocus ? Theme.primary : Theme.border
            MaterialIcon {
                id: scanIcon
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "qr_code_scanner"
                size: 18
                color: Theme.disabledText
            }
            MouseArea { anchors.fill: parent; onClicked: scanInput.forceActiveFocus() }
            TextInput {
                id: scanInput
                objectName: "quickAddScan"
                anchors.left: scanIcon.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                EnterKey.type: Qt.EnterKeySearch
                onAccepted: root.quickAdd.submitScan(scanInput.text)
                Text {
                    anchors.fill: parent
                    visible: scanInput.text.length === 0
                    text: S.invScanOrTypeSku
                    color: Theme.disabledText
                    font: scanInput.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Rectangle {
            id: cameraButton
            objectName: "quickAddCamera"
            width: 44
            height: 44
            radius: 8
            color: Theme.info
            MaterialIcon { anchors.centerIn: parent; name: "qr_code"; size: 22; color: "white" }
            MouseArea { anchors.fill: parent; onClicked: root.openQrScanner() }
        }
        Rectangle {
            id: listButton
            objectName: "quickAddList"
            visible: root.showListButton
            width: 44
            height: 44
            radius: 8
            color: Theme.primary
            MaterialIcon { anchors.centerIn: parent; name: "format_list_bulleted"; size: 22; color: "white" }
            MouseArea { anchors.fill: parent; onClicked: root.openIngredientList() }
        }
    }

    // The search over what is on offer.
    Column {
        id: searchPanel
        objectName: "quickAddSearchPanel"
        width: root.width
        spacing: 8
        visible: root.showSearch && opacity > 0
        opacity: root.quickAdd.searchExpanded ? 1 : 0
        height: root.quickAdd.searchExpanded ? implicitHeight : 0
        Behavior on opacity { NumberAnimation { duration: 220 } }

        Item {
            width: searchPanel.width
            height: 44
            SearchInputWidget {
                id: searchBox
                objectName: "quickAddSearch"
                anchors.fill: parent
                hintText: S.findByName
                onChanged: (text) => root.quickAdd.search(text)
            }
            MaterialIcon {
                objectName: "quickAddSearchClear"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: root.quickAdd.searchText.length > 0
                name: "close"
                size: 18
                color: Theme.icon
                MouseArea {
                    anchors.centerIn: parent
                    width: 44
                    height: 44
                    onClicked: {
                        searchBox.text = ""
                        root.quickAdd.search("")
                    }
                }
            }
        }
        Text {
            objectName: "quickAddCount"
            text: root.quickAdd.countText
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
        Item {
            width: searchPanel.width
            height: root.quickAdd.count === 0 ? 60 : Math.min(tiles.contentHeight, 260)
            Text {
                objectName: "quickAddEmpty"
                anchors.centerIn: parent
                visible: root.quickAdd.count === 0
                text: S.invNoIngredientsFound
                color: Theme.disabledText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
            }
            ListView {
                id: tiles
                objectName: "quickAddTiles"
                anchors.fill: parent
                visible: root.quickAdd.count > 0
                clip: true
                spacing: 6
                boundsBehavior: Flickable.StopAtBounds
                model: root.quickAdd
                delegate: Rectangle {
                    id: tile
                    required property int index
                    required property string name
                    required property string sku
                    required property string stockText
                    required property string unitCode
                    required property bool selected
                    objectName: "quickAddTile_" + tile.index
                    width: tiles.width
                    height: 56
                    radius: 8
                    // Orange at 4 % and its rim at 35 %, over white.
                    color: tile.selected ? Theme.primarySurfaceFaint : "white"
                    border.width: tile.selected ? 1.5 : 1
                    border.color: tile.selected ? Theme.primaryOutlineSoft : Theme.divider
                    Behavior on color { ColorAnimation { duration: 150 } }
                    Rectangle {
                        id: mark
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                        color: tile.selected ? Theme.primary : "white"
                        border.width: tile.selected ? 0 : 1.5
                        border.color: Theme.disabledIcon
                        MaterialIcon {
                            anchors.centerIn: parent
                            visible: tile.selected
                            name: "check"
                            size: 14
                            color: "white"
                        }
                    }
                    Column {
                        anchors.left: mark.right
                        anchors.leftMargin: 10
                        anchors.right: stock.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            objectName: "quickAddTileName"
                            width: parent.width
                            text: tile.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: tile.selected ? Theme.primary : Theme.tileLabel
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            font.weight: tile.selected ? Font.Bold : Font.Medium
                        }
                        Row {
                            visible: tile.sku.length > 0
                            spacing: 4
                            MaterialIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "qr_code"
                                size: 12
                                color: Theme.disabledText
                            }
                            Text {
                                text: tile.sku
                                color: Theme.disabledText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelSmall
                            }
                        }
                    }
                    Column {
                        id: stock
                        anchors.right: sign.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            anchors.right: parent.right
                            text: tile.stockText
                            color: Theme.success
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            font.weight: Font.Bold
                        }
                        Text {
                            anchors.right: parent.right
                            text: tile.unitCode
                            color: Theme.disabledText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelSmall
                        }
                    }
                    // A finger's size: the whole tile takes the tap, the sign shows where.
                    Rectangle {
                        id: sign
                        objectName: "quickAddTileSign"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        radius: 8
                        color: tile.selected ? Theme.dangerSurface : Theme.primarySoft
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: tile.selected ? "remove" : "add"
                            size: 18
                            color: tile.selected ? Theme.dangerBright : Theme.primary
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.quickAdd.tap(tile.index) }
                }
            }
        }
    }
}
