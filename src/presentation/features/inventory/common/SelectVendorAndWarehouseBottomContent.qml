pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The picker of one party out of the vendors and the warehouses: a search box (name, code, phone
// or address, at once), the vendors' cards under "Vendor", the warehouses' under "Warehouse", the
// current party marked and the disabled ones dimmed. A tap on a disabled card does nothing;
// any other closes the sheet, and only a party other than the current one is reported. Nothing
// listed: "No result found" with the typed text, or "No data".
Item {
    id: content
    property BaseBottomSheet sheet
    property var vendors: []
    property var warehouses: []
    // "" for none.
    property string selectedId
    property var disabledIds: []
    readonly property VendorWarehousePickerModel model: picker
    signal selected(string id, bool isVendor)
    implicitWidth: 375

    VendorWarehousePickerModel {
        id: picker
        objectName: "vendorWarehousePickerModel"
        vendors: content.vendors
        warehouses: content.warehouses
        selectedId: content.selectedId
        disabledIds: content.disabledIds
        query: search.text
    }

    function choose(row: int) {
        const choice = picker.choose(row)
        if (!choice.close) return
        if (content.sheet) content.sheet.close()
        if (choice.notify) content.selected(choice.id, choice.isVendor)
    }
    function kindTitle(kind: string): string { return kind === "vendor" ? S.vendor : S.warehouse }

    component SectionTitle: Item {
        id: heading
        required property string title
        width: parent ? parent.width : 0
        implicitHeight: headingText.implicitHeight + 14 + 8
        Text {
            id: headingText
            objectName: "pickerSectionTitle"
            x: 16
            y: 14
            width: heading.width - 32
            text: heading.title
            color: Theme.icon
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }
    component InfoPill: Rectangle {
        id: pill
        property string icon
        property string label
        implicitWidth: pillRow.implicitWidth + 16
        implicitHeight: 22
        radius: height / 2
        color: Theme.background
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.icon; size: 13; color: Theme.icon }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.label.length > 0
                text: pill.label
                color: Theme.icon
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
                font.weight: Font.Medium
            }
        }
    }

    Item {
        id: searchRow
        width: parent.width
        height: 44 + 16
        Rectangle {
            id: searchBox
            x: 16
            y: 8
            width: parent.width - 32
            height: 44
            radius: 24
            color: Theme.surfaceMuted
            border.width: 1
            border.color: search.activeFocus ? Theme.primary : Theme.border
            MouseArea { anchors.fill: parent; onClicked: search.forceActiveFocus() }
            MaterialIcon {
                id: searchIcon
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 20
                color: Theme.disabledText
            }
            TextInput {
                id: search
                objectName: "pickerSearch"
                anchors.left: searchIcon.right
                anchors.leftMargin: 8
                anchors.right: clear.visible ? clear.left : parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
                selectByMouse: true
                inputMethodHints: Qt.ImhNoPredictiveText
                EnterKey.type: Qt.EnterKeySearch
                Text {
                    anchors.fill: parent
                    visible: search.text.length === 0
                    text: S.search
                    color: Theme.disabledText
                    font: search.font
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
            Item {
                id: clear
                objectName: "pickerSearchClear"
                visible: search.text.length > 0
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                MaterialIcon { anchors.centerIn: parent; name: "cancel"; size: 18; color: Theme.disabledText }
                MouseArea { anchors.fill: parent; onClicked: search.text = "" }
            }
        }
    }
    SectionTitle {
        id: fixedHeading
        objectName: "pickerFixedHeading"
        anchors.top: searchRow.bottom
        visible: picker.count > 0
        height: visible ? implicitHeight : 0
        title: picker.count > 0 ? content.kindTitle(picker.headingKind) : ""
    }
    ListView {
        id: list
        objectName: "pickerList"
        visible: picker.count > 0
        anchors.top: fixedHeading.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 8
        bottomMargin: 8
        model: picker.rows
        delegate: Column {
            id: entry
            required property vendorWarehousePickerRow modelData
            required property int index
            width: list.width
            Item {
                visible: entry.index > 0 && entry.modelData.headingBefore.length === 0
                width: 1
                height: visible ? 8 : 0
            }
            SectionTitle {
                visible: entry.modelData.headingBefore.length > 0
                height: visible ? implicitHeight : 0
                title: entry.modelData.headingBefore.length > 0 ? content.kindTitle(entry.modelData.headingBefore) : ""
            }
            Item {
                width: entry.width
                height: card.height
                // A light shadow under the card.
                Rectangle {
                    x: card.x
                    y: card.y + 2
                    width: card.width
                    height: card.height
                    radius: 14
                    color: Theme.fieldDisabled
                    opacity: card.opacity
                }
                Rectangle {
                    id: card
                    objectName: "pickerCard_" + entry.index
                    x: 16
                    width: parent.width - 32
                    height: Math.max(64, cardColumn.implicitHeight + 24)
                    radius: 14
                    color: "white"
                    border.width: entry.modelData.isSelected ? 1.4 : 1
                    border.color: entry.modelData.isSelected ? Theme.primary : Theme.border
                    opacity: entry.modelData.isDisabled ? 0.45 : 1
                    Behavior on border.width { NumberAnimation { duration: 180 } }
                    Behavior on border.color { ColorAnimation { duration: 180 } }
                    Rectangle {
                        id: tile
                        x: 12
                        y: 12
                        width: 42
                        height: 42
                        radius: 10
                        color: Theme.background
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: entry.modelData.kind === "vendor" ? "storefront" : "warehouse"
                            size: 22
                            color: Theme.icon
                        }
                    }
                    Column {
                        id: cardColumn
                        anchors.left: tile.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 12
                        spacing: 6
                        Item {
                            width: parent.width
                            height: nameText.implicitHeight
                            Text {
                                id: nameText
                                objectName: "pickerCardName"
                                width: Math.min(implicitWidth, parent.width - (mark.visible ? mark.width + 6 : 0))
                                text: entry.modelData.name
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelLarge
                                font.weight: entry.modelData.isSelected ? Font.Bold : Font.DemiBold
                                elide: Text.ElideRight
                            }
                            MaterialIcon {
                                id: mark
                                objectName: "pickerCardMark"
                                visible: entry.modelData.isSelected
                                anchors.left: nameText.right
                                anchors.leftMargin: 6
                                anchors.verticalCenter: nameText.verticalCenter
                                name: "check_circle"
                                size: 16
                                color: Theme.primary
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: 6
                            InfoPill { icon: entry.modelData.kind === "vendor" ? "local_shipping" : "inventory_2" }
                            InfoPill {
                                objectName: "pickerCodePill"
                                visible: entry.modelData.codeText.length > 0
                                icon: "sell"
                                label: entry.modelData.codeText
                            }
                            InfoPill {
                                objectName: "pickerPhonePill"
                                visible: entry.modelData.phoneText.length > 0
                                icon: "sell"
                                label: entry.modelData.phoneText
                            }
                        }
                        Row {
                            visible: entry.modelData.addressText.length > 0
                            width: parent.width
                            spacing: 4
                            MaterialIcon { id: pin; name: "location_on"; size: 14; color: Theme.disabledText }
                            Text {
                                objectName: "pickerCardAddress"
                                width: parent.width - pin.width - 4
                                text: entry.modelData.addressText
                                color: Theme.disabledText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelMedium
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }
                    // The card takes taps even when dimmed; the picker ignores a disabled party's.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: content.choose(entry.index)
                    }
                }
            }
        }
    }
    Column {
        id: empty
        objectName: "pickerEmpty"
        visible: picker.count === 0
        anchors.top: searchRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        topPadding: Math.max(24, (height - implicitHeight) / 2 - 40)
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            radius: 24
            color: Theme.background
            MaterialIcon { anchors.centerIn: parent; name: "search_off"; size: 24; color: Theme.disabledText }
        }
        Text {
            objectName: "pickerEmptyTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, empty.width - 32)
            horizontalAlignment: Text.AlignHCenter
            text: S.noData
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            objectName: "pickerEmptyQuery"
            visible: picker.trimmedQuery.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: empty.width - 32
            horizontalAlignment: Text.AlignHCenter
            text: picker.trimmedQuery
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
