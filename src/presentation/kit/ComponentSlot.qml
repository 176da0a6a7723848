import QtQuick

// Shows one object of `sourceComponent` where a Loader would, for the views that take a Component
// from their user (a trailing view, a sheet's content …). Qt 6.4's Loader refuses the components
// of a file with `pragma ComponentBehavior: Bound` ("Cannot instantiate bound component outside
// its creation context"); a Repeater makes the object in the component's own context, bound or
// not. Sized as a Loader sizes its item: the slot takes the object's size, and a slot whose width
// (height) its user sets gives the object that width (height) instead: say so with fillWidth
// (fillHeight). A focus scope, as a Loader is.
FocusScope {
    id: slot
    property Component sourceComponent
    property bool fillWidth: false
    property bool fillHeight: false
    readonly property Item item: slot._item
    property Item _item: null

    implicitWidth: slot._item ? (slot.fillWidth ? slot._item.implicitWidth : slot._item.width) : 0
    implicitHeight: slot._item ? (slot.fillHeight ? slot._item.implicitHeight : slot._item.height) : 0

    Repeater {
        id: maker
        model: slot.sourceComponent ? 1 : 0
        delegate: slot.sourceComponent
    }
    Connections {
        target: maker
        function onItemAdded(index: int, made: Item) {
            slot._item = made
            slot.fit()
        }
        // The repeater holds one object at most and removes the old one before it makes the next.
        function onItemRemoved(index: int, gone: Item) { slot._item = null }
    }
    // The slot's own width (height) goes to the object that fills it.
    function fit() {
        if (!slot._item) return
        if (slot.fillWidth) slot._item.width = slot.width
        if (slot.fillHeight) slot._item.height = slot.height
    }
    onWidthChanged: slot.fit()
    onHeightChanged: slot.fit()
    onFillWidthChanged: slot.fit()
    onFillHeightChanged: slot.fit()
}
