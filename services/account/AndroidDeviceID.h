#pragma once

#include <string>

namespace iOSKeychain {

// Mirrors one id and token pair ({"42":"a.b.c"}: an account id and a three-part web token) into a
// tree of folders under the device's public Downloads folder, so that it outlives a reinstall:
// Downloads / "QLWT" / id / first part / second part / third part, one folder per level, no files.
// The first tree ever written stays; later pairs only reach the cache of the current world. Main
// thread.
class AndroidDeviceID {
public:
    static constexpr const char* Root = "QLWT";

    // The cached pair, read from the tree first when the cache is empty. A tree that cannot be
    // read (no permission, a missing level, an id that is not a number) leaves the cache as it
    // is; no tree at all reads as the empty text.
    static const std::string& IdAJWTPare();
    // Writes the tree unless one exists, then caches `pair`. Throws KeychainException when the
    // write permission is not granted, there is no Downloads folder, the pair is not a map
    // holding a token, or a folder cannot be created (what was created is removed again).
    static void SetIdAJWTPare(const std::string& pair);

private:
    struct State;
    static State& GetState();
    // Requests the storage permissions that are not granted; the answers come later, so each access
    // goes on with what is granted now.
    static void AskPermissions();
    static std::string CreateAjWt(const std::string& pair);
    static std::string GetIdWJWTPare();
};

}  // namespace iOSKeychain
