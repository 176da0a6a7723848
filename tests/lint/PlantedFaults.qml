// Faults the QML lint must catch (qml.NoUnqualifiedAccessSelfTest): a misspelt text of the
// catalogue, a misspelt theme colour, a property a kit type does not have, a name reached
// without its object. Never placed by the terminal; it only has to fail the lint.
import QtQuick
import Pos.Shell
import Pos.Widgets

Item {
    id: root
    property string cancelText: S.cancle
    property color accent: Theme.primry
    NumericKeyboardController { id: keypad; isMony: true }
    Component.onCompleted: addAll([])
}
