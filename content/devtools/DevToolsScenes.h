#pragma once
// Registers the developer-tool scenes (UI arranger and save placeholder, workbook reader and
// game speed, store diagnostics, achievement mockup) and the tools' script commands.
namespace content {

void RegisterDevToolsScenes();

}  // namespace content
