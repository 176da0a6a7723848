#pragma once
// The common members of the inventory operations: documents (the operation texts, kept verbatim
// in the .graphql resources below this folder), the failure of a call, the client's result with
// its parsed record, options records and the client interface the call routines run on.
#include "common/core/json_fwd.h"
#include "common/core/off_thread.h"

#include <QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace pos::gql {

enum class OperationType { query, mutation };

// One operation definition of a .graphql resource: its type, its name and its text exactly as
// the resource gives it. Built once for the application's lifetime.
struct Document {
    OperationType type = OperationType::query;
    QString operationName;
    QString text;
};

// The operation named `operationName` of the resource at `path` (":/inventory/graphql/…"); a
// missing resource or operation is a fault of the build and throws std::logic_error.
Document loadDocument(const QString& path, const QString& operationName);

// What went wrong with a call: the request's own failure (network, time limit, an answer that is
// not a GraphQL reply) and the GraphQL errors of the reply, whichever occurred.
struct OperationFailure {
    enum class Kind { network, timeout, server, graphql };
    Kind kind = Kind::network;
    QString linkError;                       // the request's failure in words, empty for GraphQL errors alone
    int httpStatus = 0;                      // the reply's HTTP status, 0 without a reply
    std::vector<json::OJson> graphqlErrors;  // the reply's "errors", as sent
    bool requestSent = false;                // the request may have reached the service (network failures)
    bool dataBesideErrors = false;           // the reply held data as well as its errors

    // The client's text form: the request's failure and the errors' messages with their codes.
    QString toString() const;
    // The service's own words: the messages of the GraphQL errors, without codes; none when the
    // reply gave no message (a failure of the request alone).
    std::optional<QString> serviceMessage() const;
    // "extensions.code" of the first GraphQL error that has one.
    std::optional<QString> code() const;
    // Whether a mutation that failed so may still have been done: the request may have arrived and
    // no answer tells (dropped after sending, a time-out, a 5xx, a reply that is not a GraphQL
    // reply, errors beside data). A refusal (a 3xx or 4xx, errors without data, a connection
    // that never opened) tells it was not.
    bool outcomeUnknown() const;
};

// A reply body of this size or more is read on a worker, and so is the record made from it.
inline constexpr std::size_t kReadOffThreadBytes = std::size_t(256) << 10;

// What the client answers for one request.
struct Response {
    std::optional<OperationFailure> failure;
    std::shared_ptr<const json::OJson> data;  // the reply's "data" object; none on any failure
    std::size_t bodyBytes = 0;                // the size of the reply's body, 0 without one
};

// The request the client sends: the document and the variables object.
struct Request {
    const Document* document = nullptr;
    std::shared_ptr<const json::OJson> variables;
};

class Client {
public:
    virtual ~Client() = default;
    // One request on the wire; never throws for the request's own failures (they come back in
    // the response).
    virtual QCoro::Task<Response> execute(Request request) = 0;
};

// The result of a call: the failure, the raw data, and the parsed record, made from the data on
// its first read and kept; a data object that does not fit the record throws json::ReadError at
// every read and nothing of the result is usable. The record is shared: what parsedData() hands
// out keeps it alive on its own, also past the result (a temporary one included).
template <class T>
class Result {
public:
    using Parser = T (*)(const json::OJson&);
    Result(Response response, Parser parser)
        : failure_(std::move(response.failure)),
          data_(std::move(response.data)),
          parser_(parser),
          parsed_(response.bodyBytes >= kReadOffThreadBytes ? releasedOffThread() : std::make_shared<Parsed>()) {}

    const std::optional<OperationFailure>& exception() const { return failure_; }
    bool hasException() const { return failure_.has_value(); }
    const json::OJson* data() const { return data_.get(); }
    // None when there is no data.
    std::shared_ptr<const T> parsedData() const {
        if (!data_) return nullptr;
        parse();
        if (parsed_->error) std::rethrow_exception(parsed_->error);
        return std::shared_ptr<const T>(parsed_, &*parsed_->value);
    }
    // Makes the record now (a worker does so for a large reply, before any other read); what
    // does not fit is kept for parsedData() to throw.
    void parse() const {
        if (!data_ || parsed_->done) return;
        parsed_->done = true;
        try {
            parsed_->value.emplace(parser_(*data_));
        } catch (...) {
            parsed_->error = std::current_exception();
        }
    }

private:
    struct Parsed {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
    };
    // The record of a large reply is let go on a worker, wherever its last holder lets go of it.
    static std::shared_ptr<Parsed> releasedOffThread() {
        return std::shared_ptr<Parsed>(new Parsed, [](Parsed* parsed) { offthread::release([parsed] { delete parsed; }); });
    }

    std::optional<OperationFailure> failure_;
    std::shared_ptr<const json::OJson> data_;
    Parser parser_ = nullptr;
    std::shared_ptr<Parsed> parsed_;  // shared by the copies of one result: parsed once
};

// An options record: the document, the variables object written once at construction, the result
// reader and an empty context. No policy of its own: the client's defaults apply.
template <class T>
struct OperationOptions {
    const Document* document = nullptr;
    std::shared_ptr<const json::OJson> variables;
    T (*parser)(const json::OJson&) = nullptr;
};

std::shared_ptr<const json::OJson> variablesObject(const json::OJson& written);
std::shared_ptr<const json::OJson> noVariables();

// The result reader of every operation: the record T read from the reply's data object.
template <class T>
T parseResult(const json::OJson& data) {
    return T::fromJson(data);
}

// The options record of one operation: its document, its variables record V written once (none
// for an operation without variables) and the reader of its result T.
template <class T, const Document& (*document)(), class V = void>
struct Options : OperationOptions<T> {
    explicit Options(const V& variables) : OperationOptions<T>{&document(), variablesObject(variables.toJson()), &parseResult<T>} {}
};
template <class T, const Document& (*document)()>
struct Options<T, document, void> : OperationOptions<T> {
    Options() : OperationOptions<T>{&document(), noVariables(), &parseResult<T>} {}
};

// The body of every call routine: runs the request on the client and wraps its response.
template <class T>
QCoro::Task<Result<T>> run(Client& client, OperationOptions<T> options) {
    Request request;
    request.document = options.document;
    request.variables = std::move(options.variables);
    Response response = co_await client.execute(std::move(request));
    const bool large = response.bodyBytes >= kReadOffThreadBytes;
    Result<T> result(std::move(response), options.parser);
    // The record of a large reply is made on a worker: no one else holds the result meanwhile.
    if (large && result.data()) {
        auto read = [result] { result.parse(); };
        co_await offThread(std::move(read));
    }
    co_return result;
}

}  // namespace pos::gql
