#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace Engine {

class GameObject;
class Object;

// State of one read of content: where we are (for messages), the objects of the file by id, and
// the problems found so far. Readers report problems and keep going, so one load lists them all.
class ReadContext {
public:
    explicit ReadContext(std::string file) : _file(std::move(file)) {}

    const std::string& file() const { return _file; }
    void SetObject(std::string description) { _object = std::move(description); }
    void SetComponent(std::string typeName) { _component = std::move(typeName); }

    // Records "file: object 'Name', component Type, field a.b: text".
    void Problem(std::string_view text);
    bool HasProblems() const { return !_problems.empty(); }
    const std::vector<std::string>& problems() const { return _problems; }
    // Throws ContentError with every problem found, when there is any.
    void ThrowIfProblems() const;

    // Field path for messages; use FieldScope.
    void PushField(std::string_view name) { _fields.emplace_back(name); }
    void PopField() { _fields.pop_back(); }
    // Whether the value being read is (inside) a field that holds a secret: messages then show
    // its kind and length, never the value.
    bool inSecret() const;

    // Objects and components of the file, by their "id".
    void AddId(std::string id, Object& object);
    Object* FindId(std::string_view id) const;

    // In-memory snapshots of live objects may refer to objects outside the snapshot by handle
    // ("@123"); files may not.
    bool allowsLiveReferences() const { return _allowLive; }
    void AllowLiveReferences() { _allowLive = true; }

    // Resolves a reference string ("#id", "#id/Type.Name", "@handle" or an asset path) to an
    // object; `expected` is the field's target type, which picks the asset loader. "#id" of an
    // object yields the GameObject; the caller picks the component it needs.
    // Reports a problem and returns null when it cannot.
    Object* Resolve(const std::string& reference, std::type_index expected);
    // The same without reporting anything (for choosing among readers before one reads it).
    Object* Peek(const std::string& reference, std::type_index expected);

private:
    Object* Find(const std::string& reference, std::type_index expected, std::string& problem) const;

    std::string _file;
    std::string _object;
    std::string _component;
    std::vector<std::string> _fields;
    std::vector<std::string> _problems;
    std::unordered_map<std::string, Object*> _ids;
    bool _allowLive = false;
};

class FieldScope {
public:
    FieldScope(ReadContext& context, std::string_view name) : _context(context) { _context.PushField(name); }
    ~FieldScope() { _context.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    ReadContext& _context;
};

// State of one write of objects to content: the ids given to the objects being written.
class WriteContext {
public:
    // Snapshots for Instantiate write references to objects outside the snapshot by handle;
    // files write them as null with a problem.
    explicit WriteContext(bool liveReferences) : _live(liveReferences) {}

    void AddId(const Object& object, std::string id) { _ids[&object] = std::move(id); }
    // "#id" for objects being written, the path of assets, "@handle" for other live objects in a
    // snapshot, otherwise null.
    Json ReferenceTo(const Object* object);

    void Problem(std::string text) { _problems.push_back(std::move(text)); }
    const std::vector<std::string>& problems() const { return _problems; }

private:
    std::unordered_map<const Object*, std::string> _ids;
    std::vector<std::string> _problems;
    bool _live;
};

}  // namespace Engine
