import QtQuick
import Pos.Widgets

// The kit's bottom sheet as the inventory openers use it: at most `maxHeightFactor` of the screen
// high. A list sheet (fillsMaxHeight) opens at that height on both layouts and its content fills
// `bodyHeight`; any other content takes its own height on small devices (at least half the
// screen) and the largest height on the desktop.
BaseBottomSheet {
    id: sheet
    property real maxHeightFactor: 0.7
    property bool fillsMaxHeight: false
    readonly property real maxHeight: sheet.screenHeight * sheet.maxHeightFactor
    readonly property real titleHeight: sheet.hasTitleRow ? 80 : 0
    readonly property real bottomGap: sheet.allowBottomInset && sheet.keyboardHeight > 0 ? sheet.keyboardHeight : 16
    // What the content may take below the title row.
    readonly property real bodyHeight: sheet.height - sheet.titleHeight - sheet.bottomGap
    readonly property real maxBodyHeight: sheet.maxHeight - sheet.titleHeight - sheet.bottomGap

    height: sheet.fillsMaxHeight || !sheet.smallDevice
            ? sheet.maxHeight
            : Math.min(sheet.maxHeight, Math.max(sheet.screenHeight * 0.5,
                                                 sheet.titleHeight + sheet.contentItemLoader.implicitHeight + sheet.bottomGap))
}
