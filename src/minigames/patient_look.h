#pragma once

#include "core/cast_names.h"
#include "core/enums.h"
#include "engine/engine.h"
#include "engine/rig/rig.h"

/// Gives a game's close-up the patient's own colours, and a face that follows the treatment.
class PatientLook : public Component {
public:
    static constexpr int kCharacterCount = int(CharaNameEnum::NewChara30) + 1;

    CharaNameEnum patient = CharaNameEnum::Mao;

    void Describe(Fields& fields) override { FIELDS(looks, skin, limbs, ears, sitter, smaller, mouth); }
    void Check(Problems& problems) const override;
    void Start() override;

    void Giggle() const;
    void Rejoice();

private:
    struct Colours {
        Color skin, limbs, ears;
        /// Skins the shared face. A character without one has a rig of its own name in the sitter.
        std::string sheet;

        void Describe(Fields& fields) { FIELDS(skin, limbs, ears, sheet); }
    };

    void Sit(const std::string& sheet);

    std::map<CharaNameEnum, Colours> looks;
    /// White pictures, to be tinted.
    std::vector<Ref<Renderer>> skin, limbs, ears;
    /// The patient itself (`minigames/sitter`), and the face in it that is shown.
    Ref<Object> sitter;
    Ref<Rig> face;
    /// A head too tall or too wide for a close-up sits smaller by its factor, shrunk about the mouth, which stays where
    /// the game draws and plays it.
    std::map<CharaNameEnum, float> smaller;
    Ref<Object> mouth;

    std::string mood_;
};
