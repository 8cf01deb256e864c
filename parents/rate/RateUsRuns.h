#pragma once

// Test support: runs of the game over one preferences file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/delegates/Listener.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "parents/rate/RateTypes.h"
#include "parents/rate/RateUs.h"
#include "utils/net/ConnectivitySettings.h"

namespace Curova::Rate::Testing {

using Engine::Testing::ScriptedAnswer;

// Runs of the game over one preferences file: each run is a world of its own holding the
// standard rate-us controller, whose probe the loopback server answers online (200) or offline.
class RateUsRuns : public ::testing::Test {
protected:
    RateUsRuns() {
        std::filesystem::create_directories(_content / "settings");
        std::ofstream(_content / "settings/Connectivity.asset.json")
            << R"({"$type": "Utils.InternetConnection.ConnectivitySettings", "probeUrl": ")" << _server->Url("/probe")
            << "\"}";
        std::ofstream(_content / "settings/RateConfiguration.asset.json")
            << R"({"$type": "Curova.Rate.RateConfiguration", "_rateUrlIOS": "https://store.test/curova"})";
        SetOnline(true);
    }
    ~RateUsRuns() override { _world.reset(); }

    void SetOnline(bool online) { _server->Answer("/probe", ScriptedAnswer{online ? 200 : 503}); }

    // A new run of the application: a fresh world over the same preferences and content.
    // `extraObjects`: more objects of the run's scene, in the content format.
    void StartRun(const std::string& extraObjects = "") { StartRunWith("Curova.Rate.StandartRateUs", extraObjects); }
    // A new run whose controller is the variant `controllerType`.
    void StartRunWith(const std::string& controllerType, const std::string& extraObjects = "") {
        _world.reset();
        _world.emplace();
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
        Engine::Assets::SetContentRoot(_content.path());
        Utils::InternetConnection::RegisterNetTypes(Engine::TypeRegistry::Instance());
        RegisterRateTypes(Engine::TypeRegistry::Instance());
        _world->LoadObjects(R"({"objects": [{"name": "Rate", "components": [{"type": ")" + controllerType + R"("}]})" + extraObjects + "]}");
        RateUs::Instance()->ShowCustomRatePopup().Add(Engine::Listener<>::Of([this] { ++_requests; }));
        _world->Step();
    }

    // What the activity scene's start-up does.
    void EnterMiniGame() { RateUs::Instance()->MiniGameEntered().Invoke(); }

    // What the menu's start-up does; answers how many rating requests it raised.
    int StartMenu() {
        const int before = _requests;
        RateUs::Instance()->MenuOpened().Invoke();
        Engine::Async::Task<> check = RateUs::Instance()->TryShowRateAsync();
        EXPECT_TRUE(_world->StepWhile([&] { return !check.IsCompleted(); }));
        return _requests - before;
    }

    bool StarCondition() {
        Engine::Async::Task<bool> check = RateUs::Instance()->CanShowRateStarButtonAsync();
        EXPECT_TRUE(_world->StepWhile([&] { return !check.IsCompleted(); }));
        return check.GetResult();
    }

    std::unique_ptr<Engine::Testing::LoopbackServer> _server = Engine::Testing::LoopbackServer::StartHttp();
    Engine::Testing::TempFolder _data;
    Engine::Testing::TempFolder _content;
    std::optional<Engine::Testing::TestWorld> _world;
    int _requests = 0;
};

}  // namespace Curova::Rate::Testing
