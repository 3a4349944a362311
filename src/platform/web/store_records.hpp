#pragma once
// The records the page keeps in IndexedDB, one per progress key:
//   {"key": "money", "kind": "int", "value": 120}
// kind is "int", "float" or "string"; the value's JSON type must fit the kind.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/web/synced_store.hpp"

namespace engine::web {

/// @brief The writes as a JSON array of records.
nlohmann::json to_records(const std::vector<StoreWrite>& writes);

/// @brief The writes in a JSON array of records. A record that is not one (a
/// missing key, an unknown kind, a value of the wrong type) is left out and
/// named in `problems`; the others still count.
std::vector<StoreWrite> from_records(const nlohmann::json& records, std::vector<std::string>& problems);

}  // namespace engine::web
