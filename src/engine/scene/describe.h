#pragma once

#include <bit>
#include <stdexcept>
#include <string>

#include "engine/scene/value_type.h"

/// Lists, in the public part of a class, what data and tools may reach by name. The nearest described
/// base class is found by itself. Each clause may be given more than once, with up to 80 names.
///
///     DESCRIBE(Door, FIELDS(speed, hinge), STATE(isOpen), PROPERTIES(angle), OPERATIONS(Open, Close),
///              OVERLOAD(Lock), OVERLOAD(Lock, int))
///
/// FIELDS      data members that files set and that copies and JSON carry
/// STATE       data members that are the instance's own business but may be inspected
/// PROPERTIES  getters that may be inspected
/// OPERATIONS  member functions for listeners in data, messages and playtest. They take objects as
///             `Ref<T>`. One that returns a `Routine` is started.
/// OVERLOAD    one form of an overloaded operation: its name, then its parameter types
///
/// After the fields, what data may write in them beyond what their types allow; reading data refuses anything else
/// as a fault of its file and line:
///
///     BETWEEN(volume, 0, 1), AT_LEAST(count, 1), AT_MOST(delay, 60), ORDERED(distances), FILLED(targets),
///     NOT_ABOVE(minSpeed, maxSpeed), INDEX_INTO(current, pages)
///
/// BETWEEN, AT_LEAST, AT_MOST  bounds for every number within the field: itself, a list's entries, a record's parts;
///             `AT_LEAST(area, 0).Of("width", "height")` holds only those parts of a record to them
/// ORDERED     the numbers within it come smallest first, as the two ends of a range do
/// FILLED      a list that may not be empty
/// NOT_ABOVE   two number fields of which the first may not be above the second, as a value and its maximum. It is
///             held once the whole is read: a record or an asset where it is written, a component with its scene
/// INDEX_INTO  a whole number that picks an entry of a list field, held as NOT_ABOVE is; 0 with an empty list
#define DESCRIBE(Type, ...)                                                                        \
    using DescribedType = Type;                                                                    \
    static const ::reef::TypeInfo& StaticTypeInfo();                                               \
    const ::reef::TypeInfo& typeInfo() const { return StaticTypeInfo(); }                          \
    template <class Derived>                                                                       \
    friend std::enable_if_t<!std::is_same_v<Derived, Type>, Type*> DescribedBase(Type*, Derived*); \
    template <class Description>                                                                   \
    static void Describe([[maybe_unused]] Description& description) {                              \
        __VA_ARGS__;                                                                               \
    }

