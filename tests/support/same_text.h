#pragma once
// Whether two texts are one text held twice (the same characters where they lie), not only equal
// ones: how a test sees that a reader shared a text. QString::isSharedWith tells whether two texts
// share a block, which the texts a read cuts from one block do whatever they hold.
#include <QString>

namespace pos::test {

inline bool sameText(const QString& a, const QString& b) { return a.constData() == b.constData() && a.size() == b.size(); }

}  // namespace pos::test
