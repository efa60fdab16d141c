#pragma once
// The hub: the node scene with the whole node tree laid out from the node table.
namespace content {
inline constexpr const char* kNodeScene = "Assets/Content/Scenes/TestBed/Test_NodeScene";
void RegisterHubContent();
}  // namespace content