#define FIELDS(...) (REEF_FOR_EACH(REEF_FIELD, __VA_ARGS__) void())
#define STATE(...) (REEF_FOR_EACH(REEF_STATE, __VA_ARGS__) void())
#define PROPERTIES(...) (REEF_FOR_EACH(REEF_PROPERTY, __VA_ARGS__) void())
#define OPERATIONS(...) (REEF_FOR_EACH(REEF_OPERATION, __VA_ARGS__) void())
#define OVERLOAD(name, ...) \
    description.template Operation<::reef::detail::Overload<__VA_ARGS__>::Of(&Description::Type::name)>(#name)
#define BETWEEN(name, low, high) description.Limit(#name, &DescribedType::name).Between(low, high)
#define AT_LEAST(name, low) description.Limit(#name, &DescribedType::name).Between(low, ::reef::kUnbounded)
#define AT_MOST(name, high) description.Limit(#name, &DescribedType::name).Between(-::reef::kUnbounded, high)
#define ORDERED(name) description.Limit(#name, &DescribedType::name).ordered = true
#define FILLED(name) description.Limit(#name, &DescribedType::name).filled = true
#define NOT_ABOVE(low, high) description.Order(#low, &DescribedType::low, #high, &DescribedType::high)
#define INDEX_INTO(index, list) description.Index(#index, &DescribedType::index, #list, &DescribedType::list)

/// Goes with every `DESCRIBE`, in a source file: `REGISTER(Door, Door::Hinge)`. That file must include the
/// headers of the types that the fields refer to.
#define REGISTER(...) REEF_FOR_EACH(REEF_REGISTER, __VA_ARGS__)

#define REEF_FIELD(name) description.Field(#name, &DescribedType::name, ::reef::FieldInfo::Role::Stored),
#define REEF_STATE(name) description.Field(#name, &DescribedType::name, ::reef::FieldInfo::Role::State),
#define REEF_PROPERTY(name) description.template Property<&DescribedType::name>(#name),
#define REEF_OPERATION(name) description.template Operation<&DescribedType::name>(#name),
#define REEF_REGISTER(Type)                                                           \
    const ::reef::TypeInfo& Type::StaticTypeInfo() {                                  \
        static const ::reef::TypeInfo info = ::reef::Description<Type>::Build(#Type); \
        return info;                                                                  \
    }                                                                                 \
    [[maybe_unused]] static const bool REEF_JOIN(isRegistered, __COUNTER__) =         \
        ::reef::TypeInfo::Register(Type::StaticTypeInfo());

#define REEF_JOIN(a, b) REEF_JOIN_NOW(a, b)
#define REEF_JOIN_NOW(a, b) a##b
#define REEF_FOR_EACH(macro, ...) __VA_OPT__(REEF_RESCAN(REEF_FOR_FIRST(macro, __VA_ARGS__)))
#define REEF_FOR_FIRST(macro, first, ...) macro(first) __VA_OPT__(REEF_FOR_NEXT REEF_PARENTHESES(macro, __VA_ARGS__))
#define REEF_FOR_NEXT() REEF_FOR_FIRST
#define REEF_PARENTHESES ()
#define REEF_RESCAN(...) REEF_RESCAN16(REEF_RESCAN16(REEF_RESCAN16(REEF_RESCAN16(__VA_ARGS__))))
#define REEF_RESCAN16(...) REEF_RESCAN4(REEF_RESCAN4(REEF_RESCAN4(REEF_RESCAN4(__VA_ARGS__))))
#define REEF_RESCAN4(...) REEF_RESCAN1(REEF_RESCAN1(REEF_RESCAN1(REEF_RESCAN1(__VA_ARGS__))))
#define REEF_RESCAN1(...) __VA_ARGS__

namespace reef {

class Routine;

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

template <class T>
constexpr unsigned OverriddenHooks();

namespace detail {

template <class... Parameters>
struct Overload {
    template <class Result, class Class>
    static constexpr auto Of(Result (Class::*method)(Parameters...)) {
        return method;
    }
};

template <class... Parameters>
struct ParameterList {};
template <class Result, class Class, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Class::*)(Parameters...) const);

}  // namespace detail

/// Builds the `TypeInfo` of a class from its `DESCRIBE`.
template <class T>
class Description {
public:
    using Type = T;

    TypeInfo info;

    static TypeInfo Build(std::string_view name) {
        Description description{{name}};
        description.AddBase();
        description.AddFactories();
        T::Describe(description);
        return std::move(description.info);
    }

    template <class F, class Class>
    void Field(std::string_view name, F Class::*member, FieldInfo::Role role = FieldInfo::Role::Stored) {
        static_assert(!std::is_function_v<F>, "a getter belongs under PROPERTIES");
        // In the Itanium ABI, which GCC and Clang follow, a pointer to a data member is its offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<F T::*>(member));
        info.fields.push_back({name, role, &kValueType<std::remove_const_t<F>>, offset});
    }

    /// Of a field that this description has already listed.
    template <class F, class Class>
    FieldLimits& Limit(std::string_view name, F Class::* /*member*/) {
        for (FieldInfo& field : info.fields) {
            if (field.name == name) return field.limits;
        }
        throw std::logic_error(std::string(info.name) + " limits " + std::string(name) + " before listing it");
    }

    template <class Low, class High, class Class>
    void Order(std::string_view low, Low Class::* /*lowMember*/, std::string_view high, High Class::* /*highMember*/) {
        static_assert(std::is_arithmetic_v<Low> && std::is_arithmetic_v<High>, "an order joins two numbers");
        Limit(low, static_cast<Low Class::*>(nullptr));
        Limit(high, static_cast<High Class::*>(nullptr));
        info.orders.push_back({low, high});
    }

    template <class Number, class List, class Class>
    void Index(std::string_view index, Number Class::* /*indexMember*/, std::string_view list,
               List Class::* /*listMember*/) {
        static_assert(std::is_integral_v<Number>, "an index is a whole number");
        Limit(index, static_cast<Number Class::*>(nullptr));
        Limit(list, static_cast<List Class::*>(nullptr));
        info.indexes.push_back({index, list});
    }

    template <auto Getter>
    void Property(std::string_view name) {
        info.fields.push_back({name, FieldInfo::Role::Property, nullptr, 0, &Get<Getter>});
    }

    template <auto Method>
    void Operation(std::string_view name) {
        AddOperation<Method>(name, decltype(detail::ParametersOf(Method))());
    }

private:
    template <auto Getter>
    static Value Get(void* self) {
        decltype(auto) result = (static_cast<T*>(self)->*Getter)();
        using Result = decltype(result);
        if constexpr (std::is_reference_v<Result>) {
            return View(&result);
        } else if constexpr (std::is_pointer_v<Result>) {
            return View(result);
        } else {
            return ValueHolding(std::move(result));
        }
    }

    template <class U>
    static Value View(U* target) {
        using Plain = std::remove_const_t<U>;
        if constexpr (std::is_base_of_v<Entity, Plain>) {
            return ValueHolding(Ref<Plain>(const_cast<Plain*>(target)));
        } else {
            return target ? ValueOf(*target) : Value{};
        }
    }

    template <auto Method, class... Parameters>
    void AddOperation(std::string_view name, detail::ParameterList<Parameters...>) {
        info.operations.push_back({name, kValueTypes<Parameters...>, [](void* self, void* const* arguments) {
                                       Call<Method, Parameters...>(*static_cast<T*>(self), arguments,
                                                                   std::index_sequence_for<Parameters...>());
                                   }});
    }

    template <auto Method, class... Parameters, std::size_t... Index>
    static void Call(T& self, [[maybe_unused]] void* const* arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_same_v<std::invoke_result_t<decltype(Method), T&, Parameters...>, Routine>) {
            self.StartRoutine((self.*Method)(*static_cast<std::remove_cvref_t<Parameters>*>(arguments[Index])...));
        } else {
            (void)(self.*Method)(*static_cast<std::remove_cvref_t<Parameters>*>(arguments[Index])...);
        }
    }

    void AddBase() {
        if constexpr (requires(T * self) { DescribedBase(self, self); }) {
            using Base = std::remove_pointer_t<decltype(DescribedBase(std::declval<T*>(), std::declval<T*>()))>;
            info.base = &Base::StaticTypeInfo();
            info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        }
    }

    void AddFactories() {
        if constexpr (std::is_base_of_v<Described, T>) {
            info.fromDescribed = [](Described& self) -> void* { return static_cast<T*>(&self); };
        }
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
            info.makeComponent = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
            info.hooks = OverriddenHooks<T>();
        }
        if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>) {
            info.makeAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
        }
        if constexpr (std::is_base_of_v<Asset, T> && std::is_copy_constructible_v<T>) {
            info.copyAsset = [](const Asset& original) -> std::shared_ptr<Asset> {
                return std::make_shared<T>(static_cast<const T&>(original));
            };
        }
        if constexpr (requires(T & self) { self = *T::Parse(std::string_view()); }) {
            info.parse = &Parse;
        }
    }

public:
    /// A record with `static std::optional<T> Parse(std::string_view)` may be written as one word in data.
    static bool Parse(void* self, std::string_view text) {
        auto parsed = T::Parse(text);
        if (parsed) *static_cast<T*>(self) = std::move(*parsed);
        return parsed.has_value();
    }
};

}  // namespace reef
