/*
 * Builds the scene singletons' log messages and writes them at warning, error or info level; the
 * lookup itself stays in SceneSingletonBase.
 */
#include "game/HalcyFramework/Base/SingletonLog.h"

#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"

namespace SingletonLog {

std::string FullName(const std::type_info& type) { return engine::DottedTypeName(type); }

void WarnQuitting(const std::type_info& type) {
  engine::Log::Warning("[Singleton] Instance '" + FullName(type) +
                       "' already destroyed on application quit. Won't create again - returning null.");
}

// Logged before the surplus objects are destroyed; the first one found is kept.
void ErrorDuplicates() {
  engine::Log::Error(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
      "scene "
      "might fix it.");
}

// objectText already carries its suffix, as in "(singleton) Halcy.UIEventManager (GameObject)".
void InfoCreated(const std::type_info& type, const std::string& objectText) {
  engine::Log::Info("[Singleton] An instance of " + FullName(type) + " is needed in the scene, so '" +
                    objectText + "' was created with DontDestroyOnLoad.");
}

void InfoUsing(const std::string& objectName) {
  engine::Log::Info("[Singleton] Using instance already created: " + objectName);
}

// Repeated on each read that finds nothing, even when the cached miss spares the scene search.
void InfoNotExist() { engine::Log::Info("[Singleton] Singleton Object Not ExistT"); }

}  // namespace SingletonLog
