pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// An option group as an expandable panel: a header (a light orange pill, or a plain row for a
// combo item's options) with the arrow, the name and the multi-choice hint or the required
// star; under it the option chips, in a grid of `columns` or, at 0, wrapping from line to line.
// A tap on the header opens or folds the panel.
Column {
    id: panel
    property productOptionGroupRow group
    property bool pill: true
    property int columns: 4
    property bool expanded: true
    signal toggled(string optionId)
    objectName: "optionPanel_" + panel.group.id
    spacing: panel.expanded ? (panel.pill ? 20 : 8) : 0

    Rectangle {
        id: header
        objectName: "panelHeader"
        width: panel.pill ? Math.min(panel.width, headRow.implicitWidth + 32) : panel.width
        height: 40
        radius: panel.pill ? 20 : 0
        color: panel.pill ? Theme.primarySurface : "transparent"
        Row {
            id: headRow
            anchors { left: parent.left; leftMargin: panel.pill ? 16 : 0; verticalCenter: parent.verticalCenter }
            spacing: 4
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_more"; size: 20
                color: panel.pill ? Theme.primary : Theme.text
                rotation: panel.expanded ? 0 : 180
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, panel.width - 80)
                elide: Text.ElideRight
                text: panel.group.title
                color: panel.pill ? Theme.primary : Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
            }
            Text {
                visible: panel.group.hint.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: panel.group.hint
                color: panel.pill ? Theme.primaryMuted : Theme.hint
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
            Text {
                visible: panel.group.required
                anchors.verticalCenter: parent.verticalCenter
                text: "*"; color: Theme.danger
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
            }
        }
        MouseArea { anchors.fill: parent; onClicked: panel.expanded = !panel.expanded }
    }

    Grid {
        id: grid
        visible: panel.expanded && panel.columns > 0
        width: panel.width
        columns: Math.max(1, panel.columns)
        spacing: 12
        Repeater {
            model: grid.visible ? panel.group.options : []
            delegate: OptionChip {
                id: gridChip
                required property productOptionChip modelData
                objectName: "optionChip_" + gridChip.modelData.id
                cellWidth: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                name: gridChip.modelData.name
                selected: gridChip.modelData.selected
                disabled: gridChip.modelData.disabled
                lightForm: panel.pill
                onTapped: panel.toggled(gridChip.modelData.id)
            }
        }
    }
    Flow {
        id: flow
        visible: panel.expanded && panel.columns === 0
        width: panel.width
        spacing: 8
        Repeater {
            model: flow.visible ? panel.group.options : []
            delegate: OptionChip {
                id: flowChip
                required property productOptionChip modelData
                objectName: "optionChip_" + flowChip.modelData.id
                name: flowChip.modelData.name
                selected: flowChip.modelData.selected
                disabled: flowChip.modelData.disabled
                lightForm: panel.pill
                onTapped: panel.toggled(flowChip.modelData.id)
            }
        }
    }
}
