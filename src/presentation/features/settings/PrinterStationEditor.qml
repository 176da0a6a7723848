pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The printer editor: one printer and a page stack of its own (form, discovery, address entry,
// model, options), so its pages never reach the outer navigation. `closed` when the form has
// saved, deleted, or was left.
Rectangle {
    id: root
    objectName: "printerStationEditor"
    property string deviceId
    property bool small: AppHandler.isSmallDevice
    property int discoveryDelayMs: 1500
    readonly property alias vm: station
    signal closed()
    color: "white"

    PrinterStationViewModel {
        id: station
        deviceId: root.deviceId
        small: root.small
        toasts: Toasts
        discoveryDelayMs: root.discoveryDelayMs
        onCloseRequested: root.closed()
    }

    // The page stack takes route names of its variant's table; other names give an empty page.
    // Pages are pushed as components, so the stack destroys them when they are popped.
    function push(page, arg) {
        const route = station.routeName(page)
        stack.push(root.pageFor(route), page === "option" ? { billType: arg !== undefined ? arg : 0 } : {})
    }
    function pop() { if (stack.depth > 1) stack.pop() }
    function popToForm() { if (stack.depth > 1) stack.pop(stack.get(0)) }
    function pageFor(route) {
        switch (station.pageName(route)) {
        case "form": return formPage
        case "discovers": return discoverPage
        case "advanced": return advancedPage
        case "model": return modelPage
        case "option": return optionPage
        }
        return emptyPage
    }
    Component { id: formPage; StationFormPage { vm: station; editor: root } }
    Component { id: discoverPage; DiscoverPrinterPage { vm: station; editor: root } }
    Component { id: advancedPage; AdvancedSetupPage { vm: station; editor: root } }
    Component { id: modelPage; ModelEditorPage { vm: station; editor: root } }
    Component { id: optionPage; OptionEditorPage { vm: station; editor: root } }
    Component { id: emptyPage; Rectangle { color: "white" } }

    StackView {
        id: stack
        objectName: "printerEditorStack"
        anchors.fill: parent
        clip: true
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100; easing.type: Easing.OutQuad } }
        pushExit: Transition { }
        popEnter: Transition { }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.OutQuad } }
        Component.onCompleted: stack.push(root.pageFor(station.routeName("form")), {}, StackView.Immediate)
    }
}
