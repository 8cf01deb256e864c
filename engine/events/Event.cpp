/*
 * Binds the calls that content wires to an event, runs them and writes them back.
 * ReadPersistentCalls resolves each entry's target, gathers the overloads of the named method and
 * lets ChooseMethod pick one and set the mode; a constant is then parsed by the chosen method.
 * Names and overloads are thus settled at load time, and Invoke merely dispatches on the stored
 * mode. An entry without a usable target or method is left out, and reading goes on with the next.
 */
#include "engine/events/Event.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine {

void PersistentCall::Invoke(const void* first, const void* second) const {
    Object* self = target.Get();
    if (self == nullptr || method == nullptr) return;
    switch (mode) {
        case Mode::Void: method->invoke(*self, nullptr, nullptr); break;
        // Both pointers are passed on even when ChooseDynamic settled for a method that takes just
        // the first argument.
        case Mode::Dynamic: method->invoke(*self, first, second); break;
        case Mode::Constant:
            if (method->argIsObject) {
                // An object parameter is passed as the address of an Object*, the same form
                // CallArgument gives it in a dynamic call. The Ref is looked up at each call, so
                // an argument destroyed since loading arrives as null.
                Object* argument = static_cast<const Ref<Object>*>(constant.get())->Get();
                method->invoke(*self, &argument, nullptr);
            } else {
                method->invoke(*self, constant.get(), nullptr);
            }
            break;
    }
}

