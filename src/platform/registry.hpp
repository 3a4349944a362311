#pragma once
// Component types by name, with their authored fields settable by name.
//
// Every type the data may name is registered once, in one explicit list:
//
//   reg.add<move2>("move2")
//      .field("speed", &move2::speed)
//      .field("jump_force", &move2::jump_force);
//
// Field values are JSON; `FieldCodec<T>` converts them for each C++ field type.
// New field types (sprites, clips, ...) add a specialisation of FieldCodec.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/object_desc.hpp"
#include "platform/vec.hpp"

namespace engine {

/// @brief Resolves names met in field values while an object tree is being built.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// @brief An object of the tree being built, else of the world (hidden ones too).
    virtual Obj resolve_object(std::string_view name) = 0;
    virtual const Template* resolve_template(std::string_view name) = 0;
};

/// @brief Converts one C++ field type from and to JSON. `read` returns "" on
/// success or a short description of what was wrong.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<float> {
    static std::string read(const nlohmann::json& j, float& out, FieldContext&);
    static nlohmann::json write(const float& v) { return v; }
};
template <>
struct FieldCodec<int> {
    static std::string read(const nlohmann::json& j, int& out, FieldContext&);
    static nlohmann::json write(const int& v) { return v; }
};
template <>
struct FieldCodec<bool> {
    static std::string read(const nlohmann::json& j, bool& out, FieldContext&);
    static nlohmann::json write(const bool& v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static std::string read(const nlohmann::json& j, std::string& out, FieldContext&);
    static nlohmann::json write(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vec3> {
    static std::string read(const nlohmann::json& j, Vec3& out, FieldContext&);
    static nlohmann::json write(const Vec3& v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Vec2> {
    static std::string read(const nlohmann::json& j, Vec2& out, FieldContext&);
    static nlohmann::json write(const Vec2& v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Obj> {
    static std::string read(const nlohmann::json& j, Obj& out, FieldContext&);
    static nlohmann::json write(const Obj& v);
};
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string read(const nlohmann::json& j, Ref<T>& out, FieldContext& ctx) {
        Obj o;
        std::string err = FieldCodec<Obj>::read(j, o, ctx);
        if (!err.empty()) return err;
        out = Ref<T>(o);
        if (o && !out) return "the object '" + j.get<std::string>() + "' has no such component";
        return "";
    }
    static nlohmann::json write(const Ref<T>& v) { return FieldCodec<Obj>::write(v.object()); }
};
template <>
struct FieldCodec<TemplateRef> {
    static std::string read(const nlohmann::json& j, TemplateRef& out, FieldContext&);
    static nlohmann::json write(const TemplateRef& v);
};
template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static std::string read(const nlohmann::json& j, std::vector<T, A>& out, FieldContext& ctx) {
        if (!j.is_array()) return "expected a list";
        std::vector<T, A> items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string err = FieldCodec<T>::read(j[i], items[i], ctx);
            if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
        }
        out = std::move(items);
        return "";
    }
    static nlohmann::json write(const std::vector<T, A>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const T& item : v) a.push_back(FieldCodec<T>::write(item));
        return a;
    }
};

struct FieldInfo {
    std::string name;
    std::function<std::string(Component&, const nlohmann::json&, FieldContext&)> set;
    std::function<nlohmann::json(const Component&)> get;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::size_t size = 0;  // sizeof the component, for reserving pooled blocks
    bool used_by_no_scene = false;  // see TypeBuilder::used_by_no_scene
    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    template <class F>
    TypeBuilder& field(std::string name, F T::*member) {
        info_.fields.push_back(
            {std::move(name),
             [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                 return FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
             },
             [member](const Component& c) {
                 return FieldCodec<F>::write(static_cast<const T&>(c).*member);
             }});
        return *this;
    }
    /// @brief Marks a type that no scene or template file places today (code and
    /// tests may still add it); the scene data test holds the marks to the files.
    TypeBuilder& used_by_no_scene() {
        info_.used_by_no_scene = true;
        return *this;
    }

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    template <class T>
    TypeBuilder<T> add(std::string name) {
        TypeInfo& info = types_[std::string(name)];
        info.name = name;
        info.make = [] { return std::unique_ptr<Component>(new T()); };
        info.size = sizeof(T);
        info.fields.clear();
        info.used_by_no_scene = false;
        by_type_[std::type_index(typeid(T))] = name;
        return TypeBuilder<T>(info);
    }
    /// @brief The registered name of a component's dynamic type ("" if none).
    const std::string& name_of(const Component& c) const {
        static const std::string none;
        auto it = by_type_.find(std::type_index(typeid(c)));
        return it == by_type_.end() ? none : it->second;
    }
    const TypeInfo* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const;

private:
    std::map<std::string, TypeInfo, std::less<>> types_;  // by name, looked up without a copy
    std::map<std::type_index, std::string> by_type_;
};

/// @brief The game's registry (filled by the explicit registration lists at start-up).
TypeRegistry& registry();

/// @brief Every authored field of a component as JSON (for state dumps).
nlohmann::json dump_fields(const Component& c);

}  // namespace engine
