#pragma once
// Shorthands shared by the operation headers of the inventory groups (warehouse, vendor, unit,
// ingredient, audit, stock request, stock report, history and lost goods): the Boolean result of
// a mutation (or of a query that only answers yes or no), an operation's root record, a page of
// rows, the variables record of one required `id`, and the declarations and bodies of an
// operation's document, result reader, options record and call routine.
#include "data/models/inventory/graphql_input.h"
#include "data/models/inventory/graphql_operation.h"
#include "data/models/inventory/graphql_record.h"

#include <array>
#include <vector>

// `Record` holds the root field's Boolean and `__typename`.
#define POS_GQL_FLAG_RESULT(Record, rootField)                                       \
    struct Record {                                                                  \
        bool rootField = false;                                                      \
        QString __typename;                                                          \
        static constexpr auto fields() {                                             \
            return std::tuple{::pos::gql::field(&Record::rootField, #rootField),     \
                              ::pos::gql::field(&Record::__typename, "__typename")}; \
        }                                                                            \
        POS_GQL_RESULT_RECORD(Record);                                               \
    }

// `Record` holds the root field, of type `Type`, and `__typename`.
#define POS_GQL_ROOT_RESULT(Record, Type, rootField)                                 \
    struct Record {                                                                  \
        Type rootField;                                                              \
        QString __typename;                                                          \
        static constexpr auto fields() {                                             \
            return std::tuple{::pos::gql::field(&Record::rootField, #rootField),     \
                              ::pos::gql::field(&Record::__typename, "__typename")}; \
        }                                                                            \
        POS_GQL_RESULT_RECORD(Record);                                               \
    }

// `Record` holds one page of `Row` records (`data`), the count of all (`total`) and `__typename`.
#define POS_GQL_PAGE_RESULT(Record, Row)                                                                            \
    struct Record {                                                                                                 \
        std::vector<Row> data;                                                                                      \
        qint64 total = 0;                                                                                           \
        QString __typename;                                                                                         \
        static constexpr auto fields() {                                                                            \
            return std::tuple{::pos::gql::field(&Record::data, "data"), ::pos::gql::field(&Record::total, "total"), \
                              ::pos::gql::field(&Record::__typename, "__typename")};                                \
        }                                                                                                           \
        POS_GQL_RESULT_RECORD(Record);                                                                              \
    }

// A variables record with the one required text `id`.
#define POS_GQL_ID_VARIABLES(Record)                                             \
    class Record : public ::pos::gql::InputObject {                              \
    public:                                                                      \
        struct Args {                                                            \
            QString id{};                                                        \
        };                                                                       \
        explicit Record(const Args& args) { put("id", args.id); }                \
        using InputObject::InputObject;                                          \
        QString id() const { return text("id"); }                                \
        static constexpr std::array<std::string_view, 1> keys{"id"};             \
        bool operator==(const Record& other) const { return sameValues(other); } \
        std::size_t hash() const { return hashOver(keys); }                      \
    }

// The document, the result reader and the options record of an operation with variables …
#define POS_GQL_OPERATION(Root)                                     \
    const ::pos::gql::Document& document$##Root();                  \
    Root _parserFn$##Root(const ::pos::json::OJson& data);          \
    struct Options$##Root : ::pos::gql::OperationOptions<Root> {    \
        explicit Options$##Root(const Variables$##Root& variables); \
    }
// … and of one without: its options take nothing and send an empty variables object.
#define POS_GQL_OPERATION_WITHOUT_VARIABLES(Root)                \
    const ::pos::gql::Document& document$##Root();               \
    Root _parserFn$##Root(const ::pos::json::OJson& data);       \
    struct Options$##Root : ::pos::gql::OperationOptions<Root> { \
        Options$##Root();                                        \
    }

// Bodies, for the group's .cpp: the document is read from its resource once.
#define POS_GQL_OPERATION_BODY(Root, resource, name, call)                                                        \
    const ::pos::gql::Document& document$##Root() {                                                               \
        static const ::pos::gql::Document d = ::pos::gql::loadDocument(resource, QStringLiteral(name));           \
        return d;                                                                                                 \
    }                                                                                                             \
    Root _parserFn$##Root(const ::pos::json::OJson& data) { return Root::fromJson(data); }                        \
    Options$##Root::Options$##Root(const Variables$##Root& variables)                                             \
        : ::pos::gql::OperationOptions<Root>{&document$##Root(), ::pos::gql::variablesObject(variables.toJson()), \
                                             &_parserFn$##Root} {}                                                \
    QCoro::Task<::pos::gql::Result<Root>> call(::pos::gql::Client& client, Options$##Root options) {              \
        return ::pos::gql::run<Root>(client, std::move(options));                                                 \
    }
#define POS_GQL_OPERATION_WITHOUT_VARIABLES_BODY(Root, resource, name, call)                                      \
    const ::pos::gql::Document& document$##Root() {                                                               \
        static const ::pos::gql::Document d = ::pos::gql::loadDocument(resource, QStringLiteral(name));           \
        return d;                                                                                                 \
    }                                                                                                             \
    Root _parserFn$##Root(const ::pos::json::OJson& data) { return Root::fromJson(data); }                        \
    Options$##Root::Options$##Root()                                                                              \
        : ::pos::gql::OperationOptions<Root>{&document$##Root(), ::pos::gql::noVariables(), &_parserFn$##Root} {} \
    QCoro::Task<::pos::gql::Result<Root>> call(::pos::gql::Client& client, Options$##Root options) {              \
        return ::pos::gql::run<Root>(client, std::move(options));                                                 \
    }
