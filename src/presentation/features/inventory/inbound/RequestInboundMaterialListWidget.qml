pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The ingredient part of the stock request form, in one of three arrangements: "full" (the
// picker and the lines side by side), "pickerOnly" (the picker alone, as in the end drawer) and
// "scannerWithList" (the SKU row with a list button above the lines). The picker is either the
// searchable list or the SKU row with the camera scanner; a keyboard-emulating reader is heard
// wherever the focus is. Everything it changes goes to the screen's holder (`bloc`).
Item {
    id: root
    objectName: "requestInboundMaterialList"
    property QtObject bloc
    property string displayMode: "full"
    property string initialMode: "scan"
    // Given in "scannerWithList": the list button runs it.
    // The compact scan panel offers the list of the request's materials; a tap asks for it.
    property bool listButtonShown: false
    signal openListRequested()
    readonly property alias model: model
    implicitHeight: root.displayMode === "full" ? Math.max(picker.implicitHeight, lines.implicitHeight)
                  : root.displayMode === "pickerOnly" ? picker.implicitHeight
                  : compact.implicitHeight

    RequestInboundMaterialListModel {
        id: model
        bloc: root.bloc
        toasts: Toasts
        initialMode: root.initialMode
        listening: root.visible
        onFocusScanField: {
            if (scanPanel.visible) scanPanel.field.forceActiveFocus()
            else if (compactScan.visible) compactScan.field.forceActiveFocus()
        }
    }

    // The picker column: header with the two modes and the fold arrow, then the mode's panel.
    Column {
        id: picker
        visible: root.displayMode !== "scannerWithList"
        width: root.displayMode === "full" ? (root.width - 16) / 2 : root.width
        spacing: 8
        Item {
            id: header
            width: picker.width
            height: 44
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: S.invInboundMaterial
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.headlineSmall
                    font.weight: Font.Bold
                }
                CountBadge {
                    objectName: "pickerHeaderBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    count: model.offeredCount
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ModeButton {
                    objectName: "modeScan"
                    icon: "qr_code_scanner"
                    selected: model.mode === "scan"
                    activeColor: Theme.scanAccent
                    // The chosen way in takes the keys at once: its field has the cursor.
                    onTapped: {
                        model.toggleMode("scan")
                        if (model.mode === "scan") scanPanel.field.forceActiveFocus()
                    }
                }
                ModeButton {
                    objectName: "modeSearch"
                    icon: "search"
                    selected: model.mode === "search"
                    activeColor: Theme.primary
                    onTapped: {
                        model.toggleMode("search")
                        if (model.mode === "search") searchPanel.field.forceActiveFocus()
                    }
                }
                Rectangle {
                    objectName: "pickerFold"
                    width: 44; height: 44; radius: 8
                    color: Theme.surfaceMuted
                    MaterialIcon {
                        anchors.centerIn: parent
                        name: model.expanded ? "expand_more" : "expand_more"
                        rotation: model.expanded ? 180 : 0
                        size: 22
                        color: Theme.hint
                    }
                    MouseArea { anchors.fill: parent; onClicked: model.toggleExpanded() }
                }
            }
        }
        IngredientScanPanel {
            id: scanPanel
            objectName: "scanPanel"
            visible: model.expanded && model.mode === "scan" && picker.visible
            width: picker.width
            text: model.scanText
            onSubmitted: model.submitScan()
            onOpenScanner: root.openScanner()
        }
        Connections {
            target: scanPanel
            function onEdited(text: string) { model.setScanText(text) }
        }
        IngredientSearchPanel {
            id: searchPanel
            objectName: "searchPanel"
            visible: model.expanded && model.mode === "search"
            width: picker.width
            tiles: model.tiles
            count: model.tileCount
            text: model.searchText
        }
        Connections {
            target: searchPanel
            function onEdited(text: string) { model.setSearchText(text) }
            function onTapped(id: string) { model.tapTile(id) }
        }
    }

    // The line column: its title with the number of lines, then the lines or the empty state.
    Column {
        id: lines
        visible: root.displayMode !== "pickerOnly"
        x: root.displayMode === "full" ? picker.width + 16 : 0
        y: root.displayMode === "scannerWithList" ? compactScan.height + 12 : 0
        width: root.displayMode === "full" ? (root.width - 16) / 2 : root.width
        spacing: 8
        Item {
            width: lines.width
            height: 44
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: S.invInboundMaterial
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.headlineSmall
                    font.weight: Font.Bold
                }
                CountBadge {
                    objectName: "linesBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    count: model.lineCount
                }
            }
        }
        Rectangle {
            objectName: "linesEmpty"
            visible: model.lineCount === 0
            width: lines.width
            height: 120
            radius: 12
            color: Theme.surfaceSubtle
            border.color: Theme.chipBorder
            Column {
                anchors.centerIn: parent
                spacing: 8
                MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inventory_2"; size: 32; color: Theme.hint }
                Text {
                    text: S.invActionsAddMaterial
                    color: Theme.hint
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMedium
                }
            }
        }
        RequestIngredientLineList {
            objectName: "lineCards"
            visible: model.lineCount > 0
            width: lines.width
            bloc: root.bloc
        }
    }

    // The compact arrangement's SKU row, with the list button.
    Item {
        id: compact
        visible: root.displayMode === "scannerWithList"
        width: root.width
        implicitHeight: compactScan.height + 12 + lines.implicitHeight
        IngredientScanPanel {
            id: compactScan
            objectName: "compactScanPanel"
            width: compact.width
            visible: compact.visible
            text: model.scanText
            showListButton: root.listButtonShown
            listCount: model.offeredCount
            onSubmitted: model.submitScan()
            onOpenScanner: root.openScanner()
            onOpenList: root.openListRequested()
        }
        Connections {
            target: compactScan
            function onEdited(text: string) { model.setScanText(text) }
        }
    }

    function openScanner(): var { return scannerSheet.createObject(root) }
    Component {
        id: scannerSheet
        QrScannerSheet {
            id: scanner
            Component.onCompleted: scanner.show()
            onFinished: {
                scanner.destroy()
                model.scannerClosed()
            }
            Connections {
                target: scanner
                function onDetected(code: string) { model.cameraCode(code) }
            }
        }
    }

    component CountBadge: Rectangle {
        id: badge
        property int count: 0
        visible: count > 0
        width: Math.max(24, label.implicitWidth + 14)
        height: 24
        radius: 12
        color: Theme.primaryTint
        Text {
            id: label
            anchors.centerIn: parent
            text: String(badge.count)
            color: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
            font.weight: Font.Bold
        }
    }
    component ModeButton: Rectangle {
        id: mode
        property string icon
        property bool selected: false
        property color activeColor: Theme.primary
        signal tapped()
        width: 44; height: 44; radius: 8
        color: mode.selected ? mode.activeColor : Theme.surfaceMuted
        Behavior on color { ColorAnimation { duration: 180 } }
        MaterialIcon { anchors.centerIn: parent; name: mode.icon; size: 22; color: mode.selected ? "white" : Theme.hint }
        MouseArea { anchors.fill: parent; onClicked: mode.tapped() }
    }
}
