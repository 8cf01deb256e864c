#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Figure.h"
#include "tools/artgen/Paint.h"

namespace Artgen {

// Where the parts of a sitting cartoon animal go, in pixels of its canvas: a big head over a round
// body, front paws on the belly, hind feet to the sides. Species move and resize what they need.
struct Anatomy {
    int width = 460;
    int height = 485;
    double cx = 230;
    double headY = 150, headRx = 140, headRy = 124;
    double bodyY = 350, bodyRx = 108, bodyRy = 106;
    double eyeY = 140, eyeDx = 56, eyeR = 31;
    double muzzleY = 207, muzzleRx = 62, muzzleRy = 42;
    double noseY = 185, noseSize = 34;
    double groundY = 465;

    // Moves every part down by `dy` and makes the canvas that much taller (room for tall ears).
    void GrowTop(double dy);
};

// The colours of a species.
struct Coat {
    Rgba fur;
    Rgba belly;    // chest, belly and muzzle
    Rgba arms;     // front legs
    Rgba paws;     // front paws and hind feet
    Rgba inner;    // inside of the ears
    Rgba iris;
    Rgba nose;
};

// Shared parts, each drawn where `a` places it.
void DrawGround(cairo_t* cr, const Anatomy& a);
void DrawBody(cairo_t* cr, const Anatomy& a, const Coat& coat);
void DrawFrontPaws(cairo_t* cr, const Anatomy& a, const Coat& coat);
void DrawHead(cairo_t* cr, const Anatomy& a, const Coat& coat);
void DrawMuzzle(cairo_t* cr, const Anatomy& a, const Coat& coat);
void DrawEyeWhites(cairo_t* cr, const Anatomy& a);
void DrawPupils(cairo_t* cr, const Anatomy& a, const Coat& coat);
void DrawNose(cairo_t* cr, const Anatomy& a, const Coat& coat);
void DrawSmile(cairo_t* cr, const Anatomy& a, const Coat& coat);
void DrawCheeks(cairo_t* cr, const Anatomy& a);

// Limits drawing to the head or the body outline (for stripes and patches on the fur).
void ClipToHead(cairo_t* cr, const Anatomy& a);
void ClipToBody(cairo_t* cr, const Anatomy& a);

// The sick marks every patient can show: a red swollen nose and feverish cheeks.
void DrawRedNose(cairo_t* cr, const Anatomy& a);
void DrawFeverCheeks(cairo_t* cr, const Anatomy& a);

// A species' own layers, placed between the shared ones by slot.
struct SpeciesParts {
    struct Part {
        std::string name;
        std::function<void(cairo_t*)> draw;
    };
    std::vector<Part> behindBody;  // tail, a bushy tail, big ears seen behind the body
    std::vector<Part> onBody;      // stripes, patches, a collar
    std::vector<Part> behindHead;  // ears standing behind the head
    std::vector<Part> onHead;      // markings of the face (stripes, eye patches)
    std::vector<Part> overHead;    // ears hanging in front of the head, tusks
    std::vector<Part> overFace;    // whiskers, teeth
    std::function<void(cairo_t*)> nose;      // replaces the shared nose (a trunk)
    std::function<void(cairo_t*)> sickNose;  // replaces the shared red nose
    bool hasMuzzle = true;
};

// The whole animal: ground shadow, behindBody, body, onBody, front paws, behindHead, head, onHead,
// overHead, muzzle, mouth, eye whites, pupils, nose, cheeks, overFace; then the sick mark of the
// nose (a red swollen one unless replaced).
// Species add their own sick marks after it.
Figure MakeAnimal(const Anatomy& a, const Coat& coat, const SpeciesParts& parts);

}  // namespace Artgen
