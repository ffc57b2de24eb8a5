#pragma once
// The class registry: component classes by name, with their fields (name, type, where it lives)
// and their named methods. The loaders build components by class name and set fields by name;
// scheduled calls, sequences started by name, buttons and animation events call methods by name.
//
// A class declares itself once, in a static describe function:
//
//   static void describe(engine::ClassBuilder<player_move>& c) {
//     c.field("jumpHeight", &player_move::jumpHeight);   // the scene data gives it
//     c.state("grounded", &player_move::grounded);       // the script keeps it
//     c.method("Jump", &player_move::Jump);
//     c.method("GetInvl", &player_move::GetInvl);  // a timed sequence: calling it starts it
//   }
//   registry.add<player_move>("player_move");
//
// A family of near-identical classes is one C++ class constructed from a row of constants; each
// member is registered under the name in its row, from a table sized by its rows:
//   inline constexpr auto kWalkerRows = std::to_array<WalkerRow>({{"EnemyRat", 2}, {"Hog", 1}});
//   registry.add_family<Walker>(kWalkerRows);  // each built as Walker(row)

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"

namespace engine {

enum class FieldKind {
  Int,        // int32_t
  Float,      // float
  Bool,       // bool
  String,     // std::string
  Vec2,       // Vec2
  Vec3,       // Vec3
  Color,      // Color
  LayerMask,  // LayerMask
  Object,     // ObjectRef
  Component,  // Ref<T>
  Template,   // TemplateRef
  Sound,      // SoundClip
};

// For messages: "a 32-bit integer", "a 2-vector [x, y]", ...
const char* field_kind_name(FieldKind kind);
// For tools: "int", "float", "bool", "string", "vec2", "vec3", "color", "layerMask", "object",
// "component", "template", "sound".
const char* field_kind_key(FieldKind kind);

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool list = false;  // std::vector of the kind
  // Whether the scene data gives it (a setting of the object), rather than the script keeping
  // it (state, or a collaborator it looks up). Both load and dump alike; tools show settings.
  bool scene_data = true;
  // One value for the whole class, whichever component it is read through.
  bool class_wide = false;
  // Pointer to the field (for Component kinds: to its ComponentRef base) in a component.
  std::function<void*(Component&)> access;
  // Lists only: resizes the vector and returns element i (as above).
  std::function<void(void*, size_t)> resize;
  std::function<void*(void*, size_t)> element;
  std::function<size_t(void*)> size;
  // Lists of booleans only (their elements have no address): element i read and written.
  std::function<bool(void*, size_t)> get_flag;
  std::function<void(void*, size_t, bool)> set_flag;
  // Component kinds only: whether a component fits the field's type.
  std::function<bool(Component*)> accepts;
  std::string component_type;                      // for error messages
  std::type_index component_class = typeid(void);  // the C++ type a Component field holds
};

// A named method. The member function pointer is kept in place and called through a plain
// function, so a call by name costs a short lookup and one indirect call.
struct MethodInfo {
  std::string name;
  void (*thunk)(Component&, const MethodInfo&) = nullptr;
  alignas(void*) unsigned char target[2 * sizeof(void*)] = {};

  void call(Component& c) const { thunk(c, *this); }
};

// A named method that takes one number (a slider calls it with its value).
struct ValueMethodInfo {
  std::string name;
  void (*thunk)(Component&, const ValueMethodInfo&, float) = nullptr;
  alignas(void*) unsigned char target[2 * sizeof(void*)] = {};

  void call(Component& c, float value) const { thunk(c, *this, value); }
};

// Checks a component's values when its scene or template is loaded, before anything is built,
// so a bad value (a negative radius, art that cannot be read) stops the load with the file, the
// object and the field named. A class opts in with a member
//   void check_fields(engine::FieldCheck& check) const;
// which sees the component with its plain values set (references are still empty).
class FieldCheck {
 public:
  explicit FieldCheck(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}
  // The assets folder the scene is read from.
  const std::filesystem::path& data_dir() const { return data_dir_; }
  // Reports a fault of one field (empty: of the component as a whole).
  void error(std::string_view field, std::string message) {
    errors_.push_back({std::string(field), std::move(message)});
  }
  const std::vector<std::pair<std::string, std::string>>& errors() const { return errors_; }

