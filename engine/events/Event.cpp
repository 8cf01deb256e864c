#include "engine/events/Event.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine {

void PersistentCall::Invoke(const void* dynamicArg) const {
    Object* self = target.Get();
    if (self == nullptr || method == nullptr) return;
    switch (mode) {
        case Mode::Void: method->invoke(*self, nullptr); break;
        case Mode::Dynamic: method->invoke(*self, dynamicArg); break;
        case Mode::Constant:
            if (method->argIsObject) {
                Object* argument = static_cast<const Ref<Object>*>(constant.get())->Get();
                method->invoke(*self, &argument);
            } else {
                method->invoke(*self, constant.get());
            }
            break;
    }
}

namespace Detail {
namespace {

// Kinds a constant of this JSON value can be, best match first.
std::vector<std::string> ConstantKindsFor(const Json& value) {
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

const MethodInfo* ChooseMethod(const std::vector<const MethodInfo*>& methods, const Json& call,
                               const std::type_index* dynamicType, PersistentCall::Mode& mode, ReadContext& context) {
    const auto arg = call.find("arg");
    bool dynamic = false;
    if (const auto flag = call.find("dynamic"); flag != call.end()) {
        FieldScope scope(context, "dynamic");
        FieldTraits<bool>::Read(*flag, dynamic, context);
    }
    if (dynamic) {
        mode = PersistentCall::Mode::Dynamic;
        if (dynamicType == nullptr) {
            context.Problem("\"dynamic\" calls need an event with an argument");
            return nullptr;
        }
        for (const MethodInfo* m : methods) {
            if (m->argType == *dynamicType) return m;
        }
        context.Problem("no overload of \"" + methods.front()->name + "\" takes the event's argument");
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
    if (const auto explicitKind = call.find("argType"); explicitKind != call.end() && explicitKind->is_string()) {
        kinds = {explicitKind->get<std::string>()};
    } else {
        kinds = ConstantKindsFor(*arg);
    }
    for (const std::string& kind : kinds) {
        for (const MethodInfo* m : methods) {
            if (m->readConstant && m->argKind == kind) return m;
        }
    }
    if (methods.size() == 1 && methods.front()->readConstant) return methods.front();  // reports the kind itself
    context.Problem("no overload of \"" + methods.front()->name + "\" takes a constant like " + JsonExcerpt(*arg));
    return nullptr;
}

}  // namespace

std::vector<PersistentCall> ReadPersistentCalls(const Json& value, const std::type_index* dynamicType,
                                                ReadContext& context) {
    std::vector<PersistentCall> calls;
    if (value.is_null()) return calls;
    if (!value.is_array()) {
        ReportKind(context, "an array of calls", value);
        return calls;
    }
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(context, "[" + std::to_string(i) + "]");
        const Json& call = value[i];
        const auto target = call.is_object() ? call.find("target") : call.end();
        const auto method = call.is_object() ? call.find("method") : call.end();
        if (target == call.end() || !target->is_string() || method == call.end() || !method->is_string()) {
            context.Problem("a call needs \"target\" and \"method\" strings");
            continue;
        }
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
        persistent.method = ChooseMethod(methods, call, dynamicType, persistent.mode, context);
        if (persistent.method == nullptr) continue;
        if (persistent.mode == PersistentCall::Mode::Constant) {
            FieldScope argScope(context, "arg");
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
