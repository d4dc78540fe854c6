/*
 * Plans one job per recipe without rendering anything; the sound is made when a job runs BakeClip,
 * which ties any failure to the recipe's line.
 */
#include "sounds.h"

#include <set>

#include "sound/mixdown.h"
#include "sound/ogg.h"

namespace bake {
namespace {

/// Raise it when a change to the code in sound/ changes what a recipe sounds like.
constexpr const char* kVersion = "sound 3\n";

void BakeClip(const fs::path& source, const sound::Recipe& recipe, const fs::path& file) {
    try {
        WriteFile(file, sound::EncodeOgg(sound::MixDown(recipe)));
    } catch (const std::exception& error) {
        throw SourceError(source, recipe.line, error.what());
    }
}

}  // namespace

void PlanSounds(const fs::path& content, Plan& plan) {
    std::set<fs::path> outputs;
    for (const fs::path& source : FilesBelow(content, ".sounds")) {
        try {
            for (const sound::Recipe& recipe : sound::ReadRecipes(ReadFile(source))) {
                const fs::path output = source.lexically_relative(content).replace_filename(recipe.name + ".ogg");
                // The set spans all source files, since two files in one folder can both name a
                // clip "hit".
                if (!outputs.insert(output).second) {
                    throw sound::RecipeError(recipe.line, "this folder already has a clip called " + recipe.name);
                }
                // The job holds its own copies of source and recipe, as both loop variables are
                // gone when it runs.
                plan.jobs.push_back({output, kVersion + recipe.text, std::bind_front(BakeClip, source, recipe)});
            }
        } catch (const sound::RecipeError& error) {
            // An error ends its own file only; jobs already planned from it stay.
            plan.errors.push_back(SourceError(source, error.line, error.what()).what());
        }
    }
}

}  // namespace bake