 private:
  std::filesystem::path data_dir_;
  std::vector<std::pair<std::string, std::string>> errors_;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  uint32_t moments = 0;  // the Moment bits its instances implement
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<ValueMethodInfo> value_methods;
  std::function<void(const Component&, FieldCheck&)> check;  // may be empty

  const FieldInfo* field(std::string_view n) const;
  // Classes have a handful of methods; a straight scan that rejects on length and first letter
  // beats hashing the name.
  const MethodInfo* method(std::string_view n) const {
    if (n.empty()) return nullptr;
    for (const MethodInfo& m : methods)
      if (m.name.size() == n.size() && m.name[0] == n[0] &&
          std::memcmp(m.name.data() + 1, n.data() + 1, n.size() - 1) == 0)
        return &m;
    return nullptr;
  }
  const ValueMethodInfo* value_method(std::string_view n) const {
    for (const ValueMethodInfo& m : value_methods)
      if (m.name == n) return &m;
    return nullptr;
  }
};

inline bool Component::call(std::string_view method, float value) {
  if (const ValueMethodInfo* m = class_info_->value_method(method)) {
    m->call(*this, value);
    return true;
  }
  return report_missing(method, "call with a number");
}

inline bool Component::call(std::string_view method) {
  if (const MethodInfo* m = class_info_->method(method)) {
    m->call(*this);
    return true;
  }
  return report_missing(method, "call");
}

namespace detail {
template <class T>
struct FieldTraits;
template <>
struct FieldTraits<int32_t> {
  static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldTraits<Vec2> {
  static constexpr FieldKind kind = FieldKind::Vec2;
};
template <>
struct FieldTraits<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
};
template <>
struct FieldTraits<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
};
template <>
struct FieldTraits<LayerMask> {
  static constexpr FieldKind kind = FieldKind::LayerMask;
};
template <>
struct FieldTraits<ObjectRef> {
  static constexpr FieldKind kind = FieldKind::Object;
};
template <>
struct FieldTraits<TemplateRef> {
  static constexpr FieldKind kind = FieldKind::Template;
};
template <>
struct FieldTraits<SoundClip> {
  static constexpr FieldKind kind = FieldKind::Sound;
};
template <class U>
struct FieldTraits<Ref<U>> {
  static constexpr FieldKind kind = FieldKind::Component;
};

template <class T>
struct IsVector : std::false_type {
  using Element = T;
};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

template <class T>
struct RefTarget {
  using type = void;
};
template <class U>
struct RefTarget<Ref<U>> {
  using type = U;
};

// Address of a value as the loader sees it: refs are written through their untyped base.
template <class V>
void* field_address(V& v) {
  if constexpr (FieldTraits<V>::kind == FieldKind::Component)
    return static_cast<ComponentRef*>(&v);
  else
    return &v;
}
}  // namespace detail

// The Moment bits of the moments T implements. A class implements one when the name found in
// it is not Component's own, which shows in the type of its member pointer (it belongs to T or
// a class between); comparing the pointers themselves would not do, as pointers to virtual
// members compare by slot. A moment T hides (declared private) counts as implemented.
template <class T>
constexpr uint32_t moments_of() {
  using Step = void (Component::*)();
  using Touch = void (Component::*)(const Contact&);
  uint32_t m = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_physics_step), Step>; })
    m |= kMomentPhysicsStep;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_frame), Step>; })
    m |= kMomentFrame;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_after_frame), Step>; })
    m |= kMomentAfterFrame;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_trigger_enter), Touch>; })
    m |= kMomentTriggerEnter;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_trigger_stay), Touch>; })
    m |= kMomentTriggerStay;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_trigger_exit), Touch>; })
    m |= kMomentTriggerExit;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_begin), Touch>; })
    m |= kMomentCollisionBegin;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_continue), Touch>; })
    m |= kMomentCollisionContinue;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_end), Touch>; })
    m |= kMomentCollisionEnd;
  return m;
}

