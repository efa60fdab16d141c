#pragma once
// What the developer diagnostics know of the desktop store platform. This build carries no
// store client: every query answers "not supported", and the folders and files the client
// would use are looked up on disk only to tell the developer what is there.
#include <filesystem>
#include <string>
#include <vector>

namespace StorePlatform {

inline constexpr const char* kName = "Steam";
inline constexpr const char* kAppIdFile = "steam_appid.txt";
inline constexpr int kPublicTestAppId = 480;

// The client interfaces are never present here.
inline bool IsSupported() { return false; }

std::string PlatformName();             // the operating system family
std::filesystem::path DataFolder();      // the content folder beside the executable
std::filesystem::path StreamingFolder();  // its streaming-assets folder
std::filesystem::path PersistentFolder();  // the per-application data folder
std::string UserName();

// Developer log lines; the diagnostics write nothing else.
void Line(const std::string& text);
void Warn(const std::string& text);
void Fail(const std::string& text);

// Whitespace off both ends, as a hand-edited file needs.
std::string Trimmed(const std::string& text);

}  // namespace StorePlatform
