/*
 * Turns typed store writes into JSON records and back. to_records relies on the kind each write
 * carries, while from_records has read_record check each record on its own, so a bad one costs
 * only its own key and leaves its reason in the caller's list.
 */
#include "platform/web/store_records.hpp"

#include <cmath>
#include <limits>

namespace engine::web {
namespace {

// read_record compares against these same spellings, so a name changed here must change there too,
// or records already saved are refused.
const char* kind_name(StoreWrite::Kind k) {
    switch (k) {
        case StoreWrite::Kind::Int: return "int";
        case StoreWrite::Kind::Float: return "float";
        case StoreWrite::Kind::String: return "string";
    }
    return "int";
}

// Reads the number wide and compares before it is narrowed: 2147483648 is one past the int range
// and is refused. 3.0 is refused as well, being a JSON float.
bool fits_int(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    const auto n = v.get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// Why a record cannot be read, or "" when it can (then `out` holds it).
std::string read_record(const nlohmann::json& r, StoreWrite& out) {
    if (!r.is_object()) return "not an object";
    auto key = r.find("key");
    auto kind = r.find("kind");
    auto value = r.find("value");
    if (key == r.end() || !key->is_string() || key->get_ref<const std::string&>().empty()) return "no key";
    // Stored before the other checks, so a refusal further down can name the key.
    out.key = key->get<std::string>();
    if (kind == r.end() || !kind->is_string() || value == r.end()) return "'" + out.key + "' has no kind or value";
    const std::string& k = kind->get_ref<const std::string&>();
    if (k == "int" && fits_int(*value)) {
        out.kind = StoreWrite::Kind::Int;
        out.i = value->get<int>();
    } else if (k == "float" && value->is_number() && std::isfinite(value->get<double>())) {
        out.kind = StoreWrite::Kind::Float;
        out.f = value->get<float>();
    } else if (k == "string" && value->is_string()) {
        out.kind = StoreWrite::Kind::String;
        out.s = value->get<std::string>();
    } else {
        // A failed value check in a known kind ends here too: money saved as the text "120" with
        // kind int gives "'money' holds string as kind 'int'".
        return "'" + out.key + "' holds " + std::string(value->type_name()) + " as kind '" + k + "'";
    }
    return "";
}

}  // namespace

nlohmann::json to_records(const std::vector<StoreWrite>& writes) {
    nlohmann::json out = nlohmann::json::array();
    for (const StoreWrite& w : writes) {
        nlohmann::json r = {{"key", w.key}, {"kind", kind_name(w.kind)}};
        switch (w.kind) {
            case StoreWrite::Kind::Int: r["value"] = w.i; break;
            case StoreWrite::Kind::Float: r["value"] = w.f; break;
            case StoreWrite::Kind::String: r["value"] = w.s; break;
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<StoreWrite> from_records(const nlohmann::json& records, std::vector<std::string>& problems) {
    std::vector<StoreWrite> out;
    if (!records.is_array()) {
        problems.push_back("the saved records are not a list");
        return out;
    }
    for (const nlohmann::json& r : records) {
        // A fresh write for each record, so a refused one leaves no key behind for the next.
        StoreWrite w;
        std::string why = read_record(r, w);
        if (why.empty()) {
            out.push_back(std::move(w));
        } else {
            problems.push_back("a saved record was skipped: " + why);
        }
    }
    return out;
}

}  // namespace engine::web
