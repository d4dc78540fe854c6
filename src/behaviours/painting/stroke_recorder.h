#pragma once

#include "behaviours/painting/gesture.h"
#include "engine/engine.h"

/// Records a finger's strokes, and scores them against a known shape.
class Demo1 : public Component {
public:
    void Start() override;

    void AddStrokeId() { ++strokeId; }
    void AddPoint(Vec2 screenPos) { points.push_back({{screenPos.x, -screenPos.y}, strokeId}); }
    void ClearClick();
    /// `name` is that of the shape's file, up to its first hyphen.
    void RecognizeClick(const std::string& name, const CallBack<float>& onRecognized);

private:
    /// False when the name is taken, which ends the loading.
    bool Learn(std::string_view source, const std::optional<Gesture>& gesture);

    std::map<std::string, Gesture> trainingSet;
    std::vector<Gesture::Point> points;
    int strokeId = -1;
};
