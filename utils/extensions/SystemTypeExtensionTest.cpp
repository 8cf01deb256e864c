/*
 * Resolves dotted paths against three small reflected types and checks which field each path ends
 * at. WideBoard derives from Board, which holds a list of notes, a note by value and a reference
 * to another Board. Paths that all start at WideBoard can therefore cross a base class, a nested
 * value, lists and a reference.
 */
#include "utils/extensions/SystemTypeExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"

namespace Utils::Extensions {
namespace {

struct Note {
    static void Reflect(Engine::TypeBuilder<Note>& t) { t.Field("text", &Note::text).Field("tags", &Note::tags); }
    std::string text;
    std::vector<std::string> tags;
};

class Board : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Board>& t) {
        t.Field("_notes", &Board::_notes).Field("_pinned", &Board::_pinned).Field("_next", &Board::_next);
    }
    std::vector<Note> _notes;
    Note _pinned;
    Engine::Ref<Board> _next;
};

class WideBoard : public Board {
public:
    static void Reflect(Engine::TypeBuilder<WideBoard>& t) { t.Base<Board>().Field("_width", &WideBoard::_width); }
    int _width = 0;
};

TEST(SystemTypeExtension, GetFieldViaPathWalksFieldsListsAndReferences) {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.Register<Note>("Tests.Note");
    registry.Register<Board>("Tests.Board");
    registry.Register<WideBoard>("Tests.WideBoard");
    const Engine::TypeInfo& wide = *registry.Find<WideBoard>();
    // A path ending at a list element yields the list's own field:
    // "_notes.Array.data[0].tags.Array.data[1]" ends at "tags", since the index parts name no
    // field themselves.
    struct Case {
        const char* path;
        const char* field;  // null: none
    } cases[] = {
        {"_width", "_width"},
        {"_pinned", "_pinned"},
        {"_pinned.text", "text"},
        {"_notes", "_notes"},
        {"_notes.Array.data[3].text", "text"},
        {"_notes.Array.data[0].tags.Array.data[1]", "tags"},
        {"_next._pinned.text", "text"},  // a base's field, then through a reference
        {"_pinned.colour", nullptr},
        {"_width.text", nullptr},  // an int has no fields
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Engine::FieldInfo* found = SystemTypeExtension::GetFieldViaPath(wide, c.path);
        if (c.field == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            // ASSERT rather than EXPECT, because the next check reads through the pointer; a null
            // ends the test here.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name, c.field);
        }
    }
}

}  // namespace
}  // namespace Utils::Extensions
