pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets

// The loading placeholder of the history list: two day groups of placeholder cards (2 and 4).
Column {
    id: shimmer
    property bool small: false
    objectName: "posOrderShimmer"
    spacing: 12
    Repeater {
        model: [2, 4]
        Column {
            id: group
            required property int modelData
            width: shimmer.width
            spacing: 8
            Skeleton { width: 120; height: 20 }
            Repeater {
                model: group.modelData
                Skeleton { width: group.width; height: shimmer.small ? 148 : 80; radius: 12 }
            }
        }
    }
}
