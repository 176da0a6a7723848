import QtQuick

// The rows of one list that slide open one at a time: opening a row closes the group's other
// open row, and the list closes the open one when it scrolls (closeAll).
QtObject {
    id: group
    // The group's name, e.g. "ingredient_list".
    property string tag
    property Item openRow: null
    function closeAll() {
        if (group.openRow !== null) {
            const row = group.openRow
            group.openRow = null
            row.close()
        }
    }
}
