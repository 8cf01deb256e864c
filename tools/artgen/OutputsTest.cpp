/*
 * Checks the generated files from their bytes alone, without writing anything to disk. All outputs
 * are made once into a shared map by path, and the tests look files up there, decode pictures
 * through cairo and read sound headers through the engine's own reader. One test makes every
 * output a second time to compare it with the map. The tests do not depend on each other's order,
 * as whichever needs the map first fills it.
 */
#include "tools/artgen/Outputs.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <span>

#include "engine/audio/Detail/ClipFormats.h"

namespace Artgen {
namespace {

// The made bytes of every output, by path, made once for all tests.
const std::map<std::string, std::vector<std::uint8_t>>& Made() {
    static const auto made = [] {
        std::map<std::string, std::vector<std::uint8_t>> files;
        // Two outputs with the same path would share one entry here, which leaves the map smaller
        // than the table; the path test compares the two sizes to catch that.
        for (const Output& output : AllOutputs()) files[output.path] = output.make();
        return files;
    }();
    return made;
}

// A decoded PNG; reading a pixel gives its straight alpha.
class DecodedPng {
public:
    explicit DecodedPng(std::span<const std::uint8_t> bytes) : _rest(bytes) {
        // cairo pulls the whole picture through Read during this call, so `this` and the bytes are
        // needed as a source only until it returns.
        _surface = cairo_image_surface_create_from_png_stream(&DecodedPng::Read, this);
    }
    ~DecodedPng() { cairo_surface_destroy(_surface); }
    // The destructor releases the surface, so a copy would release the same one twice.
    DecodedPng(const DecodedPng&) = delete;
    DecodedPng& operator=(const DecodedPng&) = delete;

    // On a bad PNG cairo returns a surface in an error state, not null. Test this before reading
    // sizes or pixels; the destructor copes with either.
    bool ok() const { return cairo_surface_status(_surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(_surface); }
    int height() const { return cairo_image_surface_get_height(_surface); }
    // The caller must keep x and y inside the picture, as there is no bounds check.
    int AlphaAt(int x, int y) const {
        // A PNG without an alpha channel is loaded in another format, and counts as fully opaque.
        if (cairo_image_surface_get_format(_surface) != CAIRO_FORMAT_ARGB32) return 255;
        // Rows are found by the stride, which may be longer than width * 4 bytes.
        const unsigned char* row = cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface);
        std::uint32_t pixel;
        std::memcpy(&pixel, row + x * 4, 4);
        // ARGB32 keeps alpha in the top 8 bits of a native-endian word, so 0x80402010 gives 128 on
        // any machine.
        return static_cast<int>(pixel >> 24);
    }

private:
    static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
        auto* self = static_cast<DecodedPng*>(closure);
        // All or nothing: a file cut short ends in a read error, which makes ok() false.
        if (length > self->_rest.size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(self->_rest.begin(), length, data);
        self->_rest = self->_rest.subspan(length);
        return CAIRO_STATUS_SUCCESS;
    }

