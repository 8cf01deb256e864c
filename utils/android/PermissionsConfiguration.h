#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "utils/android/PermissionProperty.h"

namespace Utils::AndroidPermissions {

// The permissions the game asks for, in order (the resource "PermissionsConfiguration").
class PermissionsConfiguration : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<PermissionsConfiguration>& t);

    const std::vector<PermissionProperty>& permissions() const { return _permissions; }

private:
    std::vector<PermissionProperty> _permissions;
};

}  // namespace Utils::AndroidPermissions
