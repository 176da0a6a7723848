import QtQuick

// A 1-unit horizontal divider.
Rectangle { implicitHeight: 1; implicitWidth: 100; color: "#F4F4F4" }