    std::span<const std::uint8_t> _rest;
    cairo_surface_t* _surface = nullptr;
};

TEST(Outputs, EveryFileIsMadeWithTheSameBytesAgain) {
    for (const Output& output : AllOutputs()) {
        SCOPED_TRACE(output.path);
        // Comparing inside EXPECT_TRUE keeps a failure down to the traced path, without printing
        // bytes.
        EXPECT_TRUE(output.make() == Made().at(output.path));
    }
}

// Pictures and sounds that code loads by name live under resources/.
TEST(Outputs, EveryPathIsUniqueAndUnderSpritesSoundsResourcesOrSkeletons) {
    EXPECT_EQ(Made().size(), AllOutputs().size());
    for (const Output& output : AllOutputs()) {
        SCOPED_TRACE(output.path);
        const bool picture = output.path.ends_with(".png"), wave = output.path.ends_with(".wav");
        const bool sprite = output.path.starts_with("sprites/") && picture;
        const bool sound = output.path.starts_with("sounds/") && wave;
        const bool resource = output.path.starts_with("resources/") && (picture || wave);
        const bool skeleton = output.path.starts_with("skeletons/") && output.path.ends_with(".json");
        EXPECT_TRUE(sprite || sound || resource || skeleton);
    }
}

// The pictures the scenes are laid out for, with the sizes they are laid out with.
TEST(Outputs, ScenePicturesHaveTheirAgreedSizeAndTransparency) {
    enum class Fill { Opaque, TransparentCorners, TransparentTop };
    struct Case {
        const char* path;
        // Limits are inclusive, so equal ones demand an exact size. The menu layers start at 1921
        // to be wider than the 1920 background.
        int minWidth, maxWidth, minHeight, maxHeight;
        Fill fill;
    } cases[] = {
        {"sprites/backgrounds/menu.png", 1920, 1920, 1080, 1080, Fill::Opaque},
        {"sprites/backgrounds/clinic.png", 1920, 1920, 1080, 1080, Fill::Opaque},
        {"sprites/ui/loading.png", 1920, 1920, 1080, 1080, Fill::Opaque},
        {"sprites/backgrounds/menu_far.png", 1921, 7680, 100, 1080, Fill::TransparentTop},
        {"sprites/backgrounds/menu_near.png", 1921, 7680, 100, 1080, Fill::TransparentTop},
        {"sprites/ui/button_back.png", 150, 260, 150, 260, Fill::TransparentCorners},
        {"sprites/ui/button_settings.png", 150, 260, 150, 260, Fill::TransparentCorners},
        {"sprites/ui/menu_item_frame.png", 300, 700, 100, 400, Fill::TransparentCorners},
        {"sprites/fx/transition_mask.png", 64, 1920, 36, 1080, Fill::TransparentCorners},
        {"sprites/patients/dog.png", 300, 700, 450, 650, Fill::TransparentCorners},
        {"sprites/patients/rabbit.png", 300, 700, 450, 700, Fill::TransparentCorners},
        {"sprites/patients/fox.png", 300, 700, 450, 650, Fill::TransparentCorners},
        {"sprites/patients/cat.png", 300, 700, 450, 650, Fill::TransparentCorners},
        {"sprites/patients/elephant.png", 300, 700, 450, 650, Fill::TransparentCorners},
        {"sprites/patients/panda.png", 300, 700, 450, 650, Fill::TransparentCorners},
        {"sprites/patients/tiger.png", 300, 700, 450, 650, Fill::TransparentCorners},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = Made().find(c.path);
        // ASSERT leaves the test here, because the next lines would otherwise read through the
        // map's end.
        ASSERT_NE(found, Made().end()) << "not made";
        const DecodedPng png(found->second);
        ASSERT_TRUE(png.ok());
        EXPECT_GE(png.width(), c.minWidth);
        EXPECT_LE(png.width(), c.maxWidth);
        EXPECT_GE(png.height(), c.minHeight);
        EXPECT_LE(png.height(), c.maxHeight);
        const int right = png.width() - 1;
        const int bottom = png.height() - 1;
        switch (c.fill) {
            case Fill::Opaque:
                // Samples the four corners and the middle, not every pixel.
                for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, bottom / 2}}) {
                    EXPECT_EQ(png.AlphaAt(x, y), 255) << "at " << x << "," << y;
                }
                break;
            case Fill::TransparentCorners:
                for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
                    // Any alpha below 255 passes, so a soft or partly clear corner is enough.
                    EXPECT_LT(png.AlphaAt(x, y), 255) << "at " << x << "," << y;
                }
                break;
            case Fill::TransparentTop:
                EXPECT_EQ(png.AlphaAt(0, 0), 0);
                EXPECT_EQ(png.AlphaAt(right, 0), 0);
                EXPECT_EQ(png.AlphaAt(right / 2, bottom), 255);
                break;
        }
    }
}

// The transition covers where the mask is darker than its value: dark in the middle, light at the
// corners, so that a growing value makes a growing disc.
TEST(Outputs, TransitionMaskIsDarkInTheMiddleAndLightAtTheCorners) {
    const DecodedPng mask(Made().at("sprites/fx/transition_mask.png"));
    ASSERT_TRUE(mask.ok());
    // The mask's value is read from its alpha, with a little slack at both ends: up to 2 counts as
    // dark and 250 or more as light.
    EXPECT_LE(mask.AlphaAt(mask.width() / 2, mask.height() / 2), 2);
    EXPECT_GE(mask.AlphaAt(0, 0), 250);
    EXPECT_LT(mask.AlphaAt(mask.width() / 2, mask.height() / 4), mask.AlphaAt(mask.width() / 2, 0));
}

TEST(Outputs, SoundsAreShortMono16BitWaves) {
    int sounds = 0;
    for (const auto& [path, bytes] : Made()) {
        if (!path.ends_with(".wav")) continue;
        SCOPED_TRACE(path);
        ++sounds;
        Engine::Audio::Detail::ClipFormatInfo info;
        std::string error;
        ASSERT_TRUE(Engine::Audio::Detail::ReadClipFormat(bytes, info, error)) << error;
        EXPECT_EQ(info.format, Engine::Audio::Detail::ClipFormat::Wav);
        EXPECT_EQ(info.channels, 1);
        // The cast avoids whole-number division: 11025 samples at 22050 Hz give 0.5 seconds, not
        // 0.
        const double seconds = static_cast<double>(info.samples) / info.frequency;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 2.0);
        // In a WAV whose format chunk comes first, bits per sample is a little-endian number at
        // byte 34, so its low byte is 16.
        EXPECT_EQ(bytes[34], 16) << "bits per sample";
    }
    // Keeps the test from passing when the loop met no sounds. It is a lower bound, so adding
    // sounds does not break it.
    EXPECT_GE(sounds, 9);
}

}  // namespace
}  // namespace Artgen
