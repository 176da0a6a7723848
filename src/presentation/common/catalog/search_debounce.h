#pragma once
// The search fields' pause: the text is trimmed, and only the last one typed within the delay
// goes on, once the typing pauses. An empty text goes on like any other.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace pos {

class SearchDebounce : public QObject {
public:
    static constexpr int kDelayMs = 300;
    SearchDebounce(std::function<void(const QString&)> send, QObject* parent = nullptr);
    void typed(const QString& text);

private:
    std::function<void(const QString&)> send_;
    QTimer timer_;
    QString pending_;
};

}  // namespace pos
