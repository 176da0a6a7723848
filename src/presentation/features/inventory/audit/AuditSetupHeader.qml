pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The top of the audit form: a summary bar (the name and the warehouse with the number of rows
// once both are given, else what to do first) that folds the fields away and back, and the
// fields: the warehouse and, once one is chosen, the name; one above the other when compact.
Column {
    id: root
    required property InventoryAuditModifyViewModel vm
    property bool isCompact: false
    readonly property bool expanded: root.vm.metadataExpanded || !root.vm.hasWarehouse
    spacing: 12
    topPadding: 12
    bottomPadding: 12
    leftPadding: 16
    rightPadding: 16
    readonly property real innerWidth: root.width - root.leftPadding - root.rightPadding

    // The summary bar; it folds and unfolds the fields once a warehouse is chosen.
    Item {
        objectName: "auditSummaryBar"
        width: root.innerWidth
        height: 48
        Rectangle {
            id: tile
            width: 40
            height: 40
            radius: 10
            anchors.verticalCenter: parent.verticalCenter
            color: root.vm.completeMetadata ? Theme.primarySoft : Theme.surfaceMuted
            MaterialIcon {
                anchors.centerIn: parent
                name: root.vm.completeMetadata ? "check_circle" : "assignment"
                size: 22
                color: root.vm.completeMetadata ? Theme.primary : Theme.disabledText
            }
        }
        Column {
            anchors { left: tile.right; leftMargin: 12; right: chevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 2
            Text {
                objectName: "auditSummaryTitle"
                width: parent.width
                text: root.vm.summaryTitle
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                font.weight: Font.Bold
            }
            Text {
                objectName: "auditSummarySubtitle"
                width: parent.width
                text: root.vm.summarySubtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.disabledText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
        }
        MaterialIcon {
            id: chevron
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: root.vm.hasWarehouse
            name: root.expanded ? "expand_less" : "expand_more"
            size: 24
            color: Theme.icon
        }
        MouseArea {
            objectName: "auditSummaryToggle"
            anchors.fill: parent
            enabled: root.vm.hasWarehouse
            onClicked: root.vm.toggleMetadata()
        }
    }

    // The fields; folded away they stay in the form and are still checked on save.
    Grid {
        id: fields
        objectName: "auditSetupFields"
        visible: root.expanded
        opacity: root.expanded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 180 } }
        columns: root.isCompact ? 1 : 2
        rowSpacing: 8
        columnSpacing: 12
        readonly property real cellWidth: root.isCompact ? root.innerWidth : (root.innerWidth - 12) / 2
        SelectBottomSheetWidget {
            id: auditWarehouseField
            objectName: "auditWarehouseField"
            width: fields.cellWidth
            height: 44
            title: S.selectWarehouse
            options: root.vm.warehouseOptions
            selectedValue: root.vm.warehouseId
            showSearch: true
            searchHint: S.search
            clearable: true
        }
        Connections {
            target: auditWarehouseField
            function onChanged(value: var) { root.vm.chooseWarehouse(value) }
        }
        Column {
            visible: root.vm.hasWarehouse
            width: fields.cellWidth
            spacing: 4
            TextField {
                id: nameInput
                objectName: "auditNameField"
                width: parent.width
                height: 44
                text: root.vm.name
                placeholderText: S.enterName
                placeholderTextColor: Theme.hint
                inputMethodHints: Qt.ImhNoPredictiveText
                EnterKey.type: Qt.EnterKeyDone
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
                leftPadding: 12
                rightPadding: 12
                background: Rectangle {
                    radius: 8
                    color: Theme.surfaceMuted
                    border.width: nameInput.activeFocus || root.vm.nameError.length > 0 ? 1 : 0
                    border.color: root.vm.nameError.length > 0 ? Theme.dangerBright : Theme.primary
                }
                onTextEdited: root.vm.editName(nameInput.text)
                onAccepted: root.vm.nameEditingComplete()
                // A tap beside the field takes its focus away: the editing ends.
                onActiveFocusChanged: if (!nameInput.activeFocus) root.vm.nameEditingComplete()
            }
            Text {
                objectName: "auditNameError"
                visible: root.vm.nameError.length > 0
                width: parent.width
                text: root.vm.nameError
                wrapMode: Text.Wrap
                color: Theme.dangerBright
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
        }
    }
}
