import QtQuick

// The tablet two-column layout: a 300-unit menu column and the content.
Item {
    id: root
    property alias menu: menuHolder.data
    default property alias content: contentHolder.data
    Item { id: menuHolder; x: 32; y: 20; width: 300; height: root.height - 20 }
    Item { id: contentHolder; x: 32 + 300 + 16; y: 20; width: root.width - x - 32; height: root.height - 20 }
}