class Registry;

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Declares a field stored in the member that the scene data gives; its C++ initialiser is
  // its default.
  template <class V>
  ClassBuilder& field(std::string name, V T::*member) {
    return add_field<V>(std::move(name), true, false,
                        [member](Component& c) -> V& { return static_cast<T&>(c).*member; });
  }
  // Declares a field the script keeps for itself: its state, or a collaborator it looks up at
  // initialisation. It loads and dumps like any field; tools do not offer it as a setting.
  template <class V>
  ClassBuilder& state(std::string name, V T::*member) {
    return add_field<V>(std::move(name), false, false,
                        [member](Component& c) -> V& { return static_cast<T&>(c).*member; });
  }
  // Declares a reference to a U that the script keeps in a ComponentRef held elsewhere in it (an
  // element of an array of references, say); get returns that ComponentRef.
  template <class U, class Get>
  ClassBuilder& state_ref(std::string name, Get get) {
    return add_field<Ref<U>>(std::move(name), false, false, [get](Component& c) -> ComponentRef& {
      return get(static_cast<T&>(c));
    });
  }
  // Declares a class-wide field: one value for every instance, which lives where get says
  // (asked each time, so it may live in state that tests reset).
  template <class Get>
  ClassBuilder& class_wide(std::string name, Get get) {
    using V = std::remove_reference_t<std::invoke_result_t<Get>>;
    return add_field<V>(std::move(name), false, true, [get](Component&) -> V& { return get(); });
  }

  // Declares a method callable by name.
  ClassBuilder& method(std::string name, void (T::*fn)()) {
    return add_method(std::move(name), fn, [](Component& c, const MethodInfo& m) {
      (static_cast<T&>(c).*target_of<void (T::*)()>(m))();
    });
  }
  // Declares a method that takes one number; call(name, value) reaches it.
  ClassBuilder& method(std::string name, void (T::*fn)(float)) {
    using F = void (T::*)(float);
    static_assert(sizeof(F) <= sizeof(ValueMethodInfo::target));
    ValueMethodInfo m;
    m.name = std::move(name);
    m.thunk = [](Component& c, const ValueMethodInfo& vm, float v) {
      F f;
      std::memcpy(&f, vm.target, sizeof f);
      (static_cast<T&>(c).*f)(v);
    };
    std::memcpy(m.target, &fn, sizeof fn);
    info_.value_methods.push_back(std::move(m));
    return *this;
  }
  // Declares a timed sequence; calling it by name starts it on the component.
  ClassBuilder& method(std::string name, Sequence (T::*fn)()) {
    return add_method(std::move(name), fn, [](Component& c, const MethodInfo& m) {
      c.start((static_cast<T&>(c).*target_of<Sequence (T::*)()>(m))());
    });
  }

 private:
  template <class V, class Get>
  ClassBuilder& add_field(std::string name, bool scene_data, bool class_wide, Get get) {
    FieldInfo f;
    f.name = std::move(name);
    f.scene_data = scene_data;
    f.class_wide = class_wide;
    using Element =
        std::conditional_t<detail::IsVector<V>::value, typename detail::IsVector<V>::Element, V>;
    f.kind = detail::FieldTraits<Element>::kind;
    f.list = detail::IsVector<V>::value;
    f.access = [get](Component& c) -> void* {
      if constexpr (detail::IsVector<V>::value)
        return &get(c);
      else if constexpr (detail::FieldTraits<V>::kind == FieldKind::Component)
        return static_cast<ComponentRef*>(&get(c));  // refs are written through their base
      else
        return &get(c);
    };
    if constexpr (detail::IsVector<V>::value) {
      f.resize = [](void* v, size_t n) { static_cast<V*>(v)->resize(n); };
      f.size = [](void* v) { return static_cast<V*>(v)->size(); };
      if constexpr (std::is_same_v<Element, bool>) {
        f.get_flag = [](void* v, size_t i) -> bool { return (*static_cast<V*>(v))[i]; };
        f.set_flag = [](void* v, size_t i, bool on) { (*static_cast<V*>(v))[i] = on; };
      } else {
        f.element = [](void* v, size_t i) -> void* {
          return detail::field_address((*static_cast<V*>(v))[i]);
        };
      }
    }
    if constexpr (detail::FieldTraits<Element>::kind == FieldKind::Component) {
      using U = typename detail::RefTarget<Element>::type;
      f.accepts = [](Component* c) { return dynamic_cast<U*>(c) != nullptr; };
      f.component_type = typeid(U).name();
      f.component_class = typeid(U);
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class F>
  static F target_of(const MethodInfo& m) {
    F f;
    std::memcpy(&f, m.target, sizeof f);
    return f;
  }
  template <class F>
  ClassBuilder& add_method(std::string name, F fn, void (*thunk)(Component&, const MethodInfo&)) {
    static_assert(sizeof(F) <= sizeof(MethodInfo::target));
    MethodInfo m;
    m.name = std::move(name);
    m.thunk = thunk;
    std::memcpy(m.target, &fn, sizeof fn);
    info_.methods.push_back(std::move(m));
    return *this;
  }

  ClassInfo& info_;
};

class Registry {
 public:
  // Registers class T under name; T::describe(ClassBuilder<T>&) declares its fields, if it has
  // one. make builds an instance (default: T's default constructor).
  template <class T>
  ClassInfo& add(std::string name, std::function<std::unique_ptr<Component>()> make = {}) {
    ClassInfo& info = add_info(std::move(name), typeid(T));
    info.moments = moments_of<T>();
    if (make) {
      info.make = std::move(make);
    } else if constexpr (std::is_default_constructible_v<T>) {
      info.make = [] { return std::unique_ptr<Component>(new T()); };
    } else {
      // A family member built from its row of constants must pass its own factory.
      throw std::logic_error("class " + info.name + " needs a factory");
    }
    if constexpr (requires(const T& t, FieldCheck& fc) { t.check_fields(fc); })
      info.check = [](const Component& c, FieldCheck& fc) {
        static_cast<const T&>(c).check_fields(fc);
      };
    ClassBuilder<T> builder(info);
    if constexpr (requires(ClassBuilder<T> & b) { T::describe(b); }) T::describe(builder);
    return info;
  }

  // Registers a family: T under the class_name of every row of a table, in the table's order.
  // A member is built from its own row when T takes one (T(const Row&)), else by T's default
  // constructor; after T::describe, describe(builder, row) declares what differs by row (a
  // field's name, a field or method only some members have). Members keep a reference to their
  // row, so the table lives as long as the program (a constant at namespace scope).
  template <class T, class Rows, class Describe>
  void add_family(const Rows& rows, Describe describe) {
    for (const auto& row : rows) {
      using Row = std::remove_cvref_t<decltype(row)>;
      std::function<std::unique_ptr<Component>()> make;
      if constexpr (std::is_constructible_v<T, const Row&>)
        make = [&row] { return std::unique_ptr<Component>(new T(row)); };
      ClassBuilder<T> builder(add<T>(std::string(row.class_name), std::move(make)));
      describe(builder, row);
    }
  }
  template <class T, class Rows>
  void add_family(const Rows& rows) {
    add_family<T>(rows, [](ClassBuilder<T>&, const auto&) {});
  }
  // A temporary table would be gone before its members are built.
  template <class T, class Rows, class... Describe>
  void add_family(const Rows&& rows, Describe...) = delete;

  const ClassInfo* find(std::string_view name) const;
  // The one class registered for type T, or nullptr when none or several (a family).
  const ClassInfo* find(std::type_index type) const;
  template <class T>
  const ClassInfo* find() const {
    return find(std::type_index(typeid(T)));
  }
  const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

 private:
  ClassInfo& add_info(std::string name, std::type_index type);
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, const ClassInfo*, Hash, std::equal_to<>> by_name_;
};

// The process's registry of classes, filled once at start-up (engine classes, then the game's).
Registry& registry();

}  // namespace engine
