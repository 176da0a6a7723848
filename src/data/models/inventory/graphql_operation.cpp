#include "data/models/inventory/graphql_operation.h"

#include "common/core/json_library.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace pos::gql {

namespace {
// The end of the operation that opens at `from`: the brace that closes its first top-level
// brace, outside strings and comments.
qsizetype operationEnd(const QString& text, qsizetype from) {
    int depth = 0;
    bool opened = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'#') {
            while (i < text.size() && text.at(i) != u'\n') ++i;
        } else if (c == u'"') {
            for (++i; i < text.size() && text.at(i) != u'"'; ++i)
                if (text.at(i) == u'\\') ++i;
        } else if (c == u'{') {
            ++depth;
            opened = true;
        } else if (c == u'}') {
            if (--depth == 0 && opened) return i + 1;
        }
    }
    return -1;
}
}  // namespace

Document loadDocument(const QString& path, const QString& operationName) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::logic_error("inventory document missing: " + path.toStdString());
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression head(QStringLiteral(R"((?:^|\n)(query|mutation)\s+([_A-Za-z][_0-9A-Za-z]*))"));
    for (auto it = head.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2) != operationName) continue;
        const qsizetype start = m.capturedStart(1);
        const qsizetype end = operationEnd(text, start);
        if (end < 0) break;
        return Document{m.captured(1) == QLatin1String("query") ? OperationType::query : OperationType::mutation, operationName,
                        text.mid(start, end - start)};
    }
    throw std::logic_error("inventory operation " + operationName.toStdString() + " not in " + path.toStdString());
}

QString OperationFailure::toString() const {
    QStringList parts;
    if (!linkError.isEmpty()) parts << linkError;
    for (const auto& e : graphqlErrors) {
        QString message = e.is_object() && e.contains("message") && e["message"].is_string()
                              ? QString::fromStdString(e["message"].get<std::string>())
                              : QString::fromStdString(e.dump());
        if (e.is_object() && e.contains("extensions") && e["extensions"].is_object()) {
            const auto& ext = e["extensions"];
            if (ext.contains("code") && ext["code"].is_string())
                message += QStringLiteral(" (%1)").arg(QString::fromStdString(ext["code"].get<std::string>()));
        }
        parts << QStringLiteral("GraphQL error: ") + message;
    }
    return parts.isEmpty() ? QStringLiteral("unknown failure") : parts.join(QStringLiteral("; "));
}

std::optional<QString> OperationFailure::serviceMessage() const {
    QStringList messages;
    for (const auto& e : graphqlErrors) {
        if (!e.is_object() || !e.contains("message") || !e["message"].is_string()) continue;
        const QString message = QString::fromStdString(e["message"].get<std::string>()).trimmed();
        if (!message.isEmpty()) messages << message;
    }
    if (messages.isEmpty()) return std::nullopt;
    return messages.join(QStringLiteral("; "));
}

std::optional<QString> OperationFailure::code() const {
    for (const auto& e : graphqlErrors) {
        if (!e.is_object() || !e.contains("extensions") || !e["extensions"].is_object()) continue;
        const auto& ext = e["extensions"];
        if (ext.contains("code") && ext["code"].is_string()) return QString::fromStdString(ext["code"].get<std::string>());
    }
    return std::nullopt;
}

bool OperationFailure::outcomeUnknown() const {
    switch (kind) {
    case Kind::timeout: return true;
    case Kind::network: return requestSent;
    case Kind::server: return httpStatus >= 500 || (httpStatus >= 200 && httpStatus < 300);
    case Kind::graphql: return dataBesideErrors;
    }
    return true;
}

std::shared_ptr<const json::OJson> variablesObject(const json::OJson& written) {
    return std::make_shared<const json::OJson>(written);
}

std::shared_ptr<const json::OJson> noVariables() {
    static const auto empty = std::make_shared<const json::OJson>(json::OJson::object());
    return empty;
}

}  // namespace pos::gql