namespace Detail {
namespace {

// Kinds a constant of this JSON value can be, best match first.
std::vector<std::string> ConstantKindsFor(const Json& value) {
    // The order matters where two kinds are possible: 7 tries an int overload before a float one,
    // while 0.5 fits a float only. A string may be text or a reference to an object.
    switch (value.type()) {
        case Json::value_t::boolean: return {"bool"};
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return {"int", "float"};
        case Json::value_t::number_float: return {"float"};
        case Json::value_t::string: return {"string", "object"};
        case Json::value_t::null: return {"object"};
        default: return {};
    }
}

// Whether `method` takes the first `count` of the event's arguments and nothing else.
bool TakesArguments(const MethodInfo& method, const std::vector<DynamicArgumentType>& arguments, std::size_t count) {
    // A void type marks an absent parameter. For an Event<int, std::string> and a count of 1 the
    // method must have the types int and void, so one that also wants the string is refused.
    const auto typeAt = [&](std::size_t i) { return i < count ? arguments[i].type : std::type_index(typeid(void)); };
    return method.argType == typeAt(0) && method.secondArgType == typeAt(1);
}

// The overload for a dynamic call: one taking all the event's arguments, else (for an event of
// two) one taking its first; of those, preferably one whose object parameter is the event's own
// class.
const MethodInfo* ChooseDynamic(const std::vector<const MethodInfo*>& methods,
                                const std::vector<DynamicArgumentType>& arguments) {
    // Stops before 0, so a method without parameters is not chosen for a dynamic call.
    for (std::size_t count = arguments.size(); count > 0; --count) {
        const MethodInfo* fitting = nullptr;
        for (const MethodInfo* m : methods) {
            if (!TakesArguments(*m, arguments, count)) continue;
            // Object parameters share one argType, so their class has to be compared separately; a
            // plain value has nothing more to compare and is taken at once. An object overload of
            // another class is merely remembered, in case no closer one follows.
            if (!m->argIsObject || m->argObjectType == arguments.front().objectType) return m;
            if (fitting == nullptr) fitting = m;
        }
        if (fitting != nullptr) return fitting;
    }
    return nullptr;
}

// Of several overloads taking an object, the one whose parameter the referenced object is, else
// the one whose parameter is a component the referenced object has; null when none fits.
const MethodInfo* ChooseObjectOverload(const std::vector<const MethodInfo*>& methods, const Json& arg,
                                       ReadContext& context) {
    std::vector<const MethodInfo*> candidates;
    for (const MethodInfo* m : methods) {
        if (m->argIsObject && m->readConstant) candidates.push_back(m);
    }
    // With fewer than two candidates there is nothing to decide; null sends ChooseMethod on to its
    // plain match by kind.
    if (candidates.size() < 2 || !arg.is_string()) return nullptr;
    const TypeRegistry& registry = TypeRegistry::Instance();
    const std::string reference = arg.get<std::string>();
    // What the reference itself names is tried against all candidates before any component is. For
    // "#cube", a game object, a Transform overload registered first is passed over and the
    // GameObject one is taken.
    for (const MethodInfo* m : candidates) {
        const Object* referenced = context.Peek(reference, m->argObjectType);
        if (referenced != nullptr && registry.IsA(*referenced, m->argObjectType)) return m;
    }
    // If "#cube" carries a SoundB, then of Play(SoundA*) and Play(SoundB*) this pass takes the
    // second.
    for (const MethodInfo* m : candidates) {
        const auto* object = dynamic_cast<const GameObject*>(context.Peek(reference, m->argObjectType));
        if (object != nullptr && registry.FindComponent(*object, m->argObjectType) != nullptr) return m;
    }
    return nullptr;
}

// The keys decide in a fixed order: a true "dynamic" wins even if "arg" is present, a missing
// "arg" means a call without argument, and otherwise the constant's kind picks the overload.
// `methods` must not be empty, as the messages take the name from its first entry. Null is
// returned only after a problem has been reported.
const MethodInfo* ChooseMethod(const std::vector<const MethodInfo*>& methods, const Json& call,
                               const std::vector<DynamicArgumentType>& arguments, PersistentCall::Mode& mode,
                               ReadContext& context) {
    const auto arg = call.find("arg");
    bool dynamic = false;
    if (const auto flag = call.find("dynamic"); flag != call.end()) {
        FieldScope scope(context, "dynamic");
        FieldTraits<bool>::Read(*flag, dynamic, context);
    }
    if (dynamic) {
        mode = PersistentCall::Mode::Dynamic;
        if (arguments.empty()) {
            context.Problem("\"dynamic\" calls need an event with an argument");
            return nullptr;
        }
        if (const MethodInfo* m = ChooseDynamic(methods, arguments)) return m;
        context.Problem("no overload of \"" + methods.front()->name + "\" takes the event's " +
                        (arguments.size() == 1 ? "argument" : "arguments"));
        return nullptr;
    }
    if (arg == call.end()) {
        mode = PersistentCall::Mode::Void;
        for (const MethodInfo* m : methods) {
            if (m->argType == typeid(void)) return m;
        }
        context.Problem("\"" + methods.front()->name + "\" needs an argument (\"arg\" or \"dynamic\")");
        return nullptr;
    }
    mode = PersistentCall::Mode::Constant;
    std::vector<std::string> kinds;
    // A reference is a JSON string too, so without "argType" a string overload would win over an
    // object one. WritePersistentCalls stores the kind for this reason.
    if (const auto explicitKind = call.find("argType"); explicitKind != call.end() && explicitKind->is_string()) {
        kinds = {explicitKind->get<std::string>()};
    } else {
        kinds = ConstantKindsFor(*arg);
    }
    for (const std::string& kind : kinds) {
        if (kind == "object") {
            if (const MethodInfo* m = ChooseObjectOverload(methods, *arg, context)) return m;
        }
        for (const MethodInfo* m : methods) {
            if (m->readConstant && m->argKind == kind) return m;
        }
    }
    // For example "loud" given to SetLevel(float) matches no kind, yet the method is returned so
    // that its reader can say "expected a number".
    if (methods.size() == 1 && methods.front()->readConstant) return methods.front();  // reports the kind itself
    context.Problem("no overload of \"" + methods.front()->name + "\" takes a constant like " + JsonExcerpt(*arg));
    return nullptr;
}

}  // namespace

std::vector<PersistentCall> ReadPersistentCalls(const Json& value, const std::vector<DynamicArgumentType>& arguments,
                                                ReadContext& context) {
    std::vector<PersistentCall> calls;
    // Null counts as an empty list and is not a problem.
    if (value.is_null()) return calls;
    if (!value.is_array()) {
        ReportKind(context, "an array of calls", value);
        return calls;
    }
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(context, "[" + std::to_string(i) + "]");
        const Json& call = value[i];
        // end() stands both for a missing key and for an entry that is not an object, so the test
        // below covers the two cases.
        const auto target = call.is_object() ? call.find("target") : call.end();
        const auto method = call.is_object() ? call.find("method") : call.end();
        if (target == call.end() || !target->is_string() || method == call.end() || !method->is_string()) {
            context.Problem("a call needs \"target\" and \"method\" strings");
            continue;
        }
        // An unknown key is reported, but the call is still bound.
        for (auto it = call.begin(); it != call.end(); ++it) {
            if (it.key() != "target" && it.key() != "method" && it.key() != "arg" && it.key() != "argType" &&
                it.key() != "dynamic") {
                context.Problem("unknown call key " + QuotedExcerpt(it.key()));
            }
        }
        Object* object = context.Resolve(target->get<std::string>(), typeid(Object));
        if (object == nullptr) continue;
        const TypeInfo* info = registry.FindDynamic(*object);
        const auto methods = info != nullptr ? registry.FindMethods(*info, method->get<std::string>())
                                             : std::vector<const MethodInfo*>{};
        if (methods.empty()) {
            context.Problem(JsonExcerpt(*target) + " has no method " + JsonExcerpt(*method));
            continue;
        }
        PersistentCall persistent;
        persistent.target = object;
        persistent.method = ChooseMethod(methods, call, arguments, persistent.mode, context);
        if (persistent.method == nullptr) continue;
        if (persistent.mode == PersistentCall::Mode::Constant) {
            FieldScope argScope(context, "arg");
            // Constant mode is set only after "arg" was found, which the lookup relies on: reading
            // a missing key of a const Json is undefined.
            persistent.constant = persistent.method->readConstant(call["arg"], context);
        }
        calls.push_back(std::move(persistent));
    }
    return calls;
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& context) {
    Json list = Json::array();
    for (const PersistentCall& call : calls) {
        // A call whose target was destroyed does nothing; content has no form for it.
        if (!call.target) continue;
        // Each inner pair starts with a string, so the braces build a JSON object and not an
        // array.
        Json written{{"target", context.ReferenceTo(call.target.Get())}, {"method", call.method->name}};
        if (call.mode == PersistentCall::Mode::Dynamic) written["dynamic"] = true;
        if (call.mode == PersistentCall::Mode::Constant) {
            written["arg"] = call.method->writeConstant(call.constant.get(), context);
            written["argType"] = call.method->argKind;
        }
        list.push_back(std::move(written));
    }
    return list;
}

}  // namespace Detail
}  // namespace Engine
