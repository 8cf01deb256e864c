#pragma once

// Records shared by the storage tests (header only, not part of the library).

#include <memory>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonTypes.h"

namespace Utils::Storage::Testing {

struct Animal {
    virtual ~Animal() = default;
    static void DescribeJson(Engine::Text::JsonRecord<Animal>& r) { r.Member("Name", &Animal::Name); }
    std::string Name;
};

struct Dog : Animal {
    static void DescribeJson(Engine::Text::JsonRecord<Dog>& r) {
        r.Base<Animal>().Member("Tricks", &Dog::Tricks);
    }
    int Tricks = 0;
};

// Never registered with JsonTypes: writing one in an Animal member fails.
struct Cat : Animal {
    static void DescribeJson(Engine::Text::JsonRecord<Cat>& r) { r.Base<Animal>(); }
};

struct Owner {
    static void DescribeJson(Engine::Text::JsonRecord<Owner>& r) {
        r.Member("Level", &Owner::Level).Member("Pet", &Owner::Pet);
    }
    int Level = 0;
    std::shared_ptr<Animal> Pet;
};

inline void RegisterStorageRecords() {
    Engine::Text::JsonTypes::Register<Dog, Animal>("Tests.Dog");
}

}  // namespace Utils::Storage::Testing
