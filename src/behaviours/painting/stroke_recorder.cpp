/*
 * Loads known shapes by name, first the built-in ones and then those in the device's data folder,
 * and scores the collected points against one of them. A stroke number has to be opened with
 * AddStrokeId before its points are added, and ClearClick starts the next drawing.
 */
#include "behaviours/painting/stroke_recorder.h"

#include <filesystem>
#include <set>

#include "engine/content/resources.h"
#include "engine/runtime.h"
#include "platform/host.h"

REGISTER(Demo1);

namespace {

namespace fs = std::filesystem;

std::set<fs::path> XmlFilesInDataFolder() {
    std::set<fs::path> files;
    // Takes the error of a folder that cannot be opened, so the loop runs over nothing instead of
    // throwing.
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(Engine::Host().device.dataFolder, noFolder)) {
        if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    return files;
}

}  // namespace

void Demo1::Start() {
    for (const std::string& file : Resources::List("GestureSet", ".xml")) {
        // A taken name leaves Start altogether, so the data folder is then not read either.
        if (!Learn(fs::path(file).stem().string(), Gesture::FromXml(Resources::Read(file).value_or("")))) return;
    }
    for (const fs::path& file : XmlFilesInDataFolder()) {
        if (!Learn(file.stem().string(), Gesture::FromXmlFile(file))) return;
    }
}

bool Demo1::Learn(std::string_view source, const std::optional<Gesture>& gesture) {
    if (!gesture) {
        LogWarning("the shape '{}' cannot be read", source);
        // An unreadable file is skipped, and loading goes on.
        return true;
    }
    // "circle-02" is stored as "circle"; a name without a hyphen is kept whole.
    const bool isNew = trainingSet.emplace(source.substr(0, source.find('-')), *gesture).second;
    if (!isNew) LogWarning("the name of the shape '{}' is taken", source);
    return isNew;
}

void Demo1::ClearClick() {
    points.clear();
    // The next AddStrokeId makes this 0, the number of the first stroke.
    strokeId = -1;
}

void Demo1::RecognizeClick(const std::string& name, const CallBack<float>& onRecognized) {
    const auto known = trainingSet.find(name);
    if (known == trainingSet.end()) return LogError("{}: there is no shape '{}'", Path(), name);
    // The list holds just the wanted shape, so the score is for that one, however well another
    // would fit.
    const Gesture::Match match = Gesture(points, "").Classify({&known->second, 1});
    LogDebug("{} {}", match.name, match.score);
    onRecognized(match.score);
}
