#pragma once

// Test support: a world with the module's types (and the test recorder and manual visualizer)
// registered, the recorder's notes cleared, and a temporary content folder for the data assets a
// test writes. Only included by tests.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/Recorder.h"
#include "framework/testing/TemporaryContent.h"
#include "gameplay/task_based/Detail/ManualVisualizer.h"
#include "gameplay/task_based/TaskBasedTypes.h"

namespace TaskBasedGameplayFramework::CoreModule::Detail {

inline const std::string kData = "TaskBasedGameplayFramework.CoreModule.Data.";

// "[1, 2]"
inline std::string JsonList(const std::vector<int>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(values[i]);
    return text + "]";
}

// A purpose fulfilled by objects sharing one of `identifiers`.
inline std::string MatchJson(const std::vector<int>& identifiers) {
    return R"({"$type": ")" + kData + R"(MatchByIdentifiers", "_correctlyData": {"_selectedIdentifiers": )" +
           JsonList(identifiers) + "}}";
}

class TaskTestContent : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterTaskBasedTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        registry.Register<ManualVisualizer>("Tests.TaskBased.ManualVisualizer");
        Framework::Testing::Recorder::Notes().clear();
    }

    void Write(const std::string& path, const std::string& json) { _content.Write(path, json); }
    // Writes a data asset and loads it.
    template <class T>
    T& Asset(const std::string& path, const std::string& json) {
        Write(path, json);
        return Load<T>(path);
    }
    template <class T>
    T& Load(const std::string& path) {
        T* asset = Engine::Assets::Current().Load<T>(path);
        if (asset == nullptr) throw std::runtime_error("cannot load " + path + ": " + _log.Dump());
        return *asset;
    }

    Engine::Testing::TestWorld _world;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::LogCapture _log;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Detail
