#pragma once
// What the generated inventory operations (each area's <area>_graphql.h) build on: the field engine
// of their result records, the variables and input records, documents, options and call routines.
#include "data/models/inventory/graphql_input.h"
#include "data/models/inventory/graphql_operation.h"
#include "data/models/inventory/graphql_record.h"

#include <array>
#include <tuple>
#include <vector>
