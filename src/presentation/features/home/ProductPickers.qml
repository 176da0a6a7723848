pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The choices of the product being configured, shared by the tablet sheet and the small-device
// page: sizes and option groups, then add-ons; or the combo groups. Brands that fold their
// pickers show the option groups and modifier groups as panels, then the add-on groups.
Column {
    id: pickers
    property ProductDetailViewModel detail
    readonly property bool folding: pickers.detail && pickers.detail.expandablePickers
    // The tablet sheet's modifier tab on show ("modifier" or "addOns"); empty: every picker, the
    // sizes included (with tabs the sheet shows the sizes above the tab bar).
    property string tab: ""
    spacing: 24

    Column {
        visible: !pickers.detail.isCombo && pickers.detail.showsModifiers && !pickers.folding
        width: parent.width
        spacing: 16
        Text { text: S.modifiers; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
        SizePicker { width: parent.width; sheet: pickers.detail }
        Repeater {
            model: pickers.folding ? [] : pickers.detail.optionGroups
            OptionGroupPicker {
                id: optionGroup
                required property productOptionGroupRow modelData
                width: pickers.width
                group: optionGroup.modelData
                onToggled: function (optionId) { pickers.detail.toggleOption(optionGroup.modelData.id, optionId) }
            }
        }
    }
    Column {
        visible: pickers.detail.linkedGroups.length > 0 && (!pickers.folding || pickers.detail.isCombo)
        width: parent.width
        spacing: pickers.detail.isCombo ? 48 : 24
        Text { visible: !pickers.detail.isCombo; text: S.toppings; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
        Repeater {
            model: pickers.folding && !pickers.detail.isCombo ? [] : pickers.detail.linkedGroups
            LinkedGroupPicker {
                id: linkedGroup
                required property linkedGroupRow modelData
                width: pickers.width
                group: linkedGroup.modelData
                combo: pickers.detail.isCombo
                sheet: pickers.detail
            }
        }
    }

    // Folding pickers: sizes, every option group, the modifier groups, then the add-on groups.
    Column {
        objectName: "foldingPickers"
        visible: pickers.folding && !pickers.detail.isCombo
        width: parent.width
        spacing: 16
        SizePicker { visible: pickers.tab === ""; width: parent.width; sheet: pickers.detail }
        Repeater {
            model: pickers.folding && pickers.tab !== "addOns" ? pickers.detail.optionPanels : []
            OptionPanel {
                id: optionPanel
                required property productOptionGroupRow modelData
                width: pickers.width
                group: optionPanel.modelData
                expanded: pickers.detail.panelsExpanded
                onToggled: function (optionId) { pickers.detail.toggleOption(optionPanel.modelData.id, optionId) }
            }
        }
        Repeater {
            model: pickers.folding ? pickers.detail.linkedGroups : []
            LinkedPanel {
                id: modifierPanel
                required property linkedGroupRow modelData
                visible: pickers.tab !== "addOns" && modifierPanel.modelData.modifiers && modifierPanel.modelData.items.length > 0
                width: pickers.width
                group: modifierPanel.modelData
                sheet: pickers.detail
                expanded: pickers.detail.panelsExpanded
            }
        }
        Item { width: 1; height: 8 }
        Repeater {
            model: pickers.folding ? pickers.detail.linkedGroups : []
            LinkedPanel {
                id: addonPanel
                required property linkedGroupRow modelData
                visible: pickers.tab !== "modifier" && !addonPanel.modelData.modifiers && addonPanel.modelData.items.length > 0
                width: pickers.width
                group: addonPanel.modelData
                sheet: pickers.detail
                expanded: pickers.detail.panelsExpanded
            }
        }
    }
}
