#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Rate {

// Where the bonus flag record comes from: an address it can be fetched from (not fetched by
// anything yet) and the path of a text resource holding it.
class RateBonusDataConfig final : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<RateBonusDataConfig>& t);

    const std::string& Url() const { return _url; }
    const std::string& TestFilePath() const { return _testFilePath; }
    bool IsTest() const { return false; }

private:
    std::string _url;
    std::string _testFilePath;
    bool _isTest = false;
};

}  // namespace Curova::Rate
