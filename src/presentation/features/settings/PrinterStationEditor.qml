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
    Connections {
        target: station
        function onPageRequested(page: string, billType: int) { root.pushPage(page, billType) }
        function onBackRequested(toForm: bool) {
            if (toForm) root.popToForm()
            else root.pop()
        }
    }

    // The page stack takes route names of its variant's table; other names give an empty page.
    // Pages are pushed as components, so the stack destroys them when they are popped.
    // A page by name; the options page is of one bill type.
    function pushPage(page: string, billType: int) {
        const route = station.routeName(page)
        stack.push(root.pageFor(route), page === "option" ? { billType: billType } : {})
    }
    function pop() { if (stack.depth > 1) stack.pop() }
    function popToForm() { if (stack.depth > 1) stack.pop(stack.get(0)) }
    function pageFor(route: string): Component {
        switch (station.pageName(route)) {
        case "form": return formPage
        case "discovers": return discoverPage
        case "advanced": return advancedPage
        case "model": return modelPage
        case "option": return optionPage
        }
        return emptyPage
    }
    Component { id: formPage; StationFormPage { vm: station } }
    Component { id: discoverPage; DiscoverPrinterPage { vm: station } }
    Component { id: advancedPage; AdvancedSetupPage { vm: station } }
    Component { id: modelPage; ModelEditorPage { vm: station } }
    Component { id: optionPage; OptionEditorPage { vm: station } }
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
