#pragma once

// Each component class lists its named operations once: the members that scene data, delayed calls
// and routine starts refer to by text. A member returning Routine is started as a timed routine; any
// other member is simply called.
//
//     class Door : public platform::Component {
//         PLATFORM_OPERATIONS(Door, PLATFORM_OP(Door, openSlowly), PLATFORM_OP(Door, slam))
//         platform::Routine openSlowly(float seconds);
//         void slam();
//     };
//
//     startRoutine("openSlowly", 2.0f);   invoke("slam", 1.5f);
//
// Arguments travel as std::any and are checked against the member's parameters when called; numbers
// convert between arithmetic types and a text literal converts to std::string. A mismatch writes one
// log line and the call does nothing.

#include "platform/routine/Routine.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Component;

namespace detail {

template <class P>
std::optional<P> argumentAs(const std::any& value) {
    using T = std::remove_cvref_t<P>;
    if (const T* exact = std::any_cast<T>(&value)) {
        return *exact;
    }
    if constexpr (std::is_arithmetic_v<T>) {
        if (const auto* v = std::any_cast<int>(&value))
            return static_cast<T>(*v);
        if (const auto* v = std::any_cast<float>(&value))
            return static_cast<T>(*v);
        if (const auto* v = std::any_cast<double>(&value))
            return static_cast<T>(*v);
        if (const auto* v = std::any_cast<long>(&value))
            return static_cast<T>(*v);
        if (const auto* v = std::any_cast<unsigned>(&value))
            return static_cast<T>(*v);
        if (const auto* v = std::any_cast<bool>(&value))
            return static_cast<T>(*v);
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* v = std::any_cast<const char*>(&value))
            return std::string(*v);
        if (const auto* v = std::any_cast<std::string_view>(&value))
            return std::string(*v);
    }
    return std::nullopt;
}

} // namespace detail

/// The outcome of calling an operation by name.
struct OperationResult {
    bool called = false; ///< false: the arguments did not fit
    Routine routine;     ///< set when the member is a routine
};

struct Operation {
    std::string name;
    int arity = 0;
    bool isRoutine = false;
    std::function<OperationResult(Component&, std::vector<std::any>&)> call;
};

template <class C, class R, class... A>
Operation op(std::string name, R (C::*member)(A...)) {
    Operation o;
    o.name = std::move(name);
    o.arity = static_cast<int>(sizeof...(A));
    o.isRoutine = std::is_same_v<R, Routine>;
    o.call = [member](Component& self, std::vector<std::any>& args) -> OperationResult {
        OperationResult result;
        if (args.size() != sizeof...(A)) {
            return result;
        }
        auto converted = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::tuple<std::optional<std::remove_cvref_t<A>>...>{detail::argumentAs<A>(args[I])...};
        }
        (std::index_sequence_for<A...>{});
        const bool ok = std::apply([](const auto&... o) { return (o.has_value() && ...); }, converted);
        if (!ok) {
            return result;
        }
        C& target = static_cast<C&>(self);
        result.called = true;
        std::apply(
            [&](auto&... o) {
                if constexpr (std::is_same_v<R, Routine>) {
                    result.routine = (target.*member)(*o...);
                } else {
                    (target.*member)(*o...);
                }
            },
            converted);
        return result;
    };
    return o;
}

class OperationTable {
public:
    OperationTable() = default;
    explicit OperationTable(std::vector<Operation> ops) : ops_(std::move(ops)) {}
    /// Extends a base class's table; entries of the derived class come first and hide the base's.
    OperationTable(std::vector<Operation> ops, const OperationTable* base) : ops_(std::move(ops)), base_(base) {}

    const Operation* find(std::string_view name) const {
        for (const Operation& o : ops_) {
            if (o.name == name) {
                return &o;
            }
        }
        return base_ != nullptr ? base_->find(name) : nullptr;
    }

private:
    std::vector<Operation> ops_;
    const OperationTable* base_ = nullptr;
};

} // namespace platform

/// One entry of a class's operation table: the member's own name is its text name.
#define PLATFORM_OP(Class, member) ::platform::op<Class>(#member, &Class::member)

/// Declares the class's table of named operations (inside the class body; public).
#define PLATFORM_OPERATIONS(Class, ...)                                                                                \
public:                                                                                                                \
    const ::platform::OperationTable* operations() const override {                                                    \
        static const ::platform::OperationTable table(std::vector<::platform::Operation>{__VA_ARGS__});                \
        return &table;                                                                                                 \
    }                                                                                                                  \
                                                                                                                       \
private:
