pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Shift
import Pos.Shell

// The small-device shift area: a navigator of its own that starts at "/" (the shift card and
// sold items) and pushes "/summary" and "/stock" with a slide; any other name shows an empty
// white page. Arrow-key focus stays inside it.
Item {
    id: root
    objectName: "mobileShiftNestedScreen"
    required property ShiftScreenViewModel vm
    signal cashCount()
    signal history()
    signal printSummary()
    readonly property alias navigator: nested

    function pushNamed(name) {
        const page = root.pageFor(name)
        nested.push(page.component, {}, page.slide ? StackView.PushTransition : StackView.Immediate)
    }
    function pop() { if (nested.depth > 1) nested.pop() }
    function pageFor(name) {
        if (name === "/") return { component: firstPage, slide: false }
        if (name === "/summary") return { component: summaryPage, slide: true }
        if (name === "/stock") return { component: stockPage, slide: true }
        return { component: emptyPage, slide: false }
    }

    StackView {
        id: nested
        objectName: "shiftNavigator"
        anchors.fill: parent
        focus: true
        Keys.onUpPressed: function (event) { event.accepted = true; nested.currentItem && nested.currentItem.nextItemInFocusChain(false).forceActiveFocus() }
        Keys.onDownPressed: function (event) { event.accepted = true; nested.currentItem && nested.currentItem.nextItemInFocusChain(true).forceActiveFocus() }
        pushEnter: Transition { XAnimator { from: nested.width; to: 0; duration: 200; easing.type: Easing.OutCubic } }
        pushExit: Transition { XAnimator { from: 0; to: -nested.width * 0.3; duration: 200 } }
        popEnter: Transition { XAnimator { from: -nested.width * 0.3; to: 0; duration: 200 } }
        popExit: Transition { XAnimator { from: 0; to: nested.width; duration: 200; easing.type: Easing.InCubic } }
        Component.onCompleted: nested.push(firstPage, {}, StackView.Immediate)
    }

    Component {
        id: firstPage
        MobileShiftScreen {
            vm: root.vm
            onOpen: function (name) { root.pushNamed(name) }
            onCashCount: root.cashCount()
            onHistory: root.history()
        }
    }
    Component {
        id: summaryPage
        ShiftSummaryScreen {
            vm: root.vm
            onClose: root.pop()
            onPayOut: root.vm.payOut()
            onPrintSummary: root.printSummary()
        }
    }
    Component {
        id: stockPage
        StockManagementScreen {
            vm: root.vm
            onClose: root.pop()
        }
    }
    Component {
        id: emptyPage
        Rectangle { objectName: "shiftEmptyPage"; color: "white" }
    }
}
