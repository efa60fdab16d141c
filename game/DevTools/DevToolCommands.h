#pragma once
// The developer tools' operations a developer triggers by hand, offered to scripts
// (`call OBJECT COMPONENT COMMAND`) as an editor offers them on a selected component.
void RegisterDevToolCommands();
