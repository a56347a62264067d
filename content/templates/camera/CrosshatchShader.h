#pragma once
// The pen-drawing filter's shader "PostEffect/Drawing_Crosshatch": the picture redrawn as ink strokes on paper,
// more crossing strokes where it is darker; reads "_TimeX", "_Distortion" (stroke width) and "_ScreenResolution".
namespace Content {

void RegisterCrosshatchShader();

}  // namespace Content
