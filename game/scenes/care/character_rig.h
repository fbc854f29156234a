#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

// Where the eye parts of one puppy sit, in face space.
struct Eye_Layout {
    engine::Vec2 eyeback, eyeball, eyelash, eyeblink;
};
// The eye layout of the bath, hair salon, hair wash and dress-up; any number but 2 and 3 takes
// puppy 1's row.
Eye_Layout Character_Layout(int characterNo);

// What a scene's puppy does differently from the common form.
struct Rig_Variant {
    std::string bodyImage = "BV_Body_Ch_%d.png";
    std::string mouthImage = "BV_Mouth_1_Ch_%d.png";
    bool shadow = true, belt = true, tail = true;
    // The shadow stands beside the body instead of under it: made first in the body's parent, at the
    // body's point, so that it stays flat while the body jumps and sways.
    bool shadowBeside = false;
    // Where on the body its position lies (the feeding's puppy is placed by its middle).
    engine::Vec2 bodyAnchor{0.5f, 0};
    engine::Vec2 face{48, 137};
    int faceZ = 0;
    engine::Vec2 tail_at{205, 146};
    engine::Vec2 tail_anchor{0.3f, 0};
    engine::Vec2 mouth{205, 83};
    engine::Vec2 ear{212, 169};
    engine::Vec2 eyebrow{206, 217};
    Eye_Layout eyes = Character_Layout(1);
    // What the scene hangs on the face right after it is made, under the mouth, ear and eyes.
    std::function<void(engine::Sprite* face)> on_face{};
    // Called once the eye white is on the face and before the pupil is: what the scene adds there
    // at z-order -1 is drawn over the eye white and under the pupil (the vet's red eyes).
    std::function<void(engine::Sprite* face)> over_eye_white{};
};

// How the closed eye comes and goes: shut for `shut` seconds, open for `open`; `opensFirst` starts
// with the open wait.
struct Blink_Loop {
    float shut = 0.3f;
    float open = 3;
    bool opensFirst = false;
};

// The idle loops and how a scene's differ from the common form.
struct Idle_Loops {
    float breathBase = 1;                // the body's scale at rest
    float breathX = 1, breathY = 1.02f;  // breathed in
    float breathTime = 1;
    std::optional<float> earSway = 5;  // degrees; none: the ear keeps still, running nothing
    bool tailWag = true;
    float tailSwing = 45;       // degrees
    float tailTime = 1;         // each way
    bool tailSwingsTo = false;  // turned to the angle and back to 0, rather than by it and back
    Blink_Loop blink{};
    bool eyebrowHop = true;
    // The hop starts from wherever the eyebrow stands instead of its place on the face.
    bool eyebrowKeepsPlace = false;
    // The face turns to +faceSway degrees and to -faceSway, each in faceSwayTime seconds (0: it stays).
    float faceSway = 0;
    float faceSwayTime = 4;
};

// The bark: a random dog sound and the mouth opening and closing, then a pause; a bark asked for
// while the mouth still runs one (pause included) does nothing. A bark that does not animate the
// mouth (and has no pause) only sounds: it runs nothing on the mouth.
struct Bark {
    std::string frameImage = "BV_Mouth_%d_Ch_%d.png";  // frame number first, then the puppy
    float lead = 0.12f;                                // before the mouth moves
    float frameDelay = 0.12f;                          // each mouth frame
    unsigned opens = 4;                                // times the mouth opens and closes
    float pause = 15;
    bool sound = true;
    bool animate = true;
};

// The part-image puppy that the grooming, vet, massage and feeding scenes draw: a small tree of
// sprites cut from part images of the chosen puppy, with idle loops and a bark. Each scene owns one
// Character_Rig as a member, builds it with Character_Create and the variant it needs, and hangs its
// own overlays on the parts. The scene graph owns the sprites; the rig only points at them, for as
// long as the scene's layer lives.
class Character_Rig {
public:
    engine::Sprite* Character_Body = nullptr;
    engine::Sprite* Character_Shadow = nullptr;
    engine::Sprite* Character_Belt = nullptr;
    engine::Sprite* Character_Tail = nullptr;
    engine::Sprite* Character_Face = nullptr;
    engine::Sprite* Character_Mouth = nullptr;
    engine::Sprite* Character_Ear = nullptr;
    engine::Sprite* Character_Eyeback = nullptr;
    engine::Sprite* Character_Eyeball = nullptr;
    engine::Sprite* Character_Eyebrow = nullptr;
    engine::Sprite* Character_Eyelash = nullptr;
    engine::Sprite* Character_Eyeblink = nullptr;

    // The twelve file names for the chosen puppy: body, belt, tail, face, ear, eyeback, eyeball,
    // eyeblink, eyebrow, eyelash, mouth, shadow.
    std::string Part_Image_Name[12];

    // Builds the parts of puppy `characterNo` under `parent` at z-order `z`, the body at `at` and the
    // given scale, anchored where the variant says (its bottom centre unless told otherwise).
    void Character_Create(engine::Node* parent, int z, engine::Vec2 at, float scale, const Rig_Variant& variant,
                          int characterNo);

    // Starts breathing, tail wag, blink, ear sway, face sway and eyebrow hop. Only the closed eye's running
    // actions are stopped first; a scene that restarts the loops stops the others itself.
    void Character_Animation(const Idle_Loops& loops = {});
    // The idle loops started again while they may still run (after a tool that stopped only some of
    // them): the breathing, wag, sway and hop that run are stopped first, so that none runs twice and
    // the relative turns do not add up.
    void Restart_Animation(const Idle_Loops& loops = {});
    // The blink loop alone (by default the closed eye shows for 0.3 s in every 3.3 s); the closed
    // eye's running actions are stopped first.
    void Character_Blink(const Blink_Loop& blink = {});
    void Mouth_Action(const Bark& bark = {});
    // Under a shower, a heater or a comb: the eyes shut (the blink stops), and the head rocks 6 degrees
    // each way, 2 s a swing, until its actions are stopped.
    void Shut_Eyes();
    void Rock_Face();

    // Moves the body (and every part on it) to another parent, keeping it alive throughout. Its loops
    // and the actions of everything on it stop, so that restarting the loops does not run them twice.
    void Move_Character_Body(engine::Node* newParent, int z);

    int Puppy() const { return Character_No_; }

private:
    int Character_No_ = 1;
};

// "%d" in `pattern` replaced by `n` (also the second %d by `m` for two-number names).
std::string Format_Name(const std::string& pattern, int n, int m = 0);
