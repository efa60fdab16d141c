#pragma once
// The hub: the node scene with the whole node tree laid out from the node table.
namespace content {
void RegisterHubContent();
}  // namespace content
