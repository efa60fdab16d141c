#pragma once
// The texts the scene singletons log, shared by both kinds.
#include <string>
#include <typeinfo>

namespace SingletonLog {

// The type's full name with its namespaces, as the logs write it ("Halcy.UIEventManager").
std::string FullName(const std::type_info& type);
void WarnQuitting(const std::type_info& type);
void ErrorDuplicates();
void InfoCreated(const std::type_info& type, const std::string& objectText);
void InfoUsing(const std::string& objectName);
void InfoNotExist();

}  // namespace SingletonLog
