pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The stock request form ("/inbound/modify"): type, source, destination, invoice date and code in
// a section that folds once they are filled, then, with a source chosen, the ingredients (the
// picker and the line cards side by side on a wide form; the SKU row and the lines on a compact
// one, whose list button and quick-add bar open the end drawer with the searchable picker).
// Cancel and Confirm below; Confirm only while the request may be sent.
Item {
    id: root
    objectName: "requestInboundModifyScreen"
    property string routeName
    property bool isCreate: true
    // Below 600 the form is compact.
    readonly property bool compact: root.width < 600
    // A line's quantity or cost is being typed in: its bar of shortcut keys lies at the foot of
    // the window, and the buttons stand above it.
    readonly property bool lineFieldTyping: {
        const field = root.Window.activeFocusItem
        return field !== null && (field.objectName === "lineQuantity" || field.objectName === "lineUnitCost")
    }
    // The buttons stand above the bar while it shows, and stay there while a finger that pressed
    // one of them then is down: the typing ends as the finger lifts, and the button keeps its place
    // until it has taken the tap.
    property bool buttonsRaised: false
    function placeButtons() { root.buttonsRaised = root.lineFieldTyping || (root.buttonsRaised && buttons.held) }
    onLineFieldTypingChanged: root.placeButtons()

    InventoryForm { id: form }
    RequestInboundModifyViewModel {
        id: vm
        form: form
        toasts: Toasts
    }
    Component.onCompleted: Qt.callLater(vm.start)

    Rectangle { anchors.fill: parent; color: "white" }

    TabletAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: vm.cancel()
    }

    Flickable {
        id: body
        objectName: "modifyBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: buttons.top }
        contentHeight: content.height + 16 + (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: root.forceActiveFocus()
        Column {
            id: content
            x: 16
            y: 8
            width: body.width - 32
            spacing: 0

            // The field section.
            Rectangle {
                id: section
                objectName: "modifyMetadata"
                width: content.width
                height: sectionColumn.height + (root.compact ? 20 : 0)
                radius: 12
                color: root.compact ? Theme.surfaceSubtle : "transparent"
                border.color: root.compact ? Theme.chipBorder : "transparent"
                Behavior on height { NumberAnimation { duration: 180 } }
                clip: true
                Column {
                    id: sectionColumn
                    x: root.compact ? 10 : 0
                    y: root.compact ? 10 : 0
                    width: section.width - (root.compact ? 20 : 0)
                    spacing: 10
                    Rectangle {
                        id: header
                        objectName: "modifyMetadataHeader"
                        width: sectionColumn.width
                        height: 60
                        radius: 10
                        color: vm.metadataComplete ? Theme.primarySurface : "white"
                        border.color: vm.metadataComplete ? Theme.warningOutline : Theme.chipBorder
                        MouseArea { anchors.fill: parent; enabled: vm.hasSource; onClicked: vm.toggleMetadata() }
                        MaterialIcon {
                            id: headerIcon
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            name: vm.metadataComplete ? "check_circle" : "local_shipping"
                            size: 24
                            color: vm.metadataComplete ? Theme.primary : Theme.hint
                        }
                        Column {
                            anchors.left: headerIcon.right
                            anchors.leftMargin: 10
                            anchors.right: arrow.visible ? arrow.left : parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                objectName: "modifyMetadataRoute"
                                width: parent.width
                                text: vm.sourceLabel + " → " + vm.destinationLabel
                                elide: Text.ElideRight
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyMedium
                                font.weight: Font.Bold
                            }
                            Text {
                                width: parent.width
                                text: vm.codeText.length > 0 ? vm.codeText : S.invFormsCode
                                elide: Text.ElideRight
                                color: Theme.hint
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelMedium
                            }
                        }
                        MaterialIcon {
                            id: arrow
                            visible: vm.hasSource
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            name: "expand_more"
                            rotation: vm.metadataExpanded ? 180 : 0
                            size: 24
                            color: Theme.hint
                        }
                    }
                    Column {
                        id: fields
                        objectName: "modifyFields"
                        visible: vm.metadataExpanded
                        width: sectionColumn.width
                        spacing: 4
                        GeoDropdown {
                            id: typeField
                            objectName: "modifyTypeField"
                            width: fields.width
                            name: "transactionType"
                            label: S.invFormsRequestType
                            sheetTitle: S.invFormsRequestType
                            items: vm.typeItems
                            value: vm.typeValue
                        }
                        Connections {
                            target: typeField
                            function onChanged(value: var) { vm.changeType(value) }
                        }
                        Flow {
                            id: ends
                            width: fields.width
                            spacing: root.compact ? 4 : 8
                            readonly property real endWidth: root.compact ? ends.width : (ends.width - 8) / 2
                            VendorWarehouseDropdown {
                                id: sourceField
                                objectName: "modifySourceField"
                                width: ends.endWidth
                                formKey: form
                                name: "sourceId"
                                label: S.invFormsFrom
                                title: S.invFormsFrom
                                vendors: vm.sourceVendors
                                warehouses: vm.sourceWarehouses
                                disabledIds: vm.sourceDisabledIds
                            }
                            Connections {
                                target: sourceField
                                function onChanged(id: string) { vm.changeSource(id) }
                            }
                            VendorWarehouseDropdown {
                                id: destinationField
                                objectName: "modifyDestinationField"
                                width: ends.endWidth
                                formKey: form
                                name: "destinationId"
                                label: S.invFormsTo
                                title: S.invFormsTo
                                vendors: vm.destinationVendors
                                warehouses: vm.destinationWarehouses
                                disabledIds: vm.destinationDisabledIds
                            }
                            Connections {
                                target: destinationField
                                function onChanged(id: string) { vm.changeDestination(id) }
                            }
                        }
                        DateTimeField {
                            id: dateField
                            objectName: "modifyDateField"
                            width: fields.width
                            name: "execDate"
                            label: S.invFormsInvoiceDate
                            isRequired: true
                            inputType: "both"
                            format: "HH:mm, dd/MM/yyyy"
                            value: vm.execDateValue
                        }
                        Connections {
                            target: dateField
                            function onChanged(value: var) { vm.changeExecDate(value) }
                        }
                        SingleTextField {
                            id: codeField
                            objectName: "modifyCodeField"
                            width: fields.width
                            name: "code"
                            label: S.invFormsCode
                            // The code may be left empty (it is then saved empty).
                            isRequired: false
                            initialValue: vm.codeText
                            Connections {
                                target: codeField
                                function onChanged(value: string) { vm.changeCode(value) }
                            }
                            suffix: Item {
                                objectName: "modifyCodeRefresh"
                                width: 44
                                height: 44
                                SvgIcon { anchors.centerIn: parent; source: "assets/icons/ic_refresh.svg" }
                                MouseArea { anchors.fill: parent; onClicked: vm.refreshCode() }
                            }
                            Connections {
                                target: codeField.textInput
                                function onActiveFocusChanged() { if (!codeField.textInput.activeFocus) vm.codeFocusLost() }
                            }
                            Connections {
                                target: vm
                                function onChanged() { if (codeField.value !== vm.codeText) codeField.setValue(vm.codeText) }
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: vm.hasSource ? (root.compact ? 20 : 48) : 0 }

            // The compact form's quick-add bar: what may be added and what is on the request.
            Rectangle {
                objectName: "modifyQuickAdd"
                visible: vm.hasSource && root.compact
                width: content.width
                height: visible ? 60 : 0
                radius: 12
                color: Theme.primarySurface
                border.color: Theme.warningOutline
                MouseArea { anchors.fill: parent; onClicked: drawer.open() }
                Rectangle {
                    id: plus
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32; height: 32; radius: 16
                    color: Theme.primary
                    MaterialIcon { anchors.centerIn: parent; name: "add"; size: 20; color: "white" }
                }
                Column {
                    anchors.left: plus.right
                    anchors.leftMargin: 10
                    anchors.right: chevron.left
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: S.invInboundMaterial
                        color: Theme.primary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "modifyQuickAddCounts"
                        width: parent.width
                        elide: Text.ElideRight
                        text: S.invQuickAddCounts(vm.offeredCount, vm.lineCount)
                        color: Theme.hint
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelMedium
                    }
                }
                MaterialIcon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    color: Theme.hint
                }
            }
            Item { width: 1; height: vm.hasSource && root.compact ? 10 : 0 }

            RequestInboundMaterialListWidget {
                objectName: "modifyMaterialList"
                visible: vm.hasSource
                width: content.width
                height: visible ? implicitHeight : 0
                bloc: vm.bloc
                initialMode: "scan"
                displayMode: root.compact ? "scannerWithList" : "full"
                listButtonShown: root.compact
                onOpenListRequested: if (root.compact) drawer.open()
            }
        }
    }

    ConfirmationButtonGroupWidget {
        id: buttons
        objectName: "modifyButtons"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.bottomMargin: root.buttonsRaised ? 56 : 0  // the bar's height
        vertical: false
        onHeldChanged: root.placeButtons()
        isDisableConfirm: !vm.canConfirm
        onCancel: vm.cancel()
        onConfirm: vm.submit()
    }

    // A tap outside the field being typed in ends the typing (and its bar); a tap on the bar keeps it.
    AutoHideKeyboard { anchors.fill: parent; z: 1000; keepOnOverlay: true }

    Component {
        id: drawerPicker
        RequestInboundMaterialListWidget {
            objectName: "drawerMaterialList"
            bloc: vm.bloc
            initialMode: "search"
            displayMode: "pickerOnly"
        }
    }
    Drawer {
        id: drawer
        objectName: "modifyDrawer"
        edge: Qt.RightEdge
        width: AppHandler.isSmallDevice ? root.width * 0.88 : 360
        height: root.height
        interactive: vm.hasSource
        background: Rectangle { color: "white" }
        Flickable {
            anchors.fill: parent
            anchors.margins: 12
            contentHeight: drawerList.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ComponentSlot {
                id: drawerList
                width: parent.width
                fillWidth: true
                // A new picker each time the drawer opens.
                sourceComponent: drawer.opened || drawer.position > 0 ? drawerPicker : null
            }
        }
    }
}
