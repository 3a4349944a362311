/*
 * Turns authored JSON into component field values and back, with one codec specialisation per
 * field type. A read checks the kind and, for numbers, the range before it converts, and returns
 * an empty string on success or a message on failure. Object and template names are resolved
 * through the FieldContext the caller supplies. Dumping goes the other way: the component's type
 * is looked up in the shared registry and each field's getter is called.
 */
#include "platform/registry.hpp"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/game_object.hpp"

namespace engine {

using nlohmann::json;

// Built on the first call, so code running during static initialisation can already use it.
TypeRegistry& registry() {
    static TypeRegistry r;
    return r;
}

// The names come out sorted, because the map is ordered by name.
std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [name, info] : types_) out.push_back(name);
    return out;
}

// A component whose type name is not registered gives an empty object, not an error.
json dump_fields(const Component& c) {
    json out = json::object();
    if (const TypeInfo* info = registry().find(c.type_name()))
        for (auto& f : info->fields) out[f.name] = f.get(c);
    return out;
}

namespace {
// A number that becomes infinite (1e39) or wraps around as a float or an int would reach
// the physics and the game's arithmetic as garbage.
bool fits_float(const json& j) { return j.is_number() && std::fabs(j.get<double>()) <= FLT_MAX; }
}  // namespace

std::string FieldCodec<float>::read(const json& j, float& out, FieldContext&) {
    if (!j.is_number()) return "expected a number";
    if (!fits_float(j)) return "the number " + j.dump() + " is beyond a float's range";
    out = j.get<float>();
    return "";
}

std::string FieldCodec<int>::read(const json& j, int& out, FieldContext&) {
    if (!j.is_number_integer()) return "expected a whole number";
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass. 3000000000 is refused because it exceeds 2147483647.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(INT_MAX)
                                             : j.get<std::int64_t>() >= INT_MIN && j.get<std::int64_t>() <= INT_MAX;
    if (!fits) return "the number " + j.dump() + " is beyond a whole number's range";
    out = j.get<int>();
    return "";
}

std::string FieldCodec<bool>::read(const json& j, bool& out, FieldContext&) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return "";
}

std::string FieldCodec<std::string>::read(const json& j, std::string& out, FieldContext&) {
    if (!j.is_string()) return "expected a text";
    out = j.get<std::string>();
    return "";
}

namespace {
// Stores each number as it is accepted, so an error at the third leaves the first two written.
// Callers therefore pass a scratch array, with room for max_n floats.
std::string read_floats(const json& j, float* out, std::size_t min_n, std::size_t max_n) {
    if (!j.is_array() || j.size() < min_n || j.size() > max_n)
        return "expected a list of " + std::to_string(min_n) +
               (min_n == max_n ? "" : " or " + std::to_string(max_n)) + " numbers";
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected numbers";
        if (!fits_float(j[i])) return "the number " + j[i].dump() + " is beyond a float's range";
        out[i] = j[i].get<float>();
    }
    return "";
}
}  // namespace

std::string FieldCodec<Vec3>::read(const json& j, Vec3& out, FieldContext&) {
    float v[3] = {0, 0, 0};
    std::string err = read_floats(j, v, 2, 3);
    // The third number may be left out: [3, 4] becomes (3, 4, 0).
    if (err.empty()) out = {v[0], v[1], v[2]};
    return err;
}

std::string FieldCodec<Vec2>::read(const json& j, Vec2& out, FieldContext&) {
    float v[2] = {0, 0};
    std::string err = read_floats(j, v, 2, 2);
    if (err.empty()) out = {v[0], v[1]};
    return err;
}

// Null and "" both clear the reference. A name that is not found overwrites the old value too,
// unlike the other reads here, which leave out untouched on failure.
std::string FieldCodec<Obj>::read(const json& j, Obj& out, FieldContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected an object name";
    out = ctx.resolve_object(j.get<std::string>());
    if (!out) return "no object named '" + j.get<std::string>() + "'";
    return "";
}

json FieldCodec<Obj>::write(const Obj& v) {
    GameObject* o = v.get();
    return o ? json(o->name) : json(nullptr);
}

std::string FieldCodec<TemplateRef>::read(const json& j, TemplateRef& out, FieldContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = {};
        return "";
    }
    if (!j.is_string()) return "expected a template name";
    const Template* t = ctx.resolve_template(j.get<std::string>());
    if (!t) return "no template named '" + j.get<std::string>() + "'";
    out = TemplateRef(t);
    return "";
}

json FieldCodec<TemplateRef>::write(const TemplateRef& v) {
    return v ? json(v.name()) : json(nullptr);
}

// Returns a reference, so the empty case needs a string that outlives the call.
const std::string& TemplateRef::name() const {
    static const std::string none;
    return t_ ? t_->name : none;
}

}  // namespace engine
